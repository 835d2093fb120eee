#pragma once

// Shared helpers that the lesson files write their data with: one function
// per mechanic (all initialising arguments, defaults filled in), one per
// check form, one per screen form, and the lesson builder that gives every
// screen its movie, label, title, chain and standard buttons.

#include <initializer_list>
#include <string>
#include <vector>

#include "Adapter.h"
#include "LessonSpec.h"
#include "Narration/Narration.h"
#include "Velunto/Games/Click_SwitchColorV2.h"
#include "Velunto/Games/Click_SwitchV2.h"
#include "Velunto/Games/Drag_Fill2.h"
#include "Velunto/Games/Drag_FillNum.h"
#include "Velunto/Games/Drag_FillNumCopy.h"
#include "Velunto/Games/Drag_Free_Copy_Tanmi3.h"
#include "Velunto/Games/Drag_Free_NoCopy.h"
#include "Velunto/Games/Drag_Free_NoCopy_CountArea.h"
#include "Velunto/Games/Drag_Free_NoCopy_PinBanV5.h"
#include "Velunto/Games/DrawingBoard.h"
#include "Velunto/Games/Link_Multi.h"
#include "Velunto/Games/Link_Single4.h"
#include "Velunto/Games/Print_Color5.h"
#include "Velunto/Games/Print_Jump.h"
#include "Velunto/Games/Print_JumpWithPen.h"

namespace catalogue::build {

namespace G = Velunto::Games;

using Ints = std::vector<int>;
using Texts = std::vector<std::string>;
using Pics = std::vector<Picture>;

// ---- number helpers
Ints Range(int from, int to);       // from .. to inclusive
Ints Repeat(int value, int count);
Pics Repeat(const Picture& picture, int count);
Ints Pairs(int count);              // 1, 0, 3, 2, 5, 4, ...: items 2j and 2j+1 belong together
template <class T>
std::vector<T> Concat(std::initializer_list<std::vector<T>> parts) {
  std::vector<T> out;
  for (const std::vector<T>& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// Numbers as labels of numbered slot filling.
std::vector<G::Drag_FillNum::Label> Labels(const Ints& numbers);

// Number tiles from .. to inclusive ("number tile showing 5").
Pics Tiles(int from, int to);
// The picture in each colour (`Coloured(One("bead"), {"red", "blue"})`).
Pics Coloured(const Picture& picture, const Texts& colours);
// One picture of each thing (`Things({"cat", "dog"})`), of each shape.
Pics Things(const Texts& things);
Pics Shapes(const Texts& shapes);

// ---- palettes
extern const std::vector<uint32_t> kPrimary;  // red, yellow, blue, green

// ---- mechanics: the class's own arguments, by name
// (`NumCopy({.btnNums = Range(1, 20), ._limits = Repeat(6, 20), ._ans = {7, 10, 17}})`).
template <class M>
MechanicSpec Make(typename M::Args args) {
  MechanicSpec m;
  m.cls = M::kName;
  m.init = AdapterOf(m).InitOp();
  m.args = std::move(args);
  return m;
}

inline MechanicSpec DragFill(G::Drag_Fill::Args a) { return Make<G::Drag_Fill>(std::move(a)); }
inline MechanicSpec DragFill2(G::Drag_Fill2::Args a) { return Make<G::Drag_Fill2>(std::move(a)); }
inline MechanicSpec DragFillNum(G::Drag_FillNum::Args a) { return Make<G::Drag_FillNum>(std::move(a)); }
inline MechanicSpec FreeNoCopy(G::Drag_Free_NoCopy::Args a) { return Make<G::Drag_Free_NoCopy>(std::move(a)); }
inline MechanicSpec PinBan(G::Drag_Free_NoCopy_PinBanV5::Args a) {
  return Make<G::Drag_Free_NoCopy_PinBanV5>(std::move(a));
}
// areaCount: the length of _ans unless given.
MechanicSpec CountArea(G::Drag_Free_NoCopy_CountArea::Args a);
inline MechanicSpec NumCopy(G::Drag_FillNumCopy::Args a) { return Make<G::Drag_FillNumCopy>(std::move(a)); }
// btnCount: the length of _ans unless given.
MechanicSpec Switch(G::Click_Switch::Args a);
MechanicSpec SwitchV2(G::Click_SwitchV2::Args a);
inline MechanicSpec SwitchColor(G::Click_SwitchColorV2::Args a) { return Make<G::Click_SwitchColorV2>(std::move(a)); }
inline MechanicSpec Color2(G::Print_Color2::Args a) { return Make<G::Print_Color2>(std::move(a)); }
inline MechanicSpec Color5(G::Print_Color5::Args a) { return Make<G::Print_Color5>(std::move(a)); }
inline MechanicSpec Jump(G::Print_Jump::Args a) { return Make<G::Print_Jump>(std::move(a)); }
inline MechanicSpec JumpPen(G::Print_JumpWithPen::Args a) { return Make<G::Print_JumpWithPen>(std::move(a)); }
inline MechanicSpec LinkSingle(G::Link_Single::Args a) { return Make<G::Link_Single>(std::move(a)); }
inline MechanicSpec LinkSingle4(G::Link_Single4::Args a) { return Make<G::Link_Single4>(std::move(a)); }
inline MechanicSpec LinkMulti(G::Link_Multi::Args a) { return Make<G::Link_Multi>(std::move(a)); }
inline MechanicSpec Board(G::DrawingBoard::Args a = {}) { return Make<G::DrawingBoard>(std::move(a)); }
// One limit per piece.
MechanicSpec Tanmi3(G::Drag_Free_Copy_Tanmi3::Args a);

// ---- check rules
CheckRule Unwired();
CheckRule Nothing();
CheckRule Single(int mechanic = 0, const std::string& op = "Check", const Value& answer = nullptr);
// The stored answer first, then each alternative.
CheckRule AnyOf(int mechanic, const std::string& op, const std::vector<Value>& alternatives);
CheckRule AllOf(const std::vector<CheckCall>& calls);
CheckRule Own(const std::string& rule, const Value& params, const std::vector<CheckCall>& calls = {});
CheckCall Call(int mechanic, const std::string& op = "Check", const Value& answer = nullptr);

// Lists that exchange the numbers of place pairs: every combination of the
// groups, the unexchanged list first. A group is one or two pairs of places.
std::vector<Value> Exchanges(const Ints& expected, const std::vector<std::vector<std::pair<int, int>>>& groups);

// ---- items
// "prefix0".. with the given pictures, to describe a mechanic's items.
std::vector<ItemSpec> Pictures(const std::string& prefix, const Pics& pictures);
// An item and its picture (`Item("btn0", Many(7, "hat"))`); the export's
// words are made from the picture.
ItemSpec Item(const std::string& name, const Picture& picture);

// ---- screens
// What the guide says of a screen. What the screen says, its introduction
// and numbered sounds, is in its lesson's narration table (Narration/).
struct ScreenText {
  std::string shows;  // what the screen pictures
  std::string asks;   // the task
};

// A screen running mechanics. Items are those the mechanics look up,
// described by `pictures` where given (by name), plus `own` items.
ScreenSpec Screen(const std::string& form, std::vector<MechanicSpec> mechanics, CheckRule check,
                  const ScreenText& text, const std::vector<ItemSpec>& pictures = {},
                  const std::vector<ItemSpec>& own = {});

// A copy-filling game whose answer places picture `places`.
ScreenSpec CopyGame(const std::string& form, G::Drag_FillNumCopy::Args tray, CheckRule check, const ScreenText& text,
                    const Pics& places);

// ---- the lesson
class LessonBuilder {
 public:
  LessonBuilder(int lesson, std::string title, std::string topic);

  // The scene, exploration, building, game and baobao screens, in any
  // order; Done() puts them in lesson order.
  LessonBuilder& Scene(ScreenSpec s);
  LessonBuilder& Explore(ScreenSpec s);
  LessonBuilder& Building(ScreenSpec s);
  LessonBuilder& Game(ScreenSpec s);
  LessonBuilder& Baobao(ScreenSpec s);

  // The lesson in order, its spoken texts from its narration table: the
  // objectives (what the menu's objectives button says after "Here is what
  // we will learn.") from "Caidan_Mubiao.mp3", each screen's introduction
  // and numbered sounds from their file names. Throws on a sound without a
  // text and on a row that no sound uses.
  LessonSpec Done();
  LessonSpec Done(NarrationTable narration);

 private:
  LessonSpec lesson_;
  std::vector<ScreenSpec> games_;
  ScreenSpec scene_, explore_, building_, baobao_;
};

// Marks a screen as running another lesson's class of the same movie.
ScreenSpec SharedClass(ScreenSpec s, int ownerLesson);

// The faults of a lesson's narration table: a sound the lesson speaks (the
// objectives, every screen's introduction, its numbered sounds) that has no
// row, a row that no sound uses (unused or misspelt), a file given twice.
// One line each, the lesson's number first.
std::vector<std::string> NarrationFaults(const LessonSpec& lesson, NarrationTable narration);

// The numbered sounds a screen plays (texts from the narration table).
ScreenSpec NumberedSounds(ScreenSpec s, const Ints& numbers);

// Flags on a screen that the frame reads when wiring buttons.
ScreenSpec NoIntro(ScreenSpec s);
ScreenSpec NoRestart(ScreenSpec s);
ScreenSpec Inert(ScreenSpec s, const Texts& buttons);  // present but unwired

}  // namespace catalogue::build
