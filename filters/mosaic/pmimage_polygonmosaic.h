// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the polygon mosaics' image methods.
// Only declarations here, no includes: the types are the image's own.

  // ---- regular polygon mosaics (filters/mosaic/polygonmosaic.cpp) ---------
  // Read the base plane, write the current plane: every cell the truncated
  // mean of its pixels; one row step per lattice row, the bar advancing by
  // the lattice's rise.
  void ApplyTriangleMosaic(int sideLength);
  void ApplyDiamondMosaic(int sideLength);
  void ApplyHexagonMosaic(int sideLength);

  // ---- random polygon mosaics ----------------------------------------------
  // Read the base plane, write the current plane; the generator reseeded
  // with 0; one row step per quadrilateral of the grid.
  void ApplyRandomTriangles(int countX, int countY);
  void ApplyRandomQuadrilaterals(int countX, int countY);
