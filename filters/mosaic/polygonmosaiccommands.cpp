/*
 * Routes the five polygon mosaic commands to two runners, one for the regular mosaics and one for
 * the random ones. Each runner looks up its mode row, fills in the dialog, and passes
 * RunDialogCommand the row's title, a progress range, and a closure. The closure converts the
 * dialog's result and calls the row's image method through its member pointer.
 */
#include "filters/mosaic/polygonmosaiccommands.h"

#include "app/doc.h"
#include "filters/mosaic/polygonmosaic.h"
#include "filters/mosaic/polygonmosaicdlg.h"
#include "filters/mosaic/polygonmosaicmodes.h"
#include "res/commands.h"

DEFINE_FAMILY_COMMANDS(PolygonMosaic, CPolygonMosaicCommands)

BEGIN_COMMAND_MAP(CPolygonMosaicCommands, CFamilyCommands)
  ON_COMMAND(ID_FILTER_MOSAIC_TRIANGLES, &CPolygonMosaicCommands::OnFilterMosaicTriangles)
  ON_COMMAND(ID_FILTER_MOSAIC_DIAMONDS, &CPolygonMosaicCommands::OnFilterMosaicDiamonds)
  ON_COMMAND(ID_FILTER_MOSAIC_HEXAGONS, &CPolygonMosaicCommands::OnFilterMosaicHexagons)
  ON_COMMAND(ID_FILTER_MOSAIC_RANDOM_TRIANGLES, &CPolygonMosaicCommands::OnFilterMosaicRandomTriangles)
  ON_COMMAND(ID_FILTER_MOSAIC_RANDOM_QUADRILATERALS, &CPolygonMosaicCommands::OnFilterMosaicRandomQuadrilaterals)
END_COMMAND_MAP()

void CPolygonMosaicCommands::RunRegular(int mode) {
  const polygonmosaic::RegularMode* row = polygonmosaic::FindRegularMode(mode);
  CPolygonMosaicDlg dialog;
  dialog.mode = mode;
  // The progress range is twice the image height.
  RunDialogCommand(dialog, {row->title, HeightTimes(2)},
                   [&] { ((*image).*(row->extra.apply))(row->convert({dialog.sideLength})); });
}

void CPolygonMosaicCommands::RunRandom(int mode) {
  if (!image) return;
  const polygonmosaic::RandomMode* row = polygonmosaic::FindRandomMode(mode);
  CRandomPolygonDlg dialog;
  dialog.mode = mode;
  // The slider's range follows the image size, so these fields must be set before the dialog
  // opens.
  const FinenessRange range = RandomPolygonFineness(image->width, image->height);
  dialog.rangeMin = range.minimum;
  dialog.rangeMax = range.maximum;
  dialog.imageWidth = image->width;
  dialog.imageHeight = image->height;
  // This reads dialog.fineness when called, so it follows the value the dialog leaves there rather
  // than the slider's start.
  auto upper = [&dialog, row](const CPmImage& picture) {
    return RandomPolygonProgressRange(row->convert({dialog.fineness}), picture.width, picture.height);
  };
  RunDialogCommand(dialog, {row->title, upper}, [&] {
    const int fineness = row->convert({dialog.fineness});
    ((*image).*(row->extra.apply))(fineness, RandomPolygonCountY(fineness, image->width, image->height));
  });
}

// Handler n runs table row n, so these numbers must stay in step with kRegularModes and
// kRandomModes.
void CPolygonMosaicCommands::OnFilterMosaicTriangles() { RunRegular(0); }
void CPolygonMosaicCommands::OnFilterMosaicDiamonds() { RunRegular(1); }
void CPolygonMosaicCommands::OnFilterMosaicHexagons() { RunRegular(2); }
void CPolygonMosaicCommands::OnFilterMosaicRandomTriangles() { RunRandom(0); }
void CPolygonMosaicCommands::OnFilterMosaicRandomQuadrilaterals() { RunRandom(1); }
