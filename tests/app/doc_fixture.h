// The document with its frame and view, sandboxed: the user's cache folder
// and the profile live in a temp folder of the test, message boxes are
// recorded, and the imaging modules are loaded for real files.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/doc.h"
#include "app/mainframe.h"
#include "app/view.h"
#include "tests/support/message_recorder.h"
#include "tests/support/temp_dir.h"

// The colour of the fixture pictures at (x, y), y from the top.
struct Rgb8 {
  BYTE r, g, b;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};
using PixelFn = std::function<Rgb8(int x, int y)>;
Rgb8 Pattern(int x, int y, int seed);

// An uncompressed bottom-up BMP: 24 bits from colour, or 8 bits with a grey
// palette from the red channel of colour. Without colour, or with bits
// other than 8 and 24, the headers alone (for header readers).
std::vector<unsigned char> BmpBytes(int width, int height, int bits, const PixelFn& colour);

// The plane bytes of the picture, bottom-up with padded rows.
std::vector<BYTE> PlaneOf(int width, int height, const PixelFn& colour);
std::vector<BYTE> PlaneBytes(const CPmImage& image, const BYTE* plane);
std::vector<BYTE> CurrentPlane(const CPmImage& image);

// A family's command handler, called on the document's target of its
// family.
using Handler = std::function<void(CLumivaneDoc&)>;
template <class Family>
Handler FamilyHandler(void (Family::*handler)()) {
  return [handler](CLumivaneDoc& doc) { (doc.Commands<Family>()->*handler)(); };
}

class DocTest : public testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // The program's end and a new start: the frame with its view goes before
  // the document, as when the program ends, and a new document gets a new
  // frame.
  void EndProgram();
  void StartProgram();

  // A fixture picture written as a BMP file in the sandbox.
  std::string WriteBmp(const std::string& name, int width, int height, int seed);
  // Opens a fixture picture through the open command's work.
  void OpenPicture(int width, int height, int seed, const std::string& name = "picture.bmp");
  // A filter command without a dialog whose work adds add to every byte of
  // the current plane. Returns whether its step was recorded.
  bool ApplyFilterStep(const std::string& name, BYTE add);

  std::vector<std::string> History() const;
  int SelectedEntry() const;
  std::string SnapshotPath(int index) const { return doc->GetSnapshotPath(index); }
  bool SnapshotExists(int index) const;
  std::vector<BYTE> SnapshotPlane(int index) const;
  std::string TempFolder() const;
  // Whether the frame is free again: the main window enabled and no wait
  // cursor left behind.
  bool FrameIsIdle() const;
  bool Enabled(int commandId);
  // Runs a command that makes one step, on a 24 x 18 picture of a new start,
  // with the step's snapshot file made unwritable, and checks that the
  // picture is as it was (its size too, no plane of the command left), the
  // history and indices as they were, one message, the window usable.
  // command returns whether its dialog (or none) opened as expected.
  void ExpectUnrecordedStepLeavesThePicture(const std::function<bool()>& command);

  TempDir sandbox;
  QByteArray savedCacheHome_;
  std::string savedProfile_;
  MessageRecorder messages;
  std::unique_ptr<CLumivaneDoc> doc;
  CMainFrame* frame = nullptr;
  CLumivaneView* view = nullptr;
};
