#pragma once

#include <string>
#include <vector>

namespace rt {

// The debug log: one ordered sink of diagnostic lines. Tests read it; the
// application can also copy every line to a file.
class Log {
 public:
  static void Write(const std::string& line);
  static const std::vector<std::string>& Lines();
  static void Clear();
  // Also append every line to this file ("" to stop). Returns false when the
  // file cannot be opened.
  static bool SetFile(const std::string& path);
  // Also echo every line to standard error.
  static void SetEcho(bool on);
};

}  // namespace rt
