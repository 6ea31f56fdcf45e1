// The steps of the run. They are in a header so that tests can run them on lists of their own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string_view>

#include "platform/format.hpp"
#include "platform/output.hpp"

// UTF-8 text. Names compare byte by byte as unsigned values, whether or not char is signed.
using Name = std::string_view;

// An index into a list of names, counted from 0.
using Position = std::ptrdiff_t;

inline constexpr std::string_view beforeSortFormat = "Срез до сортировки: %q\n";
inline constexpr std::string_view searchFormat = "Поиск значения \"%s\" в упорядоченном срезе %q\n";
inline constexpr std::string_view resultFormat =
    "Результат поиска: \"%s\" в files на позиции [%d]\n";

// Tells whether the name at position `i` sorts at or after `target`. Throws std::out_of_range,
// having read nothing, if `i` is outside the list.
inline bool atOrAfterTarget(std::span<const Name> files, Name target, Position i) {
  if (i < 0 || i >= std::ssize(files)) {
    throw std::out_of_range("atOrAfterTarget: position outside the list");
  }
  return files[static_cast<std::size_t>(i)] >= target;
}

// Prints `files`, sorts it in place, prints it beside `target` and, if `target` is in it, prints
// its first position counted from 1.
inline void run(std::span<Name> files, Name target) {
  platform::writeLine(platform::format(beforeSortFormat, {files}));

  std::ranges::sort(files);
  platform::writeLine(platform::format(searchFormat, {target, files}));

  // partition_point finds where a predicate stops holding, hence the negation. It hands over the
  // entry itself, whose address gives its position.
  const auto beforeTarget = [files, target](const Name& entry) {
    return !atOrAfterTarget(files, target, &entry - files.data());
  };
  const Position i = std::ranges::partition_point(files, beforeTarget) - files.begin();

  if (i < std::ssize(files)) {
    const Name name = files[static_cast<std::size_t>(i)];
    if (name == target) {
      platform::writeLine(platform::format(resultFormat, {name, i + 1}));
    }
  }
}
