// The hidden plane and mask commands: what each does to the planes of a
// small image and which plane the view then shows, what each does without
// the planes it needs, the new-picture commands that replace the image only
// on success, and command id 1, which no key sends.
#include <QFileDialog>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>

#include "app/busyscope.h"
#include "filters/plane/planecommands.h"
#include "platform/core/uihooks.h"
#include "platform/ui/controls.h"
#include "platform/ui/profile.h"
#include "res/commands.h"
#include "tests/app/doc_fixture.h"
#include "tests/ui/dialog_driver.h"

namespace {

// The message every open failure in these tests expects: a path that names no file, whether given
// to AddImageFile, LoadMaskFile or LoadOverFile.
constexpr const char* kOpenFailed = "画像ファイルを開くことができませんでした。";
// Expected when a mask or over file load is sent with no image, or with an image that has only its
// current plane; no file dialog shows in those cases.
constexpr const char* kNoBackground = "背景画像が存在しません。\nまず背景画像を読み込んでください。";
// Expected only for the 8-bit grey BMP handed to AddImageFile; the mask load below takes an 8-bit
// file without it.
constexpr const char* kUnsupported = "非対応のファイル形式です。\nファイルを読み込むことができません。";

// Each id here, IDOK included, must be enabled both with no image and with an image in compose
// mode. IDOK is the id the reset-from-background test sends.
constexpr int kHiddenCommands[] = {
    ID_FILE_ADD_IMAGE, ID_FILE_NEW_BLANK, ID_FILE_LOAD_MASK, ID_FILE_LOAD_OVER, ID_OVER_COPY_BACKGROUND,
    ID_OVER_CHANGE_RGB, ID_OVER_CHANGE_CMY, ID_OVER_CHANGE_HSB, ID_OVER_COLOR_AVERAGE, ID_OVER_DISC_BLUR,
    ID_MASK_GRADIENT_VERTICAL, ID_MASK_GRADIENT_VERTICAL_REVERSE, ID_MASK_GRADIENT_HORIZONTAL,
    ID_MASK_GRADIENT_HORIZONTAL_REVERSE, IDOK, ID_OVER_MAX_BACKGROUND,
};

// The commands that need nothing but an image, or an over plane.
constexpr int kPlaneCommands[] = {
    ID_OVER_COPY_BACKGROUND, ID_OVER_CHANGE_RGB, ID_OVER_CHANGE_CMY, ID_OVER_CHANGE_HSB, ID_OVER_COLOR_AVERAGE,
    ID_OVER_DISC_BLUR, ID_MASK_GRADIENT_VERTICAL, ID_MASK_GRADIENT_VERTICAL_REVERSE, ID_MASK_GRADIENT_HORIZONTAL,
    ID_MASK_GRADIENT_HORIZONTAL_REVERSE, IDOK, ID_OVER_MAX_BACKGROUND,
};

// All three channels set to v, so a grey pixel's bytes are the same whichever channel order the
// plane uses.
Rgb8 Grey(BYTE v) { return {v, v, v}; }

// Builds the plane from PlaneOf's bytes, so its layout is the one PlaneBytes output is compared
// against. The caller stores the returned pointer in one of an image's plane fields.
BYTE* NewPlane(int width, int height, const PixelFn& colour) {
  const std::vector<BYTE> bytes = PlaneOf(width, height, colour);
  BYTE* plane = new BYTE[bytes.size()]();
  std::copy(bytes.begin(), bytes.end(), plane);
  return plane;
}

// Adds to DocTest images built plane by plane, commands sent through the frame, and a way to
// cancel the file dialogs the load commands open.
class PlaneCommandTest : public DocTest {
 protected:
  // Gives the document a new image of width x height with the planes given
  // (an empty function: no such plane).
  CPmImage& UseImage(int width, int height, const PixelFn& base, const PixelFn& over = {},
                     const PixelFn& mask = {}) {
    // Replacing the document's image drops the one before it; any plane whose function is empty is
    // left as a new CPmImage has it.
    doc->image.reset(new CPmImage());
    CPmImage& image = *doc->image;
    image.width = width;
    image.height = height;
    // Three bytes per pixel, one per channel of the Rgb8 values NewPlane writes.
    image.bytesPerPixel = 3;
    if (base) image.basePixels = NewPlane(width, height, base);
    if (over) image.overPixels = NewPlane(width, height, over);
    if (mask) image.maskPixels = NewPlane(width, height, mask);
    return image;
  }

  // Goes through the frame's SendCommand, whereas the tests further down call the CPlaneCommands
  // handlers directly through doc->Commands.
  void Run(int id) { frame->SendCommand(id); }

  // Runs open(), answering the file dialog it shows by cancelling; returns
  // the dialog's name filters (none when no dialog showed).
  static QStringList CancelFileDialog(const std::function<void()>& open) {
    QStringList filters;
    // A local timer rather than QTimer::singleShot, so it can be stopped once open() returns.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      QFileDialog* dialog = nullptr;
      PumpUntil([&] {
        dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return dialog != nullptr;
      });
      // No file dialog became the active modal widget, so filters stays empty.
      if (!dialog) return;
      // Read while the dialog is still up, before reject ends it.
      filters = dialog->nameFilters();
      // Rejecting ends the dialog as Cancel does, so open() goes on with no file chosen.
      dialog->reject();
    });
    // A zero delay fires on the first event pass inside open(), which is the file dialog's own
    // modal loop. If open() shows no dialog and never pumps events, the timeout never fires,
    // stop() cancels it and the empty list is returned.
    timer.start(0);
    open();
    timer.stop();
    return filters;
  }
};

TEST_F(PlaneCommandTest, EveryHiddenCommandIsEnabledWithOrWithoutAnImage) {
  for (int id : kHiddenCommands) EXPECT_TRUE(Enabled(id)) << id;
  OpenPicture(3, 2, 1);
  // Compose mode is set for the second pass and cleared afterwards so it does not carry into the
  // fixture's teardown.
  doc->composeMode = TRUE;
  for (int id : kHiddenCommands) EXPECT_TRUE(Enabled(id)) << id;
  doc->composeMode = FALSE;
}

TEST_F(PlaneCommandTest, OverPlaneCommandsChangeTheOverPlaneAndShowIt) {
  // Over: (R 10, G 100, B 60) and pure blue; base: grey 50 and pure green.
  const PixelFn over = [](int x, int) { return x == 0 ? Rgb8{10, 100, 60} : Rgb8{0, 0, 255}; };
  // Two pixels with different over and base values, so every case's left and right results can be
  // told apart.
  const PixelFn base = [](int x, int) { return x == 0 ? Grey(50) : Rgb8{0, 255, 0}; };
  struct Case {
    const char* name;
    int id;
    Rgb8 left, right;  // the over plane afterwards
    int displayMode;
  };
  // Worked examples: average shifts each channel so its mean lands on 100, 200, 250, so blue 60
  // gains 93 to 153 while 255 would pass 255 and stays 255. Lighter takes the larger of over and
  // base per channel: (10,100,60) with grey 50 gives (50,100,60), blue with green gives
  // (0,255,255).
  const Case cases[] = {
      {"RGB", ID_OVER_CHANGE_RGB, {110, 150, 255}, {100, 50, 255}, 2},
      {"CMY", ID_OVER_CHANGE_CMY, {210, 255, 0}, {200, 200, 0}, 2},
      {"HSB", ID_OVER_CHANGE_HSB, {101, 76, 207}, {255, 0, 44}, 2},
      // Means R 5, G 50, B 157 move to 100, 200, 250.
      {"average", ID_OVER_COLOR_AVERAGE, {105, 250, 153}, {95, 150, 255}, 2},
      {"copy of the base", ID_OVER_COPY_BACKGROUND, Grey(50), {0, 255, 0}, 2},
      {"lighter of over and base", ID_OVER_MAX_BACKGROUND, {50, 100, 60}, {0, 255, 255}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh 2 x 1 image with no mask, and display mode 1, so a change to 2
    // shows that the command switched the view to the over plane.
    CPmImage& image = UseImage(2, 1, base, over);
    view->displayMode = 1;
    Run(c.id);
    EXPECT_EQ(PlaneBytes(image, image.overPixels), PlaneOf(2, 1, [&](int x, int) { return x == 0 ? c.left : c.right; }));
    EXPECT_EQ(view->displayMode, c.displayMode);
    // None of the over-plane commands touches the mask.
    EXPECT_TRUE(image.IsMaskEmpty());
    EXPECT_TRUE(FrameIsIdle());
  }
  // No picture was opened and none of these commands records a step, so the history stays empty.
  EXPECT_EQ(History().size(), 0u);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PlaneCommandTest, DiscBlurConvolvesTheOverPlaneWithTheNineByNineDisc) {
  // The disc: the cells within a distance of sqrt(17) of the centre, 57 of them.
  short disc[81];
  // Cell i sits at row i / 9 and column i % 9, both offset by 4 from the centre. Weight 1 where
  // dx² + dy² is at most 17: (4,1) gives 17 and is in, (4,2) gives 20 and is out.
  for (int i = 0; i < 81; ++i) disc[i] = short((i / 9 - 4) * (i / 9 - 4) + (i % 9 - 4) * (i % 9 - 4) <= 17);
  ASSERT_EQ(std::count(disc, disc + 81, 1), 57);
  const PixelFn over = [](int x, int y) { return Pattern(x, y, 3); };
  CPmImage expected;
  expected.width = 12;
  expected.height = 10;
  // The expected image holds only an over plane built from the same pattern the command's image
  // gets.
  expected.overPixels = NewPlane(12, 10, over);
  {
    CBusyScope busy;  // its row steps disable the main window
    // The 57 passed equals the disc's cell count asserted above; the command must give the same
    // bytes as this direct call.
    expected.ConvolveOver(disc, 9, 57);
  }

  // No base plane: the blur needs only the over plane.
  CPmImage& image = UseImage(12, 10, {}, over);
  Run(ID_OVER_DISC_BLUR);
  EXPECT_EQ(PlaneBytes(image, image.overPixels), PlaneBytes(expected, expected.overPixels));
  // Mode 2 is the over plane, as in the colour cases above.
  EXPECT_EQ(view->displayMode, 2);
  EXPECT_TRUE(FrameIsIdle());
}

TEST_F(PlaneCommandTest, ResetFromTheBackgroundCopiesTheBaseAndTakesAllOfIt) {
  // Base columns grey 30 and 31 tell the two pixels apart; an over of grey 9 shows whether the
  // copy replaced it.
  CPmImage& image = UseImage(2, 1, [](int x, int) { return Grey(BYTE(30 + x)); }, [](int, int) { return Grey(9); });
  Run(IDOK);
  EXPECT_EQ(PlaneBytes(image, image.overPixels), PlaneOf(2, 1, [](int x, int) { return Grey(BYTE(30 + x)); }));
  // The mask is filled with 255 throughout, and the view then shows mode 4.
  EXPECT_EQ(PlaneBytes(image, image.maskPixels), PlaneOf(2, 1, [](int, int) { return Grey(255); }));
  EXPECT_EQ(view->displayMode, 4);
}

TEST_F(PlaneCommandTest, MaskRampsRunOverTheWholePicture) {
  struct Case {
    int id;
    int width, height;
    std::vector<BYTE> ramp;  // along the ramp: stored rows from the bottom, or columns
  };
  // Three pixels along each ramp: the ends are 0 and 255 and the middle is 127; the reverse
  // commands run the same values the other way.
  const Case cases[] = {
      {ID_MASK_GRADIENT_VERTICAL, 1, 3, {0, 127, 255}},
      {ID_MASK_GRADIENT_VERTICAL_REVERSE, 1, 3, {255, 127, 0}},
      {ID_MASK_GRADIENT_HORIZONTAL, 3, 1, {0, 127, 255}},
      {ID_MASK_GRADIENT_HORIZONTAL_REVERSE, 3, 1, {255, 127, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CPmImage& image = UseImage(c.width, c.height, [](int, int) { return Grey(1); });
    // Starting at mode 2 shows that each ramp switches the view to mode 4.
    view->displayMode = 2;
    Run(c.id);
    // y counts from the top: the bottom stored row is the last one.
    EXPECT_EQ(PlaneBytes(image, image.maskPixels), PlaneOf(c.width, c.height, [&](int x, int y) {
                // Width 3 picks the ramp by x; height 3 picks it by stored row, so y = 0 (the top,
                // stored last) takes ramp[2]: the vertical ramp expects 255 on top and 0 at the
                // bottom.
                return Grey(c.ramp[std::size_t(c.width > 1 ? x : c.height - 1 - y)]);
              }));
    EXPECT_EQ(view->displayMode, 4);
  }
}

TEST_F(PlaneCommandTest, ARampAlongASinglePixelLeavesTheMaskAsItWas) {
  // A 3 x 1 image with only a mask of 0, 1, 2: a vertical ramp has one row to run over and must
  // leave those bytes.
  CPmImage& image = UseImage(3, 1, {}, {}, [](int x, int) { return Grey(BYTE(x)); });
  Run(ID_MASK_GRADIENT_VERTICAL);
  EXPECT_EQ(PlaneBytes(image, image.maskPixels), PlaneOf(3, 1, [](int x, int) { return Grey(BYTE(x)); }));
}

TEST_F(PlaneCommandTest, WithoutThePlanesTheyNeedTheCommandsDoNothing) {
  // No image at all: nothing happens, except that the file loads ask for a
  // background first, without a file dialog.
  for (int id : kPlaneCommands) Run(id);
  // No command here creates an image.
  EXPECT_EQ(doc->image, nullptr);
  EXPECT_TRUE(messages.messages.empty());
  // An empty filter list means no file dialog was shown.
  EXPECT_TRUE(CancelFileDialog([&] { Run(ID_FILE_LOAD_MASK); }).isEmpty());
  EXPECT_TRUE(CancelFileDialog([&] { Run(ID_FILE_LOAD_OVER); }).isEmpty());
  // One message per load, and none from the plane commands run before.
  EXPECT_EQ(messages.messages, std::vector<std::string>({kNoBackground, kNoBackground}));

  // An image with a current plane only: the over-plane commands leave it,
  // with no message of the over-plane operations.
  messages.messages.clear();
  // OpenPicture gives the image a current plane but no base or over plane.
  OpenPicture(3, 2, 5);
  const std::vector<BYTE> before = CurrentPlane(*doc->image);
  for (int id : {ID_OVER_CHANGE_RGB, ID_OVER_CHANGE_CMY, ID_OVER_CHANGE_HSB, ID_OVER_COLOR_AVERAGE, ID_OVER_DISC_BLUR,
                 ID_OVER_MAX_BACKGROUND, ID_OVER_COPY_BACKGROUND})
    Run(id);
  // Even the copy from the background leaves the over plane empty, having no base to copy.
  EXPECT_TRUE(doc->image->IsOverEmpty());
  EXPECT_EQ(CurrentPlane(*doc->image), before);
  // Only the mask load is tried again; it still asks for a background, hence one message.
  EXPECT_TRUE(CancelFileDialog([&] { Run(ID_FILE_LOAD_MASK); }).isEmpty());
  EXPECT_EQ(messages.messages, std::vector<std::string>({kNoBackground}));
  EXPECT_TRUE(FrameIsIdle());
}

TEST_F(PlaneCommandTest, NoKeySendsCommandOne) {
  OpenPicture(3, 2, 5);
  CPmImage& image = *doc->image;
  // Gives the image a backup, so that the reset command, if sent, would have its source and would
  // leave the over and mask planes filled.
  image.Backup();
  QWidget* list = frame->findChild<PmListBox*>();
  ASSERT_NE(list, nullptr);
  // Return and Enter go to the list, the view's viewport and the frame, each focused in turn.
  for (QWidget* target : {list, static_cast<QWidget*>(view->viewport()), static_cast<QWidget*>(frame)}) {
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_Enter);
  }
  // Lets any command posted by the key presses run before the planes are checked.
  QApplication::processEvents();
  EXPECT_TRUE(image.IsOverEmpty());
  EXPECT_TRUE(image.IsMaskEmpty());
}

// ---- a new picture from a file ------------------------------------------------------------

TEST_F(PlaneCommandTest, AddedPictureGoesIntoTheBasePlaneOfANewImage) {
  OpenPicture(4, 4, 1);
  const CPmImage* old = doc->image.get();
  // Mode 4 is set beforehand, and the check below shows the added picture leaves it.
  view->displayMode = 4;
  doc->Commands<CPlaneCommands>()->AddImageFile(WriteBmp("added.bmp", 3, 2, 7));
  ASSERT_NE(doc->image, nullptr);
  const CPmImage& image = *doc->image;
  EXPECT_NE(&image, old);
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(PlaneBytes(image, image.basePixels), PlaneOf(3, 2, [](int x, int y) { return Pattern(x, y, 7); }));
  // The new image's over plane is white and its mask grey 128; the picture itself goes only into
  // the base plane.
  EXPECT_EQ(PlaneBytes(image, image.overPixels), PlaneOf(3, 2, [](int, int) { return Grey(255); }));
  EXPECT_EQ(PlaneBytes(image, image.maskPixels), PlaneOf(3, 2, [](int, int) { return Grey(128); }));
  // No current plane: only the three planes are set.
  EXPECT_EQ(image.pixels, nullptr);
  EXPECT_EQ(view->displayMode, 4);
  // No step: the history and the indices stay.
  EXPECT_EQ(History().size(), 1u);
  EXPECT_EQ(doc->currentSnapshot, 0);
}

TEST_F(PlaneCommandTest, AFileThatCannotBeAddedLeavesTheImageAsItWas) {
  struct Case {
    const char* name;
    std::string path;
    const char* message;
  };
  // An 8-bit BMP, which AddImageFile rejects as unsupported.
  const std::string grey = sandbox.Write("grey.bmp", BmpBytes(3, 2, 8, [](int x, int) { return Grey(BYTE(x)); }));
  const Case cases[] = {
      {"missing", sandbox.File("missing.bmp"), kOpenFailed},
      {"8 bits", grey, kUnsupported},
  };
  OpenPicture(4, 4, 1);
  const CPmImage* old = doc->image.get();
  const std::vector<BYTE> before = CurrentPlane(*old);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.messages.clear();
    doc->Commands<CPlaneCommands>()->AddImageFile(c.path);
    EXPECT_EQ(messages.messages, std::vector<std::string>{c.message});
    // The same image object: a failed add never replaces it.
    EXPECT_EQ(doc->image.get(), old);
    EXPECT_EQ(CurrentPlane(*doc->image), before);
  }
}

TEST_F(PlaneCommandTest, TheFileCommandsOfferBmpAndJpegFilesAndCancelChangesNothing) {
  OpenPicture(4, 4, 1);
  // The backup gives the loads a background, so they reach their file dialogs instead of the
  // message seen when only the current plane exists.
  doc->image->Backup();
  const CPmImage* old = doc->image.get();
  const QStringList expected = CancelFileDialog([&] { Run(ID_FILE_ADD_IMAGE); });
  ASSERT_EQ(expected.size(), 2);
  EXPECT_TRUE(expected[0].startsWith(QStringLiteral("bmpファイル(*.bmp)")));
  EXPECT_TRUE(expected[1].startsWith(QStringLiteral("jpgファイル(*.jpg)")));
  // All three file commands offer the same two filters, in the same order.
  EXPECT_EQ(CancelFileDialog([&] { Run(ID_FILE_LOAD_MASK); }), expected);
  EXPECT_EQ(CancelFileDialog([&] { Run(ID_FILE_LOAD_OVER); }), expected);
  EXPECT_EQ(doc->image.get(), old);
  EXPECT_TRUE(doc->image->IsOverEmpty());
  EXPECT_TRUE(doc->image->IsMaskEmpty());
  // Cancelling a file dialog shows no message and changes no plane.
  EXPECT_TRUE(messages.messages.empty());
}

// ---- BMP files into the over and mask planes ----------------------------------------------

TEST_F(PlaneCommandTest, LoadedPlanesAreShownOnTheirOwn) {
  CPmImage& image = UseImage(3, 2, [](int, int) { return Grey(1); });
  // An 8-bit mask file is accepted here; grey 10x + y gives each of the six pixels its own byte.
  doc->Commands<CPlaneCommands>()->LoadMaskFile(sandbox.Write("mask.bmp", BmpBytes(3, 2, 8, [](int x, int y) { return Grey(BYTE(10 * x + y)); })));
  EXPECT_EQ(PlaneBytes(image, image.maskPixels), PlaneOf(3, 2, [](int x, int y) { return Grey(BYTE(10 * x + y)); }));
  // A loaded mask is shown on its own (mode 3); a loaded over plane below switches to mode 2.
  EXPECT_EQ(view->displayMode, 3);
  EXPECT_TRUE(FrameIsIdle());

  doc->Commands<CPlaneCommands>()->LoadOverFile(WriteBmp("over.bmp", 3, 2, 4));
  EXPECT_EQ(PlaneBytes(image, image.overPixels), PlaneOf(3, 2, [](int x, int y) { return Pattern(x, y, 4); }));
  EXPECT_EQ(view->displayMode, 2);
  EXPECT_TRUE(FrameIsIdle());
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(PlaneCommandTest, AnUnreadablePlaneFileIsReportedAndChangesNothing) {
  CPmImage& image = UseImage(3, 2, [](int, int) { return Grey(1); });
  // Mode 4 beforehand shows that failed loads leave the view as it was.
  view->displayMode = 4;
  // Each message comes with the main window usable.
  std::vector<std::string> shown;
  // The hook prefixes a message shown while the frame is busy, so the expected list proves both
  // messages appeared with the window usable.
  SetMessageBoxHook([&](const std::string& text, UINT) {
    shown.push_back(frame->IsBusy() ? "busy: " + text : text);
    return IDOK;
  });
  doc->Commands<CPlaneCommands>()->LoadMaskFile(sandbox.File("missing.bmp"));
  doc->Commands<CPlaneCommands>()->LoadOverFile(sandbox.File("missing.bmp"));
  EXPECT_EQ(shown, std::vector<std::string>({kOpenFailed, kOpenFailed}));
  EXPECT_TRUE(image.IsMaskEmpty());
  EXPECT_TRUE(image.IsOverEmpty());
  EXPECT_EQ(view->displayMode, 4);
  EXPECT_TRUE(FrameIsIdle());
}

// ---- a new picture in one colour ---------------------------------------------------------------

TEST_F(PlaneCommandTest, NewBlankPictureHasTheFillDialogsSizeAndColour) {
  // The fill colour is written to the profile before the command runs; the dialog is confirmed
  // with its start size.
  AppProfile().WriteProfileInt("color", "NewSolid", int(RGB(255, 0, 0)));
  OpenPicture(4, 4, 1);
  // Set to FALSE beforehand, yet both size fields must be enabled once the dialog is up.
  doc->fillSizeEnabled = FALSE;
  bool sizeEnabled = false;
  // RunWithModal returns the lambda's 0 once the script has clicked OK.
  const int result = RunWithModal([&] {
    doc->Commands<CPlaneCommands>()->OnFileNewBlank();
    return 0;
  }, [&](CDialog& d) {
    sizeEnabled = d.GetDlgItem(IDC_VALUE1)->IsWindowEnabled() && d.GetDlgItem(IDC_VALUE2)->IsWindowEnabled();
    QTest::mouseClick(d.GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
  });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(sizeEnabled);
  ASSERT_NE(doc->image, nullptr);
  const CPmImage& image = *doc->image;
  // 100 x 100 is the dialog's start size, left untouched by the script.
  EXPECT_EQ(image.width, 100);
  EXPECT_EQ(image.height, 100);
  EXPECT_EQ(PlaneBytes(image, image.basePixels), PlaneOf(100, 100, [](int, int) { return Rgb8{255, 0, 0}; }));
  // Only the base plane is filled; there is no current plane, and the view shows mode 1.
  EXPECT_EQ(image.pixels, nullptr);
  EXPECT_EQ(view->displayMode, 1);
  QLabel* sizeText = nullptr;
  // Finds the size label among the frame's labels by its pmCtrlId property.
  for (QLabel* label : frame->findChildren<QLabel*>())
    if (label->property("pmCtrlId").toInt() == IDC_SIZE_TEXT) sizeText = label;
  ASSERT_NE(sizeText, nullptr);
  EXPECT_EQ(sizeText->text().toStdString(), CMainFrame::FormatSizeText(true, 100, 100));
  // Still only the open step: the new picture records none.
  EXPECT_EQ(History().size(), 1u);
}

TEST_F(PlaneCommandTest, CancellingTheNewBlankPictureKeepsTheImage) {
  OpenPicture(4, 4, 1);
  const CPmImage* old = doc->image.get();
  const std::vector<BYTE> before = CurrentPlane(*old);
  // Mode 4 beforehand shows that a cancelled dialog keeps the view mode too.
  view->displayMode = 4;
  RunWithModal([&] {
    doc->Commands<CPlaneCommands>()->OnFileNewBlank();
    return 0;
  }, [](CDialog& d) { QTest::mouseClick(d.GetDlgItem(IDCANCEL)->GetWidget(), Qt::LeftButton); });
  EXPECT_EQ(doc->image.get(), old);
  EXPECT_EQ(CurrentPlane(*doc->image), before);
  EXPECT_EQ(view->displayMode, 4);
  // After the cancel the compose-mode command is still enabled.
  EXPECT_TRUE(Enabled(ID_COMPOSE_MODE));
}

}  // namespace
