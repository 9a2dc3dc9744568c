// The softened metal look that molten metal and the ink looks begin with:
// the picture blurred in place on the over plane with the 11 x 11 level-5
// kernel, made the base plane, and put through the metal look.
#pragma once

class CPmImage;

// The over plane blurred in place `passes` times (1..5) with the level-5
// kernel; any other count blurs nothing. Each pass steps its interior rows.
void SoftenOver(CPmImage& image, int passes);

// CopyCurrentToOver, SoftenOver, CopyOverToBase, FreeOver, then the metal
// look of `amount` (grey or colour) from the blurred base plane into the
// current plane. It makes no Backup of its own: the base plane it leaves
// is the blurred copy (grey for the grey look), for the caller to free.
void SoftenedMetal(CPmImage& image, int passes, int amount, bool grey);
