// Declarations inside class CPmImage (engine/pmimage.h includes this file
// in the class body, in its public part): the tone, colour-filter and geometry family's image methods.
// Only declarations here, no includes: the types are the image's own.

  // ---- tone, colour and geometry filters ------------------------------------
  // They read the base plane and write the current plane (allocated
  // zero-filled when absent) with one row step per row, unless noted.
  void ApplyColorBalance(short red, short green, short blue);
  void ApplyBrightness(short amount);
  void ApplyHueSaturation(short hue, short saturation, short luminance);
  // Base to over plane, no row steps; set overChanged.
  void ColorAverage(BYTE red, BYTE green, BYTE blue);
  void ChangeCMY(short cyan, short magenta, short yellow);
  // Writes the low byte of each argument into every pixel; reads no plane.
  void FillCurrent(int red, int green, int blue);
  // channel: 0 all, 1 red, 2 green, 3 blue; any other code only allocates
  // the current plane when absent and makes no row step.
  void ApplyLevels(float outLow, float outHigh, float inLow, float inHigh, int channel);
  // Counts the current plane (composed first when absent) into three arrays
  // of 256 counters; no row steps.
  void GetHistogram(int* red, int* green, int* blue);
  void ApplyGamma(double red, double green, double blue);
  void ApplyInvert();
  void ApplyGrayscale();
  void ApplyPosterize(int levels);  // levels >= 1
  void ApplyTwoTone(int level);

  void ApplySingleHue(int hue);
  void ApplyStripesHorizontal(COLORREF color);
  void ApplyStripesVertical(COLORREF color);
  void ApplyDensityHigh(COLORREF color);
  void ApplyDensityMedium(COLORREF color);
  void ApplyDensityLow(COLORREF color);

  void FlipHorizontal();
  void FlipVertical();
  void FlipBoth();
  void Rotate180();
  // The 90-degree turns swap width and height and replace the current plane,
  // one row step per new row. The new plane is allocated before anything
  // changes: when that fails, std::bad_alloc leaves the image as it was.
  void Rotate90Clockwise();
  void Rotate90CounterClockwise();
  void HalfFlipHorizontal();
  void HalfFlipVertical();
  void HalfFlipBoth();
