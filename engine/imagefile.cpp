// Reading and writing image files through the imaging modules. The image
// and the modules exchange pixels as a packed image: a 40-byte header, for
// 8 bits per pixel a 256-entry colour table, then bottom-up rows padded to
// 4 bytes. The packed image lives in dibHandle only while an operation runs
// and is released on every way out.
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "engine/fileplanes.h"
#include "engine/imaginglibs.h"
#include "engine/pmimage.h"
#include "platform/core/file.h"
#include "platform/core/memory.h"
#include "platform/core/uihooks.h"

namespace {
constexpr std::size_t kHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr std::size_t kTableEntries = 256;
constexpr std::size_t kTableSize = kTableEntries * sizeof(RGBQUAD);

// Runs a clean-up when the scope ends, however it ends.
template <typename F>
class ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ~ScopeExit() { f_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  F f_;
};

// The bytes a packed image of this depth and size occupies. Only 8 and 24
// bits are read; for other depths nothing beyond the header is touched.
std::size_t PackedSize(int bitCount, int width, int height) {
  switch (bitCount) {
    case 24: return kHeaderSize + std::size_t(Stride24(width)) * std::size_t(height);
    case 8: return kHeaderSize + kTableSize + std::size_t(Stride8(width)) * std::size_t(height);
    default: return kHeaderSize;
  }
}

// Reads the header of a packed image handed over by a module and checks
// that the block really holds what the header announces, so that a faulty
// module cannot make the copy run past the block or allocate without bound.
bool ReadPackedHeader(HGLOBAL handle, const BYTE* bytes, BITMAPINFOHEADER& header) {
  const std::size_t size = GlobalSize(handle);
  if (!bytes || size < kHeaderSize) return false;
  std::memcpy(&header, bytes, kHeaderSize);
  if (header.biSize != kHeaderSize || !IsAcceptableImageSize(header.biWidth, header.biHeight)) return false;
  return size >= PackedSize(header.biBitCount, header.biWidth, header.biHeight);
}

std::string FileStatus(const char* label, const std::string& file) {
  return std::string(label) + "　：　”" + file + "”";
}

// Runs an option prompt as the dialog would run: a missing prompt is a
// dialog that could not be shown, which counts as Cancel.
template <typename Options>
int AskOptions(const std::function<int(Options&)>& prompt, Options& options) {
  return prompt ? prompt(options) : IDCANCEL;
}

// The arguments the save function of a type receives beside the file and
// the packed image.
struct SaveArguments {
  int quality = 0;
  int progressive = 0;
  int interlace = 0;
  int compression = 0;
};

// Asks for the options of the type. False when the dialog was cancelled or
// the type is unknown.
bool AskSaveArguments(int type, SaveArguments& arguments) {
  const SaveOptionPrompts& prompts = GetSaveOptionPrompts();
  switch (type) {
    case kSaveTypeJpeg: {
      JpegSaveOptions options;
      if (AskOptions(prompts.jpeg, options) == IDCANCEL) return false;
      arguments.quality = options.quality;
      arguments.progressive = options.progressive ? 1 : 0;
      return true;
    }
    case kSaveTypeBmp: return true;
    case kSaveTypePng: {
      PngSaveOptions options;
      if (AskOptions(prompts.png, options) == IDCANCEL) return false;
      arguments.interlace = options.interlace ? 1 : 0;
      return true;
    }
    case kSaveTypeTiff: {
      TiffSaveOptions options;
      if (AskOptions(prompts.tiff, options) == IDCANCEL) return false;
      // Neither radio chosen (-1) is written uncompressed.
      arguments.compression = options.compression == 1 ? 5 : 0;
      return true;
    }
    default: return false;
  }
}

// Calls the save function of the type; a missing entry point fails like a
// call that failed.
int CallSaveFunction(int type, LPCTSTR path, HGLOBAL image, const SaveArguments& a) {
  switch (type) {
    case kSaveTypeJpeg:
      if (auto save = ImagingEntry<PFN_IK5JpegFileSave>("IK5JpegFileSave"))
        return save(path, image, a.progressive, a.quality, 0, "", 0, "", "", "");
      return 0;
    case kSaveTypeBmp:
      if (auto save = ImagingEntry<PFN_IK5BmpFileSave>("IK5BmpFileSave")) return save(path, image, 0, 0, "", "", "");
      return 0;
    case kSaveTypePng:
      if (auto save = ImagingEntry<PFN_IK5PngFileSave>("IK5PngFileSave"))
        return save(path, image, a.interlace, 0, 0, 0, 0, "", 0, "", "", "");
      return 0;
    case kSaveTypeTiff:
      if (auto save = ImagingEntry<PFN_IK5TiffFileSave>("IK5TiffFileSave"))
        return save(path, image, a.compression, 0, 0, "", 0, "", "", "");
      return 0;
    default: return 0;
  }
}
}  // namespace

BOOL CPmImage::LoadFile(LPCTSTR path) {
  ReleaseDib();
  ReleasePlane(pixels);
  pixels = nullptr;

  const BYTE* packed = nullptr;
  ScopeExit release([&] {
    if (packed) GlobalUnlock(dibHandle);
    ReleaseDib();
  });
  try {
    auto fileLoad = ImagingEntry<PFN_IK5FileLoad>("IK5FileLoad");
    if (!fileLoad) return FALSE;
    dibHandle = fileLoad(path, 0, 0, "", "", "");
    if (!dibHandle) return FALSE;
    packed = static_cast<const BYTE*>(GlobalLock(dibHandle));
    BITMAPINFOHEADER header;
    if (!ReadPackedHeader(dibHandle, packed, header)) return FALSE;

    width = header.biWidth;
    height = header.biHeight;
    bytesPerPixel = 3;
    pixels = NewPlane();
    name = path;

    // The ranges count the rows of the snapshot the open command writes next.
    if (header.biBitCount == 24) {
      StartProgress(FileStatus("ファイルを開く", name), 2 * height);
      CopyRowsStepping(pixels, packed + kHeaderSize, std::size_t(Stride()), height);
      return TRUE;
    }
    if (header.biBitCount == 8) {
      StartProgress(FileStatus("ファイルを開く", name), 3 * height);
      RGBQUAD table[kTableEntries];
      std::memcpy(table, packed + kHeaderSize, kTableSize);
      const std::size_t indexStride = std::size_t(Stride8(width));
      std::unique_ptr<BYTE[]> indices(new BYTE[indexStride * std::size_t(height)]);
      CopyRowsStepping(indices.get(), packed + kHeaderSize + kTableSize, indexStride, height);
      ExpandIndexedRows(table, indices.get(), width, height, pixels, true);
      return TRUE;
    }
    return FALSE;
  } catch (const std::bad_alloc&) {
    return FALSE;
  } catch (const CFileException&) {
    return FALSE;
  }
}

BOOL CPmImage::SaveFile(LPCTSTR path, int type) { return SavePlane(pixels, path, type, FileStatus("保存", path)); }

BOOL CPmImage::SaveMaskFile(LPCTSTR path, int type) {
  return SavePlane(maskPixels, path, type, FileStatus("マスクを保存", path));
}

BOOL CPmImage::SavePlane(const BYTE* plane, LPCTSTR path, int type, const std::string& statusText) {
  StartProgress(statusText, height);

  ReleaseDib();
  BYTE* packed = nullptr;
  ScopeExit release([&] {
    if (packed) GlobalUnlock(dibHandle);
    ReleaseDib();
  });
  if (auto createImage = ImagingEntry<PFN_IK5CreateImage>("IK5CreateImage"))
    dibHandle = createImage(width, height, 24, 255, 255, 255, 0, "", "", "");
  if (!dibHandle) return FALSE;
  packed = static_cast<BYTE*>(GlobalLock(dibHandle));
  // The rows are written into the block: it must hold them all.
  if (!packed || !plane || GlobalSize(dibHandle) < PackedSize(24, width, height)) return FALSE;

  SaveArguments arguments;
  if (!AskSaveArguments(type, arguments)) return FALSE;

  CopyRowsStepping(packed + kHeaderSize, plane, std::size_t(Stride()), height);
  GlobalUnlock(dibHandle);
  packed = nullptr;
  return CallSaveFunction(type, path, dibHandle, arguments) != 0 ? TRUE : FALSE;
}
