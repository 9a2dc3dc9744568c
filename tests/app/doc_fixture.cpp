/*
 * Gives the document tests their shared setup: it writes test pictures as BMP bytes into a
 * sandbox, starts a document, main frame and view, opens pictures through the document, and reads
 * back history entries, snapshots and pixel planes. SetUp points the cache location and the
 * profile file into the sandbox before StartProgram, and TearDown ends the program before
 * restoring both. Pattern gives a repeatable colour per pixel and seed, and BmpBytes and PlaneOf
 * both lay its rows out bottom-up in blue, green, red order with Stride24 padding.
 */
#include "tests/app/doc_fixture.h"

#include <QApplication>
#include <filesystem>

#include "app/filtercommand.h"
#include "platform/core/file.h"
#include "platform/ui/command.h"
#include "platform/ui/profile.h"
#include "tests/support/qt_app.h"

namespace {
// Writes the low 16 bits of v little-endian, low byte first, as the BMP header fields are stored.
void PutU16(std::vector<unsigned char>& out, unsigned v) {
  out.push_back((unsigned char)(v & 0xFF));
  out.push_back((unsigned char)((v >> 8) & 0xFF));
}
// Writes v as four little-endian bytes; e.g. 54 gives 36 00 00 00.
void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back((unsigned char)((v >> (8 * i)) & 0xFF));
}
}  // namespace

// Each channel is a linear mix of x, y and seed wrapped to a byte; e.g. (1, 2) with seed 0 gives
// red 27, green 27, blue 37.
Rgb8 Pattern(int x, int y, int seed) {
  return {BYTE(x * 13 + y * 7 + seed), BYTE(x * 5 + y * 11 + 2 * seed), BYTE(x * 3 + y * 17 + 3 * seed)};
}

// Pixel data starts after the 14-byte file header and 40-byte info header, at 54, plus a 1024-byte
// table of 256 four-byte entries when bits is 8.
std::vector<unsigned char> BmpBytes(int width, int height, int bits, const PixelFn& colour) {
  const bool indexed = bits == 8;
  // Any depth other than 8 or 24 gets stride 0, hence a zero data size.
  const int stride = bits == 24 ? Stride24(width) : indexed ? Stride8(width) : 0;
  const std::uint32_t table = indexed ? 1024 : 0;
  const std::uint32_t offset = 54 + table;
  const std::uint32_t size = std::uint32_t(stride) * std::uint32_t(height > 0 ? height : -height);
  std::vector<unsigned char> out;
  out.push_back('B');
  out.push_back('M');
  PutU32(out, offset + size);
  PutU32(out, 0);
  PutU32(out, offset);
  PutU32(out, 40);
  PutU32(out, std::uint32_t(width));
  PutU32(out, std::uint32_t(height));
  PutU16(out, 1);
  PutU16(out, unsigned(bits));
  PutU32(out, 0);
  PutU32(out, size);
  // Resolution of 2835 pixels per metre on both axes.
  PutU32(out, 2835);
  PutU32(out, 2835);
  PutU32(out, 0);
  PutU32(out, 0);
  // For other depths or a null colour function only the headers are returned.
  if ((bits != 8 && bits != 24) || !colour) return out;
  // Grey table: entry i holds i in blue, green and red.
  if (indexed)
    for (int i = 0; i < 256; ++i) PutU32(out, std::uint32_t(i) * 0x010101u);
  for (int r = 0; r < height; ++r) {
    // With a positive height BMP rows are stored bottom-up, so file row r holds picture row height
    // - 1 - r; e.g. height 18 writes y 17 first.
    const int y = height - 1 - r;
    // Bytes past the pixels stay zero as row padding.
    std::vector<unsigned char> row(std::size_t(stride), 0);
    for (int x = 0; x < width; ++x) {
      const Rgb8 c = colour(x, y);
      if (indexed) {
        // Only red is kept as the index, which the grey table maps to a grey of that level.
        row[std::size_t(x)] = c.r;
      } else {
        row[std::size_t(x) * 3] = c.b;
        row[std::size_t(x) * 3 + 1] = c.g;
        row[std::size_t(x) * 3 + 2] = c.r;
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::vector<BYTE> PlaneOf(int width, int height, const PixelFn& colour) {
  std::vector<BYTE> plane(std::size_t(Stride24(width)) * std::size_t(height), 0);
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x) {
      const Rgb8 c = colour(x, height - 1 - r);
      BYTE* p = &plane[std::size_t(r) * std::size_t(Stride24(width)) + std::size_t(x) * 3];
      p[0] = c.b;
      p[1] = c.g;
      p[2] = c.r;
    }
  return plane;
}

// A null plane gives an empty vector rather than reading PlaneSize bytes from nowhere.
std::vector<BYTE> PlaneBytes(const CPmImage& image, const BYTE* plane) {
  if (!plane) return {};
  return std::vector<BYTE>(plane, plane + image.PlaneSize());
}

std::vector<BYTE> CurrentPlane(const CPmImage& image) { return PlaneBytes(image, image.pixels); }

void DocTest::SetUpTestSuite() {
  EnsureQtApplication();
  LoadImagingLibraries();
}

void DocTest::SetUp() {
  // Saved so TearDown can put both back.
  savedCacheHome_ = qgetenv("XDG_CACHE_HOME");
  savedProfile_ = AppProfile().FileName();
  qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(sandbox.File("cache")));
  SetAppProfileFile(sandbox.File("profile.ini"));
  // Started only after the cache and profile point into the sandbox, so what the program writes at
  // start lands there.
  StartProgram();
}

void DocTest::TearDown() {
  EndProgram();
  // Later tests must not write into this test's sandbox once it is gone.
  SetAppProfileFile(savedProfile_);
  qputenv("XDG_CACHE_HOME", savedCacheHome_);
}

void DocTest::StartProgram() {
  doc = std::make_unique<CLumivaneDoc>();
  frame = new CMainFrame();
  ASSERT_TRUE(frame->Create(doc.get()));
  frame->resize(800, 600);
  frame->show();
  view = frame->GetActiveView();
  ASSERT_NE(view, nullptr);
}

void DocTest::EndProgram() {
  delete frame;
  frame = nullptr;
  view = nullptr;
  doc.reset();
}

std::string DocTest::WriteBmp(const std::string& name, int width, int height, int seed) {
  return sandbox.Write(name, BmpBytes(width, height, 24, [seed](int x, int y) { return Pattern(x, y, seed); }));
}

void DocTest::OpenPicture(int width, int height, int seed, const std::string& name) {
  doc->OpenImageFile(WriteBmp(name, width, height, seed));
}

// Runs a dialog-free command that adds add to every plane byte, and reports whether exactly one
// snapshot was recorded: current and last both one past the old current.
bool DocTest::ApplyFilterStep(const std::string& name, BYTE add) {
  const int next = doc->currentSnapshot + 1;
  doc->RunNoDialogCommand({name, HeightTimes(2)}, [this, add] {
    CPmImage& image = *doc->image;
    for (std::size_t i = 0; i < image.PlaneSize(); ++i) image.pixels[i] = BYTE(image.pixels[i] + add);
  });
  return doc->currentSnapshot == next && doc->lastSnapshot == next;
}

std::vector<std::string> DocTest::History() const {
  std::vector<std::string> entries;
  for (int i = 0; i < frame->GetHistoryCount(); ++i) entries.push_back(frame->GetHistoryItemText(i));
  return entries;
}

int DocTest::SelectedEntry() const {
  for (int i = 0; i < frame->GetHistoryCount(); ++i)
    if (frame->IsHistoryItemSelected(i)) return i;
  // -1 when no history entry is selected.
  return -1;
}

bool DocTest::SnapshotExists(int index) const { return std::filesystem::exists(SnapshotPath(index)); }

std::vector<BYTE> DocTest::SnapshotPlane(int index) const {
  CPmImage image;
  image.ReadSnapshot(SnapshotPath(index).c_str());
  return CurrentPlane(image);
}

std::string DocTest::TempFolder() const { return sandbox.File("cache/Pictomorphix/temp"); }

// Idle means the frame is not busy and no override cursor is left set.
bool DocTest::FrameIsIdle() const { return !frame->IsBusy() && QApplication::overrideCursor() == nullptr; }

void DocTest::ExpectUnrecordedStepLeavesThePicture(const std::function<bool()>& command) {
  EndProgram();
  StartProgram();
  OpenPicture(24, 18, 5);
  const std::vector<BYTE> picture = CurrentPlane(*doc->image);
  const auto history = History();
  const int current = doc->currentSnapshot;
  // A directory at the next snapshot's path makes writing that snapshot fail.
  std::filesystem::create_directory(SnapshotPath(current + 1));
  messages.messages.clear();
  EXPECT_TRUE(command());
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(doc->image->width, 24);
  EXPECT_EQ(doc->image->height, 18);
  EXPECT_EQ(CurrentPlane(*doc->image), picture);
  EXPECT_EQ(doc->image->basePixels, nullptr);
  EXPECT_EQ(doc->image->overPixels, nullptr);
  EXPECT_EQ(doc->image->maskPixels, nullptr);
  EXPECT_EQ(History(), history);
  EXPECT_EQ(doc->currentSnapshot, current);
  EXPECT_EQ(doc->lastSnapshot, current);
  EXPECT_TRUE(FrameIsIdle());
  // Removed so later steps can write that snapshot.
  std::filesystem::remove(SnapshotPath(current + 1));
}

bool DocTest::Enabled(int commandId) {
  CCmdUI ui(commandId);
  frame->UpdateCmdUI(ui);
  // A command whose UI update never sets enabled counts as disabled.
  return ui.enabled.value_or(false);
}
