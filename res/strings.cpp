#include "res/strings.h"

#include "res/resource.h"

namespace {
struct Entry {
  int id;
  const char* text;
};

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
};
}  // namespace

const char* LoadResString(int id) {
  for (const Entry& e : kStrings)
    if (e.id == id) return e.text;
  return "";
}
