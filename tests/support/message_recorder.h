// Captures message boxes instead of showing them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/uihooks.h"

class MessageRecorder {
 public:
  // The hook stores each text and returns answer for every box, ignoring the style flags.
  explicit MessageRecorder(int answer = IDOK) {
    SetMessageBoxHook([this, answer](const std::string& text, UINT) {
      messages.push_back(text);
      return answer;
    });
  }
  // Clears the hook unconditionally on destruction.
  ~MessageRecorder() { SetMessageBoxHook(nullptr); }
  std::vector<std::string> messages;
};
