/*
 * Presses and releases a button on a small stage to check that PressLook darkens it while held and
 * then restores its former colours, wherever the pointer is released.
 */
#include "Velunto/PressLook.h"

#include <gtest/gtest.h>

#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace {

struct PressLookTest : ::testing::Test {
  rt::Stage stage{400, 300, 24};
  rt::Clip* button = nullptr;
  void SetUp() override {
    auto b = rt::Make<rt::Clip>();
    auto face = rt::Make<rt::Shape>();
    face->Gfx().BeginFill(0x44AA44);
    face->Gfx().DrawRect(0, 0, 100, 100);
    face->Gfx().EndFill();
    b->AddChild(face);
    // The face covers 50 to 150 both ways, so (100, 100) hits its middle and (350, 250) misses it.
    b->SetXY(50, 50);
    button = static_cast<rt::Clip*>(stage.Root().AddChild(b));
    Velunto::PressLook::Add(button);
  }
  bool Darker() const { return button->GetColorTransform().redMultiplier < 1; }
};

TEST_F(PressLookTest, DarkerWhileHeldAndBackOnReleaseWherever) {
  stage.PointerDown(100, 100);
  EXPECT_TRUE(Darker()) << "the touch shows at once";
  stage.PointerUp(100, 100);
  EXPECT_FALSE(Darker());
  EXPECT_EQ(button->GetColorTransform(), rt::ColorTransform{});

  // Released outside: the press look goes too.
  stage.PointerDown(100, 100);
  stage.PointerMove(350, 250);
  stage.PointerUp(350, 250);
  EXPECT_FALSE(Darker());

  // A tint the button had before is kept.
  rt::ColorTransform tint;
  tint.SetColor(0xFF0000);
  // Set after PressLook::Add, so the look has to restore the colours found at the press, not those
  // from when it was added.
  button->SetColorTransform(tint);
  stage.PointerDown(100, 100);
  stage.PointerUp(100, 100);
  EXPECT_EQ(button->GetColorTransform(), tint);
}

}  // namespace
