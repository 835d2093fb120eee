// Click switching.

#include <algorithm>

#include "Adapters.h"
#include "Codes/Catalogue/AdapterKit.h"
#include "Velunto/Games/Click_SwitchColorV2.h"
#include "Velunto/Games/Click_SwitchV2.h"

namespace catalogue::adapters {

namespace {

using namespace kit;
using Velunto::Games::Click_Switch;
using Velunto::Games::Click_SwitchColorV2;
using Velunto::Games::Click_SwitchV2;

// Pictures "btn" + i that toggle between two frames; the answer is a frame per picture.
template <class M>
class SwitchAdapter : public AdapterOf<M> {
 public:
  explicit SwitchAdapter(std::vector<std::string> checkOps = {"Check"}) : AdapterOf<M>("Init", std::move(checkOps)) {}
  using Args = typename AdapterOf<M>::Args;
  // The count comes from btnCount and not from the answer's length, so Unsolvable has to compare
  // the two.
  int Pieces(const MechanicSpec& m) const override { return this->A(m).btnCount; }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    return Names(this->A(m).btnName, Pieces(m));
  }
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    const auto& a = this->A(m);
    std::vector<RoleOfItem> out;
    // A picture needs as many frames as the higher of its two states, and it rests on the default
    // one. With default 2 and jump 1 it has 2 frames and starts on frame 2.
    kit::Roles(out, a.btnName, Pieces(m),
               {.role = ItemRole::Switch, .frames = std::max(a._btnDefaultFrame, a._btnJumpFrame), .rest = a._btnDefaultFrame});
    // Present only for argument types with a color field, decided at compile time.
    if constexpr (requires { a.color; }) out.push_back({.name = a.color, .role = ItemRole::ColourClip});
    return out;
  }
  // These limits suit the plain switch. SwitchV2Adapter replaces the whole test and does not add
  // to it.
  std::string RangeFault(const MechanicSpec& m) const override {
    const Args& a = this->A(m);
    return Expect(Pieces(m) == 2 && a._btnDefaultFrame == 1 && a._btnJumpFrame == 2, "switch items or frames");
  }
  // Wants one entry per picture, each within the two frames. For three pictures with frames 1 and
  // 2, {1, 2, 2} passes and {1, 2} fails on length. Both kinds of failure give the same message.
  std::string Unsolvable(const MechanicSpec& m, const std::string&, const Value& given) const override {
    const Args& a = this->A(m);
    const Value ans = AnswerOr(given, this->Json(m), "_ans");
    // Ordered with min and max because the default frame may be the higher one, as SwitchV2Adapter
    // allows.
    const int lo = std::min(a._btnDefaultFrame, a._btnJumpFrame), hi = std::max(a._btnDefaultFrame, a._btnJumpFrame);
    return Expect(static_cast<int>(ans.size()) == Pieces(m) && IntsIn(ans, lo, hi), "frames");
  }

 protected:
  void Init(M& mech, const Args& a, rt::Clip* container) const override { mech.Init(a, container); }
  bool CheckOn(M& mech, const std::string&, const Value& answer) const override { return mech.Check(Given(answer)); }
};

// The arguments of both switch classes; the colour clip's name where it has one.
template <class A>
Value SwitchJson(const A& a, const std::string* color) {
  // Key names matter here: SwitchAdapter::Unsolvable reads the stored answer back under "_ans".
  Value j = {{"_btnDefaultFrame", a._btnDefaultFrame},
             {"_btnJumpFrame", a._btnJumpFrame},
             {"_ans", a._ans},
             {"btnCount", a.btnCount},
             {"container", "root"}};
  // A null pointer leaves the key out altogether, so the plain switch has no color entry.
  if (color) j["color"] = *color;
  j["btnName"] = a.btnName;
  return j;
}

class PlainSwitchAdapter : public SwitchAdapter<Click_Switch> {
 public:
  Value Json(const MechanicSpec& m) const override { return SwitchJson(A(m), nullptr); }
};

// Waits for a click on the colour clip.
class SwitchV2Adapter : public SwitchAdapter<Click_SwitchV2> {
 public:
  // The address is used only during the call, and SwitchJson copies the string into its result.
  Value Json(const MechanicSpec& m) const override { return SwitchJson(A(m), &A(m).color); }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    std::vector<std::string> out = SwitchAdapter::LookedUp(m);
    // Added after the pictures because the base class lists only names made from btnName.
    out.push_back(A(m).color);
    return out;
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    const Args& a = A(m);
    // The frames may run either way, 1 to 2 or 2 to 1, so pictures can start in either state.
    const int d = a._btnDefaultFrame, j = a._btnJumpFrame;
    return Expect(
        Pieces(m) >= 3 && Pieces(m) <= 20 && ((d == 1 && j == 2) || (d == 2 && j == 1)) && a.color == "color0",
        "items or frames");
  }
};

// Pictures painted by the colour clip chosen last.
class SwitchColorAdapter : public AdapterOf<Click_SwitchColorV2> {
 public:
  // The second name must stay spelled exactly as in CheckOn, which compares with it as a string.
  SwitchColorAdapter() : AdapterOf("Init", {"Check", "CheckIngoreColor"}) {}
  Value Json(const MechanicSpec& m) const override {
    const Args& a = A(m);
    return {{"btnName", a.btnName},
            {"btnCount", a.btnCount},
            {"colorIndexs", a.colorIndexs},
            {"_ans", a._ans},
            {"container", "root"}};
  }
  int Pieces(const MechanicSpec& m) const override { return A(m).btnCount; }
  std::vector<std::string> LookedUp(const MechanicSpec& m) const override {
    std::vector<std::string> out;
    Indexed(out, A(m).btnName, Pieces(m));
    // The clip prefix is fixed here and not taken from the arguments. There is one clip per entry
    // of colorIndexs: {1, 2} adds two names to those of the pictures.
    Indexed(out, "color", static_cast<int>(A(m).colorIndexs.size()));
    return out;
  }
  // Frame 1 of a picture is unpainted, frame f + 1 painted in the colour whose
  // clip shows frame f.
  std::vector<RoleOfItem> Roles(const MechanicSpec& m) const override {
    const auto& shown = A(m).colorIndexs;
    // The empty case is split off because max_element would then return end(), which must not be
    // dereferenced. For {1, 2} the result is 2, so a picture gets 3 frames: the unpainted one and
    // one for each colour.
    const int most = shown.empty() ? 1 : *std::max_element(shown.begin(), shown.end());
    std::vector<RoleOfItem> out;
    kit::Roles(out, A(m).btnName, Pieces(m), {.role = ItemRole::Switch, .frames = most + 1});
    kit::Roles(out, "color", static_cast<int>(shown.size()), {.role = ItemRole::ColourClip, .frames = most, .light = true},
               [&](RoleOfItem& r, int i) {
                 // Clip i rests on the frame listed for it, so with {1, 2} the first clip shows
                 // frame 1 and the second frame 2. Only the first clip starts lit.
                 r.rest = shown[static_cast<size_t>(i)];
                 r.lit = i == 0;
               });
    return out;
  }
  std::string RangeFault(const MechanicSpec& m) const override {
    return Expect(Pieces(m) == 3 && A(m).colorIndexs == std::vector<int>{1, 2}, "items or colours");
  }
  std::string Unsolvable(const MechanicSpec& m, const std::string&, const Value& given) const override {
    const Value ans = AnswerOr(given, Json(m), "_ans");
    // Entries run from 0 to the number of colour clips, one per picture. With three pictures and
    // two colours {0, 1, 2} passes, while {0, 1, 3} is out of range.
    return Expect(
        static_cast<int>(ans.size()) == Pieces(m) && IntsIn(ans, 0, static_cast<int>(A(m).colorIndexs.size())),
        "colours");
  }

 protected:
  void Init(Click_SwitchColorV2& mech, const Args& a, rt::Clip* container) const override { mech.Init(a, container); }
  bool CheckOn(Click_SwitchColorV2& mech, const std::string& op, const Value& answer) const override {
    // Every operation other than CheckIngoreColor goes to Check.
    return op == "CheckIngoreColor" ? mech.CheckIngoreColor(Given(answer)) : mech.Check(Given(answer));
  }
};

}  // namespace

// The adapters live in statics that last until the program ends, so callers may keep the pointers
// but do not own them.
std::vector<const MechanicAdapter*> Switching() {
  static const PlainSwitchAdapter plain;
  static const SwitchV2Adapter v2;
  static const SwitchColorAdapter color;
  return {&plain, &v2, &color};
}

}  // namespace catalogue::adapters
