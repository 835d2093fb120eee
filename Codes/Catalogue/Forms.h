#pragma once

// Screen forms that several lessons share: written once here, filled with
// each lesson's pictures and words.

#include "Builders.h"

namespace catalogue::build {

// ---- scene screens
ScreenSpec PlainScene(const ScreenText& text);
ScreenSpec InertScene(const ScreenText& text);
ScreenSpec FreeArrangementScene(const ScreenText& text, const Texts& pieces);
ScreenSpec TogglesScene(const ScreenText& text, const Texts& toggles, const Texts& revealed);
ScreenSpec PagerScene(const ScreenText& text, const std::string& pages);
ScreenSpec FourAnimationsScene(const ScreenText& text, const Texts& buttons, const std::string& sound);

// ---- exploration screens
// A form of own buttons and animations; `pictures` describe the form's
// items in their order, `sounds` are the spoken explanations Sd1, Sd2, ...
ScreenSpec ExploreOwn(const std::string& form, const ScreenText& text, const Texts& pictures,
                      const Texts& sounds);
// The items of an own-buttons form in order, and how many sounds it plays.
std::vector<std::string> ExploreItems(const std::string& form);
int ExploreSounds(const std::string& form);
const std::vector<std::string>& ExploreForms();

ScreenSpec ExplorePicture(const ScreenText& text, bool animated);

// ---- building screens
ScreenSpec BuildingScreen(const ScreenText& text, MechanicSpec tray, const Texts& pieces);

// ---- game screens of a fixed form
ScreenSpec FreeBoard(const ScreenText& text, const Texts& pieces);
ScreenSpec DrawingGame(const ScreenText& text, int boardIndex = 1);

}  // namespace catalogue::build
