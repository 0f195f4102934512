/*
 * Login, Read and Write each start a request whose callbacks only count and store, then hand over
 * to Await, which polls through PollUntilIdle and turns the counts into a result. Both counters
 * have to be zero between requests, so Await resets them. A test that needs several requests under
 * way, or its own callbacks, calls backend directly and then PollUntilIdle.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "platform/services/Backend.h"

// Makes a backend's requests one at a time and waits for each, checking that it is answered once, from Poll, in time.
class BackendCalls {
 public:
  explicit BackendCalls(std::unique_ptr<Backend> backend) : backend(std::move(backend)) {}

  bool Login(const std::string& id, LoginKind kind = LoginKind::Custom, const DeviceInfo& device = {}) {
    backend->Login(
        kind, id, [this] { ++successes_; }, OnFailure(), device);
    return Await();
  }

  std::optional<UserData> Read() {
    std::optional<UserData> data;
    backend->GetUserData(
        [&](const UserData& answer) {
          data = answer;
          ++successes_;
        },
        OnFailure());
    Await();
    return data;
  }

  bool Write(const UserData& data) {
    backend->UpdateUserData(
        data, [this] { ++successes_; }, OnFailure());
    return Await();
  }

  void PollUntilIdle() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend->Busy() && std::chrono::steady_clock::now() < deadline) {
      backend->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(backend->Busy());
  }

  std::unique_ptr<Backend> backend;
  // A later success does not clear it.
  std::string report;  // of the last failure

 private:
  Backend::Failed OnFailure() {
    return [this](const BackendError& error) {
      report = error.report;
      ++failures_;
    };
  }

  bool Await() {
    // A callback that ran inside the request call itself, before the first Poll, shows up here as
    // a count above zero.
    EXPECT_EQ(successes_ + failures_, 0) << "answered before Poll";
    PollUntilIdle();
    EXPECT_EQ(successes_ + failures_, 1);
    failures_ = 0;
    return std::exchange(successes_, 0) > 0;
  }

  int successes_ = 0;
  int failures_ = 0;
};
