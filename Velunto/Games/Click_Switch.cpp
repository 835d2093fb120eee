/*
 * Lets pictures flip between two frames on a click and judges them against a list of frames. The
 * frame a clip shows is the only record of the child's choice, so Check reads the clips and
 * Restart sets them directly. The object must be owned by a shared_ptr before Init, because the
 * click handlers hold it weakly.
 */
#include "Click_Switch.h"

#include "Velunto/Games/ItemHelpers.h"
#include "runtime/Event.h"

namespace Velunto::Games {

void Click_Switch::Init(int _btnDefaultFrame, int _btnJumpFrame, std::vector<int> _ans, int btnCount,
                        rt::Clip* container, const std::string& btnName) {
  btnDefaultFrame = _btnDefaultFrame;
  btnJumpFrame = _btnJumpFrame;
  ans = std::move(_ans);
  FindBtns(btnCount, container, btnName);
  Restart();
}

void Click_Switch::FindBtns(int btnCount, rt::Clip* container, const std::string& btnName) {
  std::weak_ptr<Click_Switch> weak = weak_from_this();
  btns = ClickableClips(container, btnName, btnCount, [weak](int i) {
    if (auto self = weak.lock()) self->OnBtnClick(i);
  });
}

void Click_Switch::OnBtnClick(int index) {
  if (auto btn = btns[index].lock()) Toggle(*btn);
}

void Click_Switch::Toggle(rt::Clip& btn) const {
  if (btn.CurrentFrame() == btnDefaultFrame)
    btn.GotoAndStop(btnJumpFrame);
  else
    btn.GotoAndStop(btnDefaultFrame);
}

void Click_Switch::Restart() {
  for (auto& w : btns)
    if (auto btn = w.lock()) btn->GotoAndStop(btnDefaultFrame);
}

bool Click_Switch::Check(const std::optional<std::vector<int>>& _ans) const {
  const std::vector<int>& a = _ans ? *_ans : ans;
  // With the answer {2, 1}, picture 0 must show frame 2 and picture 1 frame 1; an empty answer is
  // met at once.
  for (size_t i = 0; i < a.size(); ++i) {
    // An entry without a picture can never be met.
    auto btn = i < btns.size() ? btns[i].lock() : nullptr;
    if (!btn || btn->CurrentFrame() != a[i]) return false;
  }
  return true;
}

std::vector<rt::Clip*> Click_Switch::Btns() const {
  std::vector<rt::Clip*> out;
  for (auto& w : btns) out.push_back(w.lock().get());
  return out;
}

void Click_Switch::Init(const Args& a, rt::Clip* container) {
  Init(a._btnDefaultFrame, a._btnJumpFrame, a._ans, a.btnCount, container, a.btnName);
}

}  // namespace Velunto::Games
