#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

DataFolder::DataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (access(folder.c_str(), W_OK) == 0) lock_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_ < 0) {
    throw std::runtime_error("cannot write to the data folder " + folder.string() + ": " +
                             (error ? error.message() : std::strerror(errno)));
  }
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    close(lock_);
    throw std::runtime_error("another copy of the game is running on " + folder.string());
  }
}

DataFolder::~DataFolder() { close(lock_); }

std::filesystem::path DataFolder::Usual() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "underhoard";
  return std::filesystem::path(home ? home : ".") / ".local/share/underhoard";
}
