// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the pattern family's image methods.
// Only declarations here, no includes: the types are the image's own.

  // ---- disc, sphere, raised and honeycomb patterns (filters/mosaic/pattern.cpp)
  // Means read from the base plane, the pixels' own values from the current
  // plane, results written to the current plane; one row step per band of
  // the honeycomb, the bar advancing by the lattice's rise.
  void ApplyDiscPattern(int spacing, double radiusRatio, BYTE red, BYTE green, BYTE blue);
  void ApplySpherePattern(int spacing, int shade, int brightness, double radiusRatio, BYTE red, BYTE green, BYTE blue,
                          int lightPosition);
  void ApplyRaisedPattern(int spacing, int shade, int brightness, double radiusRatio);
  void ApplyPatternedSphere(int spacing, int shade, int brightness, double radiusRatio, BYTE red, BYTE green,
                            BYTE blue, int lightPosition);
  void ApplyPatternedDisc(int spacing, double radiusRatio, BYTE red, BYTE green, BYTE blue);
