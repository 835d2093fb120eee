#include "Builders.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "ItemLookup.h"

namespace catalogue::build {

Ints Range(int from, int to) {
  Ints out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

Ints Repeat(int value, int count) { return Ints(static_cast<size_t>(count), value); }

Ints Pairs(int count) {
  Ints out;
  for (int i = 0; i < count; ++i) out.push_back(i % 2 == 0 ? i + 1 : i - 1);
  return out;
}

Value Labels(const Ints& numbers) { return Value(numbers); }

const Ints kPrimary = {0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00};

namespace {

MechanicSpec Make(const std::string& cls, const std::string& init, Value args) {
  MechanicSpec m;
  m.cls = cls;
  m.init = init;
  m.args = std::move(args);
  return m;
}

MechanicSpec Fill(const std::string& cls, const Ints& ans, int btnCount, const std::string& btn,
                  const std::string& area) {
  Value a = Value::object();
  a["btnName"] = btn;
  a["areaName"] = area;
  a["_ans"] = ans;
  a["container"] = "root";
  a["_btnCount"] = btnCount;
  return Make(cls, "Init", a);
}

MechanicSpec Colour(const std::string& cls, const std::string& prefix, int count, const Ints& colors,
                    const Value& ans) {
  Value a = Value::object();
  a["_btnName"] = prefix;
  a["btnCount"] = count;
  a["_colors"] = colors;
  a["_ans"] = ans;
  a["container"] = "root";
  a["_defaultColor"] = 0xFFFFFF;
  return Make(cls, "Init", a);
}

MechanicSpec Link(const std::string& cls, const Value& ans, const std::string& btn, bool color) {
  Value a = Value::object();
  a["btnName"] = btn;
  a["answer"] = ans;
  a["container"] = "root";
  if (color) a["color"] = "color0";
  return Make(cls, "Init", a);
}

}  // namespace

MechanicSpec DragFill(const Ints& ans, int btnCount, const std::string& btn, const std::string& area) {
  return Fill("Drag_Fill", ans, btnCount, btn, area);
}

MechanicSpec DragFill2(const Ints& ans, int btnCount, const std::string& btn, const std::string& area) {
  return Fill("Drag_Fill2", ans, btnCount, btn, area);
}

MechanicSpec DragFillNum(const Value& labels, const Value& ans, bool transform, const std::string& btn,
                         const std::string& area) {
  Value a = Value::object();
  a["btnName"] = btn;
  a["areaName"] = area;
  a["btnNums"] = labels;
  a["_ans"] = ans;
  a["container"] = "root";
  a["_isTransform"] = transform;
  return Make("Drag_FillNum", "Init", a);
}

MechanicSpec FreeNoCopy(int count, int rotate, const std::string& btn) {
  Value a = Value::object();
  a["btnCount"] = count;
  a["btnName"] = btn;
  a["_container"] = "root";
  a["_scales"] = nullptr;
  a["rotateTri"] = rotate;
  a["_isResetRotation"] = true;
  return Make("Drag_Free_NoCopy", "InitGame", a);
}

MechanicSpec PinBan(int count, int areas, bool close) {
  Value a = Value::object();
  a["btnCount"] = count;
  a["btnName"] = "btn";
  a["areaCount"] = areas;
  a["_container"] = "root";
  a["_scales"] = nullptr;
  a["rotateTri"] = -1;
  a["isClose"] = close;
  return Make("Drag_Free_NoCopy_PinBanV5", "InitGame", a);
}

MechanicSpec CountArea(int count, const Ints& ans, bool top) {
  Value a = Value::object();
  a["btnName"] = "btn";
  a["_areaName"] = "area";
  a["btnCount"] = count;
  a["areaCount"] = static_cast<int>(ans.size());
  a["_ans"] = ans;
  a["_container"] = "root";
  a["isSetTop"] = top;
  return Make("Drag_Free_NoCopy_CountArea", "InitGame", a);
}

MechanicSpec NumCopy(const Ints& nums, const Ints& limits, const Ints& ans, const std::string& btn,
                     const std::string& area) {
  Value a = Value::object();
  a["btnName"] = btn;
  a["_areaName"] = area;
  a["btnNums"] = nums;
  a["_limits"] = limits;
  a["_ans"] = ans;
  a["_contaienr"] = "root";
  return Make("Drag_FillNumCopy", "Init", a);
}

MechanicSpec Switch(int def, int jump, const Ints& ans, const std::string& btn) {
  Value a = Value::object();
  a["_btnDefaultFrame"] = def;
  a["_btnJumpFrame"] = jump;
  a["_ans"] = ans;
  a["btnCount"] = static_cast<int>(ans.size());
  a["container"] = "root";
  a["btnName"] = btn;
  return Make("Click_Switch", "Init", a);
}

MechanicSpec SwitchV2(int def, int jump, const Ints& ans, const std::string& btn) {
  Value a = Value::object();
  a["_btnDefaultFrame"] = def;
  a["_btnJumpFrame"] = jump;
  a["_ans"] = ans;
  a["btnCount"] = static_cast<int>(ans.size());
  a["container"] = "root";
  a["color"] = "color0";
  a["btnName"] = btn;
  return Make("Click_SwitchV2", "Init", a);
}

MechanicSpec SwitchColor(int count, const Ints& colorIndexs, const Ints& ans, const std::string& btn) {
  Value a = Value::object();
  a["btnName"] = btn;
  a["btnCount"] = count;
  a["colorIndexs"] = colorIndexs;
  a["_ans"] = ans;
  a["container"] = "root";
  return Make("Click_SwitchColorV2", "Init", a);
}

MechanicSpec Color2(const std::string& prefix, int count, const Ints& colors, const Value& ans) {
  return Colour("Print_Color2", prefix, count, colors, ans);
}

MechanicSpec Color5(const std::string& prefix, int count, const Ints& colors, const Value& ans) {
  return Colour("Print_Color5", prefix, count, colors, ans);
}

MechanicSpec Jump(int count, int colors, const Ints& ans) {
  Value a = Value::object();
  a["btnName"] = "btn";
  a["_btnCount"] = count;
  a["_colorCount"] = colors;
  a["_ans"] = ans;
  a["_container"] = "root";
  a["_colorName"] = "color";
  return Make("Print_Jump", "InitGame", a);
}

MechanicSpec JumpPen(int count, int colors, const Ints& ans) {
  Value a = Value::object();
  a["btnName"] = "btn";
  a["_btnCount"] = count;
  a["_colorCount"] = colors;
  a["_ans"] = ans;
  a["_container"] = "root";
  return Make("Print_JumpWithPen", "InitGame", a);
}

MechanicSpec LinkSingle(const Ints& ans, const std::string& btn) {
  return Link("Link_Single", ans, btn, false);
}

MechanicSpec LinkSingle4(const Ints& ans) { return Link("Link_Single4", ans, "btn", true); }

MechanicSpec LinkMulti(const std::vector<Ints>& ans, const std::string& btn) {
  Value lists = Value::array();
  for (const Ints& l : ans) lists.push_back(l);
  return Link("Link_Multi", lists, btn, false);
}

MechanicSpec Board(int boardIndex) {
  Value a = Value::object();
  a["_container"] = "root";
  a["boardIndex"] = boardIndex;
  a["defaultColorIndex"] = -1;
  return Make("DrawingBoard", "InitDrawWithTools", a);
}

MechanicSpec Tanmi3(int count, const Ints& limits, double textScale, double scale, int rotate,
                    const Value& txts, bool top) {
  if (static_cast<int>(limits.size()) != count) throw std::logic_error("one limit per piece");
  Value a = Value::object();
  a["btnCount"] = count;
  a["btnName"] = "btn";
  a["_limits"] = limits;
  a["_container"] = "root";
  a["_scales"] = {textScale, scale};
  a["rotateTri"] = rotate;
  a["btnTxts"] = txts;
  a["_isSetTop"] = top;
  return Make("Drag_Free_Copy_Tanmi3", "InitGame", a);
}

// ---- check rules

CheckCall Call(int mechanic, const std::string& op, const Value& answer) {
  return CheckCall{mechanic, op, answer};
}

CheckRule Unwired() { return CheckRule{}; }

CheckRule Nothing() {
  CheckRule r;
  r.kind = CheckRule::Kind::Nothing;
  return r;
}

CheckRule Single(int mechanic, const std::string& op, const Value& answer) {
  CheckRule r;
  r.kind = CheckRule::Kind::Single;
  r.calls.push_back(Call(mechanic, op, answer));
  return r;
}

CheckRule AnyOf(int mechanic, const std::string& op, const std::vector<Value>& alternatives) {
  CheckRule r;
  r.kind = CheckRule::Kind::AnyOf;
  for (const Value& a : alternatives) r.calls.push_back(Call(mechanic, op, a));
  return r;
}

CheckRule AllOf(const std::vector<CheckCall>& calls) {
  CheckRule r;
  r.kind = CheckRule::Kind::AllOf;
  r.calls = calls;
  return r;
}

CheckRule Own(const std::string& rule, const Value& params, const std::vector<CheckCall>& calls) {
  CheckRule r;
  r.kind = CheckRule::Kind::Own;
  r.rule = rule;
  r.params = params;
  r.calls = calls;
  return r;
}

std::vector<Value> Exchanges(const Ints& expected,
                             const std::vector<std::vector<std::pair<int, int>>>& groups) {
  std::vector<Value> out;
  const size_t combos = size_t{1} << groups.size();
  for (size_t mask = 0; mask < combos; ++mask) {
    Ints list = expected;
    for (size_t g = 0; g < groups.size(); ++g) {
      if (!(mask & (size_t{1} << g))) continue;
      for (auto [i, j] : groups[g]) std::swap(list.at(static_cast<size_t>(i)), list.at(static_cast<size_t>(j)));
    }
    out.push_back(mask == 0 ? Value(nullptr) : Value(list));
  }
  return out;
}

// ---- items

ItemSpec Item(const std::string& name, const std::string& shows) { return ItemSpec{name, shows}; }

std::vector<ItemSpec> Pictures(const std::string& prefix, const Texts& shows) {
  std::vector<ItemSpec> out;
  for (size_t i = 0; i < shows.size(); ++i) out.push_back({prefix + std::to_string(i), shows[i]});
  return out;
}

namespace {

std::string Text(const Value& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// A plain description of an item a mechanic looks up.
std::string DefaultPicture(const MechanicSpec& m, const std::string& name) {
  const Value& a = m.args;
  auto indexAfter = [&](const std::string& prefix) -> int {
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const std::string rest = name.substr(prefix.size());
    if (!std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    return std::stoi(rest);
  };
  if (name == "host") return "empty container that receives the copies";
  if (name == "root") return "the screen";
  if (m.cls == "Drag_FillNumCopy" || m.cls == "Drag_FillNum") {
    int i = indexAfter(a.at("btnName"));
    if (i >= 0) return "number tile showing " + Text(a.at("btnNums").at(static_cast<size_t>(i)));
    return "answer place, a tile with an empty txt field";
  }
  if (m.cls == "Print_Color2" || m.cls == "Print_Color5") {
    int k = indexAfter("btnC");
    if (k >= 0) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "#%06X", a.at("_colors").at(static_cast<size_t>(k)).get<int>() & 0xFFFFFF);
      return std::string("colour button ") + buf;
    }
    return "region to colour";
  }
  if (m.cls == "DrawingBoard") return "drawing board part";
  if (m.cls == "Drag_Free_Copy_Tanmi3") return "building tray part";
  if (name.rfind("color", 0) == 0) return "colour clip";
  return "picture";
}

}  // namespace

ScreenSpec Screen(const std::string& form, std::vector<MechanicSpec> mechanics, CheckRule check,
                  const ScreenText& text, const std::vector<ItemSpec>& pictures,
                  const std::vector<ItemSpec>& own) {
  ScreenSpec s;
  s.form = form;
  s.check = std::move(check);
  s.shows = text.shows;
  s.asks = text.asks;
  s.narration.intro = text.intro;
  bool haveGame = false;
  std::map<std::string, std::string> given;
  for (const ItemSpec& p : pictures) given[p.name] = p.shows;
  for (MechanicSpec& m : mechanics) {
    if (m.cls == "Print_Color2" || m.cls == "Print_Color5") {
      m.field = "print";
    } else if (m.cls == "DrawingBoard") {
      m.field = "draw";
    } else {
      m.field = haveGame ? "game0" : "game";
      haveGame = true;
    }
    for (const std::string& name : LookedUpItems(m)) {
      bool seen = std::any_of(s.items.begin(), s.items.end(), [&](const ItemSpec& i) { return i.name == name; });
      if (seen) continue;
      auto it = given.find(name);
      s.items.push_back({name, it != given.end() ? it->second : DefaultPicture(m, name)});
      if (it != given.end()) given.erase(it);
    }
  }
  s.mechanics = std::move(mechanics);
  for (const ItemSpec& o : own) s.items.push_back(o);
  // A picture for an item that nothing looks up is a slip in the data.
  if (!given.empty()) throw std::logic_error("picture for an unknown item: " + given.begin()->first);
  return s;
}

ScreenSpec CopyGame(const std::string& form, const Ints& nums, int limit, const Ints& ans, CheckRule check,
                    const ScreenText& text, const Texts& places, int limitEntries) {
  const int entries = limitEntries < 0 ? static_cast<int>(nums.size()) : limitEntries;
  std::vector<ItemSpec> pics = Pictures("area", places);
  return Screen(form, {NumCopy(nums, Repeat(limit, entries), ans)}, std::move(check), text, pics);
}

// ---- screen flags

ScreenSpec SharedClass(ScreenSpec s, int ownerLesson) {
  s.cls = "lession" + std::to_string(ownerLesson) + "/";
  return s;
}

ScreenSpec NoIntro(ScreenSpec s) {
  s.inert.push_back("btnIntro");
  return s;
}

ScreenSpec NoRestart(ScreenSpec s) {
  s.buttons = {"btnIntro", "btnReturn"};
  return s;
}

ScreenSpec Inert(ScreenSpec s, const Texts& buttons) {
  s.inert.insert(s.inert.end(), buttons.begin(), buttons.end());
  return s;
}

// ---- the lesson

LessonBuilder::LessonBuilder(int lesson, std::string title, std::string topic) {
  lesson_.lesson = lesson;
  lesson_.title = std::move(title);
  lesson_.topic = std::move(topic);
}

LessonBuilder& LessonBuilder::Scene(ScreenSpec s) { scene_ = std::move(s); return *this; }
LessonBuilder& LessonBuilder::Explore(ScreenSpec s) { explore_ = std::move(s); return *this; }
LessonBuilder& LessonBuilder::Building(ScreenSpec s) { building_ = std::move(s); return *this; }
LessonBuilder& LessonBuilder::Game(ScreenSpec s) { games_.push_back(std::move(s)); return *this; }
LessonBuilder& LessonBuilder::Baobao(ScreenSpec s) { baobao_ = std::move(s); return *this; }

namespace {

bool Has(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

void Frame(ScreenSpec& s, int lesson, const std::string& movie, const std::string& label, bool title,
           const std::string& prev, const std::string& next) {
  s.movie = movie;
  s.label = label;
  s.title = title;
  s.prev = prev;
  s.next = next;
  if (s.cls.empty()) s.cls = "lession" + std::to_string(lesson) + "/";
  if (s.cls.back() == '/') s.cls += movie;
  if (s.buttons.empty()) {
    if (!Has(s.inert, "btnIntro")) s.buttons.push_back("btnIntro");
    s.buttons.push_back("btnReturn");
    s.buttons.push_back("btnRestart");
    if (s.check.kind != CheckRule::Kind::Unwired) s.buttons.push_back("btnCheck");
  }
  if (!prev.empty()) s.buttons.push_back("btnPrev");
  if (!next.empty()) s.buttons.push_back("btnNext");
  std::vector<ItemSpec> buttons;
  for (const std::string& b : s.buttons) buttons.push_back({b, "standard button"});
  for (const std::string& b : s.inert) buttons.push_back({b, "standard button, not wired"});
  s.items.insert(s.items.begin(), buttons.begin(), buttons.end());
}

}  // namespace

LessonSpec LessonBuilder::Done() {
  const int n = lesson_.lesson;
  if (games_.size() < 4 || games_.size() > 8) throw std::logic_error("a lesson has four to eight games");
  Frame(scene_, n, "qingjing", "Qingjing", true, "", "");
  Frame(explore_, n, "tanmi1", "TanMi1", true, "", "TanMi2");
  Frame(building_, n, "tanmi2", "TanMi2", false, "TanMi1", "");
  lesson_.screens = {scene_, explore_, building_};
  const int count = static_cast<int>(games_.size());
  for (int g = 1; g <= count; ++g) {
    ScreenSpec& s = games_[static_cast<size_t>(g - 1)];
    if (s.check.kind == CheckRule::Kind::Unwired && !Has(s.inert, "btnCheck")) s.inert.push_back("btnCheck");
    Frame(s, n, "game" + std::to_string(g), "Game" + std::to_string(g), g == 1,
          g > 1 ? "Game" + std::to_string(g - 1) : "", g < count ? "Game" + std::to_string(g + 1) : "");
    lesson_.screens.push_back(s);
  }
  Frame(baobao_, n, "baobao", "Baobao", true, "", "");
  lesson_.screens.push_back(baobao_);
  return lesson_;
}

}  // namespace catalogue::build
