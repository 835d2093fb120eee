#pragma once

#include <string>
#include <vector>

namespace Codes {

// What the frame of a lesson screen needs to know: its label, whether it
// plays its title at start, its Prev and Next targets and the standard
// buttons it wires (in wiring order).
struct ScreenFrame {
  std::string movie;   // qingjing, tanmi1, tanmi2, game1 .. game8, baobao
  std::string label;   // Qingjing, TanMi1, TanMi2, Game1 .. Game8, Baobao
  bool title = false;
  std::string prev;    // target label, "" for none
  std::string next;
  std::vector<std::string> buttons;

  // The frame of a screen of a lesson with `games` game screens. `judged`:
  // whether the screen wires its Check button; `restart`: its Restart button.
  static ScreenFrame For(const std::string& movie, int games, bool judged = true, bool restart = true);
  // The movies of a lesson in menu order: qingjing, tanmi1, tanmi2, game1 .. gameN, baobao.
  static std::vector<std::string> Movies(int games);
};

}  // namespace Codes
