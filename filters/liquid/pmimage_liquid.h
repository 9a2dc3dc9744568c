// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): pearl and illustration. Only
// declarations here, no includes: the types are the image's own.

  // ---- pearl and illustration (filters/liquid/liquid.cpp) ----------------------
  // Pearl makes its own Backup, sprays the picture with `size`, blurs the
  // spray six times in place with the level-5 kernel and makes every
  // channel 255 - |before - blurred| (one row step per row of the spray,
  // of each blur's interior and of the difference), then frees the base.
  void ApplyPearl(int size);
  // Reads the base plane, writes the current plane: each channel becomes
  // (weight x T[g] + (255 - weight) x channel) / 255 with g the pixel's
  // grey value and T the metal table of `amount`; two row steps per row.
  void ApplyIllustration(int amount, int weight);
