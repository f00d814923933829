#pragma once
// How wide the command line's lines for people may be: beneath both the program and the
// output that fits its lines to them.
#include <cstddef>

namespace flashwright::cli {

/// How wide a line for people may be where it goes to no terminal: a console's 80 columns.
inline constexpr std::size_t kColumns = 80;

/// How wide the lines for people (help, reports, tables) may be on each stream: the width of
/// its terminal, or kColumns where it is none. Diagnostics are one line whatever the width.
struct Columns {
  std::size_t out = kColumns;
  std::size_t err = kColumns;
};

}  // namespace flashwright::cli
