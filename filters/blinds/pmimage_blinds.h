// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the blinds family's image
// methods. Only declarations here, no includes: the types are the image's own.

  // ---- blinds (filters/blinds/blinds.h) --------------------------------------
  // Bands of bandWidth positions (10 to 150) whose offset ramps by the
  // shade (-25.5 to 25.5) per position. They read the base plane, write the
  // current plane (made zero-filled when absent) and make one row step per
  // row of each band set.
  void ApplyBlindsHorizontal(int bandWidth, double shade);
  void ApplyBlindsVertical(int bandWidth, double shade);
  void ApplyBlindsLeftDiagonal(int bandWidth, double shade);
  void ApplyBlindsRightDiagonal(int bandWidth, double shade);
  // Two band sets, the first (vertical, or left diagonal) with shade1, the
  // second (horizontal, or right diagonal) with shade2 over the first's
  // clamped result. The base plane is left holding that intermediate image.
  void ApplyBlindsCross(int bandWidth, double shade1, double shade2);
  void ApplyBlindsDiagonalCross(int bandWidth, double shade1, double shade2);
