// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): oil paint and painting. Only
// declarations here, no includes.

  // ---- oil paint and painting (filters/paint/paintimage.cpp) ---------------
  // Read the base plane, write the current plane (made zero-filled when
  // absent).
  // Oil paint: radius 1..5, step (a brightness class's width) 1..50; five
  // passes with a row step per row of each, 3 x height steps.
  void ApplyOilPainting(int radius, int step);
  // Painting: each channel's value of the given rank in the window of the
  // radius, rank held to the window's size; one row step per row.
  void ApplyPainting(int radius, int rank);
