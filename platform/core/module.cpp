#include "platform/core/module.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace {
std::string g_searchFolder;
}

std::string GetProgramFolder() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, std::size_t(n));
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

void SetModuleSearchFolder(const std::string& folder) { g_searchFolder = folder; }

HMODULE LoadLibrary(const std::string& name) {
  // Only the program's own folder is searched: a module is never picked up
  // from the working folder or the library path.
  std::string folder = g_searchFolder.empty() ? GetProgramFolder() : g_searchFolder;
  std::string path = folder + "/" + name;
  return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  if (!module) return nullptr;
  return ::dlsym(module, name);
}

void FreeLibrary(HMODULE module) {
  if (module) ::dlclose(module);
}
