#pragma once

#include <filesystem>

// The claim of one running game on the folder where it stores everything.
class DataFolder {
 public:
  // Throws std::runtime_error when the folder cannot be written or another copy of the game has it.
  explicit DataFolder(const std::filesystem::path& folder);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  static std::filesystem::path Usual();

 private:
  int lock_ = -1;
};
