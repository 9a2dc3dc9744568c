/*
 * Converts dialog slider positions into each mosaic's argument struct and holds the twill pattern
 * table. Shade positions are scaled by a tenth, except for the two knit patterns, which are scaled
 * by 1/255. The twill dialog's radio index picks a row of kTwillPatterns. TwillArgsOf copies that
 * row's pattern number and factor into the arguments.
 */
#include "filters/mosaic/mosaicargs.h"

#include "res/resource_mosaic.h"

namespace mosaic {

BeadsArgs BeadsArgsOf(const std::array<int, 4>& p) { return {p[0], double(p[1]), p[2] * 0.1, p[3]}; }

ChocolateArgs ChocolateArgsOf(const std::array<int, 5>& p) {
  // The relief position fills both light and dark, each narrowed to short.
  return {p[0], p[1], p[2], short(p[3]), short(p[3]), p[4]};
}

CrystalArgs CrystalArgsOf(const std::array<int, 3>& p) { return {p[0], double(p[1]), p[2] * 0.1}; }

CylinderArgs CylinderArgsOf(const std::array<int, 5>& p, int roundness) {
  return {p[0], p[1], double(p[2]), p[3] * 0.1, roundness == 1, p[4]};
}

constexpr double kTenth = 0.1;
constexpr double kKnitFactor = 0.00392156862745098;  // 1/255

// Rows follow the radios' template order, not the pattern numbers: index 0 holds kFromRight.
const std::array<TwillPatternRow, 12> kTwillPatterns = {{
    {IDC_RADIO5, "右から", kFromRight, kTenth},
    {IDC_RADIO4, "左から", kFromLeft, kTenth},
    {IDC_RADIO9, "上から", kFromAbove, kTenth},
    {IDC_RADIO10, "下から", kFromBelow, kTenth},
    {IDC_RADIO2, "左右１", kRidgeAcross, kTenth},
    {IDC_RADIO3, "左右２", kGrooveAcross, kTenth},
    {IDC_RADIO7, "上下１", kRidgeAlong, kTenth},
    {IDC_RADIO8, "上下２", kGrooveAlong, kTenth},
    {IDC_RADIO1, "編目１", kKnit1, kKnitFactor},
    {IDC_RADIO6, "編目２", kKnit2, kKnitFactor},
    {IDC_RADIO11, "球面", kCone, kTenth},
    {IDC_RADIO12, "四角錘", kPyramid, kTenth},
}};

const std::array<int, 12> kTwillAskOrder = {IDC_RADIO1, IDC_RADIO2,  IDC_RADIO3,  IDC_RADIO4,
                                            IDC_RADIO5, IDC_RADIO6,  IDC_RADIO7,  IDC_RADIO8,
                                            IDC_RADIO9, IDC_RADIO10, IDC_RADIO11, IDC_RADIO12};

bool TwillArgsOf(const std::array<int, 3>& p, int twillType, TwillArgs& args) {
  // A negative index or one of 12 or more returns false and leaves args unchanged. Example: index
  // 8 is 編目１, so positions 10, 100, 255 give a shade of about 1.0 and pattern kKnit1.
  if (twillType < 0 || twillType >= int(kTwillPatterns.size())) return false;
  const TwillPatternRow& row = kTwillPatterns[std::size_t(twillType)];
  args = {p[0], double(p[1]), p[2] * row.factor, row.pattern};
  return true;
}

}  // namespace mosaic
