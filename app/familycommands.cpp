/*
 * Hands each template call of a family's handlers on to the document's template of the same name,
 * so family commands run through the same steps as the document's own.
 */
#include "app/familycommands.h"

#include "app/doc.h"

// image binds to the document's pointer itself, so handlers see the new image after an open
// replaces it, and null before any open succeeds.
CFamilyCommands::CFamilyCommands(CLumivaneDoc& doc) : doc(doc), image(doc.image) {}

void CFamilyCommands::RunDialogCommand(CDialog& dialog, const FilterStep& step, const std::function<void()>& work) {
  doc.RunDialogCommand(dialog, step, work);
}

void CFamilyCommands::RunNoDialogCommand(const FilterStep& step, const std::function<void()>& work) {
  doc.RunNoDialogCommand(step, work);
}

void CFamilyCommands::RunColorPromptCommand(const char* colorEntry, const FilterStep& step,
                                            const std::function<void(COLORREF)>& work) {
  doc.RunColorPromptCommand(colorEntry, step, work);
}

void CFamilyCommands::RunPromptCommand(const std::function<bool()>& prompt, const FilterStep& step,
                                       const std::function<void()>& work) {
  doc.RunPromptCommand(prompt, step, work);
}
