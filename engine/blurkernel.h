// The blur kernel of level 5, shared by strong blur, unsharp mask, haze,
// dull and every other command that blurs with an 11 x 11 kernel: each
// weight is the integer nearest to 8 minus the cell's distance from the
// centre (no cell falls halfway), the divisor the weights' sum.
#pragma once

// A square kernel as Convolve, ConvolveOver and ConvolveInverted take it:
// side x side weights row by row, and the divisor.
struct ConvolutionKernel {
  const short* weights;
  int side;
  int divisor;
};

inline constexpr short kBlurLevel5Weights[11 * 11] = {
    1, 2, 2, 3, 3, 3, 3, 3, 2, 2, 1,  //
    2, 2, 3, 4, 4, 4, 4, 4, 3, 2, 2,  //
    2, 3, 4, 4, 5, 5, 5, 4, 4, 3, 2,  //
    3, 4, 4, 5, 6, 6, 6, 5, 4, 4, 3,  //
    3, 4, 5, 6, 7, 7, 7, 6, 5, 4, 3,  //
    3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3,  //
    3, 4, 5, 6, 7, 7, 7, 6, 5, 4, 3,  //
    3, 4, 4, 5, 6, 6, 6, 5, 4, 4, 3,  //
    2, 3, 4, 4, 5, 5, 5, 4, 4, 3, 2,  //
    2, 2, 3, 4, 4, 4, 4, 4, 3, 2, 2,  //
    1, 2, 2, 3, 3, 3, 3, 3, 2, 2, 1,  //
};

inline constexpr ConvolutionKernel kBlurLevel5{kBlurLevel5Weights, 11, 472};
