// IK5FILE: reading and writing of image files.
#include <cerrno>
#include <cstdio>

#include "imaging/common/codecs.h"
#include "imaging/common/fileio.h"
#include "imaging/ik5api.h"
#include "imaging/ik5export.h"

namespace {

using ik5::PackedImage;

// Writes a 24-bit packed image through writer into a temporary file that
// replaces path only when everything succeeded. On failure errno is ENOMEM
// when memory ran out, so that the caller can say so.
template <typename Writer>
int SaveFile(const char* path, HGLOBAL handle, Writer writer) {
  errno = 0;
  const int saved = ik5::Guarded(0, [&] {
    PackedImage image;
    if (!ik5::ViewPackedImage24(handle, &image)) return 0;
    ik5::SafeOutput output;
    return output.Open(path) && writer(image, output) && output.Commit() ? 1 : 0;
  });
  errno = saved ? 0 : (errno == ENOMEM ? ENOMEM : EIO);
  return saved;
}

// The format is taken from the file's first bytes, whatever its name says.
HGLOBAL LoadAnyFile(const char* path) {
  ik5::InputFile file;
  if (!file.Open(path)) return nullptr;
  unsigned char head[8];
  const std::size_t count = std::fread(head, 1, sizeof head, file.stream);
  std::rewind(file.stream);
  switch (ik5::DetectFileKind(head, count)) {
    case ik5::FileKind::Bmp:
      return ik5::LoadBmp(file.stream, file.size);
    case ik5::FileKind::Jpeg:
      return ik5::LoadJpeg(file.stream, file.size);
    case ik5::FileKind::Png:
      return ik5::LoadPng(file.stream, file.size);
    case ik5::FileKind::Tiff:
      return ik5::LoadTiff(file.fd(), path, file.size);
    default:
      return nullptr;
  }
}

}  // namespace

// Null with errno ENOMEM when the memory for the picture (or for the
// codec's work on it) was not there: the caller can tell the user so,
// rather than call the file unreadable.
IK5_EXPORT HGLOBAL IK5FileLoad(const char* path, int, int, const char*, const char*, const char*) {
  errno = 0;
  HGLOBAL image = ik5::Guarded<HGLOBAL>(nullptr, [&] { return LoadAnyFile(path); });
  errno = image ? 0 : (errno == ENOMEM ? ENOMEM : EINVAL);
  return image;
}

IK5_EXPORT int IK5BmpFileSave(const char* path, HGLOBAL image, int, int, const char*, const char*, const char*) {
  return SaveFile(path, image,
                  [](const PackedImage& img, ik5::SafeOutput& out) { return ik5::SaveBmp(img, out.stream()); });
}

IK5_EXPORT int IK5JpegFileSave(const char* path, HGLOBAL image, int progressive, int quality, int, const char*, int,
                               const char*, const char*, const char*) {
  return SaveFile(path, image, [&](const PackedImage& img, ik5::SafeOutput& out) {
    return ik5::SaveJpeg(img, out.stream(), progressive != 0, quality);
  });
}

IK5_EXPORT int IK5PngFileSave(const char* path, HGLOBAL image, int interlace, int, int, int, int, const char*, int,
                              const char*, const char*, const char*) {
  return SaveFile(path, image, [&](const PackedImage& img, ik5::SafeOutput& out) {
    return ik5::SavePng(img, out.stream(), interlace != 0);
  });
}

// compression: 0 uncompressed, 5 PackBits; any other value writes nothing.
IK5_EXPORT int IK5TiffFileSave(const char* path, HGLOBAL image, int compression, int, int, const char*, int,
                               const char*, const char*, const char*) {
  if (compression != 0 && compression != 5) return 0;
  return SaveFile(path, image, [&](const PackedImage& img, ik5::SafeOutput& out) {
    return ik5::SaveTiff(img, out.fd(), path, compression == 5);
  });
}
