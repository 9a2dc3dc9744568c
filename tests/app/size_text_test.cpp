// The bottom bar's image size text.
#include <gtest/gtest.h>

#include "app/mainframe.h"

namespace {

struct SizeCase {
  int width;
  int height;
  const char* size;
};

TEST(SizeText, BytesKilobytesAndMegabytesAsTheBarShowsThem) {
  const SizeCase cases[] = {
      {640, 480, "900 Kバイト"},      // 921,600 bytes
      {18, 18, "972 バイト"},         // below 1,024 bytes
      {200, 1747, ".99 Mバイト"},     // 1,048,200 bytes: above 1,023 KB, no zero before the point
      {1024, 768, "2.25 Mバイト"},
      {1, 341, "1023 バイト"},        // the largest byte count
      {1, 342, "1 Kバイト"},          // 1,026 bytes
      {512, 682, "1023 Kバイト"},     // exactly 1,023 KB
      {1100, 1000, "3.14 Mバイト"},   // 3.147... MB: cut, not rounded
      {30000, 30000, "2574.92 Mバイト"},
  };
  for (const SizeCase& c : cases)
    EXPECT_EQ(CMainFrame::FormatSizeText(true, c.width, c.height),
              std::string("ピクセルサイズ = ") + c.size + " , Width = " + std::to_string(c.width) +
                  " pixels , Length = " + std::to_string(c.height) + " pixels")
        << c.width << " x " << c.height;
}

TEST(SizeText, WithoutAnImageEverythingIsZero) {
  EXPECT_EQ(CMainFrame::FormatSizeText(false, 0, 0), "ピクセルサイズ = 0バイト , Width = 0 pixels , Length = 0 pixels");
}

}  // namespace
