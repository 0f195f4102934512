#pragma once

#include <filesystem>
#include <string>

// The claim of one running game on the folder where it stores everything.
class DataFolder {
 public:
  // Throws CannotStart when the folder cannot be written or another copy of the game has it.
  explicit DataFolder(const std::filesystem::path& folder);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  static std::filesystem::path Usual();
  // Shorter, with the home folder as "~".
  static std::string ForThePlayer(const std::filesystem::path& path);

 private:
  int lock_ = -1;
};
