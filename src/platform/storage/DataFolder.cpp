/*
 * Claims the data folder for one running game by holding a lock on a file in it for as long as the
 * object lives. The system drops the lock when the process ends, however it ends, so a lock file
 * left behind blocks nobody.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/MessageBox.h"

DataFolder::DataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Close-on-exec keeps a program started by the game from inheriting the descriptor, and with it
  // the lock.
  if (access(folder.c_str(), W_OK) == 0) lock_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_ < 0) {
    const int cause = error ? error.value() : errno;
    throw CannotStart("cannot write to the data folder " + folder.string() + ": " + std::strerror(cause),
                      cause == ENOSPC || cause == EDQUOT ? "folderNoRoom" : "folderNotWritable", {folder.string()});
  }
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    // Closed by hand, because the destructor does not run when the constructor throws.
    close(lock_);
    throw CannotStart("another copy of the game is running on " + folder.string(), "anotherCopy", {folder.string()});
  }
}

DataFolder::~DataFolder() { close(lock_); }

std::string DataFolder::ForThePlayer(const std::filesystem::path& path) {
  const char* home = std::getenv("HOME");
  const std::string text = path.string(), prefix = home && *home ? std::string(home) + "/" : "";
  // With HOME as "/home/me", "/home/me/saves" becomes "~/saves". The slash in the prefix keeps
  // "/home/me2" from matching.
  return !prefix.empty() && text.starts_with(prefix) ? "~/" + text.substr(prefix.size()) : text;
}

std::filesystem::path DataFolder::Usual() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "underhoard";
  return std::filesystem::path(home ? home : ".") / ".local/share/underhoard";
}
