#pragma once
// ClipMaker: a worker thread that makes lazy clips' samples, so the frame that starts a sound never waits.
#include "platform/audio/AudioClip.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace tf {

// Clips handed in are made in order, each once; a clip already made is ignored.
class ClipMaker {
public:
    ClipMaker();
    ~ClipMaker();
    ClipMaker(const ClipMaker&) = delete;
    ClipMaker& operator=(const ClipMaker&) = delete;

    void Make(std::shared_ptr<const AudioClip> clip);
    // Waits until every clip handed in so far is made.
    void Flush();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::shared_ptr<const AudioClip>> queue_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread thread_;
};

} // namespace tf
