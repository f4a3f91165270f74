/*
 * Runs one worker that takes clips from a queue and makes their samples, with mutex_ guarding the
 * queue and both flags.
 */
#include "platform/audio/ClipMaker.h"

namespace tf {

ClipMaker::ClipMaker() : thread_([this] { Run(); }) {}

ClipMaker::~ClipMaker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ClipMaker::Make(std::shared_ptr<const AudioClip> clip) {
    if (!clip || clip->ready()) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(clip));
    }
    wake_.notify_one();
}

void ClipMaker::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void ClipMaker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
        // Checked before the queue, so clips still waiting at destruction stay unmade.
        if (quit_) return;
        std::shared_ptr<const AudioClip> clip = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Unlocked while the samples are made, so Make can go on queueing; busy_ keeps Flush
        // waiting for the clip already taken off.
        lock.unlock();
        clip->data();
        clip.reset();
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

} // namespace tf
