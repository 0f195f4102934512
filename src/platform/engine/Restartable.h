#pragma once

#include <functional>
#include <vector>

// Gives class-wide fields their first values back when another run of the game begins in the same process, as it does
// in the tests. Saved fields are seen to by the save record; a source file lists its others:
//   const Restartable unsaved{Shop::openOffer, Shop::price};
class Restartable {
 public:
  template <class... Fields>
  explicit Restartable(Fields&... fields) {
    (Resets().push_back([&fields, first = fields] { fields = first; }), ...);
  }

  static void ResetAll() {
    for (const auto& reset : Resets()) reset();
  }

 private:
  static std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
  }
};
