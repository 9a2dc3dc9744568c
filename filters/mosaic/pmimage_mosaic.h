// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the mosaic family's image methods.
// Only declarations here, no includes: the types are the image's own.

  // ---- circular mosaic (filters/mosaic/circlemosaic.cpp) -------------------
  // Reads the base plane, writes the current plane; one row step per row of
  // tiles, the bar advancing by 2 * radius.
  void ApplyCircleMosaic(int radius, int squareness);

  // ---- beads, piles, bars, facets and weaves (filters/mosaic/mosaicmethods.cpp)
  // Each reads the base plane and writes the current plane (allocated
  // zero-filled when absent), with its progress step per row of cells.
  void ApplyBeadsSingle(int radius, double light, double shadeStep, int squareness);
  void ApplyBeadsDouble(int radius, double light, double shadeStep, int squareness);
  void ApplyPileRowsForward(int maxLength, double step, int band, int glossOn);
  void ApplyPileRowsBackward(int maxLength, double step, int band, int glossOn);
  void ApplyPileColumnsForward(int maxLength, double step, int band, int glossOn);
  void ApplyPileColumnsBackward(int maxLength, double step, int band, int glossOn);
  void ApplyBrightnessPileRowsForward(int maxLength, double step, int band, int glossOn);
  void ApplyBrightnessPileRowsBackward(int maxLength, double step, int band, int glossOn);
  void ApplyBrightnessPileColumnsForward(int maxLength, double step, int band, int glossOn);
  void ApplyBrightnessPileColumnsBackward(int maxLength, double step, int band, int glossOn);
  void ApplyChocolateBarHorizontalFeed(int barWidth, int barLength, int depth, short light, short dark, int divisor);
  void ApplyChocolateBarVerticalFeed(int barWidth, int barLength, int depth, short light, short dark, int divisor);
  void ApplyCrystalUpward(int radius, double light, double shade);
  void ApplyCrystalDownward(int radius, double light, double shade);
  void ApplyTwillCross(int radius, double light, double shade, int pattern);
  void ApplyTwillDiagonal(int radius, double light, double shade, int pattern);
  void ApplyCylinderHorizontalFeed(int barWidth, int barLength, double light, double shade, BOOL horizontalRoundness,
                                   int divisor);
  void ApplyCylinderVerticalFeed(int barWidth, int barLength, double light, double shade, BOOL horizontalRoundness,
                                 int divisor);
  // The current plane, made zero-filled first when absent.
  BYTE* MosaicCurrentPlane();
