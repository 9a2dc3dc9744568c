/*
 * Turns a CFileException into text for the user. MessageId picks one resource string per cause,
 * and FileErrorMessage puts the quoted file name in place of that string's "%1". ReportFileError
 * shows the result in a message box.
 */
#include "platform/core/fileerror.h"

#include "platform/core/uihooks.h"
#include "res/resource.h"
#include "res/strings.h"

namespace {
int MessageId(CFileException::Cause cause) {
  switch (cause) {
    case CFileException::fileNotFound: return IDS_FILE_ERROR_NOT_FOUND;
    case CFileException::badPath: return IDS_FILE_ERROR_BAD_PATH;
    case CFileException::accessDenied: return IDS_FILE_ERROR_ACCESS_DENIED;
    case CFileException::diskFull: return IDS_FILE_ERROR_DISK_FULL;
    case CFileException::endOfFile: return IDS_FILE_ERROR_END_OF_FILE;
    case CFileException::badFormat: return IDS_FILE_ERROR_BAD_FORMAT;
    case CFileException::cannotWrite: return IDS_FILE_ERROR_CANNOT_WRITE;
    case CFileException::none:
    // Any other value, like none or generic, falls through to the generic text.
    case CFileException::generic: break;
  }
  return IDS_FILE_ERROR_GENERIC;
}
}  // namespace

std::string FileErrorMessage(const CFileException& error) {
  std::string text = LoadResString(MessageId(error.m_cause));
  const std::string name = "”" + error.m_strFileName + "”";
  // Only the first "%1" is replaced; a text without one is returned unchanged and names no file.
  if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, name);
  return text;
}

void ReportFileError(const CFileException& error) { AfxMessageBox(FileErrorMessage(error), MB_ICONEXCLAMATION); }
