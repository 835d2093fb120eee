/*
 * Keeps recent text lines in memory and passes each new one to an optional file and to standard
 * error. The static functions share one Sink, built on first use. The count written minus the
 * lines held gives the oldest line's position, which Since uses as its base.
 */
#include "Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace rt {

namespace {
struct Sink {
  std::vector<std::string> lines;
  uint64_t written = 0;  // lines written; the first of `lines` is number written - lines.size()
  size_t window = Log::kDefaultWindow;
  std::ofstream file;
  bool echo = false;
};
Sink& TheSink() {
  static Sink s;
  return s;
}
}  // namespace

void Log::Write(const std::string& line) {
  Sink& s = TheSink();
  // Trimming comes before the append, so at most 2 x window lines are held: with 2000, the write
  // that finds 4000 ends at 2001.
  if (s.lines.size() >= 2 * s.window) {
    s.lines.erase(s.lines.begin(), s.lines.end() - static_cast<long>(s.window));
  }
  s.lines.push_back(line);
  ++s.written;
  if (s.file.is_open()) {
    s.file << line << '\n';
    s.file.flush();
  }
  if (s.echo) std::cerr << line << '\n';
}

const std::vector<std::string>& Log::Lines() { return TheSink().lines; }

uint64_t Log::Written() { return TheSink().written; }

std::vector<std::string> Log::Since(uint64_t written) {
  const Sink& s = TheSink();
  // With 4001 written and 2001 held, first is 2000, so Since(3990) skips 1990 lines and returns
  // 11.
  const uint64_t first = s.written - s.lines.size();
  const uint64_t from = std::max(written, first);
  if (from >= s.written) return {};
  return {s.lines.begin() + static_cast<long>(from - first), s.lines.end()};
}

void Log::Clear() {
  Sink& s = TheSink();
  s.lines.clear();
  s.written = 0;
}

size_t Log::Window() { return TheSink().window; }

void Log::SetWindow(size_t lines) {
  Sink& s = TheSink();
  s.window = std::max<size_t>(lines, 1);
  if (s.lines.size() > 2 * s.window) s.lines.erase(s.lines.begin(), s.lines.end() - static_cast<long>(s.window));
}

bool Log::SetFile(const std::string& path) {
  Sink& s = TheSink();
  if (s.file.is_open()) s.file.close();
  if (path.empty()) return true;
  s.file.open(path, std::ios::out | std::ios::trunc);
  return s.file.is_open();
}

void Log::SetEcho(bool on) { TheSink().echo = on; }

}  // namespace rt
