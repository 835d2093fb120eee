#pragma once

#include <string>

#include "Value.h"

namespace catalogue {

// One mechanic that a screen creates, in creation order.
struct MechanicSpec {
  std::string cls;    // mechanic class, e.g. "Drag_FillNumCopy"
  std::string field;  // the screen's field that holds it: game, game0, print, draw
  std::string init;   // initialising operation: Init, InitGame or InitDrawWithTools
  // Every argument of the initialising operation by its name, in order.
  // Clip arguments name an item of the screen; "root" is the screen itself.
  Value args = Value::object();
};

}  // namespace catalogue
