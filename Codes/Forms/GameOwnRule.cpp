/*
 * Gathers what the mechanics show into a board and hands it to the catalogue's rule for the
 * verdict. Piece positions, colours and frames are read at once, but the texts sit behind a
 * callback, because reading them first runs checks that write to the screen. The values form one
 * flat list in mechanic order with the form's own values last, so an entry's index depends on what
 * the mechanics before it added.
 */
#include "GameOwnRule.h"

#include "Velunto/Games/Drag_Fill2.h"
#include "Velunto/Games/Drag_FillNum.h"
#include "Velunto/Games/Drag_FillNumCopy.h"
#include "Velunto/Games/Print_Color2.h"
#include "Velunto/Games/Print_JumpWithPen.h"
#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"

namespace Codes {

namespace {

namespace games = Velunto::Games;

// An area that is null, is no clip or has no "txt" field reads as an empty text, the same as a
// blank one.
std::string TxtOf(const rt::Item* area) {
  const auto* clip = dynamic_cast<const rt::Clip*>(area);
  const auto* txt = clip ? dynamic_cast<const rt::TextField*>(clip->Child("txt")) : nullptr;
  return txt ? txt->Text() : "";
}

template <class List>
std::vector<std::string> Texts(const List& areas) {
  // Blank areas are kept, so entry k of the result belongs to area k.
  std::vector<std::string> out;
  for (const auto* area : areas) out.push_back(TxtOf(area));
  return out;
}

// The area each piece lies on exactly (x and y equal), the first in index
// order; -1 for none.
std::vector<int> PiecesOn(const games::Drag_Fill2& slots) {
  std::vector<int> out;
  for (const rt::Item* piece : slots.Btns()) {
    // A null piece skips the search and still adds -1, which keeps the indices in step with the
    // pieces. With areas at (10,0) and (50,0), a piece at (50,0) gives 1 and one at (49,0) gives
    // -1.
    int on = -1;
    for (size_t a = 0; piece && on < 0 && a < slots.Areas().size(); ++a) {
      const rt::Item* area = slots.Areas()[a];
      if (area && area->X() == piece->X() && area->Y() == piece->Y()) on = static_cast<int>(a);
    }
    out.push_back(on);
  }
  return out;
}

}  // namespace

catalogue::Board GameOwnRule::ReadBoard() {
  catalogue::Board board;
  for (const auto& m : Mechanics()) {
    if (const auto* slots = m->As<games::Drag_Fill2>()) board.pieceOn = PiecesOn(*slots);
    // Null items still add an entry, -2 for a region here and frame 1 for a stamp below, so the
    // items after them keep their places.
    if (const auto* colours = m->As<games::Print_Color2>())
      for (rt::Clip* region : colours->Btns()) board.values.push_back(region ? Velunto::Vals(*region).ans : -2);
    if (const auto* pens = m->As<games::Print_JumpWithPen>())
      for (rt::Clip* item : pens->Btns()) board.values.push_back(item ? item->CurrentFrame() : 1);
  }
  for (int v : OwnValues()) board.values.push_back(v);
  // The callback holds a plain pointer to this screen, so a board must not be asked for its texts
  // after the screen is gone.
  board.readTexts = [this] { return ReadTexts(); };
  return board;
}

// Runs the rule's checks (their verdicts do not count: they write what lies
// on each area into its text), then reads the texts of the areas of the
// mechanic the first check names.
std::vector<std::string> GameOwnRule::ReadTexts() {
  const catalogue::CheckRule& rule = Spec().check;
  const auto& mechanics = Mechanics();
  // Unlike the base class's Judge, this loop does not stop at a success or a failure: each call
  // that names an existing mechanic runs, so that its texts get written.
  for (const catalogue::CheckCall& c : rule.calls)
    if (c.mechanic >= 0 && c.mechanic < static_cast<int>(mechanics.size()))
      mechanics[static_cast<size_t>(c.mechanic)]->Check(c.op, c.answer);
  // With no calls, or a negative index in the first, mechanic 0 is read. An index past the end
  // gives an empty list.
  const size_t named = rule.calls.empty() ? 0 : static_cast<size_t>(std::max(rule.calls[0].mechanic, 0));
  if (named >= mechanics.size()) return {};
  if (const auto* copies = mechanics[named]->As<games::Drag_FillNumCopy>()) return Texts(copies->Areas());
  if (const auto* numbers = mechanics[named]->As<games::Drag_FillNum>()) return Texts(numbers->Areas());
  return {};
}

bool GameOwnRule::Judge() {
  // The base class answers an own rule with false and a log entry, so that kind must be caught
  // here.
  if (Spec().check.kind != catalogue::CheckRule::Kind::Own) return LessonScreen::Judge();
  return catalogue::JudgeOwn(Spec(), ReadBoard());
}

}  // namespace Codes
