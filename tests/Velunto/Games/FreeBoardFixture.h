#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace freeboard {

// A stage with one screen clip at the origin; pieces and areas are clips
// holding filled rectangles.
struct Board : ::testing::Test {
  rt::Stage stage{1280, 720, 24};
  rt::Clip* screen = nullptr;

  void SetUp() override {
    rt::Log::Clear();
    screen = static_cast<rt::Clip*>(stage.Root().AddChild(rt::Make<rt::Clip>()));
  }

  // Adds a filled rectangle (in the clip's own space) to a clip.
  static void Paint(rt::Clip* c, double x, double y, double w, double h) {
    auto s = rt::Make<rt::Shape>();
    s->Gfx().BeginFill(0x3366CC);
    s->Gfx().DrawRect(x, y, w, h);
    s->Gfx().EndFill();
    c->AddChild(s);
  }

  // A clip named `name` at (x, y) painted with a w x h rectangle centred on
  // its registration point.
  rt::Clip* Box(const std::string& name, double x, double y, double w = 40, double h = 40) {
    auto c = rt::Make<rt::Clip>();
    c->SetName(name);
    c->SetXY(x, y);
    Paint(c.get(), -w / 2, -h / 2, w, h);
    return static_cast<rt::Clip*>(screen->AddChild(c));
  }

  // An unpainted clip named `name` at (x, y); the caller paints it.
  rt::Clip* Empty(const std::string& name, double x, double y) {
    auto c = rt::Make<rt::Clip>();
    c->SetName(name);
    c->SetXY(x, y);
    return static_cast<rt::Clip*>(screen->AddChild(c));
  }

  // Press at (fx, fy), move to (tx, ty), release there.
  void Drag(double fx, double fy, double tx, double ty) {
    stage.PointerDown(fx, fy);
    stage.PointerMove(tx, ty);
    stage.PointerUp(tx, ty);
    stage.Tick(1000.0 / 24);
  }
  void Click(double x, double y) {
    stage.PointerDown(x, y);
    stage.PointerUp(x, y);
  }
  static bool Logged(const std::string& line) {
    for (const auto& l : rt::Log::Lines())
      if (l == line) return true;
    return false;
  }
};

}  // namespace freeboard
