/*
 * Opens files and web addresses with the desktop's programs, and registers a document type by
 * writing two files under the user's data folder: a shared-mime-info XML package that maps "*"
 * plus the extension to a MIME type made from the type id, and a hidden desktop entry whose Exec
 * line runs the executable on that type. DocumentTypeFromTemplate and MimeTypeName supply the type
 * and its name. RegisterShellFileTypes checks that every value fits on one line, builds both texts
 * and writes each through WriteIfDifferent. Only for files actually written does it start the
 * matching database tool.
 */
#include "platform/ui/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Only http, https, ftp and mailto count, compared in lower case; any other text, including other
// valid URLs, goes down ShellOpen's local-file path. StrictMode rejects malformed text instead of
// repairing it.
bool IsWebAddress(const QString& text) {
  QUrl url(text, QUrl::StrictMode);
  if (!url.isValid()) return false;
  QString scheme = url.scheme().toLower();
  return scheme == u"http" || scheme == u"https" || scheme == u"ftp" || scheme == u"mailto";
}

// Escapes &, <, > and double quotes, which covers both the element text and the attribute values
// of the MIME package.
QString XmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// An argument of a desktop entry's Exec key: quoted, with the characters
// that are special inside quotes escaped, field-code percent signs doubled,
// and then every backslash escaped once more as the file's string syntax
// requires.
QString ExecArgument(const QString& argument) {
  QString quoted = QStringLiteral("\"");
  for (QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    quoted += c;
  }
  quoted += u'"';
  // Percent signs are doubled after quoting, and backslashes are doubled last, so that the
  // backslashes the loop added are escaped too.
  quoted.replace(u'%', QStringLiteral("%%"));
  // Example: /opt/a$b becomes "/opt/a\$b" after the loop, then "/opt/a\\$b" in the file, which the
  // entry's string unescaping turns back into the quoted form.
  quoted.replace(u'\\', QStringLiteral("\\\\"));
  return quoted;
}

// A value of a desktop entry must stay on its line.
bool FitsOneLine(const QString& text) {
  // Rejects C0 control characters and DEL, among them newline and carriage return, which would end
  // the key's value and start a new line.
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  return true;
}

enum class WriteResult { Unchanged, Written, Failed };

// Writes contents to path unless the file already holds exactly that.
WriteResult WriteIfDifferent(const QString& path, const QByteArray& contents) {
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly)) {
    // Anything much larger than what we write is not ours to compare.
    QByteArray current = existing.read(contents.size() + 1);
    // Reading one byte past contents' size makes a longer file compare unequal; a file that cannot
    // be opened, such as a missing one, goes straight to writing.
    if (current == contents) return WriteResult::Unchanged;
  }
  // Creates the folder chain, such as mime/packages, when it is absent.
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return WriteResult::Failed;
  // QSaveFile writes to a temporary file and only puts it in place of path on commit.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return WriteResult::Failed;
  // An unfinished write is discarded and leaves the old file as it was.
  if (file.write(contents) != contents.size()) return WriteResult::Failed;
  return file.commit() ? WriteResult::Written : WriteResult::Failed;
}

// The tool is looked up on PATH and started detached, without waiting; when it is absent nothing
// runs and the registration result is not affected.
void RefreshDatabase(const char* tool, const QString& folder) {
  QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
  if (!program.isEmpty()) QProcess::startDetached(program, {folder});
}

}  // namespace

QString SafeFileNamePart(const QString& text) {
  QString safe;
  for (QChar c : text) {
    bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' ||
                 c == u'_' || c == u'-';
    safe += plain ? c : QChar(u'_');
  }
  // Each UTF-16 unit is tested, so "ペン" becomes "__"; "" becomes "app" and ".x" becomes "app.x".
  if (safe.isEmpty() || safe.startsWith(u'.')) safe.prepend(QStringLiteral("app"));
  return safe;
}

bool ShellOpen(const std::string& target) {
  QString text = QString::fromStdString(target);
  if (text.isEmpty()) return false;
  if (IsWebAddress(text)) return QDesktopServices::openUrl(QUrl(text, QUrl::StrictMode));
  QFileInfo file(text);
  // Relative paths resolve against the current folder; folders pass this check as well as files.
  if (!file.exists()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

ShellDocumentType DocumentTypeFromTemplate(const std::string& templateString) {
  QStringList fields = QString::fromStdString(templateString).split(u'\n');
  auto field = [&fields](int i) { return i < fields.size() ? fields[i].toStdString() : std::string(); };
  // Fields count from 0, so 4, 5 and 6 are extension, type id and type name; missing fields give
  // empty strings and extra fields are ignored.
  return {field(4), field(5), field(6)};
}

QString MimeTypeName(const ShellDocumentType& type) {
  QString subtype;
  // Lower-cases first, then maps everything but a-z, 0-9, '.', '-' and '+' to '-': "My_Type 2"
  // gives "application/x-my-type-2".
  for (QChar c : QString::fromStdString(type.typeId).toLower()) {
    bool plain = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+';
    subtype += plain ? c : QChar(u'-');
  }
  return QStringLiteral("application/x-") + subtype;
}

ShellRegistration RegisterShellFileTypes(const ShellDocumentType& type, const QString& appName,
                                         const QString& executable, const QString& dataHome,
                                         bool refreshDatabases) {
  ShellRegistration result;
  QString extension = QString::fromStdString(type.extension);
  QString description = QString::fromStdString(type.description);
  QString mimeType = MimeTypeName(type);
  // The extension must be "." plus at least one character; on any failed check nothing is written
  // and every flag stays false.
  if (!extension.startsWith(u'.') || extension.size() < 2 || executable.isEmpty() || !FitsOneLine(executable) ||
      !FitsOneLine(appName) || !FitsOneLine(extension) || !FitsOneLine(description))
    return result;

  // An empty dataHome falls back to the generic data location; when that is empty too, the call
  // fails.
  QString home = dataHome.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : dataHome;
  if (home.isEmpty()) return result;

  QString mime = QStringLiteral(
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                     "  <mime-type type=\"%1\">\n"
                     "    <comment>%2</comment>\n"
                     "    <glob pattern=\"%3\"/>\n"
                     "  </mime-type>\n"
                     "</mime-info>\n")
                     .arg(XmlEscaped(mimeType), XmlEscaped(description), XmlEscaped(u'*' + extension));
  // %f is the desktop's field code for one file, and QString::arg leaves it alone because it is
  // not a numbered placeholder.
  QString desktop = QStringLiteral(
                        "[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=%1\n"
                        "Exec=%2 %f\n"
                        "MimeType=%3;\n"
                        "Terminal=false\n"
                        "NoDisplay=true\n")
                        .arg(appName, ExecArgument(QFileInfo(executable).absoluteFilePath()), mimeType);

  QString mimeFolder = home + QStringLiteral("/mime");
  QString applicationsFolder = home + QStringLiteral("/applications");
  // For example, type id Lumivane.Document gives mime/packages/Lumivane.Document.xml, and
  // executable /usr/bin/Lumiva gives applications/lumiva.desktop.
  WriteResult mimeResult = WriteIfDifferent(
      mimeFolder + QStringLiteral("/packages/") + SafeFileNamePart(QString::fromStdString(type.typeId)) + QStringLiteral(".xml"),
      mime.toUtf8());
  WriteResult desktopResult = WriteIfDifferent(
      applicationsFolder + u'/' + SafeFileNamePart(QFileInfo(executable).completeBaseName().toLower()) + QStringLiteral(".desktop"),
      desktop.toUtf8());

  result.mimeWritten = mimeResult == WriteResult::Written;
  result.desktopWritten = desktopResult == WriteResult::Written;
  // Unchanged counts as success, because the wanted bytes are already in place.
  result.ok = mimeResult != WriteResult::Failed && desktopResult != WriteResult::Failed;
  // A repeat registration with identical files starts no tool.
  if (refreshDatabases) {
    if (result.mimeWritten) RefreshDatabase("update-mime-database", mimeFolder);
    if (result.desktopWritten) RefreshDatabase("update-desktop-database", applicationsFolder);
  }
  return result;
}
