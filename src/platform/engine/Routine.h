/*
 * Wraps a coroutine as a move-only owner of its frame. Awaiting Seconds leaves the wait in the
 * promise and suspends; whoever holds the Routine reads it there and decides when to resume.
 */
#pragma once

#include <coroutine>
#include <utility>

// A timed wait: a coroutine that may `co_await Seconds{0.2f}` or `co_await NextFrame{}`. See Component::Run.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    float wait = 0;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // Suspended from the start, so the body first runs when Scene::Run resumes it.
    std::suspend_always initial_suspend() { return {}; }
    // Keeps the finished frame in being, so done() can still be asked; the destructor frees it.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // Passes a fault out through resume() to the caller.
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    // The old coroutine goes to `other` and is destroyed along with it.
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

struct Seconds {
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const { routine.promise().wait = seconds; }
  void await_resume() const {}
};

// Waits zero seconds, which Scene::FrameAfter raises to one frame.
struct NextFrame : Seconds {};
