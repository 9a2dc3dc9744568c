/*
 * Turns a CFileException into text for the user. CauseText picks a template by cause, and any
 * unlisted cause gets the general one. FileErrorMessage fills the template's %1 with the file's
 * name, or a generic word when the name is empty, and adds the system's description of a nonzero
 * OS error on its own line. ReportFileException shows that text with a warning icon.
 */
#include "platform/ui/fileerror.h"

#include <system_error>

#include "platform/core/uihooks.h"

namespace {
const char* CauseText(CFileException::Cause cause) {
  switch (cause) {
    case CFileException::fileNotFound: return "%1 が見つかりません。";
    case CFileException::badPath: return "%1 のパスが正しくありません。";
    case CFileException::accessDenied: return "%1 にアクセスできません。";
    case CFileException::diskFull: return "ディスクがいっぱいのため、%1 に書き込めませんでした。";
    case CFileException::endOfFile: return "%1 の終わりを越えて読み込もうとしました。";
    case CFileException::badFormat: return "%1 の形式が正しくありません。";
    default: return "%1 へのアクセス中にエラーが発生しました。";
  }
}
}  // namespace

std::string FileErrorMessage(const CFileException& error) {
  std::string text = CauseText(error.m_cause);
  const std::string name = error.m_strFileName.empty() ? std::string("ファイル") : error.m_strFileName;
  // Each template holds one %1, so find never fails here.
  text.replace(text.find("%1"), 2, name);
  if (error.m_lOsError != 0) text += "\n" + std::system_category().message(error.m_lOsError);
  return text;
}

void ReportFileException(const CFileException& error) { AfxMessageBox(FileErrorMessage(error), MB_ICONEXCLAMATION); }
