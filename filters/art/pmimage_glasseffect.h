// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the glass effect's and the square
// pyramid's image methods. Only declarations here, no includes.

  // ---- glass effect and square pyramid (filters/art/glasseffect.cpp) -------
  // Read the base plane, write the current plane; one row step per band, the
  // glass's bar advancing by the cell length, the pyramid's by half a block.
  void ApplyGlassTriangles(int width, int length);
  void ApplyGlassDiamonds(int width, int length);
  void ApplyGlassHexagons(int width, int length);
  void ApplyPyramid(int blockWidth, int blockLength, int apexX, int apexY);
