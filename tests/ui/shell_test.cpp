// Shell open and the registration of the document type with the desktop.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QUrl>

#include "platform/ui/shell.h"
#include "tests/support/temp_dir.h"

namespace {

// Stands in for the desktop's programs: records what would be opened.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  // Makes this object the handler for the file, http and https schemes, so QDesktopServices sends
  // those URLs to Open and no desktop program starts. The destructor removes the handlers again so
  // they do not outlive the test.
  UrlRecorder() {
    for (const char* scheme : {"file", "http", "https"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
  }
  ~UrlRecorder() override {
    for (const char* scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }
};

// The fields are separated by newlines. As the expectations below show, the extension, type id and
// description are taken from the fifth, sixth and seventh fields.
const char kTemplate[] = "Lumivane\n\nLumiva\nLumiva ﾌｧｲﾙ (*.lmv)\n.lmv\nLumivane.Document\nLumiva Document";

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  // A file that is absent or unreadable gives an empty array, so comparisons simply fail.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ShellOpen, OpensExistingFilesAndWebAddresses) {
  TempDir dir;
  std::string page = dir.Write("index.html", {'<', 'p', '>'});
  UrlRecorder recorder;

  // A local path is handed to the desktop as a file URL.
  EXPECT_TRUE(ShellOpen(page));
  EXPECT_TRUE(ShellOpen("https://example.com/manual/"));
  ASSERT_EQ(recorder.opened.size(), 2);
  EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(QString::fromStdString(page)));
  EXPECT_EQ(recorder.opened[1], QUrl(QStringLiteral("https://example.com/manual/")));
}

TEST(ShellOpen, MissingFileOrEmptyTargetFails) {
  TempDir dir;
  UrlRecorder recorder;
  // The file does not exist, so ShellOpen returns false before reaching any handler.
  EXPECT_FALSE(ShellOpen(dir.File("manual/index.html")));
  EXPECT_FALSE(ShellOpen(""));
  EXPECT_TRUE(recorder.opened.isEmpty());
}

TEST(ShellRegistration, DocumentTypeComesFromTheTemplateString) {
  ShellDocumentType type = DocumentTypeFromTemplate(kTemplate);
  EXPECT_EQ(type.extension, ".lmv");
  EXPECT_EQ(type.typeId, "Lumivane.Document");
  EXPECT_EQ(type.description, "Lumiva Document");
  // The MIME name is "application/x-" followed by the type id in lower case.
  EXPECT_EQ(MimeTypeName(type), QStringLiteral("application/x-lumivane.document"));
  // A template with too few fields gives an empty extension.
  EXPECT_EQ(DocumentTypeFromTemplate("only\ntwo").extension, "");
}

class ShellRegistrationTest : public ::testing::Test {
 protected:
  // The temporary directory serves as the data home, so registration writes only inside it.
  QString DataHome() const { return QString::fromStdString(dir.path().string()); }
  QString MimeFile() const { return DataHome() + QStringLiteral("/mime/packages/Lumivane.Document.xml"); }
  QString DesktopFile() const { return DataHome() + QStringLiteral("/applications/pictomorphix.desktop"); }
  ShellRegistration Register(const QString& executable) {
    return RegisterShellFileTypes(DocumentTypeFromTemplate(kTemplate), QStringLiteral("Pictomorphix"), executable,
                                  DataHome(), false);
  }

  TempDir dir;
};

// Registration compares each file with what is on disk and rewrites it only when the content
// differs. The two flags report which files were written.
TEST_F(ShellRegistrationTest, FilesAreWrittenOnceAndNotRewrittenWhenEqual) {
  ShellRegistration first = Register(QStringLiteral("/opt/pm/pictomorphix"));
  EXPECT_TRUE(first.ok);
  EXPECT_TRUE(first.mimeWritten);
  EXPECT_TRUE(first.desktopWritten);
  EXPECT_EQ(ReadAll(MimeFile()),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"application/x-lumivane.document\">\n"
                       "    <comment>Lumiva Document</comment>\n"
                       "    <glob pattern=\"*.lmv\"/>\n"
                       "  </mime-type>\n"
                       "</mime-info>\n"));
  EXPECT_EQ(ReadAll(DesktopFile()), QByteArray("[Desktop Entry]\n"
                                               "Type=Application\n"
                                               "Name=Pictomorphix\n"
                                               "Exec=\"/opt/pm/pictomorphix\" %f\n"
                                               "MimeType=application/x-lumivane.document;\n"
                                               "Terminal=false\n"
                                               "NoDisplay=true\n"));

  // The same input a second time matches both files, so neither flag is set.
  ShellRegistration again = Register(QStringLiteral("/opt/pm/pictomorphix"));
  EXPECT_TRUE(again.ok);
  EXPECT_FALSE(again.mimeWritten);
  EXPECT_FALSE(again.desktopWritten);

  // A moved program rewrites only the desktop entry; a damaged MIME file is
  // repaired.
  ShellRegistration moved = Register(QStringLiteral("/usr/local/bin/pictomorphix"));
  EXPECT_FALSE(moved.mimeWritten);
  EXPECT_TRUE(moved.desktopWritten);
  EXPECT_TRUE(ReadAll(DesktopFile()).contains("Exec=\"/usr/local/bin/pictomorphix\" %f\n"));
  QFile damaged(MimeFile());
  ASSERT_TRUE(damaged.open(QIODevice::Append));
  damaged.write("junk");
  damaged.close();
  // Appending to the MIME file makes it differ, so only that file is rewritten, and the appended
  // text is gone.
  ShellRegistration repaired = Register(QStringLiteral("/usr/local/bin/pictomorphix"));
  EXPECT_TRUE(repaired.mimeWritten);
  EXPECT_FALSE(repaired.desktopWritten);
  EXPECT_FALSE(ReadAll(MimeFile()).contains("junk"));
}

TEST_F(ShellRegistrationTest, ProgramPathIsQuotedForTheDesktopEntry) {
  // Inside the quoted path, $, ", ` and backslash each get a backslash, and the desktop file's
  // string escaping then doubles that backslash. So each of these gets two backslashes in front of
  // it, and a single backslash in the path becomes four. A % becomes %%, while spaces and
  // non-ASCII text are kept as they are.
  const std::pair<const char*, const char*> cases[] = {
      {"/opt/my app/pictomorphix", "Exec=\"/opt/my app/pictomorphix\" %f\n"},
      {"/opt/a$b/pictomorphix", "Exec=\"/opt/a\\\\$b/pictomorphix\" %f\n"},
      {"/opt/a\"b/pictomorphix", "Exec=\"/opt/a\\\\\"b/pictomorphix\" %f\n"},
      {"/opt/a`b/pictomorphix", "Exec=\"/opt/a\\\\`b/pictomorphix\" %f\n"},
      {"/opt/a\\b/pictomorphix", "Exec=\"/opt/a\\\\\\\\b/pictomorphix\" %f\n"},
      {"/opt/100%/pictomorphix", "Exec=\"/opt/100%%/pictomorphix\" %f\n"},
      {"/opt/日本語/pictomorphix", "Exec=\"/opt/日本語/pictomorphix\" %f\n"},
  };
  for (const auto& [path, line] : cases) {
    ASSERT_TRUE(Register(QString::fromUtf8(path)).ok) << path;
    EXPECT_TRUE(ReadAll(DesktopFile()).contains(line)) << path << "\n" << ReadAll(DesktopFile()).toStdString();
  }
}

TEST_F(ShellRegistrationTest, TextThatCannotBeWrittenSafelyIsRefused) {
  // A newline in the path would start a new line in the desktop file, so registration is refused.
  // An empty path and an extension without a leading dot are refused too, and none of these leaves
  // a file behind.
  EXPECT_FALSE(Register(QStringLiteral("/opt/pm/pictomorphix\nExec=/bin/evil")).ok);
  EXPECT_FALSE(Register(QString()).ok);
  ShellDocumentType noDot{"lmv", "Lumivane.Document", "Lumiva Document"};
  EXPECT_FALSE(RegisterShellFileTypes(noDot, QStringLiteral("Pictomorphix"), QStringLiteral("/opt/pm/pictomorphix"),
                                      DataHome(), false)
                   .ok);
  EXPECT_FALSE(QFileInfo::exists(MimeFile()));
  EXPECT_FALSE(QFileInfo::exists(DesktopFile()));

  // Markup in the description stays text.
  ShellDocumentType marked{".lmv", "Lumivane.Document", "A <b>&</b> \"B\""};
  ASSERT_TRUE(RegisterShellFileTypes(marked, QStringLiteral("Pictomorphix"), QStringLiteral("/opt/pm/pictomorphix"),
                                     DataHome(), false)
                  .ok);
  // XML special characters in the description are written as entities.
  EXPECT_TRUE(ReadAll(MimeFile()).contains("<comment>A &lt;b&gt;&amp;&lt;/b&gt; &quot;B&quot;</comment>"));
}

TEST_F(ShellRegistrationTest, UnwritableDataFolderReportsFailure) {
  // A regular file named "data" blocks creating the directory, so ok is false and neither file is
  // reported written.
  dir.Write("data", {'x'});  // a file where the folder should be
  ShellRegistration result = RegisterShellFileTypes(DocumentTypeFromTemplate(kTemplate), QStringLiteral("Pictomorphix"),
                                                    QStringLiteral("/opt/pm/pictomorphix"),
                                                    DataHome() + QStringLiteral("/data"), false);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.mimeWritten);
  EXPECT_FALSE(result.desktopWritten);
}

}  // namespace

#include "shell_test.moc"
