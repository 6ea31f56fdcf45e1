/*
 * Hands run a mutable copy of a constant list, because run sorts in place.
 */
#include "main.hpp"

#include <array>

constexpr std::array<Name, 5> initialFiles = {"Test.conf", "util.go", "Makefile", "misc.go",
                                              "main.go"};

int main() {
  auto files = initialFiles;
  constexpr Name target = "Makefile";
  run(files, target);
}
