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
#include <string>
#include <vector>

class CBusyScope {
 public:
  CBusyScope();
  ~CBusyScope();
  CBusyScope(const CBusyScope&) = delete;
  CBusyScope& operator=(const CBusyScope&) = delete;

  // Whether any scope is open.
  static bool IsActive() { return depth_ > 0; }

  // Gives the main window back before the scope ends, while the wait cursor
  // stays until then: for what a command does last with the window usable.
  // Only the outermost scope can; in an inner one it does nothing.
  void EnableMainWindowNow();

 private:
  static int depth_;
  bool enabledEarly_ = false;
};

// The failures that ended a command's work, kept so that the command can
// show them once it has given the main window back.
class CCommandFailure {
 public:
  // Runs work. A file error (named in its message), a failed allocation or
  // any other exception that ends it is kept as the user's text (the file
  // error's, or the memory text), and the result is false.
  bool Run(const std::function<void()>& work);
  bool Failed() const { return !messages_.empty(); }
  // Shows the kept messages in message boxes, in order, and forgets them.
  void Report();

 private:
  std::vector<std::string> messages_;
};

// Runs a command's work, or a part of it that may fail, and shows at once
// the failure that ended it; the result is false then. Outside every busy
// scope the main window is enabled again first: an image method's row
// steps disable it, and a failed command must not leave it so.
bool RunCommandWork(const std::function<void()>& work);
