// What the fuzz targets share: a fault of an invariant aborts with its
// message, which libFuzzer reports as a finding with the input that found it.
#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace guts::fuzzing {

inline void check(bool holds, std::string_view fault) {
  if (holds) return;
  std::cerr << "fault: " << fault << '\n';
  std::abort();
}

}  // namespace guts::fuzzing
