/*
 * Adds two-frame tokens to a screen with its own rule and reports their frames as its extra
 * values. Start-up makes one slot per value of the rule, clicks flip the frames, and OwnValues
 * passes them on in slot order when the board is read. A token's frame is the only record of
 * whether it is chosen.
 */
#include "GameValueTokens.h"

#include "runtime/Clip.h"
#include "runtime/Log.h"

namespace Codes {

void GameValueTokens::InitGame() {
  GameOwnRule::InitGame();
  // Without a "values" entry the list is empty and no tokens are wired. The parameters must be a
  // JSON object, as value() throws on other types.
  const catalogue::Value& values = Spec().check.params.value("values", catalogue::Value::array());
  std::weak_ptr<rt::Item> self = weak_from_this();
  for (size_t i = 0; i < values.size(); ++i) {
    auto* token = ChildAs<rt::Clip>("mc" + std::to_string(i));
    // A missing token keeps its slot as null, so slot i still matches value i.
    mcs.push_back(token);
    if (!token) {
      rt::Log::Write("value tokens: no item mc" + std::to_string(i));
      continue;
    }
    token->On(rt::ev::Click, [self, token](rt::Event&) {
      if (auto s = std::static_pointer_cast<GameValueTokens>(self.lock())) s->TokenClick(*token);
    });
  }
  if (rt::Item* color = Child("color0"))
    color->On(rt::ev::Click, [self](rt::Event&) {
      if (auto s = std::static_pointer_cast<GameValueTokens>(self.lock())) s->colorSelected = true;
    });
  else
    rt::Log::Write("value tokens: no item color0");
  common.SetMcsFrame({mcs.begin(), mcs.end()}, 1);
}

void GameValueTokens::TokenClick(rt::Clip& token) {
  if (!colorSelected) return;
  token.GotoAndStop(token.CurrentFrame() == 2 ? 1 : 2);
}

void GameValueTokens::Restart() {
  GameOwnRule::Restart();
  common.SetMcsFrame({mcs.begin(), mcs.end()}, 1);
}

std::vector<int> GameValueTokens::OwnValues() {
  std::vector<int> frames;
  // A missing token reports frame 1, the unchosen state, so it adds nothing to the sum.
  for (rt::Clip* token : mcs) frames.push_back(token ? token->CurrentFrame() : 1);
  return frames;
}

}  // namespace Codes
