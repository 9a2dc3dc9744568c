// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): spray move. Only declarations
// here, no includes.

  // ---- spray move (filters/spraymove/spraymoveimage.cpp) ------------------------
  // Read the base plane, write the current plane (made zero-filled when
  // absent); srand(0) first, one draw per pixel, one row step per row. The
  // spray grows from nothing at the side, centre or point named first to
  // the full radius at the far side; a pixel whose candidates all lie
  // outside, and the radial centre itself, keep their value.
  void ApplySprayMoveRightToLeft(int radius);
  void ApplySprayMoveLeftToRight(int radius);
  void ApplySprayMoveTopToBottom(int radius);
  void ApplySprayMoveBottomToTop(int radius);
  void ApplySprayMoveFromCentre(int radius);
  // The centre (px, py): a column and a stored row, inside the picture or not.
  void ApplySprayMoveFromPoint(int radius, int px, int py);
