// The message that tells the user about a failed file operation: one text
// per cause, naming the file.
#pragma once

#include <string>

#include "platform/core/file.h"

std::string FileErrorMessage(const CFileException& error);
// Shows FileErrorMessage in a message box.
void ReportFileError(const CFileException& error);
