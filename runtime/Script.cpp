/*
 * Turns a text script into commands and plays them against a stage: pointer input, waits,
 * pictures, log lines and JSON reports of the item tree. ParseScript, or ReadScriptFile for a
 * file, checks the whole text before anything runs, and a ScriptRunner then takes over the
 * commands. Repeated calls of Step() carry them out in order; pointer commands first go through
 * Resolve, which turns a named target into stage coordinates. The list of screens from the hooks,
 * filtered by Shown, decides both where a name is looked up first and which clip a report
 * describes. The first command to fail ends the run with exit code 1.
 */
#include "Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Holder.h"
#include "Log.h"
#include "MovieContext.h"
#include "MovieData.h"
#include "Stage.h"
#include "TextField.h"

namespace rt {

namespace {

// Strips spaces, tabs and the carriage return that getline leaves on files with CRLF line ends;
// text of nothing else gives an empty string.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole word must be a number: "12px" stops before the end and is refused. from_chars also
// accepts "inf" and "nan", which isfinite turns away.
bool ToDouble(const std::string& s, double& v) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  return ec == std::errc() && p == end && std::isfinite(v);
}

bool ToInt(const std::string& s, int& v) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  return ec == std::errc() && p == end;
}

// A target "@A/B/C": every part non-empty.
bool ToTarget(const std::string& w, std::string& target) {
  // Refuses a lone "@", and the checks below refuse "@/A", "@A/" and "@A//B". The target may be
  // written even when the result is false.
  if (w.size() < 2 || w[0] != '@') return false;
  target = w.substr(1);
  if (target.front() == '/' || target.back() == '/' || target.find("//") != std::string::npos) return false;
  return true;
}

// Whether `s` is a file name ending with `ext` (lower case), in any case.
bool EndsWith(const std::string& s, const std::string& ext) {
  // The name must be longer than the extension, so ".png" alone is refused while "a.PNG" passes.
  if (s.size() <= ext.size()) return false;
  std::string end = s.substr(s.size() - ext.size());
  for (char& ch : end) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return end == ext;
}

// Parses one non-blank line; returns an error text, empty when it is valid.
std::string ParseLine(const std::string& line, ScriptCommand& c) {
  // The line must be trimmed and hold at least one word, as w[0] is read unchecked. The words
  // serve commands with fixed arguments; `rest` keeps inner spaces, so "shot my file.png" names
  // the file "my file.png".
  std::vector<std::string> w = Words(line);
  const std::string& op = w[0];
  size_t restAt = line.find_first_of(" \t", 0);
  std::string rest = restAt == std::string::npos ? "" : Trim(line.substr(restAt));

  using Op = ScriptCommand::Op;
  static const std::pair<const char*, Op> kPointer[] = {
      {"press", Op::Press}, {"move", Op::Move}, {"release", Op::Release}, {"click", Op::Click}};
  for (auto& [name, o] : kPointer) {
    if (op != name) continue;
    c.op = o;
    // A target is a single word: in "click @my button" there are three words, so it is read as
    // coordinates and refused.
    if (w.size() == 2 && w[1][0] == '@') {
      if (!ToTarget(w[1], c.target)) return "bad target '" + w[1] + "'";
      return {};
    }
    if (w.size() != 3) return op + " needs X Y or @NAME";
    if (!ToDouble(w[1], c.x) || !ToDouble(w[2], c.y)) return "bad coordinates '" + rest + "'";
    return {};
  }
  if (op == "wait") {
    c.op = Op::Wait;
    // Zero is allowed and costs no Step.
    if (w.size() != 2 || !ToInt(w[1], c.frames) || c.frames < 0) return "wait needs a number of frames";
    return {};
  }
  if (op == "shot") {
    c.op = Op::Shot;
    c.text = rest;
    if (!EndsWith(rest, ".png")) return "shot needs a FILE.png";
    return {};
  }
  if (op == "items") {
    c.op = Op::Items;
    c.text = rest;
    if (!EndsWith(rest, ".json")) return "items needs a FILE.json";
    return {};
  }
  if (op == "log") {
    c.op = Op::Log;
    c.text = rest;
    return {};
  }
  if (op == "quit") {
    c.op = Op::Quit;
    if (w.size() != 1) return "quit takes nothing";
    return {};
  }
  return "unknown command '" + op + "'";
}

// An item shows only if it and every ancestor are visible, so one hidden parent is enough to hide
// it.
bool EffectivelyVisible(const Item& it) {
  for (const Item* p = &it; p; p = p->Parent())
    if (!p->Visible()) return false;
  return true;
}

// An item counts as within itself. Resolve relies on this when the pointer hits the very item it
// looked for, and Shown when the root is itself a screen.
bool Within(const Item& it, const Item& ancestor) {
  for (const Item* p = &it; p; p = p->Parent())
    if (p == &ancestor) return true;
  return false;
}

// Whether `it` ends the path of names `parts`: its own name is the last part,
// its parent's the one before, and so on.
bool EndsPath(const Item& it, const std::vector<std::string>& parts) {
  // Matches from the last part upwards, so a target needs only the tail of the full path: {"menu",
  // "play"} fits an item play whose parent is menu, at any depth. Running out of parents before
  // running out of parts is no match.
  const Item* p = &it;
  for (size_t i = parts.size(); i-- > 0;) {
    if (!p || p->Name() != parts[i]) return false;
    p = p->Parent();
  }
  return true;
}

// The last match in drawing order (parents before children, earlier siblings
// before later ones), skipping hidden subtrees.
void FindTopmost(Item& it, const std::vector<std::string>& parts, Item*& found) {
  if (!it.Visible()) return;
  // Each later match overwrites the earlier one, which leaves the one drawn last. A matching child
  // therefore wins over its matching parent. EndsPath looks at parents, so a target may also name
  // clips above the item the search began at.
  if (EndsPath(it, parts)) found = &it;
  if (auto* c = dynamic_cast<Clip*>(&it))
    for (int i = 0; i < c->NumChildren(); ++i) FindTopmost(*c->ChildAt(i), parts, found);
}

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    // For the last part `slash` is npos, and substr cuts the huge count down to the end of the
    // string. A path without a slash gives one part.
    parts.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

// Index of the front-most screen holding `it`; screens.size() for none.
size_t ScreenOf(const Item& it, const std::vector<Clip*>& screens) {
  // With one screen nested in another, the one earlier in the list wins.
  for (size_t i = 0; i < screens.size(); ++i)
    if (Within(it, *screens[i])) return i;
  return screens.size();
}

// The path of names from the root (its own name first) down to `item`.
std::string ItemPath(const Item& item) {
  std::string path;
  for (const Item* p = &item; p; p = p->Parent()) path = p->Name() + (path.empty() ? "" : "/" + path);
  return path;
}

// A screen in a report: its class, or else its path.
std::string ScreenLabel(const Clip& screen) {
  if (screen.Kind() && !screen.Kind()->className.empty()) return screen.Kind()->className;
  return "'" + ItemPath(screen) + "'";
}

// Coordinates to a hundredth: enough to aim at, and stable to read.
double Rounded(double v) { return std::round(v * 100) / 100; }

// Streams print six significant digits by default and no trailing zeros: 12.504 gives "12.5" and
// 1234.567 gives "1234.57".
std::string Number(double v) {
  std::ostringstream s;
  s << Rounded(v);
  return s.str();
}

// Keys in the order a reader looks for them.
using Json = nlohmann::ordered_json;

const char* TypeName(const Item& it) {
  switch (it.GetType()) {
    case Item::Type::Clip:
      return dynamic_cast<const Holder*>(&it) ? "holder" : "clip";
    case Item::Type::Shape:
      return "shape";
    case Item::Type::Text:
      return "text";
    case Item::Type::Bitmap:
      return "bitmap";
  }
  return "clip";
}

// A default-made Json is null, so a report shows a missing name as null and not as "".
Json OrNull(const std::string& s) { return s.empty() ? Json() : Json(s); }

Json ClassOf(const Item& it) {
  auto* c = dynamic_cast<const Clip*>(&it);
  return c && c->Kind() ? OrNull(c->Kind()->className) : Json();
}

// Appends the item and then its named descendants to one flat array, parents first. An unnamed
// child is left out with its whole subtree, since no path could name what is below it.
void Describe(const Item& it, const std::string& path, Json& out) {
  Json e;
  e["path"] = path;
  e["type"] = TypeName(it);
  e["kind"] = OrNull(it.KindName());
  e["class"] = ClassOf(it);
  Rect b = it.GetBounds();
  if (b.Empty()) {
    e["bounds"] = nullptr;
  } else {
    e["bounds"] = {{"x", Rounded(b.x)}, {"y", Rounded(b.y)}, {"w", Rounded(b.w)}, {"h", Rounded(b.h)}};
  }
  e["visible"] = EffectivelyVisible(it);
  auto* clip = dynamic_cast<const Clip*>(&it);
  e["frame"] = clip ? Json(clip->CurrentFrame()) : Json();
  e["frames"] = clip ? Json(clip->TotalFrames()) : Json();
  const TextField* field = dynamic_cast<const TextField*>(&it);
  // A clip wrapping a text field named "txt" reports that field's text as its own, so a labelled
  // button can be read from its own entry.
  if (!field && clip) field = dynamic_cast<const TextField*>(clip->Child("txt"));
  e["text"] = field ? Json(field->Text()) : Json();
  out.push_back(std::move(e));
  if (clip)
    for (const auto& child : clip->Children())
      if (!child->Name().empty()) Describe(*child, path + "/" + child->Name(), out);
}

// Those of `screens` that are under `root` and visible, in their order.
std::vector<Clip*> Shown(Clip& root, const std::vector<Clip*>& screens) {
  std::vector<Clip*> out;
  // Null entries are skipped. The order is kept because callers take the first one as the
  // front-most.
  for (Clip* s : screens)
    if (s && Within(*s, root) && EffectivelyVisible(*s)) out.push_back(s);
  return out;
}

// The item a target "A/B/C" names: the topmost drawn visible match in each
// screen in turn (front-most first), then in the whole tree.
Item* FindTarget(Clip& root, const std::vector<Clip*>& screens, const std::string& target) {
  const std::vector<std::string> parts = SplitPath(target);
  // A name found in a front screen wins over the same name further back. The whole tree is tried
  // only when no screen has a match.
  for (Clip* screen : screens) {
    Item* found = nullptr;
    FindTopmost(*screen, parts, found);
    if (found) return found;
  }
  Item* found = nullptr;
  FindTopmost(root, parts, found);
  // The search checks visibility from the root downwards; this also covers any parent above it.
  return found && EffectivelyVisible(*found) ? found : nullptr;
}

}  // namespace

// Paths start below `top`, whose own name is not part of them.
std::string ItemsJson(const Clip& top) {
  Json items = Json::array();
  for (const auto& child : top.Children())
    if (!child->Name().empty()) Describe(*child, child->Name(), items);
  // One item a line: easy to read, search and compare.
  std::string out = "{\n";
  out += " \"kind\": " + OrNull(top.KindName()).dump() + ",\n";
  out += " \"class\": " + ClassOf(top).dump() + ",\n";
  out += " \"folder\": " + (top.Movie() ? OrNull(top.Movie()->Dir()) : Json()).dump() + ",\n";
  out += " \"items\": [";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ",\n  " : "\n  ") + items[i].dump();
  // With no items the bracket closes on the same line, as "[]".
  out += items.empty() ? "]\n}\n" : "\n ]\n}\n";
  return out;
}

std::string ScreenItemsJson(Clip& root, const std::vector<Clip*>& screens) {
  const std::vector<Clip*> shown = Shown(root, screens);
  return ItemsJson(shown.empty() ? root : *shown.front());
}

// All or nothing: the first bad line drops the commands read so far. Blank lines and "#" lines are
// counted too, so the reported number fits an editor's. Counting from 1 leaves 0 to mean no error,
// which ReadScriptFile tests.
ScriptParse ParseScript(const std::string& text) {
  ScriptParse out;
  std::istringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    ScriptCommand c;
    c.line = number;
    std::string error = ParseLine(line, c);
    if (!error.empty()) {
      out.commands.clear();
      out.errorLine = number;
      out.error = error;
      return out;
    }
    out.commands.push_back(std::move(c));
  }
  return out;
}

// `out` is replaced only on success; on failure it keeps what it held.
bool ReadScriptFile(const std::string& path, std::vector<ScriptCommand>& out) {
  std::ifstream in(path);
  if (!in) {
    std::string line = path + ": cannot read the script";
    std::cerr << line << "\n";
    Log::Write("script: " + line);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  ScriptParse parsed = ParseScript(text.str());
  if (parsed.errorLine != 0) {
    std::string line = path + ":" + std::to_string(parsed.errorLine) + ": " + parsed.error;
    std::cerr << line << "\n";
    Log::Write("script: " + line);
    return false;
  }
  out = std::move(parsed.commands);
  return true;
}

ScriptRunner::ScriptRunner(Stage& stage, std::vector<ScriptCommand> commands, ScriptHooks hooks)
    : stage_(stage), commands_(std::move(commands)), hooks_(std::move(hooks)) {
  // An empty script is finished before the first Step().
  done_ = commands_.empty();
}

// Without a write hook an items command fails, and without a screens hook targets are looked up in
// the whole tree.
ScriptRunner::ScriptRunner(Stage& stage, std::vector<ScriptCommand> commands,
                           std::function<bool(const std::string& file)> shot)
    : ScriptRunner(stage, std::move(commands), ScriptHooks{.shot = std::move(shot), .write = {}, .screens = {}}) {}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& why) {
  std::string line = "script line " + std::to_string(c.line) + ": " + why;
  Log::Write(line);
  std::cerr << line << '\n';
  exitCode_ = 1;
  done_ = true;
}

// Asks the hook again at each call, since earlier commands may have changed which screens show.
std::vector<Clip*> ScriptRunner::Screens() const {
  return hooks_.screens ? Shown(stage_.Root(), hooks_.screens()) : std::vector<Clip*>{};
}

// Plain coordinates pass through unchecked. A target gives the middle of its bounds, so x 100 and
// w 50 aim at 125, or its own origin when the bounds are empty. On false, Fail has already ended
// the run.
bool ScriptRunner::Resolve(const ScriptCommand& c, double& x, double& y) {
  if (c.target.empty()) {
    x = c.x;
    y = c.y;
    return true;
  }
  const std::vector<Clip*> screens = Screens();
  Item* found = FindTarget(stage_.Root(), screens, c.target);
  if (!found) {
    Fail(c, "no visible item '" + c.target + "'");
    return false;
  }
  Rect b = found->GetBounds();
  if (b.Empty()) {
    Point o = found->LocalToGlobal({0, 0});
    x = o.x;
    y = o.y;
  } else {
    x = b.x + b.w / 2;
    y = b.y + b.h / 2;
  }
  // An item of a screen behind another: the pointer must get through the
  // screens in front to reach it, or the command would act on nothing.
  const Item& under = *stage_.TargetAt(x, y);
  // A smaller index is nearer the front. With an item in screen 1, a hit in screen 0 fails; a hit
  // in screen 1 or outside all screens passes. An item in no screen gets screens.size(), so a hit
  // in any screen not inside the item fails it. `hit < at` also keeps screens[hit] in range.
  const size_t at = ScreenOf(*found, screens);
  const size_t hit = ScreenOf(under, screens);
  if (hit < at && !Within(under, *found)) {
    Fail(c, "'" + c.target + "' lies under the screen " + ScreenLabel(*screens[hit]) + " at (" + Number(x) + ", " +
                Number(y) + ")");
    return false;
  }
  return true;
}

void ScriptRunner::Step() {
  if (done_) return;
  if (waiting_ > 0) {
    // When a wait is the last command, the run ends in the Step that uses up its last frame.
    if (--waiting_ == 0 && next_ >= commands_.size()) done_ = true;
    return;
  }
  using Op = ScriptCommand::Op;
  while (next_ < commands_.size()) {
    const ScriptCommand& c = commands_[next_++];
    double x = 0, y = 0;
    switch (c.op) {
      case Op::Wait:
        // `continue` goes on to the next command within this same Step.
        if (c.frames == 0) continue;
        // The current Step counts as the first frame: "wait 3" stores 2, the next two Steps count
        // it down, and the fourth runs the next command.
        waiting_ = c.frames - 1;
        break;
      case Op::Press:
      case Op::Move:
      case Op::Release:
      case Op::Click:
        if (!Resolve(c, x, y)) return;
        // The pointer travels to a new point before it is pressed or released there.
        if (c.op == Op::Move || stage_.PointerX() != x || stage_.PointerY() != y) stage_.PointerMove(x, y);
        if (c.op == Op::Press || c.op == Op::Click) stage_.PointerDown(x, y);
        if (c.op == Op::Release || c.op == Op::Click) stage_.PointerUp(x, y);
        break;
      case Op::Shot:
        // A missing hook fails the command just as a hook that returns false does.
        if (!hooks_.shot || !hooks_.shot(c.text)) {
          Fail(c, "cannot write " + c.text);
          return;
        }
        break;
      case Op::Items:
        if (!hooks_.write || !hooks_.write(c.text, ScreenItemsJson(stage_.Root(), Screens()))) {
          Fail(c, "cannot write " + c.text);
          return;
        }
        break;
      case Op::Log:
        Log::Write(c.text);
        break;
      case Op::Quit:
        stage_.Quit();
        done_ = true;
        return;
    }
    // The breaks above leave only the switch; this one leaves the loop, so a Step carries out one
    // command.
    break;
  }
  if (next_ >= commands_.size() && waiting_ == 0) done_ = true;
}

}  // namespace rt
