// The file commands: open as a new step, save as by the name's extension,
// the mask's open and save in compose mode, and their dialogs.
#include <QAbstractButton>
#include <QFileDialog>
#include <QLayout>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "app/filecommands.h"
#include "platform/core/uihooks.h"
#include "res/commands.h"
#include "res/resource.h"
#include "res/strings.h"
#include "tests/app/doc_fixture.h"
#include "tests/filters/failing_new.h"
#include "tests/support/peak_memory.h"
#include "tests/ui/dialog_driver.h"

namespace fs = std::filesystem;

namespace {
const std::string kOpenFailed = "ファイルを開けませんでした。";
const std::string kSaveFailed = "ファイルを保存できませんでした。";

std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Answers the save-option dialogs and counts them; uninstalled at the end.
struct Prompts {
  explicit Prompts(int answer = IDOK) {
    SetSaveOptionPrompts({
        [this, answer](JpegSaveOptions& o) {
          asked.push_back("jpeg");
          o.quality = 100;
          return answer;
        },
        [this, answer](PngSaveOptions&) {
          asked.push_back("png");
          return answer;
        },
        [this, answer](TiffSaveOptions& o) {
          asked.push_back("tiff");
          o.compression = 1;
          return answer;
        },
    });
  }
  ~Prompts() { SetSaveOptionPrompts({}); }
  std::vector<std::string> asked;
};

TEST(FileNamesTest, TheOpenedFilesStepIsNamedByTitleAndExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/u/photo.JPG", "ファイルを開く（photo.JPG）"},
      {"/home/u/name", "ファイルを開く（name.）"},
      {"/home/u/a.b.png", "ファイルを開く（a.b.png）"},
      {"/home/u.v/name", "ファイルを開く（name.）"},
      {"/home/u/写真.bmp", "ファイルを開く（写真.bmp）"},
  };
  for (const auto& [path, text] : cases) EXPECT_EQ(OpenStepText(path), text) << path;
}

TEST(FileNamesTest, TheSaveTypeFollowsTheExtensionWhateverItsCase) {
  const std::pair<const char*, int> cases[] = {
      {"/d/copy.jpg", kSaveTypeJpeg}, {"/d/copy.JPG", kSaveTypeJpeg}, {"/d/copy.bmp", kSaveTypeBmp},
      {"/d/copy.Png", kSaveTypePng},  {"/d/copy.tif", kSaveTypeTiff}, {"/d/copy.TIF", kSaveTypeTiff},
      {"/d/copy.tiff", -1},           {"/d/copy.jpeg", -1},           {"/d/copy", -1},
      {"/d.jpg/copy", -1},            {"/d/copy.jpg.txt", -1},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(SaveTypeFromFileName(path), type) << path;
}

class FileCommandsTest : public DocTest {};

// A failed open keeps everything: the image, the redo steps, the files.
TEST_F(FileCommandsTest, AFailedOpenLeavesImageAndHistoryAsTheyWere) {
  OpenPicture(5, 3, 1);
  for (const char* name : {"一", "二", "三"}) ASSERT_TRUE(ApplyFilterStep(name, 3));
  doc->OnEditUndoStep();
  doc->OnEditUndoStep();
  const CPmImage* shown = doc->image.get();
  const std::vector<BYTE> plane = CurrentPlane(*doc->image);
  const std::vector<std::string> history = History();
  const std::string broken = sandbox.Write("broken.bmp", {'B', 'M', 1, 2, 3});
  for (const std::string& path : {broken, sandbox.File("missing.png"), sandbox.path().string()}) {
    messages.messages.clear();
    doc->OpenImageFile(path);
    EXPECT_EQ(messages.messages, std::vector<std::string>{kOpenFailed}) << path;
    EXPECT_EQ(doc->image.get(), shown);
    EXPECT_EQ(CurrentPlane(*doc->image), plane);
    EXPECT_EQ(History(), history);
    EXPECT_EQ(doc->currentSnapshot, 1);
    EXPECT_EQ(doc->lastSnapshot, 3);
    EXPECT_EQ(SelectedEntry(), 1);
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(SnapshotExists(i));
    EXPECT_TRUE(FrameIsIdle());
  }
  EXPECT_TRUE(Enabled(ID_EDIT_REDO_STEP));
}

// A file declaring more picture than the memory can hold says so before
// the open fails, and keeps everything as any failed open does. The file:
// a 30000 x 30000 run-length BMP that ends at once (every pixel index 0),
// opened with the address space limited to a quarter gigabyte more than
// the program holds.
TEST_F(FileCommandsTest, APictureLargerThanTheMemoryFailsWithTheMemoryMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator ends the process where memory runs out";
#endif
  OpenPicture(5, 3, 1);
  const CPmImage* shown = doc->image.get();
  const std::vector<BYTE> plane = CurrentPlane(*doc->image);
  const std::vector<std::string> history = History();
  std::vector<unsigned char> bytes;
  auto u16 = [&](unsigned v) { bytes.insert(bytes.end(), {BYTE(v), BYTE(v >> 8)}); };
  auto u32 = [&](std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  bytes = {'B', 'M'};
  u32(60), u32(0), u32(58);                         // file size, reserved, pixel offset
  u32(40), u32(30000), u32(30000), u16(1), u16(8);  // header, width, height, planes, bits
  u32(BI_RLE8), u32(2), u32(2835), u32(2835), u32(1), u32(0);
  bytes.insert(bytes.end(), {1, 2, 3, 0, 0, 1});  // one colour, then the end of the bitmap
  const std::string path = sandbox.Write("huge.bmp", bytes);
  messages.messages.clear();
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &saved), 0);
  const rlimit limited{ProcessAddressSpace() + (std::size_t(256) << 20), saved.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &limited), 0);
  doc->OpenImageFile(path);
  ::setrlimit(RLIMIT_AS, &saved);
  EXPECT_EQ(messages.messages, (std::vector<std::string>{"メモリが不足しています。", kOpenFailed}));
  EXPECT_EQ(doc->image.get(), shown);
  EXPECT_EQ(CurrentPlane(*doc->image), plane);
  EXPECT_EQ(History(), history);
  EXPECT_TRUE(FrameIsIdle());
}

// A save that runs out of memory says so before it says that the save
// failed, and keeps the picture, its history and snapshots, and the file it
// would have replaced: here the PNG writer finds no memory for the deflated
// rows of its bands, in its threads.
TEST_F(FileCommandsTest, ASaveThatRunsOutOfMemorySaysSoAndKeepsEverything) {
  OpenPicture(300, 200, 1);
  const std::vector<BYTE> plane = CurrentPlane(*doc->image);
  const std::vector<std::string> history = History();
  const std::vector<unsigned char> old = {1, 2, 3};
  const std::string kept = sandbox.Write("kept.png", old);
  const std::vector<std::string> names = FolderNames(sandbox.path());
  Prompts prompts;
  messages.messages.clear();
  {
    FailingArrayNew failing(std::size_t(16) << 10);
    doc->SaveImageFile(kept);
  }
  EXPECT_EQ(prompts.asked, std::vector<std::string>{"png"});
  EXPECT_EQ(messages.messages, (std::vector<std::string>{"メモリが不足しています。", kSaveFailed}));
  EXPECT_EQ(TempDir::Read(kept), old);
  EXPECT_EQ(FolderNames(sandbox.path()), names);
  EXPECT_EQ(CurrentPlane(*doc->image), plane);
  EXPECT_EQ(History(), history);
  EXPECT_TRUE(SnapshotExists(0));
  EXPECT_TRUE(FrameIsIdle());
  // With the memory back, the same save goes through.
  messages.messages.clear();
  doc->SaveImageFile(kept);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_NE(TempDir::Read(kept), old);
}

// The file is read from the folder the dialog named, never from the
// working folder, which stays where it was.
TEST_F(FileCommandsTest, OpenReadsTheFullPath) {
  const fs::path cwd = fs::current_path();
  const fs::path here = sandbox.path() / "here";
  const fs::path there = sandbox.path() / "there";
  fs::create_directories(here);
  fs::create_directories(there);
  const std::string path = (there / "same.bmp").string();
  std::ofstream((here / "same.bmp").string(), std::ios::binary).write("BM", 2);
  sandbox.Write("there/same.bmp", BmpBytes(4, 2, 24, [](int x, int y) { return Pattern(x, y, 5); }));
  fs::current_path(here);
  doc->OpenImageFile(path);
  EXPECT_EQ(fs::current_path(), here);
  fs::current_path(cwd);
  ASSERT_NE(doc->image, nullptr);
  EXPECT_EQ(CurrentPlane(*doc->image), PlaneOf(4, 2, [](int x, int y) { return Pattern(x, y, 5); }));
  EXPECT_EQ(History(), std::vector<std::string>{"ファイルを開く（same.bmp）"});
  EXPECT_EQ(doc->currentSnapshot, 0);
  EXPECT_TRUE(FrameIsIdle());
}

// Save as, then open the saved file again: each format through the real
// imaging modules, the options asked for the types that have them.
TEST_F(FileCommandsTest, SaveAsAndReopenInEachFormat) {
  struct Case {
    const char* name;
    std::vector<std::string> asked;
    bool lossless;
  };
  const Case cases[] = {
      {"copy.bmp", {}, true},
      {"copy.PNG", {"png"}, true},
      {"copy.tif", {"tiff"}, true},
      {"copy.JPG", {"jpeg"}, false},
  };
  OpenPicture(7, 5, 3);
  const std::vector<BYTE> original = CurrentPlane(*doc->image);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prompts prompts;
    const std::string path = sandbox.File(c.name);
    doc->SaveImageFile(path);
    EXPECT_EQ(prompts.asked, c.asked);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(FrameIsIdle());
    ASSERT_TRUE(fs::exists(path));
    const int entries = frame->GetHistoryCount();
    doc->OpenImageFile(path);
    ASSERT_EQ(frame->GetHistoryCount(), entries + 1);
    EXPECT_EQ(frame->GetHistoryItemText(entries), "ファイルを開く（" + std::string(c.name) + "）");
    EXPECT_EQ(doc->image->width, 7);
    EXPECT_EQ(doc->image->height, 5);
    if (c.lossless) {
      EXPECT_EQ(CurrentPlane(*doc->image), original);
    }
  }
  EXPECT_EQ(FolderNames(sandbox.path()),
            (std::vector<std::string>{"cache", "copy.JPG", "copy.PNG", "copy.bmp", "copy.tif", "picture.bmp",
                                      "profile.ini"}));
}

// The first bytes of each saved type.
const std::vector<unsigned char> kBmpStart{'B', 'M'};
const std::vector<unsigned char> kJpegStart{0xFF, 0xD8, 0xFF};
const std::vector<unsigned char> kPngStart{0x89, 'P', 'N', 'G'};

bool StartsWith(const std::vector<unsigned char>& bytes, const std::vector<unsigned char>& start) {
  return bytes.size() >= start.size() && std::equal(start.begin(), start.end(), bytes.begin());
}

// Save as the way a user does it: the menu command, a type chosen in the
// dialog's type box with the mouse or the keys, a name typed without an
// extension, 保存 clicked. The file takes the chosen type's extension and
// is written as that type; a typed extension decides over the type. A type
// chosen after a name with an extension was typed swaps that extension.
TEST_F(FileCommandsTest, SaveAsWritesTheTypeChosenInTheDialog) {
  struct Case {
    const char* type;
    TypePick how;
    const char* typed;
    const char* saved;
    std::vector<std::string> asked;
    std::vector<unsigned char> start;
    bool nameFirst = false;  // the name typed before the type is chosen
  };
  const Case cases[] = {
      {"PNGファイル(*.png)", TypePick::MouseOnList, "noext2", "noext2.png", {"png"}, kPngStart},
      {"PNGファイル(*.png)", TypePick::MouseOnList, "typed2.jpg", "typed2.png", {"png"}, kPngStart, true},
      {"PNGファイル(*.png)", TypePick::KeysOnList, "typed3.jpg", "typed3.png", {"png"}, kPngStart, true},
      {"PNGファイル(*.png)", TypePick::ArrowKeys, "keys", "keys.png", {"png"}, kPngStart},
      {"Jpegファイル(*.jpg)", TypePick::KeysOnList, "photo", "photo.jpg", {"jpeg"}, kJpegStart},
      {"bmpファイル", TypePick::MouseOnList, "plain", "plain.bmp", {}, kBmpStart},
      {"PNGファイル(*.png)", TypePick::MouseOnList, "typed.jpg", "typed.jpg", {"jpeg"}, kJpegStart},
  };
  OpenPicture(7, 5, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Prompts prompts;
    bool answered = false;
    AnswerNextFileDialog([&](QFileDialog& d) {
      d.setDirectory(QString::fromStdString(sandbox.path().string()));
      const QString typed = QString::fromUtf8(c.typed);
      ASSERT_TRUE(!c.nameFirst || TypeFileName(d, typed));
      ASSERT_TRUE(PickFileType(d, QString::fromUtf8(c.type), c.how));
      ASSERT_TRUE(c.nameFirst || TypeFileName(d, typed));
      ASSERT_TRUE(AcceptFileName(d));
      answered = true;
    });
    frame->SendCommand(ID_FILE_SAVE_IMAGE_AS);
    EXPECT_TRUE(answered);
    EXPECT_EQ(prompts.asked, c.asked);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(StartsWith(TempDir::Read(sandbox.File(c.saved)), c.start));
  }
  EXPECT_EQ(FolderNames(sandbox.path()),
            (std::vector<std::string>{"cache", "keys.png", "noext2.png", "photo.jpg", "picture.bmp", "plain.bmp",
                                      "profile.ini", "typed.jpg", "typed2.png", "typed3.png"}));
}

// A save that fails or is cancelled shows the message, keeps an existing
// file as it was and leaves no file of its own behind.
TEST_F(FileCommandsTest, AFailedSaveKeepsTheExistingFile) {
  OpenPicture(4, 4, 2);
  const std::vector<BYTE> plane = CurrentPlane(*doc->image);
  const std::string kept = sandbox.Write("kept.jpg", {1, 2, 3});
  struct Case {
    std::string path;
    int answer;
  };
  const Case cases[] = {
      {sandbox.File("copy.gif"), IDOK},
      {sandbox.File("noext"), IDOK},
      {kept, IDCANCEL},
      {sandbox.File("missing/copy.bmp"), IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Prompts prompts(c.answer);
    messages.messages.clear();
    doc->SaveImageFile(c.path);
    EXPECT_EQ(messages.messages, std::vector<std::string>{kSaveFailed});
    EXPECT_TRUE(FrameIsIdle());
  }
  EXPECT_EQ(TempDir::Read(kept), (std::vector<unsigned char>{1, 2, 3}));
  EXPECT_EQ(FolderNames(sandbox.path()),
            (std::vector<std::string>{"cache", "kept.jpg", "picture.bmp", "profile.ini"}));
  EXPECT_EQ(CurrentPlane(*doc->image), plane);
  EXPECT_EQ(History().size(), 1u);
}

class MaskFileTest : public DocTest {
 protected:
  void SetUp() override {
    DocTest::SetUp();
    OpenPicture(kW, kH, 1);
    ASSERT_TRUE(ApplyFilterStep("一", 40));
    doc->EnterComposeMode(0);
    ASSERT_TRUE(doc->composeMode);
  }
  // An 8-bit grey mask file whose pixel (x, y) is Grey(x, y).
  static BYTE Grey(int x, int y) { return BYTE(x * 60 + y * 25); }
  std::string WriteMask(const std::string& name, int width, int height) {
    return sandbox.Write(name, BmpBytes(width, height, 8, [](int x, int y) {
                           return Rgb8{Grey(x, y), Grey(x, y), Grey(x, y)};
                         }));
  }
  static constexpr int kW = 5;
  static constexpr int kH = 3;
};

TEST_F(MaskFileTest, OpenedMasksReplaceOrMergeAndTheImageIsComposed) {
  const std::string path = WriteMask("mask.bmp", kW, kH);
  const std::vector<BYTE> file = PlaneOf(kW, kH, [](int x, int y) { return Rgb8{Grey(x, y), Grey(x, y), Grey(x, y)}; });
  for (int mode : {1, 2, 0}) {
    SCOPED_TRACE(mode);
    doc->OnComposeReset();
    doc->OpenMaskFile(path, mode);
    const CPmImage& image = *doc->image;
    for (std::size_t i = 0; i < image.PlaneSize(); ++i) {
      if (i % std::size_t(image.Stride()) >= std::size_t(3 * kW)) continue;  // row padding
      const BYTE expected = mode == 0 ? file[i] : mode == 1 ? std::max<BYTE>(128, file[i]) : std::min<BYTE>(128, file[i]);
      ASSERT_EQ(image.maskPixels[i], expected) << i;
      const BYTE m = image.maskPixels[i];
      ASSERT_EQ(image.pixels[i], BYTE((image.basePixels[i] * (255 - m) + image.overPixels[i] * m) / 255)) << i;
    }
    EXPECT_TRUE(FrameIsIdle());
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(MaskFileTest, ARefusedMaskLeavesTheMaskAsItWas) {
  const std::vector<BYTE> mask = PlaneBytes(*doc->image, doc->image->maskPixels);
  struct Case {
    std::string path;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {WriteMask("small.bmp", kW - 1, kH), {LoadResString(IDS_SIZE_MISMATCH), kOpenFailed}},
      {sandbox.Write("deep.bmp", BmpBytes(kW, kH, 32, {})), {LoadResString(IDS_UNSUPPORTED_FORMAT), kOpenFailed}},
      // A typed name of no file: the file error, naming it.
      {sandbox.File("none.bmp"), {"ファイル ”" + sandbox.File("none.bmp") + "” が見つかりません。"}},
  };
  for (const Case& c : cases) {
    for (int mode : {0, 1, 2}) {
      SCOPED_TRACE(c.path + " " + std::to_string(mode));
      messages.messages.clear();
      doc->OpenMaskFile(c.path, mode);
      EXPECT_EQ(messages.messages, c.messages);
      EXPECT_EQ(PlaneBytes(*doc->image, doc->image->maskPixels), mask);
      EXPECT_TRUE(FrameIsIdle());
    }
  }
}

TEST_F(MaskFileTest, TheMaskIsSavedAsBmpWhateverTheName) {
  doc->image->SetMaskGradientHorizontal(0, kW - 1, 0, 255);
  const std::vector<BYTE> mask = PlaneBytes(*doc->image, doc->image->maskPixels);
  const std::string path = sandbox.File("mask.png");
  doc->SaveMaskFile(path);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_TRUE(FrameIsIdle());
  const std::vector<unsigned char> bytes = TempDir::Read(path);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  doc->OnComposeReset();
  doc->OpenMaskFile(path, 0);
  EXPECT_EQ(PlaneBytes(*doc->image, doc->image->maskPixels), mask);

  doc->SaveMaskFile(sandbox.File("missing/mask.bmp"));
  EXPECT_EQ(messages.messages, std::vector<std::string>{kSaveFailed});
  EXPECT_TRUE(FrameIsIdle());
}

// The mask's save through its menu command and dialog: a name typed
// without an extension becomes a BMP file of that name with ".bmp".
TEST_F(MaskFileTest, TheMaskSaveDialogGivesATypedNameTheBmpExtension) {
  doc->image->SetMaskGradientHorizontal(0, kW - 1, 0, 255);
  for (const TypePick how : {TypePick::MouseOnList, TypePick::KeysOnList}) {
    const std::string name = how == TypePick::MouseOnList ? "mask" : "mask2";
    bool answered = false;
    AnswerNextFileDialog([&](QFileDialog& d) {
      d.setDirectory(QString::fromStdString(sandbox.path().string()));
      ASSERT_TRUE(PickFileType(d, QStringLiteral("bmpファイル"), how));
      ASSERT_TRUE(TypeFileNameAndAccept(d, QString::fromStdString(name)));
      answered = true;
    });
    frame->SendCommand(ID_FILE_SAVE_MASK);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(StartsWith(TempDir::Read(sandbox.File(name + ".bmp")), kBmpStart));
    EXPECT_FALSE(fs::exists(sandbox.File(name)));
  }
}

class CustomFileDialogTest : public DocTest {};

TEST_F(CustomFileDialogTest, ShowsTheImagesSizeAndTheSelectedBmpHeader) {
  doc->image.reset(new CPmImage(640, 480, 0, 0, 0));
  CCustomFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "bmpファイル(*.bmp)|*.bmp||");
  ASSERT_NE(dialog.GetChildDialog(), nullptr);
  // The panel sits in Qt's own dialog, below its controls.
  EXPECT_EQ(dialog.GetChildDialog()->parentWidget(), dialog.GetDialog());
  EXPECT_GE(dialog.GetDialog()->layout()->indexOf(dialog.GetChildDialog()), 0);
  EXPECT_TRUE(dialog.GetDialog()->testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_TRUE(dialog.OnInitDialog());
  EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE2), "現在編集中の画像サイズは    Width = 640 pixels , Length = 480 pixels");

  struct Case {
    int width, height, bits;
    const char* size;
    const char* depth;  // null: left as it was
  };
  const Case cases[] = {
      {800, 600, 24, "Width = 800 pixels , Length = 600 pixels", "24ビット色：対応形式です。"},
      {3, -2, 8, "Width = 3 pixels , Length = -2 pixels", "256色：対応形式です。"},
      {1, 1, 1, "Width = 1 pixels , Length = 1 pixels", "2色：非対応形式です。"},
      {1, 1, 4, "Width = 1 pixels , Length = 1 pixels", "16色：非対応形式です。"},
      {1, 1, 16, "Width = 1 pixels , Length = 1 pixels", "32000色：非対応形式です。"},
      {1, 1, 32, "Width = 1 pixels , Length = 1 pixels", "32ビット色：非対応形式です。"},
      {9, 7, 12, "Width = 9 pixels , Length = 7 pixels", nullptr},
  };
  std::string depth = dialog.GetDlgItemText(IDC_VALUE3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    dialog.OnFileNameChange(sandbox.Write("selected.bmp", BmpBytes(c.width, c.height, c.bits, {})));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE1), std::string("選択されている画像サイズは   ") + c.size);
    if (c.depth) depth = c.depth;
    EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE3), depth);
  }

  // Nothing to read, or less than the two headers: the fields stay.
  for (const std::string& path : {sandbox.File("none.bmp"), sandbox.path().string(),
                                  sandbox.Write("short.bmp", std::vector<unsigned char>(53, 24))}) {
    dialog.OnFileNameChange(path);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE1), "選択されている画像サイズは   Width = 9 pixels , Length = 7 pixels");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_VALUE3), depth);
  }
}

class MaskOpenDlgTest : public DocTest {};

TEST_F(MaskOpenDlgTest, StartsWithReplaceAndReturnsTheChosenRadio) {
  struct Case {
    int click;  // 0: none
    int button;
    int result;
    int mergeMode;
  };
  const Case cases[] = {
      {0, IDOK, IDOK, 0},
      {IDC_RADIO2, IDOK, IDOK, 1},
      {IDC_RADIO3, IDOK, IDOK, 2},
      {IDC_RADIO3, IDCANCEL, IDCANCEL, -1},
  };
  for (const Case& c : cases) {
    CMaskOpenDlg dialog;
    EXPECT_EQ(dialog.mergeMode, -1);
    const int result = RunModal(dialog, [&c](CDialog& d) {
      EXPECT_EQ(d.windowTitle().toStdString(), "マスクを開く");
      EXPECT_EQ(d.IsDlgButtonChecked(IDC_RADIO1), BST_CHECKED);
      if (c.click) Widget<QAbstractButton>(d, c.click)->click();
      Widget<QAbstractButton>(d, c.button)->click();
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dialog.mergeMode, c.mergeMode);
  }
}
}  // namespace
