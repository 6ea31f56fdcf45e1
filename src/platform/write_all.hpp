#pragma once

#include <cstddef>

namespace platform {

// Offers what is left of a string view to `writeSome`, which returns how many units it took, until
// all are taken. A return of 0 means failure and drops the rest, since asking again could spin.
void writeAll(auto rest, auto writeSome) {
  while (!rest.empty()) {
    const std::size_t taken = writeSome(rest);
    if (taken == 0) {
      return;
    }
    rest.remove_prefix(taken);
  }
}

}  // namespace platform
