// Array allocations that fail on demand (tests/filters/failing_new.h), in
// this binary too: the document's commands meet them through the image
// methods.
#include "tests/filters/failing_new.cpp"  // NOLINT(bugprone-suspicious-include)
