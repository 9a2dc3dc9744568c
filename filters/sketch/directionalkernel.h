// The directional edge kernel of the ink, sketch and outline looks, and
// the vagueness blur.
//
// A kernel is named by a direction of the 3 x 3 grid of direction radios
// (0..8 in reading order, 4 the hidden centre), a sensitivity L (1..5, the
// kernel's half side) and a strength s (1..L). On screen it holds +1 on
// the cells k = L - s + 1 .. L steps from the centre towards the named
// side and -1 on the mirrored cells; divisor 1. Any other combination has
// no kernel, and the step that would use it does nothing.
//
// The kernel is defined by its look on screen; its array is laid out for
// the rows it meets: the image planes are stored bottom-up, the previews'
// buffers top-down, so the two arrays hold the same rows in opposite order
// and command and preview weight the same screen neighbours.
#pragma once

#include <array>
#include <optional>

class CPmImage;

enum class KernelRows { kBottomUp, kTopDown };

struct DirectionalKernel {
  std::array<short, 121> weights{};  // side x side, row by row
  int side = 0;
};

// The screen step of a direction: dx = +1 one column right, dy = +1 one row
// up. False for the centre and for anything outside 0..8.
bool DirectionStep(int direction, int& dx, int& dy);

// The kernel of an accepted combination, laid out for `rows`; nothing
// otherwise.
std::optional<DirectionalKernel> BuildDirectionalKernel(int direction, int sensitivity, int strength,
                                                        KernelRows rows);

// The drawing step of the ink and sketch looks: the inverted convolution of
// the base plane into the current plane with the kernel (dark strokes on
// white). An unaccepted combination changes nothing.
void ApplyDirectionalKernel(CPmImage& image, int direction, int sensitivity, int strength);

// The outline: the plain convolution of the base plane into the current
// plane with the kernel (light outlines on black). An unaccepted
// combination changes nothing.
void ApplyOutlineKernel(CPmImage& image, int direction, int sensitivity, int strength);

// The over plane blurred in place `vagueness` times (1..5) with the 11 x 11
// level-5 kernel; any other value blurs nothing.
void BlurByVagueness(CPmImage& image, int vagueness);
