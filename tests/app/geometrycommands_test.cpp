// The flips, turns and half mirrors run through the document: the pixels
// and size they leave, the history step, the progress range, the refit
// after a quarter turn, and a turn that cannot allocate its plane.
#include <QScrollBar>
#include <functional>

#include "filters/tone/geometrycommands.h"
#include "platform/core/progress.h"
#include "res/resource.h"
#include "res/strings.h"
#include "tests/app/doc_fixture.h"
#include "tests/filters/failing_new.h"
#include "tests/support/recording_frame.h"

namespace {

// Where the result's pixel (x, y) comes from in the w x h picture; y
// counts from the top, as the fixture pictures do.
struct From {
  int x, y;
};
using SourceFn = std::function<From(int x, int y, int w, int h)>;

// A command, its history text and where its pixels come from.
struct Rearrangement {
  const char* name;
  Handler handler;
  SourceFn source;
};

// The checkerboard of the half mirrors counts stored rows from the bottom:
// a pixel keeps its place when x + (h - 1 - y) is even.
bool Kept(int x, int y, int h) { return ((x + h - 1 - y) & 1) == 0; }

class GeometryCommandsTest : public DocTest {
 protected:
  // The picture of the given size after the rearrangement.
  static std::vector<BYTE> Expected(int w, int h, int newW, int newH, const SourceFn& source) {
    return PlaneOf(newW, newH, [&](int x, int y) {
      const From f = source(x, y, w, h);
      return Pattern(f.x, f.y, kSeed);
    });
  }

  static constexpr int kSeed = 5;
};

TEST_F(GeometryCommandsTest, SameSizeCommandsRearrangeThePixels) {
  const Rearrangement cases[] = {
      {"水平方向に反転", FamilyHandler(&CGeometryCommands::OnEditFlipHorizontal),
       [](int x, int y, int w, int) {
         return From{w - 1 - x, y};
       }},
      {"垂直方向に反転", FamilyHandler(&CGeometryCommands::OnEditFlipVertical),
       [](int x, int y, int, int h) {
         return From{x, h - 1 - y};
       }},
      {"水平・垂直に反転", FamilyHandler(&CGeometryCommands::OnEditFlipBoth),
       [](int x, int y, int w, int h) {
         return From{w - 1 - x, h - 1 - y};
       }},
      {"180度回転", FamilyHandler(&CGeometryCommands::OnEditRotate180),
       [](int x, int y, int w, int h) {
         return From{w - 1 - x, h - 1 - y};
       }},
      {"水平に半分を反転", FamilyHandler(&CGeometryCommands::OnEditHalfFlipHorizontal),
       [](int x, int y, int w, int h) {
         return Kept(x, y, h) ? From{x, y} : From{w - 1 - x, y};
       }},
      {"垂直に半分を反転", FamilyHandler(&CGeometryCommands::OnEditHalfFlipVertical),
       [](int x, int y, int, int h) {
         return Kept(x, y, h) ? From{x, y} : From{x, h - 1 - y};
       }},
      {"水平・垂直に半分を反転", FamilyHandler(&CGeometryCommands::OnEditHalfFlipBoth),
       [](int x, int y, int w, int h) {
         return Kept(x, y, h) ? From{x, y} : From{w - 1 - x, h - 1 - y};
       }},
  };
  // An even height puts the checkerboard's phase on the top row apart from
  // a count from the top.
  constexpr int kW = 5, kH = 4;
  for (const Rearrangement& c : cases) {
    SCOPED_TRACE(c.name);
    OpenPicture(kW, kH, kSeed);
    const int before = doc->lastSnapshot;
    {
      RecordingFrame progress;
      c.handler(*doc);
      EXPECT_EQ(progress.rangeLower, 0);
      EXPECT_EQ(progress.rangeUpper, 2 * kH);
      EXPECT_EQ(progress.RowSteps(), 2 * kH);  // the method's rows and the snapshot's
    }
    SetProgressFrame(frame);
    EXPECT_EQ(doc->image->width, kW);
    EXPECT_EQ(doc->image->height, kH);
    EXPECT_EQ(CurrentPlane(*doc->image), Expected(kW, kH, kW, kH, c.source));
    EXPECT_EQ(doc->image->basePixels, nullptr);
    EXPECT_EQ(doc->currentSnapshot, before + 1);
    EXPECT_EQ(History().back(), c.name);
    EXPECT_EQ(SelectedEntry(), doc->currentSnapshot);
    EXPECT_EQ(SnapshotPlane(doc->currentSnapshot), CurrentPlane(*doc->image));
    EXPECT_TRUE(FrameIsIdle());
  }
}

TEST_F(GeometryCommandsTest, QuarterTurnsSwapTheSizeAndRefitTheView) {
  const Rearrangement cases[] = {
      // Clockwise: the top-left corner goes to the top right.
      {"時計回りに90度回転", FamilyHandler(&CGeometryCommands::OnEditRotate90CW),
       [](int x, int y, int, int h) {
         return From{y, h - 1 - x};
       }},
      // Counter-clockwise: the top-left corner goes to the bottom left.
      {"反時計回りに90度回転", FamilyHandler(&CGeometryCommands::OnEditRotate90CCW),
       [](int x, int y, int w, int) {
         return From{w - 1 - y, x};
       }},
  };
  constexpr int kW = 5, kH = 3;
  for (const Rearrangement& c : cases) {
    SCOPED_TRACE(c.name);
    OpenPicture(kW, kH, kSeed);
    {
      RecordingFrame progress;
      c.handler(*doc);
      EXPECT_EQ(progress.rangeUpper, kW + kH);
      // One step per new row in the method and in the snapshot.
      EXPECT_EQ(progress.RowSteps(), 2 * kW);
    }
    SetProgressFrame(frame);
    ASSERT_EQ(doc->image->width, kH);
    ASSERT_EQ(doc->image->height, kW);
    EXPECT_EQ(CurrentPlane(*doc->image), Expected(kW, kH, kH, kW, c.source));
    EXPECT_EQ(History().back(), c.name);
    EXPECT_EQ(SnapshotPlane(doc->currentSnapshot), CurrentPlane(*doc->image));
    // Fit mode: the zoom fits the new proportions.
    const CRect client = view->GetClientRect();
    EXPECT_EQ(view->zoom, float(std::min(double(client.Width()) / kH, double(client.Height()) / kW)));
    EXPECT_TRUE(FrameIsIdle());
  }
}

TEST_F(GeometryCommandsTest, QuarterTurnsUndoneComeBackWithTheirSize) {
  OpenPicture(5, 3, kSeed);
  const std::vector<BYTE> opened = CurrentPlane(*doc->image);
  doc->Commands<CGeometryCommands>()->OnEditRotate90CW();
  doc->Commands<CGeometryCommands>()->OnEditRotate90CW();
  EXPECT_EQ(doc->image->width, 5);
  EXPECT_EQ(doc->image->height, 3);
  doc->OnEditUndoStep();
  EXPECT_EQ(doc->image->width, 3);
  EXPECT_EQ(doc->image->height, 5);
  doc->Commands<CGeometryCommands>()->OnEditRotate90CCW();
  EXPECT_EQ(CurrentPlane(*doc->image), opened);
  EXPECT_EQ(History(),
            (std::vector<std::string>{"ファイルを開く（picture.bmp）", "時計回りに90度回転", "反時計回りに90度回転"}));
}

TEST_F(GeometryCommandsTest, AtOneToOneTheScrollRangeFollowsTheTurnedImage) {
  OpenPicture(2000, 3, kSeed);
  view->fitToWindow = false;
  view->UpdateZoom();
  view->UpdateScrollSizes();
  ASSERT_GT(view->horizontalScrollBar()->maximum(), 0);
  doc->Commands<CGeometryCommands>()->OnEditRotate90CCW();
  EXPECT_EQ(view->zoom, 1.0f);
  EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(view->verticalScrollBar()->maximum(), 2000 - view->viewport()->height());
}

// The turned plane is allocated before anything changes; when that fails
// the user is told, and the image, its size and the history stay as they were.
TEST_F(GeometryCommandsTest, ATurnThatCannotAllocateLeavesEverythingAsItWas) {
  for (const Handler& turn : {FamilyHandler(&CGeometryCommands::OnEditRotate90CW), FamilyHandler(&CGeometryCommands::OnEditRotate90CCW)}) {
    OpenPicture(40, 3, kSeed);
    const std::vector<BYTE> opened = CurrentPlane(*doc->image);
    const std::vector<std::string> history = History();
    const int last = doc->lastSnapshot;
    messages.messages.clear();
    {
      // The turned plane (40 rows of 3 pixels) is larger than the image's.
      FailingArrayNew failing(std::size_t(Stride24(3)) * 40);
      turn(*doc);
    }
    EXPECT_EQ(messages.messages, std::vector<std::string>{LoadResString(IDS_OUT_OF_MEMORY)});
    EXPECT_EQ(doc->image->width, 40);
    EXPECT_EQ(doc->image->height, 3);
    EXPECT_EQ(CurrentPlane(*doc->image), opened);
    EXPECT_EQ(doc->image->basePixels, nullptr);
    EXPECT_EQ(History(), history);
    EXPECT_EQ(doc->lastSnapshot, last);
    EXPECT_EQ(doc->currentSnapshot, last);
    EXPECT_FALSE(SnapshotExists(last + 1));
    EXPECT_TRUE(FrameIsIdle());
  }
}

}  // namespace
