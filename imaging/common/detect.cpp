/*
 * Names a file's format from the fixed signature its first bytes begin with; a signature longer
 * than count never matches.
 */
#include <cstring>

#include "imaging/common/codecs.h"

namespace ik5 {

FileKind DetectFileKind(const unsigned char* head, std::size_t count) {
  auto startsWith = [&](const char* magic, std::size_t n) { return count >= n && std::memcmp(head, magic, n) == 0; };
  if (startsWith("\x89PNG\r\n\x1a\n", 8)) return FileKind::Png;
  if (startsWith("\xff\xd8\xff", 3)) return FileKind::Jpeg;
  // Classic and big TIFF, in either byte order.
  if (startsWith("II*\0", 4) || startsWith("MM\0*", 4) || startsWith("II+\0", 4) || startsWith("MM\0+", 4))
    return FileKind::Tiff;
  // Two letters suffice here; LoadBmp checks the rest of the header.
  if (startsWith("BM", 2)) return FileKind::Bmp;
  return FileKind::Unknown;
}

}  // namespace ik5
