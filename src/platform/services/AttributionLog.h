#pragma once

#include <filesystem>
#include <string>
#include <vector>

using EventValues = std::vector<std::pair<std::string, std::string>>;

// Keeps the attribution events in a file, one line of JSON each. When the file is full its older half is dropped; an
// event that cannot be written is lost without a word.
class AttributionLog {
 public:
  static constexpr size_t kMostBytes = 64 * 1024;

  explicit AttributionLog(std::filesystem::path file) : file_(std::move(file)) {}

  void Append(const std::string& name, const EventValues& values) const;

 private:
  void DropOlderHalf() const;

  std::filesystem::path file_;
};
