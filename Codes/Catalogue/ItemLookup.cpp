/*
 * Works out from a mechanic's class name and arguments how many pieces and areas it has and which
 * item names it looks up. LookedUpItems takes its piece and area counts from PieceCount and
 * AreaCount, so the three chains of class names must agree: a class listed in LookedUpItems but
 * not in PieceCount gets no piece names. Nothing is kept between calls.
 */
#include "ItemLookup.h"

namespace catalogue {
namespace {

// Anything but an array counts as 0, so an argument holding a single value adds no names.
int Size(const Value& v) { return v.is_array() ? static_cast<int>(v.size()) : 0; }

// A prefix of "btn" with a count of 3 appends btn0, btn1 and btn2; a count of 0 or less appends
// nothing.
void Indexed(std::vector<std::string>& out, const std::string& prefix, int count) {
  for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
}

}  // namespace

int PieceCount(const MechanicSpec& m) {
  const Value& a = m.args;
  const std::string& c = m.cls;
  if (c == "Drag_Fill" || c == "Drag_Fill2") {
    int n = a.at("_btnCount").get<int>();
    // -1 stands for one piece per answer: with five entries in _ans the result is 5. Any other
    // value is returned as it is.
    return n == -1 ? Size(a.at("_ans")) : n;
  }
  if (c == "Drag_FillNum" || c == "Drag_FillNumCopy") return Size(a.at("btnNums"));
  if (c == "Drag_Free_NoCopy" || c == "Drag_Free_NoCopy_PinBanV5" ||
      c == "Drag_Free_NoCopy_CountArea" || c == "Drag_Free_Copy_Tanmi3" ||
      c == "Click_Switch" || c == "Click_SwitchV2" || c == "Click_SwitchColorV2" ||
      c == "Print_Color2" || c == "Print_Color5")
    return a.at("btnCount").get<int>();
  if (c == "Print_Jump" || c == "Print_JumpWithPen") return a.at("_btnCount").get<int>();
  // Every entry of answer is a piece, so an item that links to nothing still needs its own, empty,
  // entry to be counted.
  if (c == "Link_Single" || c == "Link_Single4" || c == "Link_Multi") return Size(a.at("answer"));
  return 0;
}

int AreaCount(const MechanicSpec& m) {
  const Value& a = m.args;
  const std::string& c = m.cls;
  // Areas follow the answers, not the cards: eight entries in btnNums and four in _ans give 8
  // pieces but 4 areas.
  if (c == "Drag_Fill" || c == "Drag_Fill2" || c == "Drag_FillNum" || c == "Drag_FillNumCopy")
    return Size(a.at("_ans"));
  if (c == "Drag_Free_NoCopy_PinBanV5" || c == "Drag_Free_NoCopy_CountArea")
    return a.at("areaCount").get<int>();
  return 0;
}

std::vector<std::string> LookedUpItems(const MechanicSpec& m) {
  std::vector<std::string> out;
  const Value& a = m.args;
  const std::string& c = m.cls;
  if (c == "Drag_Fill" || c == "Drag_Fill2" || c == "Drag_FillNum") {
    Indexed(out, a.at("btnName"), PieceCount(m));
    Indexed(out, a.at("areaName"), AreaCount(m));
  } else if (c == "Drag_FillNumCopy") {
    Indexed(out, a.at("btnName"), PieceCount(m));
    // The key is _areaName here and areaName in the branch above, so the two branches can't simply
    // be merged.
    Indexed(out, a.at("_areaName"), AreaCount(m));
    out.push_back("host");
  } else if (c == "Drag_Free_NoCopy") {
    Indexed(out, a.at("btnName"), PieceCount(m));
  } else if (c == "Drag_Free_NoCopy_PinBanV5") {
    Indexed(out, a.at("btnName"), PieceCount(m));
    Indexed(out, "area", AreaCount(m));
  } else if (c == "Drag_Free_NoCopy_CountArea") {
    Indexed(out, a.at("btnName"), PieceCount(m));
    Indexed(out, a.at("_areaName"), AreaCount(m));
  } else if (c == "Click_Switch") {
    Indexed(out, a.at("btnName"), PieceCount(m));
  } else if (c == "Click_SwitchV2") {
    Indexed(out, a.at("btnName"), PieceCount(m));
    // The argument is the complete name of one item, so no index is added to it.
    out.push_back(a.at("color"));
  } else if (c == "Click_SwitchColorV2") {
    Indexed(out, a.at("btnName"), PieceCount(m));
    Indexed(out, "color", Size(a.at("colorIndexs")));
  } else if (c == "Print_Color2" || c == "Print_Color5") {
    Indexed(out, a.at("_btnName"), PieceCount(m));
    Indexed(out, "btnC", Size(a.at("_colors")));
  } else if (c == "Print_Jump") {
    Indexed(out, a.at("btnName"), PieceCount(m));
    Indexed(out, a.at("_colorName"), a.at("_colorCount").get<int>());
  } else if (c == "Print_JumpWithPen") {
    Indexed(out, a.at("btnName"), PieceCount(m));
    Indexed(out, "color", a.at("_colorCount").get<int>());
    out.push_back("penBoard");
  } else if (c == "Link_Single" || c == "Link_Multi") {
    Indexed(out, a.at("btnName"), PieceCount(m));
  } else if (c == "Link_Single4") {
    Indexed(out, a.at("btnName"), PieceCount(m));
    out.push_back(a.at("color"));
  } else if (c == "DrawingBoard") {
    out.insert(out.end(), {"mcBoard", "mcColorBoard", "mcPen", "region"});
  } else if (c == "Drag_Free_Copy_Tanmi3") {
    out.insert(out.end(), {"panelHost", "panelHost/bg"});
    // The pieces are looked up inside the panel, so the path goes before the prefix:
    // panelHost/btn0, panelHost/btn1 and so on.
    Indexed(out, "panelHost/" + a.at("btnName").get<std::string>(), PieceCount(m));
    out.insert(out.end(), {"host", "mcCover", "menu", "btnMenu", "btnRotate"});
  }
  // A class that matches no branch ends up with an empty list.
  return out;
}

}  // namespace catalogue
