/*
 * Darkens a button on press and gives its colours back on release or when the pointer leaves. The
 * handlers share one State, whose pressed flag lets whichever ending comes first restore the
 * colours and the later one do nothing.
 */
#include "PressLook.h"

#include <memory>

#include "runtime/Item.h"
#include "runtime/Stage.h"

namespace Velunto {

namespace {
constexpr double kDarker = 0.82;

struct State {
  bool pressed = false;
  rt::ColorTransform before;
};

void Release(rt::Item& b, State& s) {
  if (!s.pressed) return;
  s.pressed = false;
  b.SetColorTransform(s.before);
}
}  // namespace

void PressLook::Add(rt::Item* button) {
  if (!button) return;
  auto state = std::make_shared<State>();
  button->On(rt::ev::Press, [state](rt::Event& e) {
    rt::Item* b = e.CurrentTarget();
    // A second press must not save the darkened colours as the original ones.
    if (state->pressed) return;
    state->pressed = true;
    state->before = b->GetColorTransform();
    rt::ColorTransform dark = state->before;
    // Multipliers and offsets shrink alike: 1 becomes 0.82 and an offset of 50 becomes 41.
    dark.redMultiplier *= kDarker;
    dark.greenMultiplier *= kDarker;
    dark.blueMultiplier *= kDarker;
    dark.redOffset *= kDarker;
    dark.greenOffset *= kDarker;
    dark.blueOffset *= kDarker;
    b->SetColorTransform(dark);
  });
  button->On(rt::ev::Out, [state](rt::Event& e) { Release(*e.CurrentTarget(), *state); });
  // A release anywhere ends the press look, also one outside the button.
  if (rt::Stage* stage = rt::Stage::Current()) {
    std::weak_ptr<rt::Item> weak = button->weak_from_this();
    stage->OnPointer(rt::ev::Release, *button, [weak, state](rt::PointerEvent&) {
      if (auto b = weak.lock()) Release(*b, *state);
    });
  }
}

}  // namespace Velunto
