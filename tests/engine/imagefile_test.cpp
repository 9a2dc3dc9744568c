// LoadFile, SaveFile and SaveMaskFile against fake imaging modules that
// record every call and hand out scripted packed images.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/imaginglibs.h"
#include "engine/pmimage.h"
#include "platform/core/bitmap.h"
#include "platform/core/memory.h"
#include "platform/core/uihooks.h"
#include "tests/imaging_fake/fake_ik5.h"
#include "tests/support/peak_memory.h"
#include "tests/support/recording_frame.h"
#include "tests/support/temp_dir.h"

namespace {
using Bytes = std::vector<unsigned char>;

// The fake modules are loaded from this folder in SetUp. The two vectors are the text arguments a
// recorded call should show, three or four of them, each left empty.
const std::string kFakeFolder = PM_FAKE_IMAGING_DIR;
const std::vector<std::string> kNoTexts3 = {"", "", ""};
const std::vector<std::string> kNoTexts4 = {"", "", "", ""};

// A packed image: header of the given depth and size, then the payload
// (colour table and rows) as given.
Bytes Packed(int width, int height, int bits, const Bytes& payload, std::uint32_t headerSize = 40) {
  // Starts from the 24-bit header for the size and then overrides biSize and biBitCount, so a test
  // can hand the loader a header size or depth it must refuse. The payload follows the header
  // directly: Packed(1, 1, 24, {9, 8, 7, 0}) is the header plus those four bytes.
  BITMAPINFOHEADER header = MakeBitmapHeader24(width, height);
  header.biSize = headerSize;
  header.biBitCount = std::uint16_t(bits);
  Bytes bytes(sizeof header + payload.size());
  std::memcpy(bytes.data(), &header, sizeof header);
  std::copy(payload.begin(), payload.end(), bytes.begin() + sizeof header);
  return bytes;
}

// Gives the image a current plane (and optionally a mask) of these bytes.
void SetPlane(BYTE*& plane, const Bytes& bytes) {
  // The old plane is released with delete[] and a zeroed one of exactly bytes.size() takes its
  // place through the reference, so the image's own pointer changes.
  delete[] plane;
  plane = new BYTE[bytes.size()]();
  std::memcpy(plane, bytes.data(), bytes.size());
}

// Copies PlaneSize bytes from plane, so the plane must be at least that long; the padding at each
// row end is included.
Bytes PlaneBytes(const CPmImage& image, const BYTE* plane) { return Bytes(plane, plane + image.PlaneSize()); }

// The row bytes a module received: everything after the 40-byte header of the recorded image. For
// the 24-bit images the save path creates, this holds no colour table.
Bytes BitsOf(const FakeIk5Call& call) { return Bytes(call.imageBytes.begin() + 40, call.imageBytes.end()); }

class ImageFileTest : public ::testing::Test {
 protected:
  // Each test starts from the fake modules freshly loaded from kFakeFolder, with the fixture's
  // script attached.
  void SetUp() override { UseModulesIn(kFakeFolder); }

  // All of these outlive the fixture, so the script is detached before the modules are freed, and
  // the search folder and prompts are reset. The loop then frees every block recorded as handed
  // out but not found in freed.
  void TearDown() override {
    Attach(nullptr);
    FreeImagingLibraries();
    SetModuleSearchFolder("");
    SetSaveOptionPrompts({});
    // Blocks that a missing IK5FreeMemory could not release.
    for (HGLOBAL block : script.handedOut)
      if (std::find(script.freed.begin(), script.freed.end(), block) == script.freed.end()) GlobalFree(block);
  }

  // Detaches and frees the current modules before switching folders. Attach runs last so that it
  // reaches the modules LoadImagingLibraries has just loaded from the new folder.
  void UseModulesIn(const std::string& folder) {
    Attach(nullptr);
    FreeImagingLibraries();
    SetModuleSearchFolder(folder);
    LoadImagingLibraries();
    Attach(&script);
  }

  // A folder holding the fake modules, where each module named in
  // replacements is a copy of another one (and so lacks its own entry
  // points), and a module named in missing is absent.
  void UseModulesWith(std::initializer_list<std::pair<const char*, const char*>> replacements,
                      std::initializer_list<const char*> missing = {}) {
    // For each of the three modules, the file copied is the module itself unless replacements
    // names it. For example, {{kIk5FileModule, kIk5ComModule}} puts the com module's file under
    // the file module's name, so that name loads but lacks the file entry points. A module listed
    // in missing is not copied at all.
    for (const char* module : {kIk5ComModule, kIk5FileModule, kIk5EffectModule}) {
      std::string source = module;
      for (auto [target, copy] : replacements)
        if (source == target) source = copy;
      bool absent = false;
      for (const char* m : missing) absent = absent || std::string(m) == module;
      if (!absent) std::filesystem::copy_file(kFakeFolder + "/" + source, dir.File(module));
    }
    UseModulesIn(dir.path().string());
  }

  // Each module is loaded by name only to reach its FakeIk5Attach, and is freed at once to balance
  // the count. A module that does not load or lacks the export is skipped, and nullptr detaches
  // the script.
  void Attach(FakeIk5Script* s) {
    for (const char* module : {kIk5ComModule, kIk5FileModule, kIk5EffectModule}) {
      HMODULE handle = LoadLibrary(module);
      if (!handle) continue;
      if (auto attach = reinterpret_cast<PFN_FakeIk5Attach>(GetProcAddress(handle, "FakeIk5Attach"))) attach(s);
      FreeLibrary(handle);
    }
  }

  // Every block a module handed out was released again.
  void ExpectAllReleased() const { EXPECT_EQ(script.freed, script.handedOut); }

  // Answers of the option prompts; each prompt records the members it was
  // given, as the dialog holds them after construction.
  struct Answers {
    // The defaults answer OK with default-constructed options.
    int result = IDOK;
    JpegSaveOptions jpeg;
    PngSaveOptions png;
    TiffSaveOptions tiff;
  };
  // Each prompt captures the answers by value and records the options as it received them. It
  // overwrites them only on IDOK and returns the result, so IDCANCEL leaves the caller's options
  // untouched.
  void InstallPrompts(const Answers& a) {
    SaveOptionPrompts prompts;
    prompts.jpeg = [this, a](JpegSaveOptions& o) {
      seenJpeg.push_back(o);
      if (a.result == IDOK) o = a.jpeg;
      return a.result;
    };
    prompts.png = [this, a](PngSaveOptions& o) {
      seenPng.push_back(o);
      if (a.result == IDOK) o = a.png;
      return a.result;
    };
    prompts.tiff = [this, a](TiffSaveOptions& o) {
      seenTiff.push_back(o);
      if (a.result == IDOK) o = a.tiff;
      return a.result;
    };
    SetSaveOptionPrompts(prompts);
  }
  std::size_t PromptsShown() const { return seenJpeg.size() + seenPng.size() + seenTiff.size(); }

  // A 2 x 3 image whose current plane holds distinct bytes, padding included.
  void MakeImage2x3(CPmImage& image) {
    // Rows are padded to four bytes: 2 pixels of 3 bytes give 8-byte rows, 24 bytes in all, filled
    // with 1 to 24. Any byte moved or dropped, padding included, then changes a comparison.
    image.width = 2;
    image.height = 3;
    image.bytesPerPixel = 3;
    Bytes bytes(image.PlaneSize());
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = BYTE(i + 1);
    SetPlane(image.pixels, bytes);
  }

  // dir holds the written files and any module copies, and frame records the progress and status
  // calls. script is the state the fake modules record into and answer from, and the seen vectors
  // hold the options each prompt was shown.
  TempDir dir;
  RecordingFrame frame;
  FakeIk5Script script;
  std::vector<JpegSaveOptions> seenJpeg;
  std::vector<PngSaveOptions> seenPng;
  std::vector<TiffSaveOptions> seenTiff;
};

// ---- saving -------------------------------------------------------------

TEST_F(ImageFileTest, SavingOnePixelAsBmpShowsNoDialogAndPassesThePlaneBytes) {
  // A BMP save takes no options, so even with prompts installed none is shown.
  InstallPrompts({});
  CPmImage image;
  image.width = image.height = 1;
  image.bytesPerPixel = 3;
  SetPlane(image.pixels, {30, 20, 10, 77});
  const std::string path = dir.File("one.bmp");

  EXPECT_EQ(image.SaveFile(path.c_str(), kSaveTypeBmp), TRUE);

  EXPECT_EQ(PromptsShown(), 0u);
  EXPECT_EQ(frame.RowSteps(), 1);
  // The bar is shown and the status names the path. The progress range then runs from 0 to the
  // height, here one row.
  EXPECT_EQ(frame.log, (std::vector<std::string>{"show", "status 保存　：　”" + path + "”", "range 0 1"}));
  const FakeIk5Call* create = script.Find("IK5CreateImage");
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(create->numbers, (std::vector<int>{1, 1, 24, 255, 255, 255, 0}));
  EXPECT_EQ(create->texts, kNoTexts3);
  const FakeIk5Call* save = script.Find("IK5BmpFileSave");
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->path, path);
  EXPECT_EQ(save->image, create->image);
  EXPECT_EQ(save->numbers, (std::vector<int>{0, 0}));
  EXPECT_EQ(save->texts, kNoTexts3);
  // The fourth byte is the row's padding and reaches the module unchanged, so rows are copied
  // whole.
  EXPECT_EQ(BitsOf(*save), (Bytes{30, 20, 10, 77}));
  EXPECT_EQ(image.dibHandle, nullptr);
  // freed must equal handedOut element by element, so blocks must also be released in the order
  // they were handed out.
  ExpectAllReleased();
}

TEST_F(ImageFileTest, SavingCopiesEveryRowWithOneStepEach) {
  CPmImage image;
  MakeImage2x3(image);
  EXPECT_EQ(image.SaveFile(dir.File("a.bmp").c_str(), kSaveTypeBmp), TRUE);
  // Three rows give a range up to 3, with one step per row, ending at position 3.
  EXPECT_EQ(frame.rangeUpper, 3);
  EXPECT_EQ(frame.RowSteps(), 3);
  EXPECT_EQ(frame.pos, 3);
  ASSERT_NE(script.Find("IK5BmpFileSave"), nullptr);
  EXPECT_EQ(BitsOf(*script.Find("IK5BmpFileSave")), PlaneBytes(image, image.pixels));
}

TEST_F(ImageFileTest, OptionDialogAnswersBecomeTheSaveArguments) {
  struct Case {
    const char* what;
    int type;
    Answers answers;
    const char* function;
    std::vector<int> numbers;
  };
  Answers untouchedJpeg;
  untouchedJpeg.jpeg = {75, FALSE};  // the slider's opening position
  Answers progressiveJpeg;
  progressiveJpeg.jpeg = {30, TRUE};
  Answers interlaced;
  interlaced.png.interlace = TRUE;
  Answers packBits;
  packBits.tiff.compression = 1;
  Answers uncompressed;
  uncompressed.tiff.compression = 0;
  Answers noRadio;  // OK with neither radio chosen
  // The JPEG call receives the progressive flag, then the quality. A TIFF compression answer of 1
  // becomes 5 in the call, while 0 and the default-constructed answer of noRadio both become 0.
  const Case cases[] = {
      {"jpeg as opened", kSaveTypeJpeg, untouchedJpeg, "IK5JpegFileSave", {0, 75, 0, 0}},
      {"jpeg progressive", kSaveTypeJpeg, progressiveJpeg, "IK5JpegFileSave", {1, 30, 0, 0}},
      {"png plain", kSaveTypePng, Answers{}, "IK5PngFileSave", {0, 0, 0, 0, 0, 0}},
      {"png interlaced", kSaveTypePng, interlaced, "IK5PngFileSave", {1, 0, 0, 0, 0, 0}},
      {"tiff packbits", kSaveTypeTiff, packBits, "IK5TiffFileSave", {5, 0, 0, 0}},
      {"tiff uncompressed", kSaveTypeTiff, uncompressed, "IK5TiffFileSave", {0, 0, 0, 0}},
      {"tiff no radio", kSaveTypeTiff, noRadio, "IK5TiffFileSave", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The recordings are cleared per case so that Find and PromptsShown see only this save. Every
    // case writes to the same path.
    script.calls.clear();
    seenJpeg.clear();
    seenPng.clear();
    seenTiff.clear();
    InstallPrompts(c.answers);
    CPmImage image;
    MakeImage2x3(image);
    const std::string path = dir.File("out");

    EXPECT_EQ(image.SaveFile(path.c_str(), c.type), TRUE);

    EXPECT_EQ(PromptsShown(), 1u);
    // Each dialog opens with its members as after construction.
    for (const JpegSaveOptions& o : seenJpeg) EXPECT_TRUE(o.quality == 0 && o.progressive == FALSE);
    for (const PngSaveOptions& o : seenPng) EXPECT_EQ(o.interlace, FALSE);
    for (const TiffSaveOptions& o : seenTiff) EXPECT_EQ(o.compression, -1);
    const FakeIk5Call* save = script.Find(c.function);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->path, path);
    // The untouched JPEG case passes 75, not the 0 its dialog opened with, so the arguments come
    // from the answered options.
    EXPECT_EQ(save->numbers, c.numbers);
    EXPECT_EQ(save->texts, kNoTexts4);
    EXPECT_EQ(BitsOf(*save), PlaneBytes(image, image.pixels));
    EXPECT_EQ(image.dibHandle, nullptr);
  }
  ExpectAllReleased();
}

TEST_F(ImageFileTest, CancelledOrMissingDialogWritesNothing) {
  struct Case {
    const char* what;
    int type;
    bool prompts;
  };
  const Case cases[] = {
      {"jpeg cancel", kSaveTypeJpeg, true},        {"png cancel", kSaveTypePng, true},
      {"tiff cancel", kSaveTypeTiff, true},        {"jpeg without dialog", kSaveTypeJpeg, false},
      {"png without dialog", kSaveTypePng, false}, {"tiff without dialog", kSaveTypeTiff, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script.calls.clear();
    frame.log.clear();
    frame.pumps = 0;
    Answers cancel;
    cancel.result = IDCANCEL;
    // With no prompt installed, the save fails the same way as with IDCANCEL.
    if (c.prompts)
      InstallPrompts(cancel);
    else
      SetSaveOptionPrompts({});
    CPmImage image;
    MakeImage2x3(image);
    const std::string path = dir.File("cancelled");

    EXPECT_EQ(image.SaveFile(path.c_str(), c.type), FALSE);

    // The image is created before the dialog, so a refusal still costs one create and one
    // IK5FreeMemory.
    EXPECT_EQ(script.Count("IK5CreateImage"), 1);
    EXPECT_EQ(script.calls.size(), 2u);  // created and released, nothing saved
    EXPECT_EQ(script.calls.back().function, "IK5FreeMemory");
    EXPECT_FALSE(std::filesystem::exists(path));
    // No row is copied, yet the range for three rows was already set before the dialog ran.
    EXPECT_EQ(frame.RowSteps(), 0);
    // The bar and the status text stay until the view repaints.
    EXPECT_EQ(frame.log, (std::vector<std::string>{"show", "status 保存　：　”" + path + "”", "range 0 3"}));
    EXPECT_TRUE(frame.visible);
    EXPECT_EQ(image.dibHandle, nullptr);
  }
  ExpectAllReleased();
}

// Types 4 and -1 are not save types SaveFile knows. Each still creates and frees an image, two
// calls per type, so the type is checked after creation and before any prompt.
TEST_F(ImageFileTest, UnknownTypeFailsWithoutDialog) {
  InstallPrompts({});
  for (int type : {4, -1}) {
    CPmImage image;
    MakeImage2x3(image);
    EXPECT_EQ(image.SaveFile(dir.File("x").c_str(), type), FALSE);
    EXPECT_EQ(image.dibHandle, nullptr);
  }
  EXPECT_EQ(PromptsShown(), 0u);
  EXPECT_EQ(script.Count("IK5CreateImage"), 2);
  EXPECT_EQ(script.Count("IK5FreeMemory"), 2);
  EXPECT_EQ(script.calls.size(), 4u);
  ExpectAllReleased();
}

TEST_F(ImageFileTest, FailedSaveOrCreateReportsFalse) {
  CPmImage image;
  MakeImage2x3(image);
  // A zero from the fake save makes SaveFile return FALSE after the save call was made.
  script.saveResult = 0;
  EXPECT_EQ(image.SaveFile(dir.File("a.bmp").c_str(), kSaveTypeBmp), FALSE);
  EXPECT_EQ(script.Count("IK5BmpFileSave"), 1);
  EXPECT_EQ(image.dibHandle, nullptr);

  script.calls.clear();
  // A failing create stops the save before the prompt, so the JPEG dialog and save function never
  // run.
  script.createFails = true;
  InstallPrompts({});
  EXPECT_EQ(image.SaveFile(dir.File("a.jpg").c_str(), kSaveTypeJpeg), FALSE);
  EXPECT_EQ(PromptsShown(), 0u);
  EXPECT_EQ(script.Count("IK5JpegFileSave"), 0);
  EXPECT_EQ(image.dibHandle, nullptr);
  ExpectAllReleased();
}

TEST_F(ImageFileTest, SaveMaskFileWritesTheMaskPlane) {
  CPmImage image;
  MakeImage2x3(image);
  // The mask is 128 throughout while the colour plane counts 1 to 24, so the saved bytes show
  // which plane was read.
  SetPlane(image.maskPixels, Bytes(image.PlaneSize(), 128));
  const std::string path = dir.File("mask.bmp");

  EXPECT_EQ(image.SaveMaskFile(path.c_str(), kSaveTypeBmp), TRUE);

  EXPECT_EQ(frame.log, (std::vector<std::string>{"show", "status マスクを保存　：　”" + path + "”", "range 0 3"}));
  EXPECT_EQ(frame.RowSteps(), 3);
  ASSERT_NE(script.Find("IK5BmpFileSave"), nullptr);
  EXPECT_EQ(BitsOf(*script.Find("IK5BmpFileSave")), Bytes(image.PlaneSize(), 128));
  EXPECT_EQ(image.dibHandle, nullptr);
  ExpectAllReleased();
}

// ---- loading ------------------------------------------------------------

TEST_F(ImageFileTest, Loading24BitCopiesRowsAndCountsTheSnapshotRows) {
  // 2 x 2, stride 8: the padding bytes come along.
  const Bytes rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  script.loadImage = Packed(2, 2, 24, rows);
  CPmImage image;
  const std::string path = dir.File("photo.png");

  EXPECT_EQ(image.LoadFile(path.c_str()), TRUE);

  const FakeIk5Call* load = script.Find("IK5FileLoad");
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->path, path);
  EXPECT_EQ(load->numbers, (std::vector<int>{0, 0}));
  EXPECT_EQ(load->texts, kNoTexts3);
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.bytesPerPixel, 3);
  EXPECT_EQ(image.name, path);
  EXPECT_EQ(PlaneBytes(image, image.pixels), rows);
  // For a 24-bit load the range goes to 4, twice the height, while only two row steps are taken.
  EXPECT_EQ(frame.log, (std::vector<std::string>{"show", "status ファイルを開く　：　”" + path + "”", "range 0 4"}));
  EXPECT_EQ(frame.RowSteps(), 2);
  EXPECT_EQ(image.dibHandle, nullptr);
  ExpectAllReleased();
}

TEST_F(ImageFileTest, Loading8BitReadsIndexRowsAtTheirOwnStrideAndExpandsTheTable) {
  // Entry n is blue n, green 100 + n, red 200 + n (for n up to 55).
  Bytes payload;
  for (int n = 0; n < 256; ++n) payload.insert(payload.end(), {BYTE(n), BYTE(100 + n), BYTE(200 + n), 0});
  // Width 5: index rows of 8 bytes, 3 of them padding that must be skipped.
  payload.insert(payload.end(), {1, 2, 3, 4, 5, 250, 250, 250, 6, 7, 8, 9, 10, 250, 250, 250});
  script.loadImage = Packed(5, 2, 8, payload);
  CPmImage image;
  const std::string path = dir.File("grey.png");

  EXPECT_EQ(image.LoadFile(path.c_str()), TRUE);

  EXPECT_EQ(image.width, 5);
  EXPECT_EQ(image.height, 2);
  // Index 1 becomes the first three bytes of table entry 1, namely 1, 101, 201, in table order.
  // Each 5-pixel row is 15 bytes and gains one zero padding byte to reach 16.
  EXPECT_EQ(PlaneBytes(image, image.pixels),
            (Bytes{1, 101, 201, 2, 102, 202, 3, 103, 203, 4, 104, 204, 5,  105, 205, 0,
                   6, 106, 206, 7, 107, 207, 8, 108, 208, 9, 109, 209, 10, 110, 210, 0}));
  // An 8-bit load sets the range to three times the height, 6, and takes two steps per row, 4 in
  // all.
  EXPECT_EQ(frame.log, (std::vector<std::string>{"show", "status ファイルを開く　：　”" + path + "”", "range 0 6"}));
  EXPECT_EQ(frame.RowSteps(), 4);
  EXPECT_EQ(image.dibHandle, nullptr);
  ExpectAllReleased();
}

// Opening holds one picture at a time: the packed image goes back to the
// system as its rows reach the plane, so that the load's peak is the plane
// and a band of rows, never the picture twice (nor, for 8 bits, the plane
// beside the indices and a copy of them).
TEST_F(ImageFileTest, LoadingHoldsOnePictureAtItsPeak) {
  const int w = 4000, h = 3000;
  for (int bits : {24, 8}) {
    SCOPED_TRACE(bits);
    const std::size_t tableBytes = bits == 8 ? 1024 : 0;
    const std::size_t stride = bits == 8 ? std::size_t(Stride8(w)) : std::size_t(Stride24(w));
    Bytes payload(tableBytes + stride * h);
    // The fill varies across the whole payload, so a misplaced row or table entry shows in the
    // comparison.
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = BYTE(i * 7 + i / 4093);
    script.loadImage = Packed(w, h, bits, payload);
    // The plane of the straightforward form: the rows themselves, or each
    // index's table entry with zero padding.
    Bytes expected(std::size_t(Stride24(w)) * h, 0);
    if (bits == 24) {
      expected = payload;
    } else {
      // Each index picks the 4-byte table entry at 4 * index, and its first three bytes land at 3
      // * x in the 24-bit row.
      for (int r = 0; r < h; ++r)
        for (int x = 0; x < w; ++x) {
          const BYTE* entry = payload.data() + 4 * payload[tableBytes + r * stride + x];
          std::memcpy(expected.data() + std::size_t(r) * Stride24(w) + 3 * x, entry, 3);
        }
    }
    payload = Bytes();
    ClearPlaneCache();  // a kept plane of the last open would cost nothing new
    CPmImage image;
    // frame keeps counting across both depths, so steps are measured from here.
    const int stepsBefore = frame.RowSteps();
    PeakMemoryProbe probe;
    // The skip comes after building expected and before loading, so without the probe no big load
    // runs.
    if (!probe.Available()) GTEST_SKIP() << PeakMemoryProbe::kUnavailable;
    ASSERT_EQ(image.LoadFile(dir.File("big.bmp").c_str()), TRUE);
    const std::size_t growth = probe.Growth();
    // For 4000 x 3000 the plane is 12000 bytes a row, 36,000,000 in all, so the bound is
    // 40,500,000. A second full copy of the picture would exceed it, and so would the plane beside
    // the 12,000,000 index bytes of an 8-bit load.
    EXPECT_LT(growth, image.PlaneSize() + image.PlaneSize() / 8);
    // Compared with == inside EXPECT_TRUE, so a failure does not print two 36-megabyte vectors.
    EXPECT_TRUE(PlaneBytes(image, image.pixels) == expected);
    // As in the small loads, 24-bit loads step once per row and 8-bit loads twice.
    EXPECT_EQ(frame.RowSteps() - stepsBefore, bits == 24 ? h : 2 * h);
    // Into a plane the cache kept (the packed image's pages then stay with
    // the heap for the next open), the same bytes.
    ReleasePlane(image.pixels);
    image.pixels = nullptr;
    CPmImage again;
    ASSERT_EQ(again.LoadFile(dir.File("big.bmp").c_str()), TRUE);
    EXPECT_TRUE(PlaneBytes(again, again.pixels) == expected);
  }
  ExpectAllReleased();
}

TEST_F(ImageFileTest, OtherDepthsFail) {
  for (int bits : {1, 4, 16, 32}) {
    SCOPED_TRACE(bits);
    // Each depth gets 2048 payload bytes, more than a 2 x 2 image needs, so only the depth refuses
    // it. The empty log shows the check comes before the bar.
    script.loadImage = Packed(2, 2, bits, Bytes(2048, 0));
    CPmImage image;
    EXPECT_EQ(image.LoadFile(dir.File("odd.bmp").c_str()), FALSE);
    EXPECT_EQ(image.dibHandle, nullptr);
  }
  EXPECT_EQ(frame.RowSteps(), 0);
  EXPECT_TRUE(frame.log.empty());
  ExpectAllReleased();
}

TEST_F(ImageFileTest, PackedImageThatLiesAboutItsSizeIsRefusedBeforeCopying) {
  struct Case {
    const char* what;
    Bytes image;
    std::size_t blockSize;
  };
  // A 4 x 4 24-bit image needs 48 row bytes after its 40-byte header, so 10 or 47 falls short. A 2
  // x 2 8-bit image needs 1024 table bytes and two 4-byte rows, 1032 in all, against 8 given. The
  // later cases fail on the header itself.
  const Case cases[] = {
      {"rows missing", Packed(4, 4, 24, Bytes(48, 7)), 40 + 10},
      {"one row byte short", Packed(4, 4, 24, Bytes(48, 7)), 40 + 47},
      {"8-bit without its table", Packed(2, 2, 8, Bytes(1024 + 8, 7)), 40 + 8},
      {"block shorter than the header", Packed(1, 1, 24, Bytes(4, 7)), 20},
      {"other header size", Packed(1, 1, 24, Bytes(4, 7), 12), 0},
      {"zero width", Packed(0, 1, 24, Bytes(4, 7)), 0},
      {"top-down rows", Packed(1, -1, 24, Bytes(4, 7)), 0},
      {"too wide", Packed(kMaxImageDimension + 1, 1, 24, Bytes(4, 7)), 0},
      {"too tall", Packed(1, kMaxImageDimension + 1, 24, Bytes(4, 7)), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script.loadImage = c.image;
    script.blockSize = c.blockSize;
    CPmImage image;
    EXPECT_EQ(image.LoadFile(dir.File("liar.bmp").c_str()), FALSE);
    // A refused image gets no plane, so the size checks come before allocating.
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(image.dibHandle, nullptr);
  }
  EXPECT_EQ(frame.RowSteps(), 0);
  ExpectAllReleased();
}

TEST_F(ImageFileTest, UnreadableFileFails) {
  CPmImage image;
  // No image is scripted, so the load fails after one IK5FileLoad and before any progress output.
  EXPECT_EQ(image.LoadFile(dir.File("none.jpg").c_str()), FALSE);
  EXPECT_EQ(script.Count("IK5FileLoad"), 1);
  EXPECT_EQ(image.dibHandle, nullptr);
  EXPECT_TRUE(frame.log.empty());
}

TEST_F(ImageFileTest, LoadingReplacesTheCurrentPlane) {
  script.loadImage = Packed(1, 1, 24, {9, 8, 7, 0});
  CPmImage image;
  MakeImage2x3(image);
  // The 2 x 3 plane and size give way to the loaded 1 x 1 image.
  EXPECT_EQ(image.LoadFile(dir.File("b.bmp").c_str()), TRUE);
  EXPECT_EQ(image.width, 1);
  EXPECT_EQ(image.height, 1);
  EXPECT_EQ(PlaneBytes(image, image.pixels), (Bytes{9, 8, 7, 0}));
}

// ---- missing modules and entry points -------------------------------------

TEST_F(ImageFileTest, MissingModulesMakeLoadAndSaveFail) {
  // With no module present, no call reaches the script and no prompt appears.
  UseModulesWith({}, {kIk5ComModule, kIk5FileModule, kIk5EffectModule});
  InstallPrompts({});
  CPmImage image;
  EXPECT_EQ(image.LoadFile(dir.File("a.bmp").c_str()), FALSE);
  EXPECT_EQ(image.dibHandle, nullptr);
  CPmImage saved;
  MakeImage2x3(saved);
  EXPECT_EQ(saved.SaveFile(dir.File("a.jpg").c_str(), kSaveTypeJpeg), FALSE);
  EXPECT_EQ(saved.dibHandle, nullptr);
  EXPECT_EQ(PromptsShown(), 0u);
  EXPECT_TRUE(script.calls.empty());
}

TEST_F(ImageFileTest, MissingFileEntryPointsAreNeverCalled) {
  // IK5FILE without its entry points: no load, and no save function.
  UseModulesWith({{kIk5FileModule, kIk5ComModule}});
  script.loadImage = Packed(1, 1, 24, {1, 2, 3, 0});
  CPmImage image;
  EXPECT_EQ(image.LoadFile(dir.File("a.bmp").c_str()), FALSE);
  CPmImage saved;
  MakeImage2x3(saved);
  EXPECT_EQ(saved.SaveFile(dir.File("a.bmp").c_str(), kSaveTypeBmp), FALSE);
  EXPECT_EQ(saved.dibHandle, nullptr);
  EXPECT_EQ(script.Count("IK5FileLoad"), 0);
  EXPECT_EQ(script.Count("IK5BmpFileSave"), 0);
  // Creation still succeeds and its block is released, so only the missing save function fails the
  // save.
  EXPECT_EQ(script.Count("IK5CreateImage"), 1);
  ExpectAllReleased();
}

TEST_F(ImageFileTest, MissingCreateImageFailsBeforeTheDialog) {
  // A com copy under the effect module's name lacks IK5CreateImage, so neither save reaches any
  // module call or the prompt.
  UseModulesWith({{kIk5EffectModule, kIk5ComModule}});
  InstallPrompts({});
  CPmImage image;
  MakeImage2x3(image);
  EXPECT_EQ(image.SaveMaskFile(dir.File("m.bmp").c_str(), kSaveTypeBmp), FALSE);
  EXPECT_EQ(image.SaveFile(dir.File("a.jpg").c_str(), kSaveTypeJpeg), FALSE);
  EXPECT_EQ(PromptsShown(), 0u);
  EXPECT_TRUE(script.calls.empty());
  EXPECT_EQ(image.dibHandle, nullptr);
}

TEST_F(ImageFileTest, MissingFreeMemoryLeavesTheBlockButClearsTheHandle) {
  // An effect copy under the com module's name lacks IK5FreeMemory. The load still succeeds and
  // clears dibHandle, and the block stays handed out for TearDown to free.
  UseModulesWith({{kIk5ComModule, kIk5EffectModule}});
  script.loadImage = Packed(1, 1, 24, {1, 2, 3, 0});
  CPmImage image;
  EXPECT_EQ(image.LoadFile(dir.File("a.bmp").c_str()), TRUE);
  EXPECT_EQ(PlaneBytes(image, image.pixels), (Bytes{1, 2, 3, 0}));
  EXPECT_EQ(image.dibHandle, nullptr);
  EXPECT_EQ(script.Count("IK5FreeMemory"), 0);
}
}  // namespace
