/*
 * Runs a stamping exercise in which an item's frame number is its whole state. InitGame finds the
 * items and colour buttons, attaches the click handlers and resets the round. A colour click sets
 * crtColor, an item click turns crtColor into a frame, and the checks compare those frames with
 * ans by index. Items and buttons are held weakly, so they are locked before use.
 */
#include "Print_Jump.h"

#include "Velunto/Games/ItemHelpers.h"
#include "runtime/Event.h"
#include "runtime/Log.h"

namespace Velunto::Games {

void Print_Jump::InitGame(const std::string& btnName, int _btnCount, int _colorCount, std::vector<int> _ans,
                          rt::Clip* _container, const std::string& _colorName) {
  ans = std::move(_ans);
  container = _container;
  colorName = _colorName;
  // The handlers hold the game weakly: a click after the game is gone does nothing, and the clips
  // do not keep it alive.
  std::weak_ptr<Print_Jump> weak = weak_from_this();
  btns = ClickableClips(container, btnName, _btnCount, [weak](int i) {
    if (auto self = weak.lock()) self->OnBtnClick(i);
  });
  btnColors.clear();
  for (int k = 0; k < _colorCount; ++k) {
    auto button = ClipChild(container, colorName + std::to_string(k));
    // A missing button still takes its place, so that index k in the list stays colour k.
    btnColors.push_back(button);
    if (!button) continue;
    button->On(rt::ev::Click, [weak](rt::Event& e) {
      auto self = weak.lock();
      if (self && e.CurrentTarget()) self->OnColorClick(*e.CurrentTarget());
    });
  }
  Restart();
}

void Print_Jump::OnBtnClick(int index) {
  // Colour 0 gives frame 2 and colour 3 gives frame 5; frame 1 is left for unstamped.
  if (auto btn = btns[index].lock()) btn->GotoAndStop(crtColor + 2);
}

void Print_Jump::OnColorClick(const rt::Item& button) {
  int k = IndexAfter(button.Name(), colorName);
  if (k < 0) return;
  crtColor = k;
  ShowChosen();
}

void Print_Jump::ShowChosen() {
  for (size_t j = 0; j < btnColors.size(); ++j)
    if (auto b = btnColors[j].lock()) b->GotoAndStop(static_cast<int>(j) == crtColor ? 2 : 1);
}

void Print_Jump::Restart() {
  crtColor = 0;
  // The buttons show the colour that is current.
  ShowChosen();
  for (auto& w : btns)
    if (auto btn = w.lock()) btn->GotoAndStop(1);
}

bool Print_Jump::Check(const std::optional<std::vector<int>>& _ans) {
  if (_ans) ans = *_ans;
  for (size_t i = 0; i < btns.size(); ++i) {
    auto btn = btns[i].lock();
    int frame = btn ? btn->CurrentFrame() : 0;
    if (i >= ans.size() || frame != ans[i]) {
      rt::Log::Write(std::to_string(i));
      rt::Log::Write(std::to_string(frame));
      rt::Log::Write(i < ans.size() ? std::to_string(ans[i]) : "none");
      return false;
    }
  }
  return true;
}

bool Print_Jump::CheckV2() const {
  for (size_t i = 0; i < btns.size(); ++i) {
    auto btn = btns[i].lock();
    int frame = btn ? btn->CurrentFrame() : 0;
    if (i >= ans.size()) return false;
    // For entry -2 an unstamped item (1) and a missing one (0) fail, while frame 2 or higher
    // passes.
    if (ans[i] == -2 ? frame == 1 || frame == 0 : frame != ans[i]) return false;
  }
  return true;
}

std::vector<rt::Clip*> Print_Jump::Btns() const { return Raw(btns); }
std::vector<rt::Clip*> Print_Jump::BtnColors() const { return Raw(btnColors); }

void Print_Jump::InitGame(const Args& a, rt::Clip* _container) {
  InitGame(a.btnName, a._btnCount, a._colorCount, a._ans, _container, a._colorName);
}

}  // namespace Velunto::Games
