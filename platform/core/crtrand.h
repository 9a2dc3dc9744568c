// The C runtime's linear congruential generator, reproduced exactly so that
// every random filter gives the same pixels on every platform. Never use
// std::rand in pixel code.
#pragma once

#include <cstdint>

namespace pm {

constexpr int kRandMax = 32767;

void srand(unsigned int seed);
int rand();

// The process-wide generator's state: the seed srand set, advanced by one
// step per rand(). srand(RandState()) changes nothing.
unsigned int RandState();

// A generator of its own with the same rule as rand(), for the rows of a
// random filter computed on other threads: each band starts where the
// serial loop would stand at its first row (the state after n draws is
// found in about log2(n) steps, the rule being x -> a x + c modulo 2^32).
class RandSequence {
 public:
  explicit RandSequence(unsigned int state) : state_(state) {}

  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return int((state_ >> 16) & 0x7fff);
  }
  // As n calls of Next, without computing their numbers.
  void Skip(std::uint64_t n);
  unsigned int State() const { return state_; }

 private:
  unsigned int state_;
};

}  // namespace pm
