// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the edge filters and the soft
// glow. Only declarations here, no includes: the types are the image's own.

  // ---- edges (filters/sketch/edges.cpp) ---------------------------------------
  // Read the base plane, write the current plane (made zero-filled when
  // absent): each pixel against its upper-right neighbour on screen, one
  // row step per row but the top one; the top row and the rightmost column
  // keep what the current plane held.
  void ApplyEdgesBlackBase();
  void ApplyEdgesWhiteBase();
  void ApplyEdgesShaded(int threshold, int offset);
  void ApplyEdgesGivenColor(int threshold, COLORREF color);
  void ApplyEdgesInColor(int threshold);

  // ---- soft glow (filters/sketch/softglow.cpp) ----------------------------------
  // Backs the image up itself; afterwards neither a base nor an over plane
  // exists.
  void ApplySoftGlow(int radius);
