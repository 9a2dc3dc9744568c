/*
 * Wraps a POSIX file descriptor in CFile and turns every OS failure into a CFileException whose
 * cause comes from FileErrorCauseFromErrno. TryOpen does the actual opening and reports failure
 * through its return value and errno; Open throws on top of it. Read and Write loop over partial
 * transfers and EINTR, and ReadExact turns a short read into endOfFile. Close reports errors from
 * close, while Abort, used by the destructor and before each open, ignores them.
 */
#include "platform/core/file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFileException::CFileException(Cause cause, std::string fileName, int osError)
    : std::runtime_error("file error: " + fileName), m_cause(cause), m_strFileName(std::move(fileName)),
      m_lOsError(osError) {}

// errno values not listed here fall to generic; EMFILE, for example, yields
// CFileException::generic.
CFileException::Cause FileErrorCauseFromErrno(int err) {
  switch (err) {
    case ENOENT: return CFileException::fileNotFound;
    case ENAMETOOLONG:
    case ENOTDIR:
    case EISDIR: return CFileException::badPath;
    case EACCES:
    case EPERM:
    case EROFS: return CFileException::accessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return CFileException::diskFull;
    default: return CFileException::generic;
  }
}

CFile::~CFile() { Abort(); }

void CFile::Fail(int err) const { throw CFileException(FileErrorCauseFromErrno(err), path_, err); }

bool CFile::TryOpen(const std::string& path, unsigned flags) {
  // Closes any file already open so a reopen does not leak the old descriptor; path_ is set even
  // when the open fails, so the exception names the requested path.
  Abort();
  path_ = path;
  int oflags = O_CLOEXEC;
  if (flags & modeReadWrite)
    oflags |= O_RDWR;
  else if (flags & modeWrite)
    oflags |= O_WRONLY;
  else
    oflags |= O_RDONLY;
  // Without modeCreate a missing file fails with ENOENT, which Open reports as fileNotFound; with
  // it an existing file is emptied.
  if (flags & modeCreate) oflags |= O_CREAT | O_TRUNC;
  int fd;
  do {
    fd = ::open(path.c_str(), oflags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  struct stat st;
  // A read-only open of a directory succeeds at the OS level; faking EISDIR makes Open report it
  // as badPath.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return false;
  }
  fd_ = fd;
  return true;
}

void CFile::Open(const std::string& path, unsigned flags) {
  if (!TryOpen(path, flags)) Fail(errno);
}

std::size_t CFile::Read(void* buffer, std::size_t count) {
  if (fd_ < 0) throw CFileException(CFileException::generic, path_);
  auto* p = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = ::read(fd_, p + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    // Zero means end of file, so the short count is returned: asking for 100 bytes with 40 left
    // returns 40.
    if (n == 0) break;
    done += std::size_t(n);
  }
  return done;
}

void CFile::ReadExact(void* buffer, std::size_t count) {
  if (Read(buffer, count) != count) throw CFileException(CFileException::endOfFile, path_);
}

void CFile::Write(const void* buffer, std::size_t count) {
  if (fd_ < 0) throw CFileException(CFileException::generic, path_);
  auto* p = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    ssize_t n = ::write(fd_, p + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    // A zero-byte write would otherwise repeat forever; it is reported as diskFull.
    if (n == 0) throw CFileException(CFileException::diskFull, path_);
    done += std::size_t(n);
  }
}

std::int64_t CFile::Seek(std::int64_t offset, SeekPosition from) {
  if (fd_ < 0) throw CFileException(CFileException::generic, path_);
  int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
  off_t r = ::lseek(fd_, off_t(offset), whence);
  if (r < 0) Fail(errno);
  return r;
}

std::int64_t CFile::GetLength() const {
  if (fd_ < 0) throw CFileException(CFileException::generic, path_);
  struct stat st;
  if (::fstat(fd_, &st) != 0) Fail(errno);
  return st.st_size;
}

void CFile::Close() {
  if (fd_ < 0) return;
  int fd = fd_;
  // fd_ is cleared before close, so a thrown error still leaves the object closed and the
  // destructor's Abort does nothing; EINTR is not reported.
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) Fail(errno);
}

void CFile::Abort() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void CFile::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0) throw CFileException(FileErrorCauseFromErrno(errno), path, errno);
}
