// The C runtime's linear congruential generator, reproduced exactly so that
// every random filter gives the same pixels on every platform. Never use
// std::rand in pixel code.
#pragma once

namespace pm {

constexpr int kRandMax = 32767;

void srand(unsigned int seed);
int rand();

}  // namespace pm
