/*
 * Runs a screen from a table in which each click entry names an item, an optional condition on a
 * clip's frame and a list of effects. Start-up, restart and clicks all end in the same Apply loop,
 * which carries out effects in table order, so a later effect sees the frames and visibility that
 * earlier ones left. The class adds no state beyond the table reference: what a click has changed
 * is held by the clips themselves.
 */
#include "ExploreOwnItems.h"

#include "Velunto/PressLook.h"
#include "runtime/Log.h"

namespace Codes {

using Op = catalogue::OwnEffect::Op;

OwnItemsScreen::OwnItemsScreen(const catalogue::ScreenSpec& spec, const catalogue::OwnTable& table)
    : LessonScreen(spec), table_(table) {}

void OwnItemsScreen::InitGame() {
  LessonScreen::InitGame();
  std::weak_ptr<rt::Item> self = weak_from_this();
  for (const catalogue::OwnTrigger& trigger : table_.clicks) {
    rt::Item* btn = Child(trigger.item);
    if (!btn) {
      rt::Log::Write("no item " + trigger.item + " on " + Spec().cls);
      continue;
    }
    // The handler keeps a pointer into the table, so the list of clicks must not be moved or
    // resized once the screen has started.
    const catalogue::OwnTrigger* t = &trigger;
    btn->On(rt::ev::Click, [self, t](rt::Event&) {
      if (auto s = std::static_pointer_cast<OwnItemsScreen>(self.lock())) s->Click(*t);
    });
    Velunto::PressLook::Add(btn);
  }
  Apply(table_.start);
}

void OwnItemsScreen::Restart() {
  LessonScreen::Restart();
  Apply(table_.restart);
}

void OwnItemsScreen::Click(const catalogue::OwnTrigger& trigger) {
  // The condition holds from whenFrom upwards: with whenFrom 3, a clip on frame 2 blocks the click
  // and one on frame 3 lets it through. A missing clip blocks it too.
  if (!trigger.whenItem.empty()) {
    rt::Clip* when = ClipOf(trigger.whenItem);
    if (!when || when->CurrentFrame() < trigger.whenFrom) return;
  }
  Apply(trigger.effects);
}

void OwnItemsScreen::Apply(const std::vector<catalogue::OwnEffect>& effects) {
  for (const catalogue::OwnEffect& e : effects) Apply(e);
}

rt::Clip* OwnItemsScreen::ClipOf(const std::string& item) {
  auto* c = ChildAs<rt::Clip>(item);
  if (!c) rt::Log::Write("no clip " + item + " on " + Spec().cls);
  return c;
}

void OwnItemsScreen::Apply(const catalogue::OwnEffect& e) {
  // The sound effects need no clip, so they are dealt with before the lookup, which would log a
  // missing item and give up.
  switch (e.op) {
    case Op::Sound: common.PlayGameSd(true, crtLes, e.frame); return;
    case Op::Silence: common.PlayGameSd(false); return;
    default: break;
  }
  rt::Clip* c = ClipOf(e.item);
  if (!c) return;
  switch (e.op) {
    // A frame of 0 or less means none was given, and play starts at frame 2; a frame of 5 starts
    // at 5.
    case Op::Play: c->GotoAndPlay(e.frame > 0 ? e.frame : 2); break;
    case Op::PlayLabel: c->GotoAndPlay(e.label); break;
    case Op::ToFrame: c->GotoAndStop(e.frame); break;
    // Any frame other than 1 goes back to 1, not just frame 2.
    case Op::Toggle: c->GotoAndStop(c->CurrentFrame() == 1 ? 2 : 1); break;
    // Wraps at the end: on a clip of 4 frames, 3 leads to 4 and 4 leads to 1.
    case Op::NextFrame: c->GotoAndStop(c->CurrentFrame() < c->TotalFrames() ? c->CurrentFrame() + 1 : 1); break;
    case Op::Show: c->SetVisible(true); break;
    case Op::Hide: c->SetVisible(false); break;
    case Op::SwitchVisible: c->SetVisible(!c->Visible()); break;
    case Op::SameVisibility:
      // Here the label names a second clip. Its visibility is copied once, at this moment; the two
      // are not linked afterwards.
      if (rt::Clip* as = ClipOf(e.label)) c->SetVisible(as->Visible());
      break;
    case Op::Sound:
    case Op::Silence: break;
  }
}

}  // namespace Codes
