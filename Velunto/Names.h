#pragma once

#include <charconv>
#include <string>

namespace Velunto {

// The index that follows `prefix` in `name` ("btn12" gives 12), or -1 when the
// name does not consist of the prefix and a number (no sign, no spaces, no
// trailing characters, within the range of an int).
inline int IndexAfter(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
  int value = -1;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last || value < 0) return -1;
  return value;
}

}  // namespace Velunto
