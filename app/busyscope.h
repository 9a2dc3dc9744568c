// How a command runs.
//
// The busy state of a command that works on the image: the wait cursor is
// on and the main window takes no input for the life of the scope. However
// the scope is left (return, early return, exception), the main window is
// enabled again and the cursor restored. Every command that disables the
// main window holds one:
//
//   void CLumivaneDoc::OnSomething() {
//     CBusyScope busy;
//     ...  // image work; its row steps keep the window disabled
//   }
//
// Scopes nest: an inner one restores its own cursor, and only the outermost
// enables the window again. It works through the registered progress frame
// (the main frame, or a test's recording frame).
#pragma once

#include <functional>

class CBusyScope {
 public:
  CBusyScope();
  ~CBusyScope();
  CBusyScope(const CBusyScope&) = delete;
  CBusyScope& operator=(const CBusyScope&) = delete;

  // Whether any scope is open.
  static bool IsActive() { return depth_ > 0; }

 private:
  static int depth_;
};

// Runs a command's work, or a part of it that may fail. A file error, a
// failed allocation or any other exception that ends it is shown in a
// message box (a file error names the file) and makes the result false.
// Outside every busy scope the main window is enabled again first: an image
// method's row steps disable it, and a failed command must not leave it so.
bool RunCommandWork(const std::function<void()>& work);
