// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the light-diffusion methods.
// Only declarations here, no includes.

  // ---- light diffusion (filters/diffusion/diffusion.cpp) --------------------
  // Read the base plane and brighten the current plane: every pixel with a
  // channel at or above threshold spreads over a disc (cloud) or over lines
  // at the angles (radians, counter-clockwise on screen) out to radius; one
  // row step per stored row.
  void ApplyDiffusionCloud(int radius, BYTE threshold);
  void ApplyDiffusionLine(int radius, double angle, BYTE threshold);
  void ApplyDiffusionCross(int radius, double angle1, double angle2, BYTE threshold);
  void ApplyDiffusionSnow(int radius, double angle1, double angle2, double angle3, BYTE threshold);
