// Loading of shared modules by name from the program's folder, and lookup
// of their entry points. A module or entry point that is missing yields a
// null handle or pointer; nothing is reported.
#pragma once

#include <string>

using HMODULE = void*;
using FARPROC = void*;

// The folder holding the running executable (no trailing slash).
std::string GetProgramFolder();
// Loads "<program folder>/<name>" (name as given, e.g. "IK5FILE.so").
HMODULE LoadLibrary(const std::string& name);
FARPROC GetProcAddress(HMODULE module, const char* name);
void FreeLibrary(HMODULE module);
// Tests point the loader at another folder; an empty string restores the
// program's own folder.
void SetModuleSearchFolder(const std::string& folder);
