// The view: fit or 1:1 from the profile, zoom and scroll ranges, what a
// repaint draws, the view commands, and printing.
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>

#include "platform/ui/profile.h"
#include "platform/ui/qtdc.h"
#include "res/commands.h"
#include "tests/app/app_fixture.h"
#include "tests/support/paint_counter.h"

namespace {

// The colour the view paints wherever no image pixel lies. That covers the area beside a fitted
// picture, the area beyond a 1:1 image, and every display mode that has no plane to show.
constexpr COLORREF kGrey = RGB(128, 128, 128);

// A distinct colour for every pixel of an image up to 256 x 256.
COLORREF Pattern(int x, int y) { return RGB(x, y, (x + y) % 7); }

// Each test gets a profile file of its own in a temporary directory, so a value one test writes is
// never read by another. A test that writes to the profile must do so before Build, because the
// view reads the profile while it is being constructed.
class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override { SetAppProfileFile(dir.File("profile.ini")); }

  // The view alone over a document; the profile is read as it is built.
  void Build() {
    // The document is created before the view that is built over it, and TearDown destroys them in
    // the reverse order.
    doc = std::make_unique<CLumivaneDoc>();
    view = std::make_unique<CLumivaneView>(doc.get());
    // The view must be shown and exposed before its viewport size, scroll bars or on-screen pixels
    // mean anything.
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  }
  void TearDown() override {
    view.reset();
    doc.reset();
  }

  // Resizes the view so that its client area is width x height while no
  // scroll bar shows.
  void SetClientSize(int width, int height) {
    // The outer size minus the viewport size is what the frame takes, including any scroll bars
    // showing at the time. Adding that difference to the wanted client size gives the outer size
    // to ask for, and the wait below lets the layout catch up.
    view->resize(width + view->width() - view->viewport()->width(), height + view->height() - view->viewport()->height());
    // A resize takes effect only once the window system handles it, so the viewport is polled
    // until it reports the exact size.
    WaitUntil([&] { return view->viewport()->width() == width && view->viewport()->height() == height; });
    ASSERT_EQ(view->GetClientRect(), CRect(0, 0, width, height));
  }

  void ShowImage(CPmImage* image) {
    // The document takes ownership of the raw pointer, and any previous image is released by the
    // reset.
    doc->image.reset(image);
    // The zoom is worked out before the scroll sizes, and the tests expect the ranges to follow
    // it. A fitted image gets no range, and a 1:1 image gets a range of its full size less the
    // client area.
    view->UpdateZoom();
    view->UpdateScrollSizes();
    // Mode 4 draws the composite image, which is the image itself, as
    // EachDisplayModeDrawsItsPlaneOrOnlyGrey shows.
    view->displayMode = 4;
    view->Invalidate();
    Settle();
  }

  // Lets pending layout and painting happen.
  void Settle() { WaitUntil([] { return false; }, 60); }

  // The pixel the view shows at a point of its client area.
  COLORREF Shown(int x, int y) { return view->GetDC()->GetPixel(x, y); }

  // What OnDraw paints over a client area of the view's size.
  std::unique_ptr<CQtDC> Drawn() {
    // OnDraw renders into an offscreen context of the client size. Its result can then be compared
    // with the screen without waiting for a repaint.
    const CRect client = view->GetClientRect();
    auto dc = std::make_unique<CQtDC>(client.Width(), client.Height());
    view->OnDraw(dc.get());
    return dc;
  }

  // Returns whether the view carried out the command. A plane command outside compose mode returns
  // false and leaves the view as it was.
  bool Execute(int id) { return view->ExecuteCommand(id); }

  TempDir dir;
  std::unique_ptr<CLumivaneDoc> doc;
  std::unique_ptr<CLumivaneView> view;
};

// A fresh profile for each case keeps a value written by one case from being read by the next. In
// the cases, the null entry means no key is written at all, and only that or the exact text TRUE
// starts the view fitted.
TEST_F(ViewTest, OnlyTrueInTheProfileStartsTheViewFitToTheWindow) {
  const std::pair<const char*, bool> cases[] = {
      {nullptr, true}, {"TRUE", true}, {"true", false}, {"FALSE", false}, {"", false}, {"TRUE ", false}};
  for (const auto& [value, fit] : cases) {
    TempDir profile;
    SetAppProfileFile(profile.File("profile.ini"));
    if (value) AppProfile().WriteProfileString("view", "sFit", value);
    // Built over a null document, before any image exists. Every case starts with zoom 100 and
    // display mode 1, whatever the fit setting is.
    CLumivaneView fresh(nullptr);
    EXPECT_EQ(fresh.fitToWindow, fit) << (value ? value : "(none)");
    EXPECT_EQ(fresh.zoom, 100.0f);
    EXPECT_EQ(fresh.displayMode, 1);
  }
}

TEST_F(ViewTest, FitModeScalesTheImageToTheSmallerRatio) {
  Build();
  struct Case {
    int clientWidth, clientHeight, width, height;
    float zoom;
  };
  // The expected zoom is the smaller of clientWidth / width and clientHeight / height. For 400 x
  // 300 in 1000 x 600 that is min(2.5, 2) = 2, and for 2000 x 600 it is min(0.5, 1) = 0.5. For
  // 3000 x 1000 it is min(1/3, 0.6) = 1/3, worked out in double and narrowed to float as the
  // view's value is.
  const Case cases[] = {
      {1000, 600, 400, 300, 2.0f},   // enlarged
      {1000, 600, 500, 300, 2.0f},   // both ratios equal
      {1000, 600, 100, 300, 2.0f},   // the height decides
      {1000, 600, 2000, 600, 0.5f},  // the width decides
      {1000, 600, 3000, 1000, float(1000.0 / 3000.0)},
  };
  for (const Case& c : cases) {
    SetClientSize(c.clientWidth, c.clientHeight);
    ShowImage(MakeImage(c.width, c.height, Pattern));
    EXPECT_EQ(view->zoom, c.zoom) << c.width << " x " << c.height;
    // A fitted picture never exceeds the client area, so neither scroll bar gets a range.
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
  }
  SetClientSize(1000, 600);
  ShowImage(MakeImage(400, 300, Pattern));
  // The picture sits at the top-left: 400 x 300 at zoom 2 covers 800 x 600, leaving columns 800 to
  // 999 grey.
  EXPECT_EQ(view->GetImageRect(), CRect(0, 0, 800, 600));
}

TEST_F(ViewTest, AFitImageIsDrawnScaledOnGrey) {
  Build();
  SetClientSize(100, 60);
  ShowImage(MakeImage(40, 30, Pattern));  // zoom 2: 80 x 60
  ASSERT_EQ(view->zoom, 2.0f);
  const std::unique_ptr<CQtDC> dc = Drawn();
  // Each image pixel becomes a 2 x 2 block, so client (41, 21) lies in the block of image pixel
  // (20, 10). Columns 80 to 99 lie beyond the 80-wide picture.
  const std::pair<CPoint, COLORREF> pixels[] = {
      {{0, 0}, Pattern(0, 0)},   {{1, 1}, Pattern(0, 0)},  {{41, 21}, Pattern(20, 10)},
      {{79, 59}, Pattern(39, 29)}, {{80, 0}, kGrey},         {{99, 59}, kGrey},
  };
  for (const auto& [point, colour] : pixels) EXPECT_EQ(dc->GetPixel(point.x, point.y), colour) << point.x << "," << point.y;
}

TEST_F(ViewTest, AtOneToOneTheLastRowAndColumnCanBeScrolledIntoView) {
  AppProfile().WriteProfileString("view", "sFit", "FALSE");
  Build();
  // A plain resize rather than SetClientSize, because the scroll bars will take part of the 140 x
  // 110. The client size is read only after both bars show.
  view->resize(140, 110);
  ShowImage(MakeImage(200, 150, Pattern));
  QScrollBar* h = view->horizontalScrollBar();
  QScrollBar* v = view->verticalScrollBar();
  ASSERT_TRUE(WaitUntil([&] { return h->isVisible() && v->isVisible(); }));
  const CRect client = view->GetClientRect();
  // The range plus the visible width equals the image width. Scrolled to the maximum, image column
  // 199 is therefore the rightmost client column.
  EXPECT_EQ(h->maximum() + client.Width(), 200);
  EXPECT_EQ(v->maximum() + client.Height(), 150);

  h->setValue(h->maximum());
  v->setValue(v->maximum());
  Settle();
  EXPECT_EQ(view->GetScrollPosition(), CPoint(200 - client.Width(), 150 - client.Height()));
  EXPECT_EQ(Shown(client.Width() - 1, client.Height() - 1), Pattern(199, 149));
  // The top-left client pixel shows the image pixel at the scroll position, image size minus
  // client size in each direction.
  EXPECT_EQ(Shown(0, 0), Pattern(200 - client.Width(), 150 - client.Height()));
}

TEST_F(ViewTest, AtOneToOneASmallImageSitsTopLeftWithoutScrollBars) {
  AppProfile().WriteProfileString("view", "sFit", "FALSE");
  Build();
  // A 500 x 400 client holds the whole 200 x 150 image at 1:1. There is no scroll range, and
  // column 200 and row 150 are already grey.
  SetClientSize(500, 400);
  ShowImage(MakeImage(200, 150, Pattern));
  EXPECT_EQ(view->zoom, 1.0f);
  EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(view->GetImageRect(), CRect(0, 0, 200, 150));
  EXPECT_EQ(Shown(199, 149), Pattern(199, 149));
  EXPECT_EQ(Shown(200, 0), kGrey);
  EXPECT_EQ(Shown(0, 150), kGrey);
}

TEST_F(ViewTest, EachDisplayModeDrawsItsPlaneOrOnlyGrey) {
  Build();
  SetClientSize(100, 60);
  ShowImage(MakeImage(40, 30, Pattern));
  CPmImage* image = doc->image.get();
  // Inverting the base plane after the backup makes mode 1's picture differ from mode 4's at every
  // pixel.
  image->Backup();  // the base plane: a copy of the image
  for (BYTE* p = image->basePixels; p < image->basePixels + image->PlaneSize(); ++p) *p = BYTE(255 - *p);
  struct Case {
    int mode;
    COLORREF atOrigin;
  };
  const COLORREF first = Pattern(0, 0);
  // Mode 4 shows the image and mode 1 the inverted base plane. Modes 2 and 3 find no plane in this
  // image and draw only grey, as do the values 0 and 5.
  const Case cases[] = {
      {4, first},
      {1, RGB(255 - GetRValue(first), 255 - GetGValue(first), 255 - GetBValue(first))},
      {2, kGrey},  // no over plane
      {3, kGrey},  // no mask plane
      {0, kGrey},
      {5, kGrey},
  };
  for (const Case& c : cases) {
    view->displayMode = c.mode;
    EXPECT_EQ(Drawn()->GetPixel(0, 0), c.atOrigin) << "mode " << c.mode;
    // Column 99 lies beyond the 80-wide picture, so it is grey in every mode.
    EXPECT_EQ(Drawn()->GetPixel(99, 0), kGrey) << "mode " << c.mode;
  }
  // With no image at all, only grey is drawn and the image rectangle is empty.
  doc->image.reset();
  view->displayMode = 4;
  EXPECT_EQ(Drawn()->GetPixel(0, 0), kGrey);
  EXPECT_EQ(view->GetImageRect(), CRect());
}

TEST_F(ViewTest, FitAndOneToOneSwitchAndRememberOnlyAChange) {
  Build();
  SetClientSize(1000, 600);
  ShowImage(MakeImage(400, 300, Pattern));
  // The profile default "(none)" comes back only when no key has been written.
  EXPECT_TRUE(Execute(ID_VIEW_FIT));  // already fit: nothing changes, nothing is written
  EXPECT_EQ(AppProfile().GetProfileString("view", "sFit", "(none)"), "(none)");

  // Switching to 1:1 sets zoom 1, writes FALSE at once and checks the actual-size command in the
  // UI.
  EXPECT_TRUE(Execute(ID_VIEW_ACTUAL_SIZE));
  EXPECT_FALSE(view->fitToWindow);
  EXPECT_EQ(view->zoom, 1.0f);
  EXPECT_EQ(AppProfile().GetProfileString("view", "sFit", "(none)"), "FALSE");
  CCmdUI actual(ID_VIEW_ACTUAL_SIZE);
  view->UpdateCmdUI(actual);
  EXPECT_EQ(actual.check, 1);

  // Back in fit mode the zoom is recomputed to min(1000/400, 600/300) = 2, and TRUE is written.
  EXPECT_TRUE(Execute(ID_VIEW_FIT));
  EXPECT_TRUE(view->fitToWindow);
  EXPECT_EQ(view->zoom, 2.0f);
  EXPECT_EQ(AppProfile().GetProfileString("view", "sFit", "(none)"), "TRUE");
}

TEST_F(ViewTest, TheInitialUpdateDrawsAtOneToOneUntilTheNextRefit) {
  Build();
  SetClientSize(1000, 600);
  ShowImage(MakeImage(400, 300, Pattern));
  ASSERT_EQ(view->zoom, 2.0f);
  // OnInitialUpdate sets zoom 1 for the current image. The 400 x 300 picture is then drawn
  // unscaled at the top-left, and it needs no horizontal range in a 1000-wide client.
  view->OnInitialUpdate();
  Settle();
  EXPECT_EQ(view->zoom, 1.0f);
  EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);  // 10 x 10
  EXPECT_EQ(Shown(399, 299), Pattern(399, 299));
  EXPECT_EQ(Shown(400, 0), kGrey);
}

TEST_F(ViewTest, PlaneDisplayCommandsWorkOnlyInComposeMode) {
  Build();
  ShowImage(MakeImage(40, 30, Pattern));
  const std::pair<int, int> commands[] = {
      {ID_VIEW_BACKGROUND_PLANE, 1}, {ID_VIEW_OVER_PLANE, 2}, {ID_VIEW_MASK_PLANE, 3}, {ID_VIEW_COMPOSITE, 4}};
  view->displayMode = 4;
  // Outside compose mode the command is refused and the display mode stays 4.
  EXPECT_FALSE(Execute(ID_VIEW_MASK_PLANE));
  EXPECT_EQ(view->displayMode, 4);
  doc->composeMode = TRUE;
  // Each command sets its own mode. UpdateCmdUI then checks that command alone among the four.
  for (const auto& [id, mode] : commands) {
    EXPECT_TRUE(Execute(id));
    EXPECT_EQ(view->displayMode, mode);
    for (const auto& [other, otherMode] : commands) {
      CCmdUI ui(other);
      view->UpdateCmdUI(ui);
      EXPECT_EQ(ui.check, otherMode == mode ? 1 : 0);
    }
  }
}

TEST_F(ViewTest, ARepaintShowsWhatOnDrawDrawsInOnePaint) {
  Build();
  SetClientSize(100, 60);
  // The zoom is min(100/70, 60/90) = 2/3, so the picture is about 46.7 x 60 and the rest of each
  // row is grey.
  ShowImage(MakeImage(70, 90, Pattern));  // reduced: zoom 2/3
  PaintCounter counter;
  // Paint events for a scroll area arrive at its viewport, so that is where the counter listens.
  view->viewport()->installEventFilter(&counter);
  // A whole-view invalidation and an image-rectangle invalidation must each cause exactly one
  // paint. After either, every client pixel must match an offscreen OnDraw.
  for (bool whole : {true, false}) {
    counter.paints = 0;
    if (whole)
      view->Invalidate();
    else
      view->InvalidateRect(view->GetImageRect());
    Settle();
    EXPECT_EQ(counter.paints, 1) << whole;
    const std::unique_ptr<CQtDC> drawn = Drawn();
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 100; ++x) ASSERT_EQ(Shown(x, y), drawn->GetPixel(x, y)) << x << "," << y;
  }
}

TEST_F(ViewTest, WhatIsDrawnOverTheViewStaysUntilItsPartIsInvalidated) {
  Build();
  SetClientSize(100, 60);
  Settle();
  ASSERT_EQ(Shown(5, 5), kGrey);
  // Drawing straight onto the view's context bypasses OnDraw, so the white pixel lasts until a
  // repaint covers it.
  view->GetDC()->SetPixelV(5, 5, RGB(255, 255, 255));
  Settle();
  EXPECT_EQ(Shown(5, 5), RGB(255, 255, 255));
  // Only the 20..40 square is repainted, which leaves (5, 5) white. A whole-view invalidation then
  // restores the grey.
  view->InvalidateRect(CRect(20, 20, 40, 40));
  Settle();
  EXPECT_EQ(Shown(5, 5), RGB(255, 255, 255));
  view->Invalidate();
  Settle();
  EXPECT_EQ(Shown(5, 5), kGrey);
}

TEST_F(ViewTest, PrintingPutsTheViewOnAPage) {
  Build();
  SetClientSize(100, 60);
  ShowImage(MakeImage(40, 30, Pattern));
  // The printer takes the screen's resolution and writes a PDF file into the test's directory.
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir.File("page.pdf")));
  view->Print(&printer);
  QFile pdf(QString::fromStdString(dir.File("page.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // Only the PDF header and a size above 500 bytes are checked here. What a page shows is checked
  // in the next test.
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
  EXPECT_GT(pdf.size(), 500);
}

// A page shows what the view draws (the fitted picture, or the visible
// part at 1:1), scaled from the screen's resolution to the page's: at twice
// the screen's dots per inch every pixel of the view covers 2 x 2 page
// pixels; a page too narrow for that gets the whole view fitted to its
// width. Each view pixel is checked at the middle of its block.
TEST_F(ViewTest, APrintedPageShowsTheWholeViewAtThePagesResolution) {
  Build();
  SetClientSize(100, 60);
  const int screenDpi = view->logicalDpiX();
  ASSERT_EQ(view->logicalDpiY(), screenDpi);
  auto printOn = [&](int width, int height) {
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(Qt::white);
    // There are 0.0254 metres to the inch. At 96 dpi this gives qRound(192 / 0.0254) = 7559 dots
    // per metre, twice the screen's density.
    page.setDotsPerMeterX(qRound(2 * screenDpi / 0.0254));
    page.setDotsPerMeterY(qRound(2 * screenDpi / 0.0254));
    view->Print(&page);
    return page;
  };
  // Each view pixel is sampled at int((x + 0.5) * scale). At scale 2, view column 3 maps to page
  // column 7, inside block 6..7; at 1.5 it maps to 5, inside 4.5..6. Mismatches are counted rather
  // than asserted one by one, so a bad page gives one failure instead of up to 6000.
  auto expectView = [&](const QImage& page, double scale) {
    int wrong = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 100; ++x)
        if (const COLORREF shown = Shown(x, y);
            page.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale)) !=
            qRgb(GetRValue(shown), GetGValue(shown), GetBValue(shown)))
          ++wrong;
    EXPECT_EQ(wrong, 0) << "at scale " << scale;
  };

  ShowImage(MakeImage(40, 30, Pattern));  // fit: zoom 2, the picture 80 x 60
  ASSERT_EQ(Shown(79, 59), Pattern(39, 29));
  QImage page = printOn(1000, 1000);
  expectView(page, 2.0);
  // At scale 2 the view covers 200 x 120 page pixels. (200, 10) and (10, 120) lie just beyond that
  // area and keep the page's white fill.
  EXPECT_EQ(page.pixel(200, 10), qRgb(255, 255, 255));  // nothing beyond the view
  EXPECT_EQ(page.pixel(10, 120), qRgb(255, 255, 255));
  // A page 150 wide cannot take 200 pixels, so the view is fitted to its width: 150 / 100 = 1.5.
  expectView(printOn(150, 1000), 1.5);  // 200 wide would not fit

  AppProfile().WriteProfileString("view", "sFit", "FALSE");
  // The view is rebuilt so that its constructor reads FALSE from the profile. The fixture's own
  // TearDown still runs at the end.
  TearDown();
  Build();
  SetClientSize(100, 60);
  ShowImage(MakeImage(200, 150, Pattern));
  // Scrolled to (30, 20), the print must show the visible part of the image, not the image from
  // its origin.
  view->horizontalScrollBar()->setValue(30);
  view->verticalScrollBar()->setValue(20);
  Settle();
  ASSERT_EQ(Shown(0, 0), Pattern(30, 20));
  expectView(printOn(1000, 1000), 2.0);
}

}  // namespace
