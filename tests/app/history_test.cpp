// The snapshot history: steps, undo, redo, jumps and the redo steps a new
// step drops; the snapshot folder; failures to read or write a snapshot.
#include <filesystem>
#include <fstream>

#include <QListWidget>
#include <QtTest/QTest>

#include "app/busyscope.h"
#include "app/compose.h"
#include "platform/ui/profile.h"
#include "res/commands.h"
#include "tests/app/doc_fixture.h"

namespace fs = std::filesystem;

namespace {
const std::string kOpened = "ファイルを開く（picture.bmp）";

class HistoryTest : public DocTest {
 protected:
  // Open, then three steps: entries 0 to 3, the fourth shown.
  void ThreeSteps() {
    OpenPicture(5, 3, 1);
    for (const char* name : {"一", "二", "三"}) ASSERT_TRUE(ApplyFilterStep(name, 10));
  }

  void ExpectConsistent() {
    EXPECT_EQ(frame->GetHistoryCount(), doc->lastSnapshot + 1);
    EXPECT_EQ(SelectedEntry(), doc->currentSnapshot);
    for (int i = 0; i <= doc->lastSnapshot; ++i) EXPECT_TRUE(SnapshotExists(i)) << i;
    EXPECT_FALSE(SnapshotExists(doc->lastSnapshot + 1));
    if (doc->image && doc->currentSnapshot >= 0) {
      EXPECT_EQ(CurrentPlane(*doc->image), SnapshotPlane(doc->currentSnapshot));
    }
    EXPECT_TRUE(FrameIsIdle());
  }
};

TEST_F(HistoryTest, ANewStepAfterTwoUndosDropsTheRedoSteps) {
  ThreeSteps();
  EXPECT_EQ(History(), (std::vector<std::string>{kOpened, "一", "二", "三"}));
  EXPECT_EQ(doc->currentSnapshot, 3);
  EXPECT_EQ(AppProfile().GetProfileInt("counter", "temp_file", -1), 3);
  const std::vector<BYTE> second = SnapshotPlane(1);

  doc->OnEditUndoStep();
  doc->OnEditUndoStep();
  EXPECT_EQ(doc->currentSnapshot, 1);
  EXPECT_EQ(doc->lastSnapshot, 3);
  EXPECT_EQ(CurrentPlane(*doc->image), second);
  EXPECT_TRUE(Enabled(ID_EDIT_REDO_STEP));
  ExpectConsistent();

  ASSERT_TRUE(ApplyFilterStep("四", 1));
  EXPECT_EQ(History(), (std::vector<std::string>{kOpened, "一", "四"}));
  EXPECT_EQ(doc->currentSnapshot, 2);
  EXPECT_EQ(doc->lastSnapshot, 2);
  EXPECT_FALSE(SnapshotExists(3));
  EXPECT_FALSE(Enabled(ID_EDIT_REDO_STEP));
  EXPECT_TRUE(Enabled(ID_EDIT_UNDO_STEP));
  ExpectConsistent();
}

TEST_F(HistoryTest, UndoAndRedoAtTheEndsChangeNothing) {
  OpenPicture(4, 4, 2);
  EXPECT_FALSE(Enabled(ID_EDIT_UNDO_STEP));
  EXPECT_FALSE(Enabled(ID_EDIT_REDO_STEP));
  const std::vector<BYTE> before = CurrentPlane(*doc->image);
  // Reached all the same, as by a second click before the next update.
  doc->OnEditUndoStep();
  doc->OnEditRedoStep();
  EXPECT_EQ(messages.messages,
            (std::vector<std::string>{"初期状態です。元に戻せません。", "最新状態です。やり直せません。"}));
  EXPECT_EQ(doc->currentSnapshot, 0);
  EXPECT_EQ(CurrentPlane(*doc->image), before);
  ExpectConsistent();
}

TEST_F(HistoryTest, UndoReturnsAnEarlierImageWithItsOwnSize) {
  OpenPicture(6, 4, 1, "a.bmp");
  const std::vector<BYTE> first = CurrentPlane(*doc->image);
  OpenPicture(3, 2, 2, "b.bmp");
  EXPECT_EQ(doc->image->width, 3);
  doc->OnEditUndoStep();
  EXPECT_EQ(doc->image->width, 6);
  EXPECT_EQ(doc->image->height, 4);
  EXPECT_EQ(CurrentPlane(*doc->image), first);
  EXPECT_EQ(view->displayMode, 4);
  doc->OnEditRedoStep();
  EXPECT_EQ(doc->image->width, 3);
  EXPECT_EQ(History(), (std::vector<std::string>{"ファイルを開く（a.bmp）", "ファイルを開く（b.bmp）"}));
  ExpectConsistent();
}

TEST_F(HistoryTest, AJumpShowsTheChosenStepAndMovesOnlyTheCurrentIndex) {
  ThreeSteps();
  frame->SelectHistoryItem(1);  // as the user's click leaves it
  doc->JumpToSnapshot(1);
  EXPECT_EQ(doc->currentSnapshot, 1);
  EXPECT_EQ(doc->lastSnapshot, 3);
  ExpectConsistent();
  doc->JumpToSnapshot(3);
  EXPECT_EQ(CurrentPlane(*doc->image), SnapshotPlane(3));
}

TEST_F(HistoryTest, TheHistoryListAndTheMenuCommandsReachTheDocument) {
  ThreeSteps();
  auto* list = frame->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(doc->currentSnapshot, 1);
  EXPECT_EQ(CurrentPlane(*doc->image), SnapshotPlane(1));
  frame->SendCommand(ID_EDIT_REDO_STEP);
  EXPECT_EQ(doc->currentSnapshot, 2);
  frame->SendCommand(ID_EDIT_UNDO_STEP);
  frame->SendCommand(ID_EDIT_UNDO_STEP);
  EXPECT_EQ(doc->currentSnapshot, 0);
  frame->SendCommand(ID_EDIT_UNDO_STEP);  // greyed: does not run
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(SelectedEntry(), 0);
  ExpectConsistent();
}

TEST_F(HistoryTest, AJumpInComposeModeOnlyReselectsTheShownStep) {
  ThreeSteps();
  doc->EnterComposeMode(0);
  ASSERT_TRUE(doc->composeMode);
  const std::vector<BYTE> composed = CurrentPlane(*doc->image);
  frame->SelectHistoryItem(1);
  doc->JumpToSnapshot(1);
  EXPECT_EQ(SelectedEntry(), 3);
  EXPECT_EQ(doc->currentSnapshot, 3);
  EXPECT_EQ(CurrentPlane(*doc->image), composed);
}

// The list highlights the shown step whatever the user clicks: the empty
// area below the entries, another entry in compose mode (also once the
// mode is cancelled). Outside compose mode a click on an entry shows that
// step and highlights it.
TEST_F(HistoryTest, TheHighlightStaysOnTheShownStep) {
  ThreeSteps();
  auto* list = frame->findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  auto highlighted = [list] {
    std::vector<int> rows;
    for (QListWidgetItem* item : list->selectedItems()) rows.push_back(list->row(item));
    return rows;
  };
  auto click = [list](QPoint at) { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at); };
  auto entry = [list](int row) { return list->visualItemRect(list->item(row)).center(); };

  const QPoint below(entry(3).x(), list->visualItemRect(list->item(3)).bottom() + 10);
  ASSERT_TRUE(list->viewport()->rect().contains(below));
  ASSERT_FALSE(list->indexAt(below).isValid());
  click(below);
  EXPECT_EQ(highlighted(), std::vector<int>{3});
  EXPECT_EQ(SelectedEntry(), 3);

  doc->EnterComposeMode(0);
  ASSERT_TRUE(doc->composeMode);
  click(entry(1));
  EXPECT_EQ(highlighted(), std::vector<int>{3});
  EXPECT_EQ(SelectedEntry(), 3);
  click(below);
  EXPECT_EQ(highlighted(), std::vector<int>{3});
  doc->composeBar->SendNotify(IDCANCEL, BN_CLICKED);
  ASSERT_FALSE(doc->composeMode);
  EXPECT_EQ(highlighted(), std::vector<int>{3});
  EXPECT_EQ(SelectedEntry(), 3);

  click(entry(1));
  EXPECT_EQ(highlighted(), std::vector<int>{1});
  EXPECT_EQ(doc->currentSnapshot, 1);
  ExpectConsistent();
}

// With no image (a hidden command gave it up), a jump brings the step back
// as a new image; undo and redo are greyed and refuse when reached.
TEST_F(HistoryTest, WithoutAnImageAJumpRestoresTheStep) {
  ThreeSteps();
  doc->image.reset();
  EXPECT_FALSE(Enabled(ID_EDIT_UNDO_STEP));
  EXPECT_FALSE(Enabled(ID_EDIT_REDO_STEP));
  frame->SelectHistoryItem(2);
  doc->JumpToSnapshot(2);
  ASSERT_NE(doc->image, nullptr);
  EXPECT_EQ(doc->image->width, 5);
  EXPECT_EQ(doc->currentSnapshot, 2);
  ExpectConsistent();
}

TEST_F(HistoryTest, NothingToUndoOrRedoBeforeTheFirstStep) {
  doc->OnEditUndoStep();
  doc->OnEditRedoStep();
  doc->JumpToSnapshot(0);
  EXPECT_EQ(doc->image, nullptr);
  EXPECT_EQ(doc->currentSnapshot, -1);
  EXPECT_EQ(messages.messages.size(), 2u);
  EXPECT_TRUE(Enabled(ID_FILE_OPEN_IMAGE));
  for (int id : {ID_EDIT_UNDO_STEP, ID_EDIT_REDO_STEP, ID_FILE_SAVE_IMAGE_AS, ID_COMPOSE_MODE, ID_COMPOSE_RESET,
                 ID_COMPOSE_INVERT_MASK, ID_FILE_OPEN_MASK, ID_FILE_SAVE_MASK})
    EXPECT_FALSE(Enabled(id)) << id;
}

// A snapshot that cannot be read: the message names it, and the index, the
// list's selection and the image stay as they were.
TEST_F(HistoryTest, AnUnreadableSnapshotChangesNothing) {
  ThreeSteps();
  doc->OnEditUndoStep();  // shows 2
  const std::vector<BYTE> shown = CurrentPlane(*doc->image);
  fs::remove(SnapshotPath(1));
  fs::resize_file(SnapshotPath(3), 20);  // shorter than its header says
  const struct {
    const char* name;
    std::function<void()> command;
    int missing;
  } cases[] = {
      {"undo", [this] { doc->OnEditUndoStep(); }, 1},
      {"redo", [this] { doc->OnEditRedoStep(); }, 3},
      {"jump", [this] { frame->SelectHistoryItem(1), doc->JumpToSnapshot(1); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.messages.clear();
    c.command();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].find(SnapshotPath(c.missing)), std::string::npos) << messages.messages[0];
    EXPECT_EQ(doc->currentSnapshot, 2);
    EXPECT_EQ(SelectedEntry(), 2);
    EXPECT_EQ(CurrentPlane(*doc->image), shown);
  }
}

// A snapshot that cannot be written records nothing: the image returns to
// what it was before the step and the history stays in step with the files.
TEST_F(HistoryTest, AnUnwritableSnapshotRecordsNoStep) {
  OpenPicture(5, 3, 1);
  ASSERT_TRUE(ApplyFilterStep("一", 10));
  // The next step's file is a folder: it cannot be opened for writing.
  fs::create_directory(SnapshotPath(2));
  const std::vector<BYTE> before = CurrentPlane(*doc->image);
  messages.messages.clear();

  EXPECT_FALSE(RunCommandWork([this] { doc->RecordStep("二", doc->image.get()); }));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_NE(messages.messages[0].find(SnapshotPath(2)), std::string::npos) << messages.messages[0];
  EXPECT_EQ(doc->lastSnapshot, 1);
  EXPECT_EQ(doc->currentSnapshot, 1);
  EXPECT_EQ(History(), (std::vector<std::string>{kOpened, "一"}));
  EXPECT_EQ(CurrentPlane(*doc->image), before);
  EXPECT_TRUE(fs::is_directory(SnapshotPath(2)));  // not the program's to remove

  // An open whose step cannot be written leaves the shown image as it was.
  messages.messages.clear();
  OpenPicture(2, 2, 7, "other.bmp");
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(doc->image->width, 5);
  EXPECT_EQ(CurrentPlane(*doc->image), before);
  EXPECT_EQ(History().size(), 2u);
  fs::remove(SnapshotPath(2));
  ExpectConsistent();
}

TEST_F(HistoryTest, SnapshotsLiveInTheProgramsFolderOfTheUsersCache) {
  const fs::path cwd = fs::current_path();
  const fs::path work = sandbox.path() / "work";
  fs::create_directory(work);
  fs::current_path(work);
  EndProgram();
  StartProgram();
  EXPECT_EQ(doc->tempFolder, TempFolder());
  EXPECT_TRUE(fs::is_directory(TempFolder()));
  EXPECT_EQ(doc->GetSnapshotPath(0), TempFolder() + "/pmx_temp_0.tmp");
  EXPECT_EQ(doc->GetSnapshotPath(-1), TempFolder() + "/pmx_temp_-1.tmp");
  OpenPicture(3, 3, 1);
  EXPECT_TRUE(SnapshotExists(0));
  EXPECT_TRUE(fs::is_empty(work));
  fs::current_path(cwd);
}

TEST_F(HistoryTest, TheEndRemovesTheSnapshotsAndTheEmptyFolder) {
  ThreeSteps();
  EndProgram();
  EXPECT_FALSE(fs::exists(TempFolder()));
  EXPECT_TRUE(fs::is_directory(sandbox.File("cache/Pictomorphix")));

  // A folder holding anything else stays, with that file.
  StartProgram();
  OpenPicture(3, 3, 1);
  std::ofstream(TempFolder() + "/keep.txt") << "x";
  EndProgram();
  EXPECT_FALSE(fs::exists(TempFolder() + "/pmx_temp_0.tmp"));
  EXPECT_TRUE(fs::exists(TempFolder() + "/keep.txt"));
  StartProgram();
}

TEST_F(HistoryTest, AStartRemovesTheSnapshotsAnEarlierRunLeft) {
  EndProgram();
  fs::create_directories(TempFolder());
  for (int i = 0; i <= 7; ++i) std::ofstream(TempFolder() + "/pmx_temp_" + std::to_string(i) + ".tmp") << i;
  AppProfile().WriteProfileInt("counter", "temp_file", 5);
  StartProgram();
  for (int i = 0; i <= 5; ++i) EXPECT_FALSE(SnapshotExists(i)) << i;
  EXPECT_TRUE(SnapshotExists(6));
  EXPECT_TRUE(SnapshotExists(7));
  EXPECT_EQ(AppProfile().GetProfileInt("counter", "temp_file", -1), 5);
}
}  // namespace
