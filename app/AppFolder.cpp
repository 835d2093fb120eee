/*
 * Locates the executable, then picks the content folder by looking for files around it.
 */
#include "AppFolder.h"

#include <string>

#include "runtime/MovieJson.h"

namespace fs = std::filesystem;

fs::path ProgramFolder(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0, ec);
  return exe.parent_path();
}

fs::path DefaultAppFolder(const fs::path& programFolder) {
  // Errors go to ec instead of throwing, and count as not found.
  std::error_code ec;
  if (fs::is_regular_file(programFolder / ("Index" + std::string(rt::kMovieExt)), ec)) return programFolder;
  // From /opt/x/bin this gives /opt/x/share/velunto.
  fs::path shared = programFolder.parent_path() / "share" / "velunto";
  if (fs::is_directory(shared, ec)) return shared;
  return programFolder;
}
