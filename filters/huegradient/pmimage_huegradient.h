// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the hue gradients' image methods.
// Only declarations here, no includes: the types are the image's own.

  // ---- hue gradients (filters/huegradient/huegradient.cpp) -----------------
  // Read the base plane, write the current plane: every pixel keeps its luma
  // and chroma and takes the hue trunc((p x interval) x 0.1 + baseHue)
  // degrees, p its stored row, column, column + row, column - row, or its
  // whole-pixel distance from the centre pixel (W/2, H/2); the rotation takes
  // twice its angle about that centre in degrees instead. One row step per
  // stored row.
  void ApplyHueGradientHorizontal(int interval, int baseHue);
  void ApplyHueGradientVertical(int interval, int baseHue);
  void ApplyHueGradientLeftDiagonal(int interval, int baseHue);
  void ApplyHueGradientRightDiagonal(int interval, int baseHue);
  void ApplyHueGradientConcentric(int interval, int baseHue);
  void ApplyHueGradientRotation(int interval, int baseHue);

  // The rotation about the centre of every hexagon of the side-sideLength
  // cell lattice; one row step per band of hexagons, the bar advancing by
  // the lattice's rise.
  void ApplyHueGradientHexagonRotation(int sideLength, int interval, int baseHue);
