#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

// A screen with items "btn" + 0 .. n-1 (60 x 60 squares in a row) and a
// colour clip "color0", for the linking mechanics.
struct LinkFixture : ::testing::Test {
  rt::Stage stage{1280, 720, 24};
  rt::Clip* screen = nullptr;
  rt::Clip* color = nullptr;

  static std::shared_ptr<rt::Clip> Square(const std::string& name, double x, double y) {
    auto c = rt::Make<rt::Clip>();
    auto face = rt::Make<rt::Shape>();
    face->Gfx().BeginFill(0x66AA33);
    face->Gfx().DrawRect(0, 0, 60, 60);
    face->Gfx().EndFill();
    c->AddChild(face);
    c->SetName(name);
    c->SetXY(x, y);
    return c;
  }
  void MakeScreen(int items) {
    screen = static_cast<rt::Clip*>(stage.Root().AddChild(rt::Make<rt::Clip>()));
    for (int i = 0; i < items; ++i) screen->AddChild(Square("btn" + std::to_string(i), 20 + 100.0 * i, 200));
    color = static_cast<rt::Clip*>(screen->AddChild(Square("color0", 20, 500)));
  }
  // The centre of item i, in window coordinates.
  static std::pair<double, double> At(int i) { return {50 + 100.0 * i, 230}; }
  void ClickAt(double x, double y) {
    stage.PointerMove(x, y);
    stage.PointerDown(x, y);
    stage.PointerUp(x, y);
  }
  void ClickItem(int i) {
    auto [x, y] = At(i);
    ClickAt(x, y);
  }
  void Link(int a, int b) {
    ClickItem(a);
    ClickItem(b);
  }
  // The lines currently shown in the screen (its shapes that let the pointer through).
  int LinesShown() const {
    int n = 0;
    for (auto& ch : screen->Children())
      if (ch->GetType() == rt::Item::Type::Shape && !ch->MouseEnabled()) ++n;
    return n;
  }
};
