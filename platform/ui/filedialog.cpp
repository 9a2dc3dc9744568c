#include "platform/ui/filedialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/ui/dialog.h"

namespace {
// The extension of a filter's first pattern ("*.jpg" -> "jpg"); "" for "*"
// or "*.*".
QString FirstExtension(const QString& nameFilter) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)")).match(nameFilter);
  return m.hasMatch() ? m.captured(1) : QString();
}
}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, QWidget* parent)
    : open_(openFileDialog),
      defaultExt_(defaultExt ? QString::fromUtf8(defaultExt) : QString()),
      fileName_(fileName ? QString::fromUtf8(fileName) : QString()),
      flags_(flags),
      filters_(QtNameFilters(filter)),
      parent_(parent) {
  if (defaultExt_.startsWith(u'.')) defaultExt_.remove(0, 1);
}

CFileDialog::~CFileDialog() = default;

QStringList CFileDialog::QtNameFilters(const char* filter) {
  QStringList result;
  if (!filter) return result;
  const QStringList parts = QString::fromUtf8(filter).split(u'|');
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i];
    if (description.isEmpty()) break;  // the closing "||"
    QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
      if (p == u"*.*") p = QStringLiteral("*");  // every file, with or without a dot
    }
    // Qt reads an entry's patterns from its last parentheses: a description
    // that ends with them is kept, one that ends with them in the filter's
    // own spelling gets Qt's, any other gets them appended.
    const QString qtPatterns = u'(' + patterns.join(u' ') + u')';
    const QString ownPatterns = u'(' + parts[i + 1] + u')';
    if (description.endsWith(qtPatterns))
      result << description;
    else if (description.endsWith(ownPatterns))
      result << description.chopped(ownPatterns.size()) + qtPatterns;
    else
      result << description + u' ' + qtPatterns;
  }
  return result;
}

int CFileDialog::DoModal() {
  QFileDialog dialog(parent_ ? parent_ : AfxGetMainWnd());
  dialog_ = &dialog;
  // Qt's own dialog, the same on every desktop.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(open_ ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(open_ && (flags_ & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(flags_ & OFN_OVERWRITEPROMPT));
  if (!filters_.isEmpty()) dialog.setNameFilters(filters_);
  // A name typed without an extension gets the chosen filter's, or else the
  // default one.
  auto suffixFor = [this](const QString& nameFilter) {
    const QString ext = FirstExtension(nameFilter);
    return ext.isEmpty() ? defaultExt_ : ext;
  };
  if (!defaultExt_.isEmpty()) {
    dialog.setDefaultSuffix(suffixFor(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixFor](const QString& f) { dialog.setDefaultSuffix(suffixFor(f)); });
  }
  if (!fileName_.isEmpty()) dialog.selectFile(fileName_);
  const int result = dialog.exec();
  dialog_ = nullptr;
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
  path_ = QFileInfo(dialog.selectedFiles().first()).absoluteFilePath();
  return IDOK;
}

std::string CFileDialog::GetPathName() const { return path_.toStdString(); }

std::string CFileDialog::GetFileName() const { return QFileInfo(path_).fileName().toStdString(); }

std::string CFileDialog::GetFileTitle() const {
  const QString name = QFileInfo(path_).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  return (dot < 0 ? name : name.left(dot)).toStdString();
}

std::string CFileDialog::GetFileExt() const {
  const QString name = QFileInfo(path_).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? std::string() : name.mid(dot + 1).toStdString();
}
