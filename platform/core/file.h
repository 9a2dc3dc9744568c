// A file handle that reports every failure (open, read, write, seek, close)
// by throwing CFileException, the way the image code expects its files to
// behave. Reads of fewer bytes than asked are reported by the return value
// of Read; ReadExact turns them into an end-of-file error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

class CFileException : public std::runtime_error {
 public:
  enum Cause {
    none = 0,
    generic,
    fileNotFound,
    badPath,
    accessDenied,
    diskFull,
    endOfFile,
    badFormat,
    // A file that could not be written where a cause of its own would
    // mislead (a file "not found" that was to be created). The file class
    // never reports it; callers that know better give it.
    cannotWrite,
  };
  CFileException(Cause cause, std::string fileName, int osError = 0);
  Cause m_cause;
  std::string m_strFileName;
  int m_lOsError;
};

class CFile {
 public:
  enum OpenFlags : unsigned {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    modeCreate = 0x1000,  // create, or empty an existing file
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  CFile(const std::string& path, unsigned flags) { Open(path, flags); }
  ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Throws CFileException when the file cannot be opened.
  void Open(const std::string& path, unsigned flags);
  // Returns false instead of throwing; the file stays closed.
  bool TryOpen(const std::string& path, unsigned flags);
  bool IsOpen() const { return fd_ >= 0; }

  // Reads up to count bytes; returns how many were read (0 at the end).
  std::size_t Read(void* buffer, std::size_t count);
  // Reads exactly count bytes or throws endOfFile.
  void ReadExact(void* buffer, std::size_t count);
  // Writes all count bytes or throws (diskFull, accessDenied, generic).
  void Write(const void* buffer, std::size_t count);
  std::int64_t Seek(std::int64_t offset, SeekPosition from);
  std::int64_t GetLength() const;
  void Close();
  // Closes without reporting errors (used on the way out of a failure).
  void Abort();
  const std::string& GetFilePath() const { return path_; }

  // Deletes a file; throws CFileException when it cannot be deleted.
  static void Remove(const std::string& path);

 private:
  [[noreturn]] void Fail(int err) const;
  int fd_ = -1;
  std::string path_;
};

// Maps an errno value to the file error cause.
CFileException::Cause FileErrorCauseFromErrno(int err);
