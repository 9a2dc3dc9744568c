// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the sprays and the metal look.
// Only declarations here, no includes: the types are the image's own.

  // ---- sprays (filters/common/spray.cpp) -------------------------------------
  // Read the base plane, write the current plane (made zero-filled when
  // absent); srand(0) first and a fixed number of draws per pixel; one row
  // step per row.
  void ApplySprayUniform(int size);
  void ApplySprayHorizontal(int size);
  void ApplySprayVertical(int size);
  void ApplySprayUpRight(int size);
  void ApplySprayUpLeft(int size);
  void ApplySprayAnyAngle(int size, int angle);
  void ApplySprayWhite(int size);
  // Compares each pixel of the current plane as it is before the command
  // with its candidate in the base plane.
  void ApplySprayOutline(int size, int sensitivity);

  // ---- metal look (filters/art/metal.cpp) -------------------------------------
  // amount 10..70; colour: one row step per row; grey: the base plane made
  // grey in place first, two row steps per row.
  void ApplyMetalColor(int amount);
  void ApplyMetalGray(int amount);
