// A full disk and a folder that cannot be written, as the kernel makes them for one process.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace tarnwick {

/// Every file of this process stops growing at `bytes`, and a write beyond fails as on a full
/// disk. The game ignores the signal that would otherwise kill it, and so does this.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

/// Makes `read_only`, which is `folder` or in it, read-only for this process, for good: call it in
/// a child process. The rest of `folder` stays writable. Root may write anywhere, so it hands the
/// folder to nobody and becomes nobody.
inline void lose_the_right_to_write(const std::filesystem::path& folder,
                                    const std::filesystem::path& read_only) {
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      if (chown(file.path().c_str(), kNobody, kNobody) != 0) std::_Exit(2);
    }
    if (chown(folder.c_str(), kNobody, kNobody) != 0) std::_Exit(2);
  }
  using enum std::filesystem::perms;
  std::filesystem::permissions(read_only, owner_read | owner_exec);
  if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) std::_Exit(2);
}

}  // namespace tarnwick
