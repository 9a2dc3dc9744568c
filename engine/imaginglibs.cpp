/*
 * Loads the imaging modules and resolves each one's named entry points into a fixed table with one
 * row per module, a name's slot being its position in that module's list. LoadImagingLibraries
 * fills the table, FindImagingEntry walks the same lists to map a name back to its row and slot,
 * and FreeImagingLibraries releases the modules and clears every slot. A module that fails to load
 * leaves its slots null, so lookups of its names yield null.
 */
#include "engine/imaginglibs.h"

#include <cstring>
#include <initializer_list>
#include <iterator>

#include "engine/pmimage.h"

namespace {
// One module's file and the names to resolve from it, listed in the order of their slots.
struct LibraryTable {
  const char* file;
  std::initializer_list<const char*> names;
};

const LibraryTable kLibraries[] = {
    {kIk5ComModule,
     {"IK5GetMemorySize", "IK5FreeMemory", "IK5GetImageType", "IK5GetSystemPalette", "IK5SetDpi", "IK5GetDpi",
      "IK5GetErrorStatus", "IK5GetPalette", "IK5SetPalette"}},
    {kIk5FileModule,
     {"IK5OpenFileDlg", "IK5SaveFileDlg", "IK5FileType", "IK5FileLoad", "IK5BmpFileLoad", "IK5BmpFileSave",
      "IK5JpegFileLoad", "IK5JpegFileSave", "IK5GifFileLoad", "IK5GifFileSave", "IK5TiffFileLoad",
      "IK5TiffFileSave", "IK5PngFileLoad", "IK5PngFileSave", "IK5FpxFileLoad", "IK5FpxFileSave", "IK5PcxFileLoad",
      "IK5PcxFileSave"}},
    {kIk5ScanModule, {"IK5ScanSelect", "IK5ScanExec", "IK5ScanListLen", "IK5ScanList"}},
    {kIk5PrintModule,
     {"IK5ImageOutToHwnd", "IK5SetPixel", "IK5GetPixel", "IK5GetImageFromHdc", "IK5PreviewInit", "IK5SetDeviceMode",
      "IK5Paint", "IK5ImageOut", "IK5Line", "IK5Rectangle", "IK5Ellipse", "IK5Polygon", "IK5Polyline",
      "IK5DrawText", "IK5TextOut", "IK5Arc", "IK5Pie", "IK5Chord", "IK5RoundRect", "IK5FillRect",
      "IK5GetTextExtent", "IK5SetPrint", "IK5PrintStartDoc", "IK5PrintStartPage", "IK5PrintEndPage",
      "IK5PrintEndDoc", "IK5GetPaperSize"}},
    {kIk5EffectModule,
     {"IK5AntiAlias", "IK5CustomFilter", "IK5Emboss", "IK5Mosaic", "IK5Outline", "IK5RemoveNoise", "IK5Shade",
      "IK5Sharp", "IK5Chroma", "IK5ConvertColor", "IK5RGBLevel", "IK5RGBGamma", "IK5RGBRev", "IK5SetGray",
      "IK5YCCLevel", "IK5YCCGamma", "IK5YCCRev", "IK5AutoSelectImage", "IK5AutoSelectImageEx", "IK5CopyImage",
      "IK5CreateImage", "IK5Layer", "IK5PasteImage", "IK5GetFromClipBrd", "IK5SetToClipBrd", "IK5SetSecretImage",
      "IK5CheckSecretImage", "IK5Affine", "IK5Panorama", "IK5SelectImage", "IK5SelectImageEx", "IK5Resize",
      "IK5ResizeEx", "IK5Rotation", "IK5RotationEx"}},
};
constexpr int kLibraryCount = int(std::size(kLibraries));
// Slots per module; this must be at least the longest list, which is the effect module's 35 names.
constexpr int kMaxNames = 35;

HMODULE g_modules[kLibraryCount] = {};
void* g_entries[kLibraryCount][kMaxNames] = {};
}  // namespace

void LoadImagingLibraries() {
  for (int lib = 0; lib < kLibraryCount; ++lib) {
    // Slots are cleared first so that a module that fails to load now keeps no addresses from an
    // earlier load.
    for (void*& entry : g_entries[lib]) entry = nullptr;
    FreeLibrary(g_modules[lib]);  // a second call loads afresh
    g_modules[lib] = LoadLibrary(kLibraries[lib].file);
    if (!g_modules[lib]) continue;
    int i = 0;
    // A name that the module does not export gets a null slot.
    for (const char* name : kLibraries[lib].names) g_entries[lib][i++] = GetProcAddress(g_modules[lib], name);
  }
}

void FreeImagingLibraries() {
  for (int lib = 0; lib < kLibraryCount; ++lib) {
    FreeLibrary(g_modules[lib]);
    g_modules[lib] = nullptr;
    for (void*& entry : g_entries[lib]) entry = nullptr;
  }
}

void* FindImagingEntry(const char* name) {
  for (int lib = 0; lib < kLibraryCount; ++lib) {
    int i = 0;
    for (const char* n : kLibraries[lib].names) {
      // The first list that holds the name decides; i counts along that list to the name's slot.
      if (std::strcmp(n, name) == 0) return g_entries[lib][i];
      ++i;
    }
  }
  return nullptr;
}

void FreePackedImage(HGLOBAL handle) {
  if (!handle) return;
  if (auto freeMemory = ImagingEntry<PFN_IK5FreeMemory>("IK5FreeMemory")) freeMemory(handle);
}

void CPmImage::ReleaseDib() {
  FreePackedImage(dibHandle);
  // Nulled so that the destructor, which calls this again, finds nothing left to free.
  dibHandle = nullptr;
}
