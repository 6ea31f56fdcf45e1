/*
 * Holds the program's whole output, as separate lines and as one string.
 */
#pragma once

#include <string>
#include <vector>

inline const std::vector<std::string> expectedLines = {
    R"(Срез до сортировки: ["Test.conf" "util.go" "Makefile" "misc.go" "main.go"])"
    "\n",
    R"(Поиск значения "Makefile" в упорядоченном срезе )"
    R"(["Makefile" "Test.conf" "main.go" "misc.go" "util.go"])"
    "\n",
    R"(Результат поиска: "Makefile" в files на позиции [1])"
    "\n",
};

// Must stay below expectedLines, which has to be initialized first.
inline const std::string expectedOutput = expectedLines[0] + expectedLines[1] + expectedLines[2];
