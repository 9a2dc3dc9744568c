// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): sand art, cut and block glass,
// lines and the random strips. Only declarations here, no includes.

  // ---- sand art (filters/sprayart/sandart.cpp) ------------------------------
  // Read the base plane, write the current plane, comparing each pixel of
  // the current plane as it is before the command with its candidate;
  // srand(0), two draws per pixel, one row step per row. color is a
  // COLORREF (red in the low byte).
  void ApplySandArt(int size);
  void ApplySandArtWhiteBase(int size, COLORREF color);
  void ApplySandArtBlackBase(int size, COLORREF color);

  // ---- cut glass and block glass (filters/sprayart/cutglass.cpp) ------------
  // Read the base plane, write the current plane; one row step per row.
  // Block glass draws two numbers per pixel after srand(0), cut glass none.
  void ApplyCutGlassCross(int size);
  void ApplyCutGlassHorizontal(int size);
  void ApplyCutGlassVertical(int size);
  void ApplyBlockGlass(int size);

  // ---- lines and random strips (filters/sprayart/lines.cpp) -----------------
  // Read the base plane, write the current plane; srand(0), one row step
  // per band of thickness rows (horizontal) or columns (vertical).
  void ApplyLinesHorizontal(int maxLength, int thickness);
  void ApplyLinesVertical(int maxLength, int thickness);
