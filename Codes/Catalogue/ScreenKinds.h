#pragma once

// The facts of the volume's composition, each in one place: the volume and
// lesson count, the screen kinds (movie, label, title rule, menu entry,
// heading and look) and the menu's entries. The shell, the start paths, the
// screen classes and the content generator read them from here.

#include <array>
#include <optional>
#include <string>

namespace catalogue {

inline constexpr int kVolume = 7;
inline constexpr int kLessons = 28;
inline constexpr int kMinGames = 4;
inline constexpr int kMaxGames = 8;

// The folder of a lesson inside the volume folder: "lession5".
std::string LessonFolder(int lesson);

// How a kind of screen looks: its background and the picture of its kind.
enum class Look { Scene, Explore, Build, Game, Baobao };

struct ScreenKind {
  std::string movie;      // qingjing, tanmi1, tanmi2, game1 .. game8, baobao
  std::string label;      // crtLes: Qingjing, TanMi1, TanMi2, Game1 .. Game8, Baobao
  bool title = false;     // plays its spoken title on entry
  std::string entry;      // the menu entry that leads towards it: a1 .. a4
  int nexts = 0;          // Next presses from the entry's screen to this one
  std::string heading;    // the title shown at the top of the screen
  Look look = Look::Game;
};

// The kind of a screen movie ("game3"), or none for a name that is no screen
// of a lesson (games 1 to kMaxGames).
std::optional<ScreenKind> KindOf(const std::string& movie);

// The menu's entries a1 .. a4 and the movie each loads.
const std::array<std::string, 4>& MenuMovies();

}  // namespace catalogue
