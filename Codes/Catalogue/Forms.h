#pragma once

// Screen forms that several lessons share: written once here, filled with
// each lesson's pictures and words.

#include "Builders.h"

namespace catalogue {

// What a click on a screen's own item does to one of the screen's items.
struct OwnEffect {
  enum class Op {
    Play,            // `item` goes to `frame` (2 unless given) and plays on
    PlayLabel,       // `item` plays on from its frame labelled `label`
    ToFrame,         // `item` goes to `frame` and stops
    Toggle,          // `item` goes to frame 2 if it shows frame 1, else to frame 1, and stops
    NextFrame,       // `item` goes to its next frame and stops; from its last frame to frame 1
    Show,
    Hide,
    SwitchVisible,   // shown becomes hidden, hidden becomes shown
    SameVisibility,  // `item` takes the visibility of `label` (an item name)
    Sound,           // the screen's numbered sound `frame` on the shared channel
    Silence,         // stops the shared channel
  };
  Op op = Op::Show;
  std::string item;
  int frame = 0;
  std::string label;
};

// A clickable item and what a click on it does, in order. With `whenItem`,
// the click does something only while that clip shows `whenFrom` or a later
// frame.
struct OwnTrigger {
  OwnTrigger(std::string item_, std::vector<OwnEffect> effects_, std::string whenItem_ = "", int whenFrom_ = 0)
      : item(std::move(item_)), effects(std::move(effects_)), whenItem(std::move(whenItem_)), whenFrom(whenFrom_) {}
  std::string item;
  std::vector<OwnEffect> effects;
  std::string whenItem;
  int whenFrom = 0;
};

// The behaviour of a screen form whose screen drives its own items: the
// clicks, the state it puts its items in at start and what Restart does.
// The screen class and the content generator read the same table.
struct OwnTable {
  std::vector<OwnTrigger> clicks;
  std::vector<OwnEffect> start;
  std::vector<OwnEffect> restart;
};

// The table of a form, or null for a form whose screen has no own items.
const OwnTable* OwnTableOf(const std::string& form);

}  // namespace catalogue

namespace catalogue::build {

// ---- scene screens
ScreenSpec PlainScene(const ScreenText& text);
ScreenSpec InertScene(const ScreenText& text);
ScreenSpec FreeArrangementScene(const ScreenText& text, const Pics& pieces);
ScreenSpec TogglesScene(const ScreenText& text, const Pics& toggles, const Pics& revealed);
ScreenSpec PagerScene(const ScreenText& text, const Picture& pages);
// The fourth button plays its animation with the one numbered sound, Sd1.
ScreenSpec FourAnimationsScene(const ScreenText& text, const Pics& buttons);

// ---- exploration screens
// A form of own buttons and animations; `pictures` describe the form's
// items in their order. It plays the spoken explanations Sd1, Sd2, ... of
// its form (their texts in the lesson's narration table).
ScreenSpec ExploreOwn(const std::string& form, const ScreenText& text, const Pics& pictures);
// The items of an own-buttons form in order, and how many sounds it plays.
std::vector<std::string> ExploreItems(const std::string& form);
int ExploreSounds(const std::string& form);
const std::vector<std::string>& ExploreForms();

ScreenSpec ExplorePicture(const ScreenText& text, bool animated);

// ---- building screens
ScreenSpec BuildingScreen(const ScreenText& text, MechanicSpec tray, const Pics& pieces);

// ---- game screens of a fixed form
// Three pieces to lay on a mat and turn. With a figure, the mat shows pale
// what they make: each piece once, turned by steps the rotate button makes.
ScreenSpec FreeBoard(const ScreenText& text, const Pics& pieces, const std::vector<FigurePart>& figure = {});
ScreenSpec DrawingGame(const ScreenText& text, int boardIndex = 1);

}  // namespace catalogue::build
