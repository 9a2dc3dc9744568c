// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the mosaic family's image methods.
// Only declarations here, no includes: the types are the image's own.

  // ---- circular mosaic (filters/mosaic/circlemosaic.cpp) -------------------
  // Reads the base plane, writes the current plane; one row step per row of
  // tiles, the bar advancing by 2 * radius.
  void ApplyCircleMosaic(int radius, int squareness);
