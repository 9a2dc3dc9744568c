// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the deform family's image
// methods. Only declarations here, no includes: the types are the image's own.

  // ---- roll (filters/deform/roll.h) --------------------------------------------
  // The picture wrapped round a vertical (horizontal) axis: the current
  // plane is replaced by one 2 trunc(width / 2 pi) wide (or as high) made
  // from the base plane, shaded by shadeFactor toward the edges and turned
  // by offset pixels; one row step per output row. A picture 6 pixels or
  // less across in the rolled direction is left as it is.
  void ApplyRollHorizontal(double shadeFactor, int offset);
  void ApplyRollVertical(double shadeFactor, int offset);

  // ---- button (filters/deform/button.h) ----------------------------------------
  // Bands `height` pixels wide along the edges: left + sideOffset, right
  // - sideOffset, top + verticalOffset, bottom - verticalOffset. Reads the
  // base plane, writes the current plane (made zero-filled when absent),
  // one row step per row.
  void ApplyButton(int height, int sideOffset, int verticalOffset);
