/*
 * Keeps the installed message-box hook and save-option prompts in file-local globals; each setter
 * replaces the stored value, and the getter returns a reference to it.
 */
#include "platform/core/uihooks.h"

#include "res/strings.h"

namespace {
MessageBoxHook g_messageBox;
SaveOptionPrompts g_prompts;
}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { g_messageBox = std::move(hook); }

int AfxMessageBox(const std::string& text, UINT type) {
  if (g_messageBox) return g_messageBox(text, type);
  return IDOK;
}

// Loads the resource string, then follows the text overload.
int AfxMessageBox(int stringId, UINT type) { return AfxMessageBox(std::string(LoadResString(stringId)), type); }

void SetSaveOptionPrompts(SaveOptionPrompts prompts) { g_prompts = std::move(prompts); }
const SaveOptionPrompts& GetSaveOptionPrompts() { return g_prompts; }
