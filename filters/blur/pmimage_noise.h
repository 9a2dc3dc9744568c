// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): noise, shake, brightness
// maximum and minimum, haze and dull. Only declarations here, no
// includes: the types are the image's own.

  // ---- noise (filters/blur/noise.cpp) ----------------------------------------
  // Read the base plane, write the current plane (made zero-filled when
  // absent), one row step per row of each pass.
  void ApplyAddNoiseGrid(BYTE red, BYTE green, BYTE blue, int stepX, int stepY, int dotWidth, int dotHeight);
  void ApplyAddNoiseRandom(BYTE red, BYTE green, BYTE blue, int dotWidth, int dotHeight, int chance);
  void ApplyRemoveNoise();
  void ApplyNoiseFullColor(int amplitude);
  void ApplyNoiseFullGray(int amplitude);

  // ---- shake (filters/blur/shake.cpp) ------------------------------------------
  void ApplyShake(int shiftX, int shiftY);

  // ---- brightness maximum and minimum (filters/blur/maxmin.cpp) ------------------
  // shape 0..8 (disc, square, rhombus, horizontal, vertical, rising,
  // falling, cross, diagonal cross), radius 1..20.
  void ApplyMaxBrightness(int radius, int shape);
  void ApplyMinBrightness(int radius, int shape);

  // ---- haze and dull (filters/blur/haze.cpp) --------------------------------------
  // Back the image up themselves and free the base plane at the end.
  void ApplyHaze(int radius);
  void ApplyDull(int radius);
