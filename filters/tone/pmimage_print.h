// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the print looks, the two-colour
// filter, resizing and the thumbnail tilings. Only declarations here.

  // ---- printed-matter looks (filters/tone/halftone.h) -------------------------
  // They read the base plane and write the current plane (made zero-filled
  // when absent). The ordered looks make one row step per row, the
  // diffusion looks one per scanned row (height - 4, three times that for
  // the colour looks).
  void ApplyPrintMonoOrdered(const int* matrix, int size);
  void ApplyPrintColorOrdered(const int* matrix, int size);
  void ApplyPrintMonoErrorDiffusion();
  void ApplyPrintColorErrorDiffusion();
  void ApplyPrintColorThreeLevel();
  void ApplyPrintMonoThreeLevel();
  void ApplyPrintSingleOrdered(const int* matrix, int size, COLORREF colour);
  void ApplyPrintSingleErrorDiffusion(COLORREF colour);
  void ApplyPrintSingleThreeLevel(COLORREF colour);
  void ApplyPrintTwoColorOrdered(const int* matrix, int size, COLORREF dark, COLORREF light);
  void ApplyPrintTwoColorErrorDiffusion(COLORREF dark, COLORREF light);
  void ApplyPrintTwoColorThreeLevel(COLORREF dark, COLORREF light);
  // Colour 1 weighs with the luminance, colour 2 with 255 minus it; only
  // the low byte of each argument counts. One row step per row.
  void ApplyTwoColorFilter(int red1, int green1, int blue1, int red2, int green2, int blue2);

  // ---- resizing (filters/tone/resize.h) -----------------------------------------
  // The new size and a new current plane from the base plane, one row step
  // per new row; a plane that cannot be allocated throws std::bad_alloc
  // with the image as it was.
  void ResizeNearest(int newWidth, int newHeight);
  void ResizeBilinear(int newWidth, int newHeight);
  // ignore: leave the ignore colour out of the box averages.
  void FineShrink(int newWidth, int newHeight, COLORREF ignoreColor, bool ignore = true);

  // ---- thumbnail tilings (filters/tone/tiling.h) ---------------------------------
  // th + height row steps; a divisor leaving an empty thumbnail changes
  // nothing.
  void ReducedImageTranslucent(int divisor);
  void ReducedImageKaleidoscope(int divisor);
  void ReducedImageWoven(int divisor);
