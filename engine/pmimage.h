// The one image the program edits: four 24-bit planes of one size.
//
// Plane layout (all four planes): 3 bytes per pixel in the order blue,
// green, red; rows stored bottom-up (stored row 0 is the bottom row on
// screen); row stride Stride24(width), the padding at the end of each row
// carries no picture. A plane may be absent (null). Planes are plain heap
// arrays owned by the image; replacing a plane frees the old one first.
// The image allocates and frees its planes through the plane cache
// (platform/core/memory.h), which keeps a few freed planes for the next
// plane of the same size; an array made with new[] may still be handed to
// the image, and delete[] may still free one of its planes.
//
// Filters read basePixels and write pixels. Image methods that work row by
// row make one RowStep() (platform/core/progress.h) before each row.
#pragma once

#include <string>

#include "engine/planes.h"
#include "platform/core/dc.h"
#include "platform/core/globalmem.h"
#include "platform/core/region.h"
#include "platform/core/wintypes.h"

class CPmImage {
 public:
  // ---- members, in declaration order --------------------------------------
  HGLOBAL dibHandle;     // packed image held while a file is read or written
  BYTE maskChanged;      // mask changed since the last composition
  BYTE overChanged;      // over plane changed since the last composition
  BYTE extraChanged;     // tested and cleared with the other two; never set
  BYTE* overPixels;      // over plane: the foreground of a composition
  int originX;           // drawing origin, always 0
  int originY;           // drawing origin, always 0
  BYTE* pixels;          // current plane: shown, saved, written as snapshot
  BYTE* maskPixels;      // mask plane: blend weights
  BYTE* basePixels;      // base plane: filter input; compose background
  int width;
  int height;
  short bytesPerPixel;   // 3 once an image is loaded or created
  short bitsPerPixel;    // 24 after the solid-colour constructor
  std::string name;

  // ---- construction (planes) ----------------------------------------------
  CPmImage();
  CPmImage(int width, int height, BYTE red, BYTE green, BYTE blue);
  ~CPmImage();
  CPmImage(const CPmImage&) = delete;
  CPmImage& operator=(const CPmImage&) = delete;
  void ResetMembers();

  int Stride() const { return Stride24(width); }
  // S * height, the size of one plane in bytes.
  std::size_t PlaneSize() const { return std::size_t(Stride()) * std::size_t(height > 0 ? height : 0); }
  // One of the four planes as rows of this image's size.
  PlaneView View(BYTE* plane) const { return PlaneView(plane, width, height); }
  // The plane (one of the four members), allocated zero-filled only when
  // absent: an existing output plane keeps the pixels a filter leaves alone.
  PlaneView EnsurePlane(BYTE*& plane);

  // ---- plane operations ---------------------------------------------------
  void Backup();
  void CopyCurrentToOver();
  void CopyCurrentToMask();
  void CopyOverToBase();
  void CopyOverToCurrent();
  void CopyBaseToOver();
  void FillBase(BYTE blue, BYTE green, BYTE red);
  void FreeBase();
  void FreeOver();
  void FreeMask();
  BOOL IsBaseEmpty() const;
  BOOL IsOverEmpty() const;
  BOOL IsMaskEmpty() const;
  CRect GetRect() const;
  static void DeleteFileIfExists(LPCTSTR path);

  // ---- compose and mask builders --------------------------------------------
  void Compose();
  void FillMask(BYTE value);
  void SetMaskGradientVertical(int startRow, int endRow, BYTE value1, BYTE value2);
  void SetMaskGradientHorizontal(int startColumn, int endColumn, BYTE value1, BYTE value2);
  void SetMaskGradientLine(int x1, int y1, int x2, int y2, BYTE value1, BYTE value2);
  void SetMaskGradientRadial(int cx, int cy, int x, int y, BYTE value1, BYTE value2);
  void AddMaskGradientRadial(int cx, int cy, int x, int y, BYTE value1, BYTE value2);
  void SetMaskRegion(CRgn* region);
  void AddMaskRegion(CRgn* region);
  void InvertMask();

  // ---- convolution ----------------------------------------------------------
  void Convolve(const short* kernel, int size, int divisor);
  void ConvolveOver(const short* kernel, int size, int divisor);
  // ConvolveOver `passes` times (none below 1), with the same bytes and row steps.
  void ConvolveOverRepeated(const short* kernel, int size, int divisor, int passes);
  void ConvolveInverted(const short* kernel, int size, int divisor);

  // ---- drawing --------------------------------------------------------------
  void Draw(CDC* pDC, float zoom);
  void DrawBase(CDC* pDC, float zoom);
  void DrawMask(CDC* pDC, float zoom);
  void DrawOver(CDC* pDC, float zoom);
  void DrawPreview(CDC* pDC, int left, int bottom, int right, int top);
  void DrawClipped(CDC* pDC, CRect clip);

  // ---- snapshot files ---------------------------------------------------------
  void WriteSnapshot(LPCTSTR path);
  void ReadSnapshot(LPCTSTR path);
  void ReadSnapshotToBase(LPCTSTR path);
  int ReadSnapshotWidth(LPCTSTR path);
  int ReadSnapshotHeight(LPCTSTR path);
  void WriteBaseRows(LPCTSTR path);
  void ReadBaseRows(LPCTSTR path);

  // ---- image files through the imaging modules --------------------------------
  // FALSE when the file cannot be read; errno is then ENOMEM when the
  // picture did not fit in the memory, whether the module or the plane
  // found none.
  BOOL LoadFile(LPCTSTR path);
  // FALSE when the file was not written (an existing one stays as it was);
  // errno is then ENOMEM when memory for the work ran out.
  BOOL SaveFile(LPCTSTR path, int type);
  BOOL SaveMaskFile(LPCTSTR path, int type);

  // ---- BMP plane loaders ------------------------------------------------------
  void LoadBaseFromBmp(LPCTSTR path);
  void LoadOverFromBmp(LPCTSTR path);
  BOOL LoadMaskFromBmp(LPCTSTR path);
  BOOL MergeMaskFromBmp(LPCTSTR path, BOOL byMinimum);

  // ---- over-plane operations and byte sort ------------------------------------
  void ChangeOverRGB(short red, short green, short blue);
  void ChangeOverCyan(int cyan);
  void ChangeOverMagenta(int magenta);
  void ChangeOverYellow(int yellow);
  void ChangeOverCMY(int cyan, int magenta, int yellow);
  void ChangeOverHSB(short hue, short sat, short bri);
  void ColorOverAverage(BYTE red, BYTE green, BYTE blue);
  void LightenOverWithBase();
  static void SortBytes(BYTE* values, int first, int last);

 private:
  // Allocates a zero-filled plane of PlaneSize() bytes.
  BYTE* NewPlane() const;
  BOOL SavePlane(const BYTE* plane, LPCTSTR path, int type, const std::string& statusText);
  void ReleaseDib();

 public:
  // ---- the families' image methods ------------------------------------------
  // Each family declares its methods in filters/<family>/pmimage_<family>.h;
  // the build lists those files in pmimage_families.inc.
#include "engine/pmimage_families.inc"
};

// Save types passed to SaveFile and SaveMaskFile.
constexpr int kSaveTypeJpeg = 0;
constexpr int kSaveTypeBmp = 1;
constexpr int kSaveTypePng = 2;
constexpr int kSaveTypeTiff = 3;

// Imaging modules: loaded once at start-up, unloaded at exit.
void LoadImagingLibraries();
void FreeImagingLibraries();
