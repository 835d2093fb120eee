// Colour filling and stamp printing.

#include <cstdio>

#include "Adapters.h"
#include "Codes/Catalogue/AdapterKit.h"
#include "Velunto/Games/ItemHelpers.h"
#include "Velunto/Games/Print_Color5.h"
#include "Velunto/Games/Print_Jump.h"
#include "Velunto/Games/Print_JumpWithPen.h"

namespace catalogue::adapters {

namespace {

using namespace kit;
using Velunto::Games::Print_Color2;
using Velunto::Games::Print_Color5;
using Velunto::Games::Print_Jump;
using Velunto::Games::Print_JumpWithPen;

// Regions prefix + i filled with the colour of the colour button "btnC" + k chosen last.
template <class M>
class ColourAdapter : public AdapterOf<M> {
 public:
  // CheckOn ignores the operation name, so each name put in `checkOps` runs the same Check.
  // Run::Check has already turned away names that are not in this list.
  explicit ColourAdapter(std::vector<std::string> checkOps = {"Check"}) : AdapterOf<M>("Init", std::move(checkOps)) {}
  using Args = typename AdapterOf<M>::Args;
  // The stamping adapters further down keep the default "game"; only the colour-filling ones live
  // in the "print" field.
  std::string Field() const override { return "print"; }
  Value Json(const MechanicSpec& m) const override {
    const Args& a = this->A(m);
    // The keys are part of the contract: Unsolvable finds the stored answer again under "_ans". An
    // unset answer is written as null, and the container is just the word "root" because the real
    // clip reaches the mechanic through Init.
    return {{"_btnName", a._btnName}, {"btnCount", a.btnCount},
            {"_colors", a._colors},   {"_ans", a._ans ? Value(*a._ans) : Value(nullptr)},
            {"container", "root"},    {"_defaultColor", a._defaultColor}};
  }
  int Pieces(const MechanicSpec& m) const override { return this->A(m).btnCount; }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    std::vector<std::string> out;
    // Regions come first and colour buttons second. Roles has to build its list in the same order
    // and with the same prefixes, since its items are matched to these names.
    Indexed(out, this->A(m)._btnName, Pieces(m));
    Indexed(out, "btnC", static_cast<int>(this->A(m)._colors.size()));
    return out;
  }
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    const auto& colors = this->A(m)._colors;
    std::vector<RoleOfItem> out;
    kit::Roles(out, this->A(m)._btnName, Pieces(m), {.role = ItemRole::Region});
    kit::Roles(out, "btnC", static_cast<int>(colors.size()), {.role = ItemRole::ColourButton, .frames = 2},
               [&](RoleOfItem& r, int k) {
                 // Only the low 24 bits are kept, so a palette entry 0xFFFF0000 is handed on as
                 // 0xFF0000.
                 r.colour = colors[static_cast<size_t>(k)] & 0xFFFFFF;
                 // Button 0 rests on frame 2, the chosen frame, and the others on frame 1, so the
                 // first colour shows as chosen at the start and after a restart.
                 r.rest = k == 0 ? 2 : 1;
               });
    return out;
  }
  std::string Picture(const MechanicSpec& m, const std::string& item) const override {
    const auto& colors = this->A(m)._colors;
    const int k = Velunto::Games::IndexAfter(item, "btnC");
    // Whatever has no index inside the palette is described as a region. This test must stay ahead
    // of the lookup below, which indexes the palette with k unchecked.
    if (k < 0 || k >= static_cast<int>(colors.size())) return "region to colour";
    // The text needs eight bytes: "#", six digits and the terminator. The mask keeps it to six
    // digits, and %06X pads short values, so 0xFF comes out as "#0000FF".
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(colors[static_cast<size_t>(k)] & 0xFFFFFF));
    return std::string("colour button ") + buf;
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    const Args& a = this->A(m);
    const size_t colours = a._colors.size();
    // Accepts 4 to 48 regions and 2 to 6 colours, with white as the default colour. All the faults
    // share one text, so the message does not tell which condition failed.
    return Expect(Pieces(m) >= 4 && Pieces(m) <= 48 && colours >= 2 && colours <= 6 && a._defaultColor == 0xFFFFFF,
                  "regions or palette");
  }
  std::string Unsolvable(const MechanicSpec& m, const std::string&, const Value& given) const override {
    const Value ans = AnswerOr(given, Json(m), "_ans");
    // The length is compared first, so a null answer, whose size is 0, is refused whenever there
    // are regions. With five colours the entries may run from -2 to 4: the two negative values are
    // accepted beside the palette indexes 0 to 4.
    return Expect(
        static_cast<int>(ans.size()) == Pieces(m) && IntsIn(ans, -2, static_cast<int>(this->A(m)._colors.size()) - 1),
        "a palette index, -1 or -2 per region");
  }

 protected:
  void Init(M& mech, const Args& a, rt::Clip* container) const override { mech.Init(a, container); }
  // Given turns a null answer into an empty optional, which leaves the mechanic to use its stored
  // answer. A list of the wrong shape throws here and is caught in Run::Check.
  bool CheckOn(M& mech, const std::string&, const Value& answer) const override { return mech.Check(Given(answer)); }
};

// Colour 4 rubs out: a palette of five ending in white over 48 regions.
class Colour5Adapter : public ColourAdapter<Print_Color5> {
 public:
  // This replaces the wider range of the base class instead of adding to it. The size test must
  // come before colors[4] is read. The comparison uses the whole value, so an entry with bits set
  // above the low 24 is refused, although Roles would mask them off.
  std::string RangeFault(const MechanicSpec& m) const override {
    const auto& colors = A(m)._colors;
    return Expect(Pieces(m) == 48 && colors.size() == 5 && colors[4] == 0xFFFFFF, "regions or palette");
  }
};

// Items "btn" + i stamped with the frame of the colour clip chosen last.
class JumpAdapter : public AdapterOf<Print_Jump> {
 public:
  // Both names reach CheckOn, which tells them apart; a further check needs its name here and a
  // branch there, or Run::Check refuses it.
  JumpAdapter() : AdapterOf("InitGame", {"Check", "CheckV2"}) {}
  Value Json(const MechanicSpec& m) const override {
    const Args& a = A(m);
    return {{"btnName", a.btnName}, {"_btnCount", a._btnCount}, {"_colorCount", a._colorCount},
            {"_ans", a._ans},       {"_container", "root"},     {"_colorName", a._colorName}};
  }
  int Pieces(const MechanicSpec& m) const override { return A(m)._btnCount; }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    std::vector<std::string> out;
    Indexed(out, A(m).btnName, Pieces(m));
    // The prefix of the colour items comes from the arguments here, whereas the pen adapter below
    // always uses "color".
    Indexed(out, A(m)._colorName, A(m)._colorCount);
    return out;
  }
  // Frame 1 unstamped, frame k + 2 stamped in colour k.
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    std::vector<RoleOfItem> out;
    // One frame is needed for the unstamped state and one per colour, so two colours make three
    // frames.
    kit::Roles(out, A(m).btnName, Pieces(m), {.role = ItemRole::Stamp, .frames = A(m)._colorCount + 1});
    // `rest` keeps its default of 1, so no colour starts out chosen, unlike in ColourAdapter.
    // `colour` stays unset because the arguments give only a number of colours, not their values.
    kit::Roles(out, A(m)._colorName, A(m)._colorCount, {.role = ItemRole::ColourButton, .frames = 2});
    return out;
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    return Expect(Pieces(m) == 9 && A(m)._colorCount == 2, "items or colours");
  }
  std::string Unsolvable(const MechanicSpec& m, const std::string&, const Value& given) const override {
    const Value ans = AnswerOr(given, Json(m), "_ans");
    // The answer holds frames, not colour indexes. With two colours the range is 1 to 3: 1 means
    // the item is left unstamped, 2 is colour 0 and 3 is colour 1.
    return Expect(static_cast<int>(ans.size()) == Pieces(m) && IntsIn(ans, 1, A(m)._colorCount + 1),
                  "a frame per item");
  }

 protected:
  void Init(Print_Jump& mech, const Args& a, rt::Clip* container) const override { mech.InitGame(a, container); }
  bool CheckOn(Print_Jump& mech, const std::string& op, const Value& answer) const override {
    // CheckV2 takes no argument, so an answer passed along with it has no effect; only Check can
    // judge a given list.
    return op == "CheckV2" ? mech.CheckV2() : mech.Check(Given(answer));
  }
};

// Stamps with pens carried under the pointer, dropped on "penBoard".
class JumpPenAdapter : public AdapterOf<Print_JumpWithPen> {
 public:
  JumpPenAdapter() : AdapterOf("InitGame", {"Check"}) {}
  Value Json(const MechanicSpec& m) const override {
    const Args& a = A(m);
    return {{"btnName", a.btnName},
            {"_btnCount", a._btnCount},
            {"_colorCount", a._colorCount},
            {"_ans", a._ans},
            {"_container", "root"}};
  }
  int Pieces(const MechanicSpec& m) const override { return A(m)._btnCount; }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    std::vector<std::string> out;
    Indexed(out, A(m).btnName, Pieces(m));
    Indexed(out, "color", A(m)._colorCount);
    // "penBoard" is a single item with no index and stands last, as it does in Roles.
    out.push_back("penBoard");
    return out;
  }
  // Pen k shows frame k + 1.
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    std::vector<RoleOfItem> out;
    const int colours = A(m)._colorCount;
    kit::Roles(out, A(m).btnName, Pieces(m), {.role = ItemRole::Stamp, .frames = colours + 1});
    // A pen has no blank frame, so the frames equal the colours and colour k sits one frame lower
    // than on a stamp. With three colours, pen 2 rests on frame 3, while an item stamped by it
    // shows frame 4.
    kit::Roles(out, "color", colours, {.role = ItemRole::Pen, .frames = colours},
               [](RoleOfItem& r, int k) { r.rest = k + 1; });
    out.push_back({.name = "penBoard", .role = ItemRole::PenBoard});
    return out;
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    // The stored answer must be empty: the verdict on this mechanic belongs to the screen, as
    // Unsolvable also reports.
    return Expect(Pieces(m) == 7 && A(m)._colorCount == 3 && A(m)._ans.empty(), "items or pens");
  }
  std::string Unsolvable(const MechanicSpec&, const std::string&, const Value&) const override {
    // The reason comes back for any operation and any answer, so a caller never gets "" from this
    // class and must not read the text as a fault in the answer.
    return "judged by the screen's own rule";
  }

 protected:
  void Init(Print_JumpWithPen& mech, const Args& a, rt::Clip* container) const override { mech.InitGame(a, container); }
  // A given answer is dropped, and the mechanic's own Check runs without arguments.
  bool CheckOn(Print_JumpWithPen& mech, const std::string&, const Value&) const override { return mech.Check(); }
};

}  // namespace

// The adapters are function statics, built on the first call and kept until the program ends. They
// have to last that long because each Run keeps a bare pointer to the adapter that made it.
std::vector<const MechanicAdapter*> Colouring() {
  static const ColourAdapter<Print_Color2> colour2;
  static const Colour5Adapter colour5;
  static const JumpAdapter jump;
  static const JumpPenAdapter jumpPen;
  return {&colour2, &colour5, &jump, &jumpPen};
}

}  // namespace catalogue::adapters
