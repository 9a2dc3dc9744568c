// Reading and writing image files through the imaging modules. The image
// and the modules exchange pixels as a packed image: a 40-byte header, for
// 8 bits per pixel a 256-entry colour table, then bottom-up rows padded to
// 4 bytes. The packed image lives in dibHandle only while an operation runs
// and is released on every way out.
#include <algorithm>
#include <cerrno>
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
// The packed image goes back to the system in bands of this size while it
// is copied.
constexpr std::size_t kReleaseBandBytes = std::size_t(1) << 20;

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

// Copies the packed image's rows, from offset on, into destination with
// the row step before each row. With release, the block's memory goes back
// a band at a time as it is copied: the load holds one picture and a band,
// never the picture twice.
void CopyRowsReleasing(HGLOBAL block, std::size_t offset, BYTE* destination, std::size_t stride, int rows,
                       bool release) {
  const auto* source = static_cast<const BYTE*>(GlobalLock(block)) + offset;
  const int bandRows = int(std::max<std::size_t>(1, kReleaseBandBytes / stride));
  for (int done = 0; done < rows;) {
    const int band = std::min(bandRows, rows - done);
    const std::size_t at = std::size_t(done) * stride;
    CopyRowsStepping(destination + at, source + at, stride, band);
    done += band;
    if (release) GlobalReleaseFront(block, offset + std::size_t(done) * stride);
  }
  GlobalUnlock(block);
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

  // Set last, after every release below: the caller tells a picture too
  // large for the memory from a file that cannot be read.
  bool outOfMemory = false;
  BOOL loaded = FALSE;
  ScopeExit report([&] {
    if (!loaded) errno = outOfMemory ? ENOMEM : EINVAL;
  });
  const BYTE* packed = nullptr;
  ScopeExit release([&] {
    if (packed) GlobalUnlock(dibHandle);
    ReleaseDib();
  });
  try {
    auto fileLoad = ImagingEntry<PFN_IK5FileLoad>("IK5FileLoad");
    if (!fileLoad) return FALSE;
    errno = 0;
    dibHandle = fileLoad(path, 0, 0, "", "", "");
    if (!dibHandle) {
      outOfMemory = errno == ENOMEM;
      return FALSE;
    }
    packed = static_cast<const BYTE*>(GlobalLock(dibHandle));
    BITMAPINFOHEADER header;
    if (!ReadPackedHeader(dibHandle, packed, header)) return FALSE;
    if (header.biBitCount != 24 && header.biBitCount != 8) return FALSE;

    width = header.biWidth;
    height = header.biHeight;
    bytesPerPixel = 3;
    // Every byte of the plane is written below, so it needs no zero fill:
    // the pages of a new plane are first touched as the packed image's go
    // back. A plane taken back from the cache is memory held already: the
    // packed image's pages then stay with the heap for the next open rather
    // than go back and be faulted in again, which costs more than the copy.
    bool reusedPlane = false;
    pixels = AllocatePlane(PlaneSize(), false, &reusedPlane);
    const bool giveBack = !reusedPlane;
    name = path;

    // The ranges count the rows of the snapshot the open command writes next.
    if (header.biBitCount == 24) {
      StartProgress(FileStatus("ファイルを開く", name), 2 * height);
      CopyRowsReleasing(dibHandle, kHeaderSize, pixels, std::size_t(Stride()), height, giveBack);
    } else {
      StartProgress(FileStatus("ファイルを開く", name), 3 * height);
      RGBQUAD table[kTableEntries];
      std::memcpy(table, packed + kHeaderSize, kTableSize);
      // The index rows wait at the end of the plane: each row of colours
      // written from the start never reaches the index rows after its own.
      const std::size_t indexStride = std::size_t(Stride8(width));
      BYTE* indices = pixels + PlaneSize() - indexStride * std::size_t(height);
      CopyRowsReleasing(dibHandle, kHeaderSize + kTableSize, indices, indexStride, height, giveBack);
      const std::size_t planeStride = std::size_t(Stride());
      const std::size_t colourBytes = std::size_t(width) * 3;
      std::unique_ptr<BYTE[]> row(new BYTE[indexStride]);
      for (int r = 0; r < height; ++r) {
        std::memcpy(row.get(), indices + std::size_t(r) * indexStride, indexStride);
        BYTE* out = pixels + std::size_t(r) * planeStride;
        ExpandIndexedRows(table, row.get(), width, 1, out, true);
        std::memset(out + colourBytes, 0, planeStride - colourBytes);
      }
    }
    loaded = TRUE;
    return TRUE;
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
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
  // Set last, after the release below: the caller tells a save that ran out
  // of memory from one that failed otherwise.
  bool outOfMemory = false;
  BOOL saved = FALSE;
  ScopeExit report([&] {
    if (!saved) errno = outOfMemory ? ENOMEM : EIO;
  });
  BYTE* packed = nullptr;
  ScopeExit release([&] {
    if (packed) GlobalUnlock(dibHandle);
    ReleaseDib();
  });
  try {
    StartProgress(statusText, height);
    ReleaseDib();
    errno = 0;
    if (auto createImage = ImagingEntry<PFN_IK5CreateImage>("IK5CreateImage"))
      dibHandle = createImage(width, height, 24, 255, 255, 255, 0, "", "", "");
    if (!dibHandle) {
      outOfMemory = errno == ENOMEM;
      return FALSE;
    }
    packed = static_cast<BYTE*>(GlobalLock(dibHandle));
    // The rows are written into the block: it must hold them all.
    if (!packed || !plane || GlobalSize(dibHandle) < PackedSize(24, width, height)) return FALSE;

    SaveArguments arguments;
    if (!AskSaveArguments(type, arguments)) return FALSE;

    CopyRowsStepping(packed + kHeaderSize, plane, std::size_t(Stride()), height);
    GlobalUnlock(dibHandle);
    packed = nullptr;
    errno = 0;
    saved = CallSaveFunction(type, path, dibHandle, arguments) != 0 ? TRUE : FALSE;
    outOfMemory = !saved && errno == ENOMEM;
    return saved;
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
    return FALSE;
  }
}
