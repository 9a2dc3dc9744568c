/*
 * Maps string-resource ids to their UTF-8 texts through one fixed table. LoadResString walks the
 * table from the top and returns the first entry whose id matches. An id with no entry, including
 * any dialog, control or icon id that shares a number with a string, yields "", never null.
 */
#include "res/strings.h"

#include "res/resource.h"

namespace {
struct Entry {
  int id;
  const char* text;
};

// Entry order does not matter to the lookup; only the ids must differ, since a repeated id would
// hide its later text. The file-error texts keep %1 for the caller to replace with the file's
// name.
constexpr Entry kStrings[] = {
    {IDS_APP_TITLE, "Pictomorphix"},
    {IDS_SIZE_MISMATCH, "編集中の画像とサイズが異なります。\nファイルを読み込むことができません。"},
    {IDS_UNSUPPORTED_FORMAT, "非対応のファイル形式です。\nファイルを読み込むことができません。"},
    {IDS_TEMP_FILE_PREFIX, "pmx_temp_"},
    {IDS_AT_OLDEST_STEP, "初期状態です。元に戻せません。"},
    {IDS_AT_NEWEST_STEP, "最新状態です。やり直せません。"},
    {IDS_SNAPSHOT_SIZE_DIFFERS, "現在の画像とサイズが異なるため選択できません。"},
    {IDS_OPEN_FAILED, "ファイルを開けませんでした。"},
    {IDS_REGISTRY_KEY, "Pictomorphix"},
    {IDS_SAVE_FAILED, "ファイルを保存できませんでした。"},
    {IDS_MANUAL_PAGE, "/manual/index.html"},
    {IDS_COMPOSE_GUIDE_PAGE, "/ex_pmx/hensyu_rei.htm"},
    {IDS_DOC_TEMPLATE, "Lumivane\n\nLumiva\nLumiva ﾌｧｲﾙ (*.lmv)\n.lmv\nLumivane.Document\nLumiva Document"},
    // document: history, file commands, compose mode
    {IDS_COMPOSE_SAME_STEP, "合成画像が現在の画像と同一です。\n合成モードに入れません。"},
    {IDS_OUT_OF_MEMORY, "メモリが不足しています。"},
    {IDS_FILE_ERROR_GENERIC, "ファイル %1 の読み書き中にエラーが発生しました。"},
    {IDS_FILE_ERROR_NOT_FOUND, "ファイル %1 が見つかりません。"},
    {IDS_FILE_ERROR_BAD_PATH, "%1 はファイルの名前として正しくありません。"},
    {IDS_FILE_ERROR_ACCESS_DENIED, "ファイル %1 にアクセスできません。"},
    {IDS_FILE_ERROR_DISK_FULL, "ディスクに空きがないため、ファイル %1 に書き込めません。"},
    {IDS_FILE_ERROR_END_OF_FILE, "ファイル %1 が途中で終わっています。"},
    {IDS_FILE_ERROR_BAD_FORMAT, "ファイル %1 の形式が正しくありません。"},
    {IDS_FILE_ERROR_CANNOT_WRITE, "ファイル %1 に書き込めません。"},
    // tone family: the hidden plane commands
    {IDS_IMAGE_OPEN_FAILED, "画像ファイルを開くことができませんでした。"},
    {IDS_NO_BACKGROUND, "背景画像が存在しません。\nまず背景画像を読み込んでください。"},
};
}  // namespace

// Linear search over the whole table; the returned text has static storage, so callers may keep
// the pointer for the program's lifetime.
const char* LoadResString(int id) {
  for (const Entry& e : kStrings)
    if (e.id == id) return e.text;
  return "";
}
