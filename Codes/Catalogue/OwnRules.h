#pragma once

// The rules that some screens judge by themselves, over what their mechanics
// show, instead of one mechanic check: one function for all of them, chosen
// by the rule's name in the screen's check (CheckRule::Kind::Own) and read
// with its params.

#include <functional>
#include <string>
#include <vector>

#include "ScreenSpec.h"

namespace catalogue {

// What an own rule reads off the screen.
struct Board {
  Board() = default;
  Board(std::vector<std::string> texts, std::vector<int> pieceOn, std::vector<int> values,
        std::function<std::vector<std::string>()> readTexts = {})
      : texts(std::move(texts)), pieceOn(std::move(pieceOn)), values(std::move(values)), readTexts(std::move(readTexts)) {}

  std::vector<std::string> texts;  // area texts after the copy or numbered check, in area order
  std::vector<int> pieceOn;        // slot filling: the area each piece lies on, -1 for none
  std::vector<int> values;         // region colour indices, stamp frames or token frames
  // When set, gives the area texts in place of `texts`, called once, at the
  // rule's first look at a text: a rule that fails before it reads the areas
  // leaves them unread (the copy and numbered checks write into them).
  std::function<std::vector<std::string>()> readTexts;
};

// The verdict of the screen's own rule on `board`. Entries that the board
// lacks count as empty (a text), on no area (a piece) or blank (a value).
// An unknown rule writes a line to the debug log and gives false.
bool JudgeOwn(const ScreenSpec& screen, const Board& board);

// The names of the rules JudgeOwn knows.
const std::vector<std::string>& OwnRuleNames();

}  // namespace catalogue
