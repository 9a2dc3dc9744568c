#include "imaging/common/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace ik5 {

namespace {

// The process's file-creation mask, read without changing it.
mode_t CurrentUmask() {
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (std::fgets(line, sizeof line, status)) {
      if (std::sscanf(line, "Umask: %o", &mask) == 1) {
        found = true;
        break;
      }
    }
    std::fclose(status);
    if (found) return mode_t(mask);
  }
  mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

// The folder part of a path ("." when it has none).
std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

InputFile::~InputFile() {
  if (stream) std::fclose(stream);
}

int InputFile::fd() const { return stream ? ::fileno(stream) : -1; }

bool InputFile::Open(const char* path) {
  if (!path || !*path) return false;
  // Non-blocking, so that opening a pipe with no writer cannot hang.
  int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  stream = ::fdopen(fd, "rb");
  if (!stream) {
    ::close(fd);
    return false;
  }
  size = st.st_size;
  return true;
}

SafeOutput::~SafeOutput() {
  if (stream_) std::fclose(stream_);
  if (!temp_.empty() && !committed_) ::unlink(temp_.c_str());
}

int SafeOutput::fd() const { return stream_ ? ::fileno(stream_) : -1; }

bool SafeOutput::Open(const char* target) {
  if (!target || !*target) return false;
  target_ = target;
  mode_t mode = 0666 & ~CurrentUmask();
  struct stat st;
  if (::stat(target, &st) == 0) {
    if (!S_ISREG(st.st_mode)) return false;
    // Replacing by rename would ignore the file's own protection: honour it.
    if (::faccessat(AT_FDCWD, target, W_OK, AT_EACCESS) != 0) return false;
    // A link is followed, so that the file it names gets the new contents.
    if (char* real = ::realpath(target, nullptr)) {
      target_ = real;
      std::free(real);
    }
    mode = st.st_mode & 0777;
  }
  // "<name>.XXXXXX", unless that would be longer than a file name may be.
  const auto slash = target_.rfind('/');
  const std::size_t nameLength = slash == std::string::npos ? target_.size() : target_.size() - slash - 1;
  std::string pattern = nameLength + 7 <= NAME_MAX ? target_ + ".XXXXXX" : FolderOf(target_) + "/.save.XXXXXX";
  int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return false;
  temp_ = pattern;
  stream_ = ::fdopen(fd, "wb");
  if (!stream_) {
    ::close(fd);
    return false;
  }
  return ::fchmod(fd, mode) == 0;
}

bool SafeOutput::Commit() {
  if (!stream_ || committed_) return false;
  bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_) && ::fsync(::fileno(stream_)) == 0;
  ok = std::fclose(stream_) == 0 && ok;
  stream_ = nullptr;
  if (!ok || ::rename(temp_.c_str(), target_.c_str()) != 0) return false;
  committed_ = true;
  // Make the rename itself durable; a folder that cannot be synced changes
  // nothing about the file being complete.
  int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace ik5
