// Hand-made BMP files for the reader's tests.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/imaging/imaging_support.h"

struct BmpFile {
  std::uint32_t headerSize = 40;  // 12 writes the OS/2 core header
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: top-down
  int bits = 24;
  std::uint32_t compression = BI_RGB;
  std::vector<Rgb> palette;
  std::uint32_t colourCount = 0;     // the header's count of used colours
  std::vector<std::uint32_t> masks;  // after a 40-byte header, inside a larger one
  std::vector<unsigned char> pixels;
  std::uint32_t dataOffset = 0;  // the header's pixel offset; 0: right after the colour table

  std::vector<unsigned char> Bytes() const {
    ByteWriter header;
    if (headerSize == 12) {
      header.U32(12).U16(std::uint32_t(width)).U16(std::uint32_t(height)).U16(1).U16(bits);
    } else {
      header.U32(headerSize).U32(std::uint32_t(width)).U32(std::uint32_t(height)).U16(1).U16(bits);
      header.U32(compression).U32(std::uint32_t(pixels.size())).U32(2835).U32(2835).U32(colourCount).U32(0);
      if (headerSize > 40)
        for (std::uint32_t m : masks) header.U32(m);
      header.bytes.resize(headerSize);
      if (headerSize == 40)
        for (std::uint32_t m : masks) header.U32(m);
    }
    for (const Rgb& c : palette) {
      header.U8(c.b).U8(c.g).U8(c.r);
      if (headerSize != 12) header.U8(0);
    }
    ByteWriter file;
    const std::uint32_t offset = 14 + std::uint32_t(header.bytes.size());
    file.U8('B').U8('M').U32(offset + std::uint32_t(pixels.size())).U32(0).U32(dataOffset ? dataOffset : offset);
    return file.Append(header.bytes).Append(pixels).bytes;
  }
};
