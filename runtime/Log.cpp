#include "Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace rt {

namespace {
struct Sink {
  std::vector<std::string> lines;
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
  s.lines.push_back(line);
  if (s.file.is_open()) {
    s.file << line << '\n';
    s.file.flush();
  }
  if (s.echo) std::cerr << line << '\n';
}

const std::vector<std::string>& Log::Lines() { return TheSink().lines; }

void Log::Clear() { TheSink().lines.clear(); }

bool Log::SetFile(const std::string& path) {
  Sink& s = TheSink();
  if (s.file.is_open()) s.file.close();
  if (path.empty()) return true;
  s.file.open(path, std::ios::out | std::ios::trunc);
  return s.file.is_open();
}

void Log::SetEcho(bool on) { TheSink().echo = on; }

}  // namespace rt
