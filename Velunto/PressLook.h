#pragma once

namespace rt {
class Item;
}

namespace Velunto {

// Gives a button an immediate reaction to a touch: while the pointer is held
// down on it, it is drawn a little darker. Works on any item, whatever its
// artwork; the button's own colour adjustment is restored afterwards.
struct PressLook {
  static void Add(rt::Item* button);
};

}  // namespace Velunto
