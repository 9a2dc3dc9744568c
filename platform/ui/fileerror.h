// The framework's message for a file operation that failed with
// CFileException: it names the file and the cause, followed by the system's
// own description of the error when there is one.
#pragma once

#include <string>

#include "platform/core/file.h"

std::string FileErrorMessage(const CFileException& error);
// Shows FileErrorMessage in a message box.
void ReportFileException(const CFileException& error);
