#pragma once

#include <vector>

#include "GameOwnRule.h"

namespace Codes {

// A numbers screen with value tokens ("mc" + i, one per value of the rule):
// a click on the colour clip "color0" lets token clicks switch a token
// between frame 1 and frame 2 for the rest of the screen's life; the rule
// adds up the values of the tokens on frame 2.
class GameValueTokens : public GameOwnRule {
 public:
  using GameOwnRule::GameOwnRule;

  bool ColorSelected() const { return colorSelected; }
  const std::vector<rt::Clip*>& Tokens() const { return mcs; }

 protected:
  void InitGame() override;
  // The mechanics' restart, then every token back to frame 1; the colour
  // stays chosen.
  void Restart() override;
  std::vector<int> OwnValues() override;

 private:
  void TokenClick(rt::Clip& token);

  std::vector<rt::Clip*> mcs;
  bool colorSelected = false;
};

}  // namespace Codes
