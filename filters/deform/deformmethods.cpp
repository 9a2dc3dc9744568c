// The deform family's image methods.
#include "engine/pmimage.h"
#include "filters/deform/button.h"
#include "filters/deform/roll.h"

// Both rolls share roll::RollImage. The flag picks the direction: true wraps the width and false
// wraps the height.
void CPmImage::ApplyRollHorizontal(double shadeFactor, int offset) { roll::RollImage(*this, true, shadeFactor, offset); }
void CPmImage::ApplyRollVertical(double shadeFactor, int offset) { roll::RollImage(*this, false, shadeFactor, offset); }
// The band width arrives here as height.
void CPmImage::ApplyButton(int height, int sideOffset, int verticalOffset) {
  button::ApplyButtonToImage(*this, height, sideOffset, verticalOffset);
}
