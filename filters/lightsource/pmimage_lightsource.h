// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): light sources and the picture
// frame. Only declarations here, no includes.

  // ---- light sources and picture frame (filters/lightsource/lightimage.cpp) ------
  // Read the base plane and write every pixel of the current plane (made
  // when absent); one row step per row. (x, y) is the light's column and
  // stored row, inside the picture or not.
  void ApplyLightSphere(int x, int y, int spread, int size, BYTE red, BYTE green, BYTE blue);
  void ApplyLightCrossLaser(int x, int y, int spread, int size, BYTE red, BYTE green, BYTE blue);
  // A frame of width pixels on each of the four sides; 0 leaves the picture.
  void ApplyPictureFrame(int width, BYTE red, BYTE green, BYTE blue);
