// The boundary of the imaging modules: what they export, and how their
// entry points fail. The program calls them as plain C functions, so no
// exception may leave one.
#pragma once

#include <cerrno>
#include <new>

#define IK5_EXPORT extern "C" __attribute__((visibility("default")))

namespace ik5 {

// Runs an entry point's work and gives its result, or `failure` when the
// work throws: with errno ENOMEM when memory ran out (the caller can tell
// the user so), EIO for anything else.
template <typename Result, typename Work>
Result Guarded(Result failure, const Work& work) noexcept {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    errno = ENOMEM;
  } catch (...) {
    errno = EIO;
  }
  return failure;
}

}  // namespace ik5
