#include "Velunto/Games/Drag_Free_CopyInHost.h"

#include "Velunto/Common.h"
#include "Velunto/Games/ItemHelpers.h"
#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/TextField.h"

namespace Velunto::Games {

void Drag_Free_CopyInHost::InitGame(int btnCount, const std::string& btnName, const std::vector<int>& _limits,
                                    rt::Clip* _container, const std::vector<double>& _scales, double rotateTri,
                                    const std::vector<std::string>& btnTxts, bool _isSetTop) {
  limits = _limits;
  container = _container;
  perRotateValue = rotateTri;
  txts = btnTxts;
  isSetTop = _isSetTop;
  btnPrefix = btnName;
  counts.clear();
  btns.clear();
  scales = _scales.empty() ? std::vector<double>{1, 1} : _scales;
  scales.resize(2, 1);
  if (!container) return;

  std::weak_ptr<Drag_Free_CopyInHost> weak = weak_from_this();
  auto* panel = container->ChildAs<rt::Clip>("panelHost");
  for (int i = 0; i < btnCount; ++i) {
    auto* piece = panel ? panel->ChildAs<rt::Clip>(btnName + std::to_string(i)) : nullptr;
    btns.push_back(piece);
    if (!piece) continue;
    Vals(*piece).pos = rt::Point{piece->X(), piece->Y()};
    Vals(*piece).scaleValue = scales[1];
    Vals(*piece).oriScaleX = piece->ScaleX();
    Vals(*piece).oriScaleY = piece->ScaleY();
    if (static_cast<size_t>(i) < txts.size()) {
      if (rt::TextField* t = Txt(piece)) t->SetText(txts[i]);
      Vals(*piece).scaleValue = scales[0];
    }
    piece->On(rt::ev::Press, [weak](rt::Event& e) {
      if (auto self = weak.lock()) self->OnTrayPress(e.CurrentTarget());
    });
  }
  if (rt::Item* rotate = container->Child("btnRotate")) {
    rotate->On(rt::ev::Click, [weak](rt::Event&) {
      if (auto self = weak.lock()) self->OnRotate();
    });
  }
  Restart();
}

rt::Clip* Drag_Free_CopyInHost::Host() const {
  return container ? container->ChildAs<rt::Clip>("host") : nullptr;
}

void Drag_Free_CopyInHost::OnRotate() {
  if (rt::Item* copy = CrtBtn()) copy->SetRotation(copy->Rotation() + perRotateValue);
}

void Drag_Free_CopyInHost::OnTrayPress(rt::Item* piece) {
  if (!piece) return;
  int index = IndexAfter(piece->Name(), btnPrefix);
  if (index < 0 || static_cast<size_t>(index) >= btns.size() || static_cast<size_t>(index) >= limits.size()) return;
  if (counts[index] >= limits[index]) return;
  rt::Item* copy = CopyBtn(btns[index]);
  if (!copy) return;
  addedBtns->push_back(copy->Self());
  counts[index] += 1;
  if (counts[index] >= limits[index]) btns[index]->SetVisible(false);
}

rt::Item* Drag_Free_CopyInHost::CopyBtn(rt::Clip* piece) {
  rt::Clip* host = Host();
  if (!piece || !host) return nullptr;
  rt::Item* copy = Common::getInstance().CopyItem(piece, "", host);
  if (!copy) return nullptr;
  copy->SetScale(Vals(*piece).scaleValue, Vals(*piece).scaleValue);
  copy->SetXY(host->MouseX(), host->MouseY());
  copy->StartDrag(true);
  if (rt::TextField* from = Txt(piece))
    if (rt::TextField* to = Txt(copy)) to->SetText(from->Text());

  std::weak_ptr<Drag_Free_CopyInHost> weak = weak_from_this();
  copy->On(rt::ev::Press, [weak](rt::Event& e) {
    auto self = weak.lock();
    if (!self) return;
    rt::Item* c = e.CurrentTarget();
    c->StartDrag(false);
    if (self->isSetTop) Common::getInstance().SetTop(c);
  });
  copy->On(rt::ev::Release, [weak](rt::Event& e) {
    auto self = weak.lock();
    if (!self) return;
    rt::Item* c = e.CurrentTarget();
    c->StopDrag();
    self->crtBtn = c->Self();
  });
  return copy;
}

void Drag_Free_CopyInHost::Restart() {
  rt::Log::Write("restart Drag_Free_Copy");
  crtBtn.reset();
  counts.assign(btns.size(), 0);
  for (rt::Clip* piece : btns) {
    if (!piece) continue;
    piece->SetScale(Vals(*piece).oriScaleX, Vals(*piece).oriScaleY);
    if (Vals(*piece).pos) piece->SetXY(Vals(*piece).pos->x, Vals(*piece).pos->y);
    piece->SetRotation(0);
    piece->SetVisible(true);
  }
  Common::getInstance().ClearMcChildren(Host());
  addedBtns = std::make_shared<ItemList>();
}

void Drag_Free_CopyInHost::InitGame(const Args& a, rt::Clip* _container) {
  InitGame(a.btnCount, a.btnName, a._limits, _container, a._scales, a.rotateTri, a.btnTxts.value_or(std::vector<std::string>{}),
           a._isSetTop);
}

}  // namespace Velunto::Games
