#pragma once

// A small screen for the click mechanics: clips with a filled square each and
// a timeline of a chosen number of frames, placed on a screen clip at the
// stage origin.

#include <deque>
#include <memory>
#include <string>

#include "runtime/MovieData.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace gamestest {

struct FrameItems {
  std::deque<rt::KindData> kinds;  // timelines; outlive the stage's clips
  rt::Stage stage{1280, 720, 24};
  rt::Clip* screen = nullptr;

  FrameItems() { screen = static_cast<rt::Clip*>(stage.Root().AddChild(rt::Make<rt::Clip>())); }

  static std::shared_ptr<rt::Shape> Square(double w, double h) {
    auto s = rt::Make<rt::Shape>();
    s->Gfx().BeginFill(0x336699);
    s->Gfx().DrawRect(0, 0, w, h);
    s->Gfx().EndFill();
    return s;
  }

  // A clip named `name` at (x, y) with a w x h square and `frames` frames.
  rt::Clip* Add(rt::Clip* parent, const std::string& name, double x, double y, int frames = 1, double w = 50,
                double h = 50) {
    auto c = rt::Make<rt::Clip>();
    if (frames > 1) {
      kinds.emplace_back();
      kinds.back().frames = frames;
      c->SetTimeline(&kinds.back());
      c->GotoAndStop(1);
    }
    c->SetName(name);
    c->SetXY(x, y);
    c->AddChild(Square(w, h));
    return static_cast<rt::Clip*>(parent->AddChild(c));
  }
  rt::Clip* Add(const std::string& name, double x, double y, int frames = 1) {
    return Add(screen, name, x, y, frames);
  }

  // Press and release at a point of the stage, then one frame.
  void Click(double x, double y) {
    stage.PointerDown(x, y);
    stage.PointerUp(x, y);
    stage.Tick(1000.0 / 24);
  }
  void ClickOn(const rt::Item* item) { Click(item->X() + 10, item->Y() + 10); }
};

}  // namespace gamestest
