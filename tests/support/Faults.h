#pragma once

// What a device does to a game that it lets down: it fills up, or it keeps a file from being written. Each lasts for
// the rest of the process, so a test calls them in a process of its own, as in EXPECT_EXIT.

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Fault.h"

// A small device of its own, mounted on an empty folder, that can be filled to the last byte and emptied again.
class SmallDevice {
 public:
  // Its files may hold `bytes` in all, and there may be `files` of them, the folder and the filler included.
  explicit SmallDevice(const std::filesystem::path& folder, int bytes = 8 << 20, int files = 1000)
      : filler_(folder / "filler") {
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (user != 0) {  // A player may mount in a namespace of her own, as its root.
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) Fail("cannot make a namespace to mount a device in");
      std::ofstream("/proc/self/setgroups") << "deny";
      std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
      std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
    } else if (unshare(CLONE_NEWNS) != 0) {
      Fail("cannot make a namespace to mount a device in");
    }
    mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    const std::string options = "mode=0700,size=" + std::to_string(bytes) + ",nr_inodes=" + std::to_string(files);
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) Fail("cannot mount " + folder.string());
  }

  void Fill() {
    const int file = open(filler_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::vector<char> block(4096);
    while (write(file, block.data(), block.size()) > 0) continue;
    close(file);
  }
  void Empty() { std::filesystem::remove(filler_); }

 private:
  std::filesystem::path filler_;
};

// The process keeps to the files' modes even as root, who may otherwise write where a player may not.
inline void KeepToTheFilesModes() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  syscall(SYS_capget, &header, data);
  data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
  syscall(SYS_capset, &header, data);
}
