// The file-error message: one text per cause, naming the file.
#include "platform/core/fileerror.h"

#include <gtest/gtest.h>

#include "tests/support/message_recorder.h"

TEST(FileErrorTest, EachCauseNamesTheFile) {
  struct Case {
    CFileException::Cause cause;
    const char* text;
  };
  // Each cause has its own message, except that generic and none share one text. Every message
  // quotes the path exactly as given, space included.
  const Case cases[] = {
      {CFileException::generic, "ファイル ”/tmp/a b.tmp” の読み書き中にエラーが発生しました。"},
      {CFileException::none, "ファイル ”/tmp/a b.tmp” の読み書き中にエラーが発生しました。"},
      {CFileException::fileNotFound, "ファイル ”/tmp/a b.tmp” が見つかりません。"},
      {CFileException::badPath, "”/tmp/a b.tmp” はファイルの名前として正しくありません。"},
      {CFileException::accessDenied, "ファイル ”/tmp/a b.tmp” にアクセスできません。"},
      {CFileException::diskFull, "ディスクに空きがないため、ファイル ”/tmp/a b.tmp” に書き込めません。"},
      {CFileException::endOfFile, "ファイル ”/tmp/a b.tmp” が途中で終わっています。"},
      {CFileException::badFormat, "ファイル ”/tmp/a b.tmp” の形式が正しくありません。"},
      {CFileException::cannotWrite, "ファイル ”/tmp/a b.tmp” に書き込めません。"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileErrorMessage(CFileException(c.cause, "/tmp/a b.tmp")), c.text);

  // The recorder collects the messages shown while it lives. ReportFileError must show exactly
  // one, with the same text FileErrorMessage builds.
  MessageRecorder messages;
  ReportFileError(CFileException(CFileException::diskFull, "x"));
  EXPECT_EQ(messages.messages, std::vector<std::string>{"ディスクに空きがないため、ファイル ”x” に書き込めません。"});
}
