// Makes the deletion of one file fail, so that a test can walk the path of
// a file that opens but cannot be deleted (a privileged test process may
// delete anything the file system allows). While an object lives, deleting
// the given path fails with EACCES and leaves the file where it is.
#pragma once

#include <string>

class FailingUnlink {
 public:
  explicit FailingUnlink(std::string path);
  ~FailingUnlink();
  FailingUnlink(const FailingUnlink&) = delete;
  FailingUnlink& operator=(const FailingUnlink&) = delete;
};
