#pragma once
// Routines: resumable C++20 coroutines run by the engine, with the engine's wait kinds.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace tf {

// Engine-assigned handle of a started routine; 0 is none.
using RoutineId = std::uint64_t;

// What a suspended routine waits for.
enum class WaitKind { None, NextFrame, Seconds, FixedUpdate, EndOfFrame, Until };

// Scheduler record of one started routine, shared by the routine and every child it awaits.
struct RoutineState {
    RoutineId id = 0;
    std::coroutine_handle<> root; // outermost coroutine, owned by the scheduler
    std::coroutine_handle<> leaf; // innermost coroutine to resume
    WaitKind wait = WaitKind::None;
    double deadline = 0.0;       // game time a seconds-wait ends
    std::uint64_t frame = 0;     // frame the wait began
    std::function<bool()> until; // predicate of an Until wait
    std::uint64_t serial = 0;    // order in which waits began; a pass resumes only older ones
    bool done = false;
    bool stopped = false;
};

namespace detail {

// Sets what the routine now suspending waits for. Used by awaitables.
void BeginWait(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
               std::function<bool()> until);

struct PromiseBase {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            PromiseBase& p = h.promise();
            if (p.continuation) return p.continuation;
            if (p.state) p.state->done = true;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
};

template <class T>
struct Promise;

// Owning handle of a coroutine that yields T when awaited (T = void for plain routines).
template <class T>
class RoutineHandle {
public:
    using promise_type = Promise<T>;
    RoutineHandle() = default;
    explicit RoutineHandle(std::coroutine_handle<promise_type> h) : h_(h) {}
    RoutineHandle(RoutineHandle&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    RoutineHandle& operator=(RoutineHandle&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~RoutineHandle() {
        if (h_) h_.destroy();
    }

    // Awaiting a routine runs it as a child of the awaiting one and yields its result.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        h_.promise().state = parent.promise().state;
        h_.promise().continuation = parent;
        return h_;
    }
    T await_resume() {
        if constexpr (!std::is_void_v<T>) return std::move(*h_.promise().value);
    }

    // Hands the coroutine to the scheduler.
    std::coroutine_handle<promise_type> release() { return std::exchange(h_, {}); }

private:
    std::coroutine_handle<promise_type> h_;
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    RoutineHandle<T> get_return_object() {
        return RoutineHandle<T>(std::coroutine_handle<Promise>::from_promise(*this));
    }
    void return_value(T v) { value = std::move(v); }
};

template <>
struct Promise<void> : PromiseBase {
    RoutineHandle<void> get_return_object() {
        return RoutineHandle<void>(std::coroutine_handle<Promise>::from_promise(*this));
    }
    void return_void() {}
};

// Base of the wait awaitables.
template <WaitKind Kind>
struct WaitAwaitable {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        detail::BeginWait(*h.promise().state, h, Kind, seconds, std::move(until));
    }
    void await_resume() const noexcept {}
    double seconds = 0.0;
    std::function<bool()> until;
};

} // namespace detail

// A routine without a result.
using Routine = detail::RoutineHandle<void>;
// A routine whose result the awaiting routine receives.
template <class T>
using RoutineOf = detail::RoutineHandle<T>;

// Waits this many seconds of game time (stands still at time scale 0).
struct WaitForSeconds : detail::WaitAwaitable<WaitKind::Seconds> {
    explicit WaitForSeconds(double s) { seconds = s; }
};
// Waits until a later frame.
struct NextFrame : detail::WaitAwaitable<WaitKind::NextFrame> {};
// Waits until after the next physics step.
struct WaitForFixedUpdate : detail::WaitAwaitable<WaitKind::FixedUpdate> {};
// Waits until the end of this frame, after drawing.
struct WaitForEndOfFrame : detail::WaitAwaitable<WaitKind::EndOfFrame> {};
// Waits until the predicate holds, checked once a frame after Update.
struct WaitUntil : detail::WaitAwaitable<WaitKind::Until> {
    explicit WaitUntil(std::function<bool()> pred) { until = std::move(pred); }
};

} // namespace tf
