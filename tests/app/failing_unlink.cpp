// Replaces unlink for this test binary: it goes to unlinkat, except for the
// path that a FailingUnlink names.
#include "tests/app/failing_unlink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
std::string g_refused;  // empty: every deletion goes through
}

FailingUnlink::FailingUnlink(std::string path) { g_refused = std::move(path); }
FailingUnlink::~FailingUnlink() { g_refused.clear(); }

extern "C" int unlink(const char* path) noexcept {
  if (!g_refused.empty() && g_refused == path) {
    errno = EACCES;
    return -1;
  }
  return ::unlinkat(AT_FDCWD, path, 0);
}
