#include "platform/ui/qtjapanese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <cstring>

namespace {

struct Text {
  const char* context;
  const char* source;
  const char* japanese;
};

// Worded as Qt's own catalogue words the neighbouring texts ("フォルダ",
// "両面印刷", "長辺綴じ").
constexpr Text kTexts[] = {
    // The type column of the file dialog.
    {"QAbstractFileIconProvider", "Folder", "フォルダ"},
    {"QAbstractFileIconProvider", "Drive", "ドライブ"},
    {"QAbstractFileIconProvider", "Shortcut", "ショートカット"},
    {"QAbstractFileIconProvider", "Unknown", "不明"},
    // The print dialog's options.
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "ページまたはページ範囲をコンマで区切って指定します。範囲は 2 つの番号をハイフンでつないで指定します。"
     "例: 3,5-7,9 はページ 3、5、6、7、9 を印刷します。"},
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "なし"},
    {"QPrintSettingsOutput", "Long side binding", "長辺綴じ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺綴じ"},
    // The print dialog's checks before it prints.
    {"QPrintDialog", "Invalid Pages Definition", "ページ指定の誤り"},
    {"QPrintDialog",
     "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges "
     "and make sure ranges do not intersect with each other.",
     "%1 は正しい書式ではありません。ページと範囲は「,」で区切り、範囲は「-」で指定して、範囲どうしが重ならない"
     "ようにしてください。"},
    {"QPrintDialog", "Duplex Settings Conflicts", "両面印刷の設定の競合"},
    {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
     "両面印刷の設定が競合しています。修正しますか?"},
    // The printer's properties.
    {"QPrintPropertiesWidget", "Advanced", "詳細"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "一部のオプションが競合しています。修正してください。"},
    {"QPrintPropertiesDialog", "Page Setup Conflicts", "ページ設定の競合"},
    {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
     "ページ設定のオプションが競合しています。修正しますか?"},
    {"QPrintPropertiesDialog", "Advanced Option Conflicts", "詳細オプションの競合"},
    {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
     "一部の詳細オプションが競合しています。修正しますか?"},
};

bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

}  // namespace

// Whatever the disambiguation ("Folder" comes with "All other platforms").
QString QtJapaneseSupplement::translate(const char* context, const char* sourceText, const char*, int) const {
  for (const Text& t : kTexts)
    if (Same(t.context, context) && Same(t.source, sourceText))
      return QString::fromUtf8(t.japanese);
  return {};
}

QtJapanese::QtJapanese() {
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    qt_ = std::move(qt);
  }
  // Installed last, so asked first: it answers only for what Qt's lacks.
  QCoreApplication::installTranslator(&supplement_);
  // Dates, numbers and sizes in Qt's dialogs; the file list's dates and
  // sizes follow it too (filedialog.cpp).
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

QtJapanese::~QtJapanese() {
  QCoreApplication::removeTranslator(&supplement_);
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
}
