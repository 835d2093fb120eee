// Kiosk use: the home screen's exit button does nothing; otherwise it quits.
#include <gtest/gtest.h>

#include "Codes/Index.h"
#include "FakeSound.h"
#include "runtime/Stage.h"

namespace {

// Clicks btnExit on a fresh stage, first with the kiosk setting off and then on. When it is off,
// the stage is asked to quit and the sounds stop; when it is on, neither happens, so the sound
// started before the click plays on.
TEST(Kiosk, HomeScreensExitButtonQuitsOnlyOutsideKioskUse) {
  for (bool kiosk : {false, true}) {
    rt::Stage stage{1280, 720, 24};
    velunto_test::FakeSound sound;
    stage.SetSound(&sound);
    Velunto::Common& common = Velunto::Common::getInstance();
    common.Reset();
    common.settings.kiosk = kiosk;
    auto home = std::make_shared<Codes::Index>();
    auto exit = rt::Make<rt::Clip>();
    exit->SetName("btnExit");
    home->AddChild(exit);
    stage.Root().AddChild(home);
    sound.Play("Volume7/lession1/Sounds/Caidan_Intro.mp3");

    rt::PointerEvent click(rt::ev::Click, 0, 0);
    exit->Dispatch(click);
    EXPECT_EQ(stage.QuitRequested(), !kiosk) << "kiosk " << kiosk;
    EXPECT_EQ(sound.Playing().empty(), !kiosk) << "kiosk " << kiosk;
    stage.Root().RemoveChild(home.get());
    // Common outlives the loop, so the kiosk setting must not stay behind for other tests.
    common.Reset();
  }
}

}  // namespace
