#pragma once

#include <string>
#include <vector>

namespace Codes {

// What the frame of a lesson screen needs to know: its label, whether it
// plays its title at start, its Prev and Next targets and the standard
// buttons it wires (in wiring order). Filled from the lesson catalogue.
struct ScreenFrame {
  std::string movie;   // qingjing, tanmi1, tanmi2, game1 .. game8, baobao
  std::string label;   // Qingjing, TanMi1, TanMi2, Game1 .. Game8, Baobao
  bool title = false;
  std::string prev;    // target label, "" for none
  std::string next;
  std::vector<std::string> buttons;
};

}  // namespace Codes
