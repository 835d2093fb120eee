/*
 * Sets up a tray whose copies can be placed freely and turned with a button. InitGame takes the
 * tiles from "panelHost", records their own scales, gives the tray a scale for each tile's copies
 * and connects "btnRotate". The tray handles the dragging without a drop callback, and this code
 * keeps no answer to judge.
 */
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
  container = _container;
  perRotateValue = rotateTri;
  txts = btnTxts;
  isSetTop = _isSetTop;
  scales = _scales.empty() ? std::vector<double>{1, 1} : _scales;
  // Makes both indices below valid: {0.5} becomes {0.5, 1}, and a longer list is cut to its first
  // two entries.
  scales.resize(2, 1);
  CopyTray::Options options;
  options.raiseOnPress = isSetTop;
  rt::Clip* panel = container ? container->ChildAs<rt::Clip>("panelHost") : nullptr;
  tray.Setup(container, panel, btnName, btnCount, _limits, std::move(options));
  if (!container) return;

  const std::vector<rt::Clip*>& pieces = tray.Tiles();
  for (size_t i = 0; i < pieces.size(); ++i) {
    rt::Clip* piece = pieces[i];
    if (!piece) continue;
    ItemValues& v = Vals(*piece);
    // Tiles with a text use scales[0], the rest scales[1]. With three tiles and two texts, tiles 0
    // and 1 take scales[0] and tile 2 keeps scales[1].
    v.scaleValue = scales[1];
    v.oriScaleX = piece->ScaleX();
    v.oriScaleY = piece->ScaleY();
    if (i < txts.size()) {
      if (rt::TextField* t = Txt(piece)) t->SetText(txts[i]);
      v.scaleValue = scales[0];
    }
    // Has to follow Setup, which clears the scales; Refill leaves them alone, so setting them once
    // is enough.
    tray.SetCopyScale(static_cast<int>(i), v.scaleValue);
  }
  std::weak_ptr<Drag_Free_CopyInHost> weak = weak_from_this();
  if (rt::Item* rotate = container->Child("btnRotate")) {
    rotate->On(rt::ev::Click, [weak](rt::Event&) {
      if (auto self = weak.lock()) self->OnRotate();
    });
  }
  Restart();
}

void Drag_Free_CopyInHost::OnRotate() {
  if (rt::Item* copy = CrtBtn()) copy->SetRotation(copy->Rotation() + perRotateValue);
}

void Drag_Free_CopyInHost::Restart() {
  rt::Log::Write("restart Drag_Free_Copy");
  // Refill restores place, rotation and visibility but not scale, so the scales recorded by
  // InitGame are put back here.
  for (rt::Clip* piece : tray.Tiles())
    if (piece) piece->SetScale(Vals(*piece).oriScaleX, Vals(*piece).oriScaleY);
  tray.Refill();
}

void Drag_Free_CopyInHost::InitGame(const Args& a, rt::Clip* _container) {
  InitGame(a.btnCount, a.btnName, a._limits, _container, a._scales, a.rotateTri, a.btnTxts.value_or(std::vector<std::string>{}),
           a._isSetTop);
}

}  // namespace Velunto::Games
