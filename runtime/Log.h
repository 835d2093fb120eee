#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// The debug log: one ordered sink of diagnostic lines. Tests read it; the
// application can also copy every line to a file.
//
// Memory holds only a window of the latest lines: once it holds twice the
// window, the older half is dropped (so Lines() is at most 2 x Window() long
// and never shorter than Window() after a drop). The file, when one is set,
// receives every line. Positions in Lines() shift when lines are dropped; to
// find the lines written after some moment, keep Written() and ask Since().
class Log {
 public:
  static constexpr size_t kDefaultWindow = 2000;

  static void Write(const std::string& line);
  // The lines in memory, oldest first.
  static const std::vector<std::string>& Lines();
  // How many lines have been written since the start (or the last Clear).
  static uint64_t Written();
  // The lines still in memory that were written after `written` lines
  // (a value of Written()), oldest first.
  static std::vector<std::string> Since(uint64_t written);
  // Forgets the lines in memory and restarts the count.
  static void Clear();
  static size_t Window();
  static void SetWindow(size_t lines);  // at least 1
  // Also append every line to this file ("" to stop). Returns false when the
  // file cannot be opened.
  static bool SetFile(const std::string& path);
  // Also echo every line to standard error.
  static void SetEcho(bool on);
};

}  // namespace rt
