// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the gradient family's image
// methods. Only declarations here, no includes: the types are the image's own.

  // ---- two-colour gradients (filters/gradient/gradient.h) ----------------
  // Colour 2 comes first; each COLORREF gives red = c & 0xFF, green and blue
  // the next bytes. The point is (column, stored row). They read the base
  // plane, write the current plane (made zero-filled when absent) and make
  // one row step per row.
  void ApplyGradientLeftRightBlack(COLORREF color2, COLORREF color1, double bias);
  void ApplyGradientLeftRightWhite(COLORREF color2, COLORREF color1, double bias);
  void ApplyGradientTopBottomBlack(COLORREF color2, COLORREF color1, double bias);
  void ApplyGradientTopBottomWhite(COLORREF color2, COLORREF color1, double bias);
  void ApplyGradientCircleBlack(COLORREF color2, COLORREF color1, int cx, int cy,
                              double bias);
  void ApplyGradientCircleWhite(COLORREF color2, COLORREF color1, int cx, int cy,
                              double bias);
  void ApplyGradientCentreSidesBlack(COLORREF color2, COLORREF color1, int cx,
                                   double bias);
  void ApplyGradientCentreSidesWhite(COLORREF color2, COLORREF color1, int cx,
                                   double bias);
  void ApplyGradientCentreTopBottomBlack(COLORREF color2, COLORREF color1, int cy,
                                       double bias);
  void ApplyGradientCentreTopBottomWhite(COLORREF color2, COLORREF color1, int cy,
                                       double bias);
  void ApplyGradientFromPointBlack(COLORREF color2, COLORREF color1, int cx,
                                 int cy, double bias);
  void ApplyGradientFromPointWhite(COLORREF color2, COLORREF color1, int cx,
                                 int cy, double bias);

  // ---- fade-outs (filters/gradient/gradient.h) -------------------------------
  // Each pixel mixes with the fade colour toward one edge, or out from the
  // centre (cx, stored row cy); same planes and row steps as the gradients.
  void ApplyFadeRight(COLORREF color, double bias);
  void ApplyFadeLeft(COLORREF color, double bias);
  void ApplyFadeDown(COLORREF color, double bias);
  void ApplyFadeUp(COLORREF color, double bias);
  void ApplyFadeCircle(COLORREF color, int cx, int cy, double bias);
