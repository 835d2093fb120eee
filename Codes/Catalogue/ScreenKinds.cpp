/*
 * Maps a movie name to its ScreenKind: four fixed names are matched directly, and "game" plus a
 * number is parsed, with std::nullopt for names that fit neither form.
 */
#include "ScreenKinds.h"

#include <charconv>

namespace catalogue {

std::string LessonFolder(int lesson) { return "lession" + std::to_string(lesson); }

const std::array<std::string, 4>& MenuMovies() {
  static const std::array<std::string, 4> movies = {"qingjing", "tanmi1", "game1", "baobao"};
  return movies;
}

std::optional<ScreenKind> KindOf(const std::string& movie) {
  if (movie == "qingjing") return ScreenKind{movie, "Qingjing", true, "a1", 0, "Story time", Look::Scene};
  if (movie == "tanmi1") return ScreenKind{movie, "TanMi1", true, "a2", 0, "Let's explore", Look::Explore};
  if (movie == "tanmi2") return ScreenKind{movie, "TanMi2", false, "a2", 1, "Let's build", Look::Build};
  if (movie == "baobao") return ScreenKind{movie, "Baobao", true, "a4", 0, "Baobao time", Look::Baobao};
  const std::string prefix = "game";
  if (movie.size() <= prefix.size() || movie.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  int n = 0;
  const char* last = movie.data() + movie.size();
  auto [end, ec] = std::from_chars(movie.data() + prefix.size(), last, n);
  // The whole tail must be a number from 1 to kMaxGames. Rebuilding the name rejects other
  // spellings: "game07" parses as 7 but differs from "game7".
  if (ec != std::errc() || end != last || n < 1 || n > kMaxGames || movie != prefix + std::to_string(n))
    return std::nullopt;
  const std::string number = std::to_string(n);
  // Games count from 1 in the name but from 0 in the fifth field, so "game1" gives 0.
  return ScreenKind{movie, "Game" + number, n == 1, "a3", n - 1, "Game " + number, Look::Game};
}

}  // namespace catalogue
