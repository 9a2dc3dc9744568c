// File access of the imaging modules: reading only from regular files, and
// writing through a temporary file that replaces the target only once it
// is complete, so that a failed save never damages an existing file.
#pragma once

#include <cstdio>
#include <string>

namespace ik5 {

// An open regular file for reading with its size. A path that names
// anything else (folder, pipe, device) is refused without blocking.
struct InputFile {
  std::FILE* stream = nullptr;
  long long size = 0;
  InputFile() = default;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();
  bool Open(const char* path);
  int fd() const;
};

// Writes a new version of a file. Open creates "<target>.XXXXXX" in the
// target's folder; Commit flushes it to the disk and renames it over the
// target. Without a successful Commit the temporary is removed and the
// target stays as it was.
class SafeOutput {
 public:
  SafeOutput() = default;
  SafeOutput(const SafeOutput&) = delete;
  SafeOutput& operator=(const SafeOutput&) = delete;
  ~SafeOutput();
  // False when the target cannot be replaced: its folder is missing or not
  // writable, or the target exists but is not a writable regular file.
  bool Open(const char* target);
  std::FILE* stream() const { return stream_; }
  int fd() const;
  bool Commit();

 private:
  std::string target_;
  std::string temp_;
  std::FILE* stream_ = nullptr;
  bool committed_ = false;
};

}  // namespace ik5
