#pragma once

#include "Print_Color2.h"

namespace Velunto::Games {

// Colouring regions where the colour of index 4 counts as no colour: it rubs
// a region out. Entry -1 wants a colour other than 4; entry -2 accepts blank
// or colour 4.
class Print_Color5 : public Print_Color2 {
 public:
  static constexpr const char* kName = "Print_Color5";
 protected:
  bool Fails(int entry, int value) const override;
};

}  // namespace Velunto::Games
