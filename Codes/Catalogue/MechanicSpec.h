#pragma once

#include <any>
#include <string>

#include "Value.h"

namespace catalogue {

// One mechanic that a screen creates, in creation order.
struct MechanicSpec {
  std::string cls;    // mechanic class, e.g. "Drag_FillNumCopy"
  std::string field;  // the screen's field that holds it: game, game0, print, draw
  std::string init;   // initialising operation: Init, InitGame or InitDrawWithTools
  // The arguments of the initialising operation: the class's own aggregate
  // (`Velunto::Games::Drag_FillNumCopy::Args`, ...), made by the builders.
  // The container is always the screen itself.
  std::any args;

  template <class A>
  const A& ArgsAs() const { return std::any_cast<const A&>(args); }
};

// The arguments as the JSON export writes them: every argument by its name,
// in the order the initialising operation takes them; clip arguments name an
// item of the screen ("root" is the screen itself).
Value ArgsJson(const MechanicSpec& mechanic);

}  // namespace catalogue
