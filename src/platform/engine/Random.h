#pragma once

#include <cstdint>

// A seeded source of random numbers that gives the same sequence everywhere (SplitMix64).
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  int Range(int from, int below) { return below > from ? from + static_cast<int>(Next() % (below - from)) : from; }
  float Range(float from, float to) { return from + (to - from) * Value(); }
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }  // In [0, 1).

 private:
  uint64_t Next() {
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  uint64_t state_;
};
