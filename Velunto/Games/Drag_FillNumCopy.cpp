#include "Velunto/Games/Drag_FillNumCopy.h"

#include "Velunto/Common.h"
#include "Velunto/Games/ItemHelpers.h"
#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/TextField.h"

namespace Velunto::Games {

void Drag_FillNumCopy::Init(const std::string& btnName, const std::string& _areaName,
                            const std::vector<int>& btnNums, const std::vector<int>& _limits,
                            const std::vector<int>& _ans, rt::Clip* _contaienr) {
  ans = _ans;
  areaName = _areaName;
  container = _contaienr;
  limits = _limits;
  counts.clear();
  btnPrefix = btnName;
  btns.clear();
  areas.clear();
  if (!container) return;

  std::weak_ptr<Drag_FillNumCopy> weak = weak_from_this();
  for (size_t i = 0; i < btnNums.size(); ++i) {
    auto* tray = dynamic_cast<rt::Clip*>(container->Child(btnName + std::to_string(i)));
    btns.push_back(tray);
    if (!tray) continue;
    if (rt::TextField* t = Txt(tray)) t->SetText(std::to_string(btnNums[i]));
    Vals(*tray).pos = rt::Point{tray->X(), tray->Y()};
    tray->On(rt::ev::Press, [weak](rt::Event& e) {
      if (auto self = weak.lock()) self->OnTrayPress(e.CurrentTarget());
    });
  }
  for (size_t i = 0; i < _ans.size(); ++i)
    areas.push_back(dynamic_cast<rt::Clip*>(container->Child(_areaName + std::to_string(i))));
  Restart();
}

rt::Clip* Drag_FillNumCopy::Host() const {
  return container ? container->ChildAs<rt::Clip>("host") : nullptr;
}

void Drag_FillNumCopy::OnTrayPress(rt::Item* tray) {
  if (!tray) return;
  int i = IndexAfter(tray->Name(), btnPrefix);
  if (i < 0 || static_cast<size_t>(i) >= btns.size() || static_cast<size_t>(i) >= limits.size()) return;
  if (counts[i] >= limits[i]) return;
  rt::Item* copy = CopyBtn(btns[i]);
  if (!copy) return;
  addedBtns->push_back(copy->Self());
  counts[i] += 1;
  if (counts[i] >= limits[i]) btns[i]->SetVisible(false);
}

rt::Item* Drag_FillNumCopy::CopyBtn(rt::Clip* tray) {
  rt::Clip* host = Host();
  if (!tray || !host) return nullptr;
  rt::Item* copy = Common::getInstance().CopyItem(tray, "", host);
  if (!copy) return nullptr;
  copy->StartDrag(true);
  copy->SetScale(tray->ScaleX(), tray->ScaleY());
  if (rt::TextField* from = Txt(tray))
    if (rt::TextField* to = Txt(copy)) to->SetText(from->Text());

  std::weak_ptr<Drag_FillNumCopy> weak = weak_from_this();
  copy->On(rt::ev::Press, [weak](rt::Event& e) {
    if (auto self = weak.lock()) self->OnCopyPress(e.CurrentTarget());
  });
  copy->On(rt::ev::Release, [weak](rt::Event& e) {
    if (auto self = weak.lock()) self->OnCopyRelease(e.CurrentTarget());
  });
  return copy;
}

void Drag_FillNumCopy::OnCopyPress(rt::Item* copy) {
  copy->StartDrag(false);
  Common::getInstance().SetTop(copy);
}

void Drag_FillNumCopy::OnCopyRelease(rt::Item* copy) {
  copy->StopDrag();
  crtBtn = copy->Self();
  std::shared_ptr<rt::Item> target = copy->DropTarget();
  if (!target) return;
  rt::Clip* holder = target->Parent();
  if (holder && holder->Name().find(areaName) != std::string::npos) {
    copy->SetXY(holder->X(), holder->Y());
    rt::Log::Write(holder->Name());
    rt::Log::Write("abc");
  }
}

bool Drag_FillNumCopy::Check() { return Check(ans); }

bool Drag_FillNumCopy::Check(const std::vector<int>& expected) {
  // Reading: each area learns the text of the last-made copy whose bounding
  // box covers the area's position.
  std::vector<std::string> read(areas.size());
  for (size_t a = 0; a < areas.size(); ++a) {
    rt::Clip* area = areas[a];
    if (!area) continue;
    for (const auto& copy : *addedBtns) {
      if (copy->HitTestPoint(area->X(), area->Y(), false)) {
        rt::TextField* t = Txt(copy.get());
        read[a] = t ? t->Text() : "";
      }
    }
    if (rt::TextField* t = Txt(area)) t->SetText(read[a]);
  }
  // Comparing: the first failing area ends the check. An area without an
  // expected entry fails.
  for (size_t a = 0; a < areas.size(); ++a) {
    if (a >= expected.size()) return false;
    int e = expected[a];
    if (e == -1) {
      if (!read[a].empty()) return false;
    } else if (read[a] != std::to_string(e)) {
      rt::Log::Write("wrong" + read[a] + " " + std::to_string(e));
      return false;
    }
  }
  return true;
}

void Drag_FillNumCopy::Restart() {
  rt::Log::Write("restart Drag_Free_Copy");
  crtBtn.reset();
  counts.assign(btns.size(), 0);
  for (rt::Clip* tray : btns) {
    if (!tray) continue;
    if (Vals(*tray).pos) tray->SetXY(Vals(*tray).pos->x, Vals(*tray).pos->y);
    tray->SetRotation(0);
    tray->SetVisible(true);
  }
  RemoveBtns();
}

void Drag_FillNumCopy::RemoveBtns() {
  Common::getInstance().ClearMcChildren(Host());
  addedBtns = std::make_shared<ItemList>();
}

void Drag_FillNumCopy::Init(const Args& a, rt::Clip* _contaienr) {
  Init(a.btnName, a._areaName, a.btnNums, a._limits, a._ans, _contaienr);
}

}  // namespace Velunto::Games
