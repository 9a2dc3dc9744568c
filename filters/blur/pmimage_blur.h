// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the blur family's image methods.
// Only declarations here, no includes: the types are the image's own.

  // ---- unsharp mask and gaussian blur (filters/blur/) -----------------------
  // Base plane to current plane (allocated zero-filled when absent): each
  // byte o becomes (amount + 1) * o - amount * b, b its blurred value as
  // Convolve computes it with the kernel, not limited; one row step per
  // interior row.
  void ApplyUnsharpMask(const short* kernel, int side, int divisor, float amount);
  // Base plane to current plane through the base plane: a horizontal pass
  // (one row step per row), copied over the base plane, then a vertical
  // pass (one row step per column); taps outside the image are skipped.
  void ApplyGaussianBlur(double sigma);
