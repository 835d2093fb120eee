/*
 * Turns movie documents in JSON into MovieData and back, refusing whatever breaks the format or
 * the limits. Text goes through Builder into a JSON tree, the Read functions turn the tree into
 * structs, and CheckMovie then tests the finished movie; Save runs the same checks on a movie
 * before it writes one. A failed read or check throws a Fault that carries the place in the
 * document, and the public functions turn it into an error string. The Write functions leave out
 * many values equal to the defaults that the Read functions fill in, so the two sides must change
 * together.
 */
#include "MovieJson.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <string_view>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace rt {

using nlohmann::json;

namespace {

// Write stamps this pair and ReadMovie demands exactly the same one, so raising the version makes
// files of the former version unreadable unless ReadMovie learns to take both.
constexpr const char* kFormat = "velunto-movie";
constexpr int kVersion = 1;

// A fault in a document, with where it is.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An empty path stands for the document itself and leaves the message bare. Being noreturn, it
// lets a function such as AsInt end on a failure without a value to return.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw Fault(path.empty() ? what : path + ": " + what);
}

// Join and At build the places used in error texts, one step at a time: "kinds", then
// "kinds.door", then "kinds.door.children[2]". An empty path adds no leading dot.
std::string Join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string At(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

// A bound as the error texts give it: 4096, 0.5, 1e-06.
std::string NumText(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Also refuses NaN, which compares false to everything.
// A file named by a movie (an image, a sound) is read relative to the
// movie's own folder and must stay inside it: no absolute path, no `..`,
// no backslash or control character, no empty part. A content folder can
// then be moved or shared without a movie reaching files outside it.
void NeedInnerPath(const std::string& v, const std::string& path) {
  if (v.empty()) return;  // an empty path is the caller's to refuse
  if (v.front() == '/') Fail(path, "must be a path inside the movie's folder, not \"" + v + "\"");
  size_t start = 0;
  // The test is <= so that a trailing slash is seen too: "img/" gives the part "img", then an
  // empty part at start == size, which is refused.
  while (start <= v.size()) {
    size_t end = v.find('/', start);
    if (end == std::string::npos) end = v.size();
    std::string_view part(v.data() + start, end - start);
    if (part.empty() || part == "." || part == "..")
      Fail(path, "must be a path inside the movie's folder, not \"" + v + "\"");
    start = end + 1;
  }
  // The bytes are taken as unsigned; where char is signed, the bytes of non-ASCII UTF-8 letters
  // would be negative and fail the < 0x20 test.
  for (unsigned char c : v)
    if (c < 0x20 || c == '\\' || c == 0x7f) Fail(path, "must not hold a backslash or control character");
}

// Both ends belong to the range. The condition asks for "not inside" rather than "below or above",
// because NaN fails each comparison and would slip through the second form.
void NeedRange(double v, double lo, double hi, const std::string& path) {
  if (!(v >= lo && v <= hi)) Fail(path, "must lie in " + NumText(lo) + ".." + NumText(hi));
}

// Takes six hex digits from bit 20 down to bit 0, so 0x00FF80 becomes "#00FF80" with its leading
// zeros. Bits above the lower 24 are not written.
std::string ColorText(uint32_t rgb) {
  static const char* hex = "0123456789ABCDEF";
  std::string s = "#";
  for (int shift = 20; shift >= 0; shift -= 4) s += hex[(rgb >> shift) & 0xF];
  return s;
}

// Accepts just "#" and six hex digits of either case; short forms such as "#FFF" fail on length.
// `out` is set only on success.
bool ParseColor(const std::string& s, uint32_t& out) {
  if (s.size() != 7 || s[0] != '#') return false;
  uint32_t v = 0;
  for (size_t i = 1; i < 7; ++i) {
    char c = s[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (d < 0) return false;
    // Each digit moves the earlier ones up by four bits: "#00FF80" passes through 0xF, 0xFF and
    // 0xFF8 to 0xFF80.
    v = v << 4 | static_cast<uint32_t>(d);
  }
  out = v;
  return true;
}

// A JSON object being read: typed getters with defaults, and a check that
// nothing else was in it. Paths for error texts are only built on failure.
class Obj {
 public:
  // Keeps a reference to the JSON value, so the document must outlive the reader. Done has to be
  // called by hand after the last getter; the destructor checks nothing.
  Obj(const json& j, std::string path) : j_(j), path_(std::move(path)) {
    if (!j_.is_object()) Fail(path_, "must be an object");
  }
  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view key) const { return Join(path_, std::string(key)); }

  // `key` must outlive this object (a literal, or a key of the document).
  const json* Get(std::string_view key) {
    // The key is noted even when the field is absent, since asking for it is what makes it a known
    // field to Done.
    seen_.push_back(key);
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  // Does not note the key. A field that is only tested with Has and never read is still reported
  // by Done as unknown.
  bool Has(std::string_view key) const { return j_.contains(key); }
  const json& Need(std::string_view key) {
    const json* v = Get(key);
    if (!v) Fail(path_, "missing field \"" + std::string(key) + "\"");
    return *v;
  }

  double Num(std::string_view key, double def) {
    const json* v = Get(key);
    return v ? AsNum(*v, [&] { return PathOf(key); }) : def;
  }
  // A number that must lie in lo..hi.
  double Num(std::string_view key, double def, double lo, double hi) {
    const json* v = Get(key);
    // The default is returned without a range check; only a value from the document is tested.
    if (!v) return def;
    double d = AsNum(*v, [&] { return PathOf(key); });
    NeedRange(d, lo, hi, PathOf(key));
    return d;
  }
  double NeedNum(std::string_view key) { return AsNum(Need(key), [&] { return PathOf(key); }); }
  int Int(std::string_view key, int def) {
    const json* v = Get(key);
    return v ? AsInt(*v, [&] { return PathOf(key); }) : def;
  }
  int NeedInt(std::string_view key) { return AsInt(Need(key), [&] { return PathOf(key); }); }
  bool Bool(std::string_view key, bool def) {
    const json* v = Get(key);
    if (!v) return def;
    if (!v->is_boolean()) Fail(PathOf(key), "must be true or false");
    return v->get<bool>();
  }
  std::string Str(std::string_view key, const std::string& def) {
    const json* v = Get(key);
    return v ? AsStr(*v, [&] { return PathOf(key); }) : def;
  }
  std::string NeedStr(std::string_view key) { return AsStr(Need(key), [&] { return PathOf(key); }); }
  uint32_t Color(std::string_view key, uint32_t def) {
    const json* v = Get(key);
    return v ? AsColor(*v, [&] { return PathOf(key); }) : def;
  }

  // Every field must have been asked for.
  void Done() {
    // Sorted for the binary search below. A key asked for twice merely appears twice, and a key
    // asked for but absent from the document is never looked up.
    std::sort(seen_.begin(), seen_.end());
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (!std::binary_search(seen_.begin(), seen_.end(), std::string_view(it.key())))
        Fail(path_, "unknown field \"" + it.key() + "\"");
  }

  // `path` gives the value's place for the error text.
  template <class P>
  static double AsNum(const json& v, P&& path) {
    // Integers count as numbers here, so 3 and 3.0 read alike.
    if (!v.is_number()) Fail(path(), "must be a number");
    return v.get<double>();
  }
  template <class P>
  static int AsInt(const json& v, P&& path) {
    if (v.is_number_integer()) {
      auto i = v.get<int64_t>();
      if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) Fail(path(), "is out of range");
      return static_cast<int>(i);
    }
    if (v.is_number_unsigned()) Fail(path(), "is out of range");
    if (v.is_number_float()) {
      double d = v.get<double>();
      // Whole numbers written as floats, such as 3.0 or 1e3, are accepted, while 2.5 falls through
      // to the error. The size is tested before the cast, because casting a double that does not
      // fit an int is undefined.
      if (d == std::floor(d) && std::fabs(d) <= std::numeric_limits<int>::max()) return static_cast<int>(d);
    }
    Fail(path(), "must be an integer");
  }
  template <class P>
  static std::string AsStr(const json& v, P&& path) {
    if (!v.is_string()) Fail(path(), "must be a string");
    return v.get<std::string>();
  }
  template <class P>
  static uint32_t AsColor(const json& v, P&& path) {
    uint32_t c = 0;
    // The order of the two tests matters: get_ref throws the library's own exception on a value
    // that is not a string, and the message here would be lost.
    if (!v.is_string() || !ParseColor(v.get_ref<const std::string&>(), c)) Fail(path(), "must be a colour \"#RRGGBB\"");
    return c;
  }

 private:
  const json& j_;
  std::string path_;
  // Views, not copies: they point at string literals or at keys stored in the document.
  std::vector<std::string_view> seen_;
};

// Hands its argument back, so a call to Need or Get can be wrapped in it and used at once.
const json& NeedArray(const json& v, const std::string& path) {
  if (!v.is_array()) Fail(path, "must be an array");
  return v;
}

// ---- reading

ColorTransform ReadColorTransform(const json& j, const std::string& path) {
  Obj o(j, path);
  // Done would refuse this field anyway as unknown; testing it first lets the message point to the
  // field that does the job.
  if (o.Has("alphaMultiplier")) Fail(o.PathOf("alphaMultiplier"), "not allowed here: the keyframe's \"alpha\" sets it");
  ColorTransform c;
  // Only the type is checked here. The limits are tested in CheckKeyLook, which also sees movies
  // built in code.
  c.redMultiplier = o.Num("redMultiplier", 1);
  c.greenMultiplier = o.Num("greenMultiplier", 1);
  c.blueMultiplier = o.Num("blueMultiplier", 1);
  c.redOffset = o.Num("redOffset", 0);
  c.greenOffset = o.Num("greenOffset", 0);
  c.blueOffset = o.Num("blueOffset", 0);
  c.alphaOffset = o.Num("alphaOffset", 0);
  o.Done();
  return c;
}

GlowFilter ReadGlow(const json& j, const std::string& path) {
  Obj o(j, path);
  // The defaults come from a fresh GlowFilter, and WriteGlow leaves out values equal to those of
  // another fresh one, so a field missing from the file comes back as the same value.
  GlowFilter g;
  g.color = o.Color("color", g.color);
  g.alpha = o.Num("alpha", g.alpha);
  g.blurX = o.Num("blurX", g.blurX);
  g.blurY = o.Num("blurY", g.blurY);
  g.strength = o.Num("strength", g.strength);
  g.quality = o.Int("quality", g.quality);
  g.inner = o.Bool("inner", g.inner);
  g.knockout = o.Bool("knockout", g.knockout);
  o.Done();
  return g;
}

KeyState ReadKey(const json& j, const std::string& path) {
  Obj o(j, path);
  KeyState k;
  k.frame = o.NeedInt("frame");
  static const char* parts[] = {"x", "y", "scaleX", "scaleY", "rotation", "skewX", "skewY"};
  // A keyframe gives its transform either as six raw numbers or as separate parts. Mixing them is
  // refused, as there would be no telling which one wins.
  if (o.Has("matrix")) {
    for (const char* p : parts)
      if (o.Has(p)) Fail(path, std::string("\"matrix\" and \"") + p + "\" exclude each other");
    const json& m = NeedArray(o.Need("matrix"), o.PathOf("matrix"));
    if (m.size() != 6) Fail(o.PathOf("matrix"), "must hold six numbers [a, b, c, d, tx, ty]");
    double v[6];
    for (size_t i = 0; i < 6; ++i) v[i] = Obj::AsNum(m[i], [&] { return At(o.PathOf("matrix"), i); });
    k.matrix = {v[0], v[1], v[2], v[3], v[4], v[5]};
  } else {
    if (o.Has("rotation") && (o.Has("skewX") || o.Has("skewY")))
      Fail(path, "\"rotation\" and \"skewX\"/\"skewY\" exclude each other");
    using L = MovieLimits;
    MatrixParts mp;
    // The parts are checked before they are composed, because the matrix no longer shows them: a
    // rotation of 7200 would turn into the same matrix as 0 and pass the later matrix check.
    mp.x = o.Num("x", 0, -L::kMaxCoordinate, L::kMaxCoordinate);
    mp.y = o.Num("y", 0, -L::kMaxCoordinate, L::kMaxCoordinate);
    mp.scaleX = o.Num("scaleX", 1, -L::kMaxScale, L::kMaxScale);
    mp.scaleY = o.Num("scaleY", 1, -L::kMaxScale, L::kMaxScale);
    double rotation = o.Num("rotation", 0, -L::kMaxAngle, L::kMaxAngle);
    // The rotation serves as the default of both skews, and equal skews are a plain turn: rotation
    // 90 at scale 1 gives skewX = skewY = 90 and the matrix [0, 1, -1, 0].
    mp.skewX = o.Num("skewX", rotation, -L::kMaxAngle, L::kMaxAngle);
    mp.skewY = o.Num("skewY", rotation, -L::kMaxAngle, L::kMaxAngle);
    k.matrix = Compose(mp);
  }
  k.alpha = o.Num("alpha", 1);
  k.visible = o.Bool("visible", true);
  if (const json* c = o.Get("color")) k.color = ReadColorTransform(*c, o.PathOf("color"));
  if (const json* g = o.Get("glow")) {
    const json& arr = NeedArray(*g, o.PathOf("glow"));
    for (size_t i = 0; i < arr.size(); ++i) k.filters.push_back(ReadGlow(arr[i], At(o.PathOf("glow"), i)));
  }
  k.tween = o.Bool("tween", false);
  o.Done();
  return k;
}

Placement ReadPlacement(const json& j, const std::string& path, size_t index, int frames) {
  Obj o(j, path);
  Placement p;
  // Without an id, a child gets its place counted from 1. This can clash with an id given by hand:
  // a first child with id 2 and a second with none both get 2, which CheckClip refuses.
  p.id = o.Int("id", static_cast<int>(index) + 1);
  p.kind = o.NeedStr("kind");
  p.name = o.Str("name", "");
  p.from = o.Int("from", 1);
  // Lasts to the clip's final frame by default, so the caller must have read `frames` before the
  // children.
  p.to = o.Int("to", frames);
  p.mouseEnabled = o.Bool("mouseEnabled", true);
  if (const json* keys = o.Get("keys")) {
    const json& arr = NeedArray(*keys, o.PathOf("keys"));
    for (size_t i = 0; i < arr.size(); ++i) p.keys.push_back(ReadKey(arr[i], At(o.PathOf("keys"), i)));
  } else {
    // A missing "keys" gives one default keyframe at the start of the span, which satisfies
    // CheckClip. An empty array is different: it leaves no keyframe and is refused there.
    KeyState k;
    k.frame = p.from;
    p.keys.push_back(k);
  }
  o.Done();
  return p;
}

// `labels` must already be complete, since a label is replaced by its frame number here. The name
// is not kept, and a movie written back has the number instead.
FrameAction ReadAction(const json& j, const std::string& path, const std::map<std::string, int>& labels) {
  Obj o(j, path);
  FrameAction a;
  std::string op = o.NeedStr("op");
  if (op == "stop") {
    a.op = FrameAction::Op::Stop;
  } else if (op == "play") {
    a.op = FrameAction::Op::Play;
  } else if (op == "sound") {
    a.op = FrameAction::Op::Sound;
    a.sound = o.NeedStr("sound");
    // Lets an empty path through; CheckClip reports that case with its own message.
    NeedInnerPath(a.sound, o.PathOf("sound"));
  } else if (op == "gotoAndPlay" || op == "gotoAndStop") {
    a.op = op == "gotoAndPlay" ? FrameAction::Op::GotoAndPlay : FrameAction::Op::GotoAndStop;
    // Equal answers mean both or neither, so one test covers the two mistakes.
    if (o.Has("frame") == o.Has("label")) Fail(path, "needs either \"frame\" or \"label\"");
    if (o.Has("frame")) {
      // Whether the frame lies inside the clip is left to CheckClip, which tests label targets and
      // plain numbers alike.
      a.frame = o.NeedInt("frame");
    } else {
      std::string label = o.NeedStr("label");
      auto it = labels.find(label);
      if (it == labels.end()) Fail(o.PathOf("label"), "no frame label \"" + label + "\"");
      a.frame = it->second;
    }
  } else {
    Fail(o.PathOf("op"), "unknown op \"" + op + "\" (stop, play, sound, gotoAndPlay, gotoAndStop)");
  }
  o.Done();
  return a;
}

// Reads one command and replays it on the Graphics through its drawing calls, so the list is built
// in document order. Limits on the numbers are tested later in CheckGraphics.
void ReadGraphicsCommand(Graphics& g, const json& j, const std::string& path) {
  Obj o(j, path);
  std::string op = o.NeedStr("op");
  if (op == "lineStyle") {
    double t = o.NeedNum("thickness");
    uint32_t color = o.Color("color", 0);
    g.LineStyle(t, color, o.Num("alpha", 1));
  } else if (op == "noLine") {
    g.NoLine();
  } else if (op == "moveTo" || op == "lineTo") {
    // Read into variables first, which fixes the order: if both are missing, the error names x. As
    // arguments of one call they could be evaluated in either order.
    double x = o.NeedNum("x"), y = o.NeedNum("y");
    if (op == "moveTo") g.MoveTo(x, y);
    else g.LineTo(x, y);
  } else if (op == "curveTo") {
    double cx = o.NeedNum("cx"), cy = o.NeedNum("cy"), x = o.NeedNum("x"), y = o.NeedNum("y");
    g.CurveTo(cx, cy, x, y);
  } else if (op == "beginFill") {
    uint32_t color = o.Color("color", 0);
    g.BeginFill(color, o.Num("alpha", 1));
  } else if (op == "beginLinearGradient") {
    double x0 = o.NeedNum("x0"), y0 = o.NeedNum("y0"), x1 = o.NeedNum("x1"), y1 = o.NeedNum("y1");
    const json& arr = NeedArray(o.Need("stops"), o.PathOf("stops"));
    std::vector<Graphics::Stop> stops;
    for (size_t i = 0; i < arr.size(); ++i) {
      // Each stop has its own reader and its own Done, so an unknown field is reported at, say,
      // "stops[1]" and not at the command.
      Obj s(arr[i], At(o.PathOf("stops"), i));
      Graphics::Stop st;
      st.offset = s.NeedNum("offset");
      st.color = s.Color("color", 0);
      st.alpha = s.Num("alpha", 1);
      s.Done();
      stops.push_back(st);
    }
    if (stops.size() < 2) Fail(o.PathOf("stops"), "needs at least two stops");
    g.BeginLinearGradient(x0, y0, x1, y1, std::move(stops));
  } else if (op == "endFill") {
    g.EndFill();
  } else if (op == "drawRect" || op == "drawEllipse") {
    double x = o.NeedNum("x"), y = o.NeedNum("y"), w = o.NeedNum("w"), h = o.NeedNum("h");
    if (op == "drawRect") g.DrawRect(x, y, w, h);
    else g.DrawEllipse(x, y, w, h);
  } else if (op == "drawRoundRect") {
    double x = o.NeedNum("x"), y = o.NeedNum("y"), w = o.NeedNum("w"), h = o.NeedNum("h");
    g.DrawRoundRect(x, y, w, h, o.NeedNum("radius"));
  } else if (op == "drawCircle") {
    double x = o.NeedNum("x"), y = o.NeedNum("y");
    g.DrawCircle(x, y, o.NeedNum("r"));
  } else {
    Fail(o.PathOf("op"), "unknown op \"" + op +
                             "\" (lineStyle, noLine, moveTo, lineTo, curveTo, beginFill, beginLinearGradient, "
                             "endFill, drawRect, drawRoundRect, drawCircle, drawEllipse)");
  }
  // The command is already in `g` at this point. That does no harm, because a Fault thrown here
  // makes Parse give up the whole movie.
  o.Done();
}

// The type decides which fields are asked for, and Done at the end refuses the rest. A "text"
// field on a shape is therefore an unknown field, although text kinds have one.
KindData ReadKind(const std::string& name, const json& j, const std::string& path) {
  Obj o(j, path);
  KindData k;
  k.name = name;
  std::string type = o.NeedStr("type");
  if (type == "clip") {
    k.type = Item::Type::Clip;
    k.className = o.Str("class", "");
    // Absent and "" both read as an empty name, but only an absent field means a plain clip.
    if (o.Has("class") && k.className.empty()) Fail(o.PathOf("class"), "must not be empty");
    k.frames = o.Int("frames", 1);
    k.mouseChildren = o.Bool("mouseChildren", true);
    if (const json* labels = o.Get("labels")) {
      // Built before the loop because its constructor refuses a value that is not an object; the
      // iterator's key() would throw on an array.
      Obj lo(*labels, o.PathOf("labels"));
      for (auto it = labels->begin(); it != labels->end(); ++it) k.labels[it.key()] = lo.NeedInt(it.key());
      lo.Done();
    }
    // Labels have to be read before this, as ReadAction looks up goto targets in k.labels.
    if (const json* actions = o.Get("actions")) {
      Obj ao(*actions, o.PathOf("actions"));
      for (auto it = actions->begin(); it != actions->end(); ++it) {
        const std::string& key = it.key();
        std::string at = ao.PathOf(key);
        // Nine digits at most keep std::stoi within an int: 999999999 fits. The digit test also
        // refuses "-1", "+3" and " 4", which stoi would take.
        bool digits = !key.empty() && key.size() <= 9;
        for (char c : key) digits = digits && c >= '0' && c <= '9';
        if (!digits) Fail(at, "an action key must be a frame number");
        int frame = std::stoi(key);
        const json& arr = NeedArray(ao.Need(key), at);
        // The keys "05" and "5" name the same frame; their actions then go into one list, one
        // after the other.
        auto& list = k.actions[frame];
        for (size_t i = 0; i < arr.size(); ++i) list.push_back(ReadAction(arr[i], At(at, i), k.labels));
      }
      ao.Done();
    }
    if (const json* children = o.Get("children")) {
      const json& arr = NeedArray(*children, o.PathOf("children"));
      for (size_t i = 0; i < arr.size(); ++i)
        k.placements.push_back(ReadPlacement(arr[i], At(o.PathOf("children"), i), i, k.frames));
    }
  } else if (type == "shape") {
    k.type = Item::Type::Shape;
    if (const json* gfx = o.Get("graphics")) {
      const json& arr = NeedArray(*gfx, o.PathOf("graphics"));
      for (size_t i = 0; i < arr.size(); ++i) ReadGraphicsCommand(k.graphics, arr[i], At(o.PathOf("graphics"), i));
    }
  } else if (type == "text") {
    k.type = Item::Type::Text;
    k.text = o.Str("text", "");
    k.style.font = o.Str("font", k.style.font);
    k.style.size = o.Num("size", k.style.size);
    k.style.color = o.Color("color", k.style.color);
    k.style.bold = o.Bool("bold", k.style.bold);
    // The reader sets "left" itself instead of relying on the default in TextStyle. WriteKind
    // leaves "left" out to match.
    std::string align = o.Str("align", "left");
    if (align == "left") k.style.align = TextStyle::Align::Left;
    else if (align == "center") k.style.align = TextStyle::Align::Center;
    else if (align == "right") k.style.align = TextStyle::Align::Right;
    else Fail(o.PathOf("align"), "must be \"left\", \"center\" or \"right\"");
    k.width = o.Num("width", k.width);
    k.height = o.Num("height", k.height);
    k.multiline = o.Bool("multiline", k.multiline);
  } else if (type == "bitmap") {
    k.type = Item::Type::Bitmap;
    k.image = o.NeedStr("image");
    NeedInnerPath(k.image, o.PathOf("image"));
  } else {
    Fail(o.PathOf("type"), "unknown type \"" + type + "\" (clip, shape, text, bitmap)");
  }
  o.Done();
  return k;
}

std::shared_ptr<MovieData> ReadMovie(const json& j) {
  Obj o(j, "");
  // The format and the version are tested before the other fields, so that a JSON file of another
  // sort is refused as such and not for some missing field. A missing "format" reads as "" and
  // gets the same message as a wrong one.
  std::string format = o.Str("format", "");
  if (format != kFormat) Fail("format", std::string("must be \"") + kFormat + "\"");
  int version = o.NeedInt("version");
  if (version != kVersion) Fail("version", "unsupported version " + std::to_string(version));
  auto m = std::make_shared<MovieData>();
  m->width = o.Num("width", m->width);
  m->height = o.Num("height", m->height);
  m->fps = o.Num("fps", m->fps);
  m->background = o.Color("background", m->background);
  m->top = o.NeedStr("top");
  const json& kinds = o.Need("kinds");
  Obj ko(kinds, "kinds");
  // Going through Need notes each name as seen; without it ko.Done() would call the kinds unknown
  // fields.
  for (auto it = kinds.begin(); it != kinds.end(); ++it)
    m->kinds[it.key()] = ReadKind(it.key(), ko.Need(it.key()), ko.PathOf(it.key()));
  ko.Done();
  o.Done();
  return m;
}

// ---- checks on the movie itself

using L = MovieLimits;

// Tests the values of one keyframe in the form the renderer gets them. The place names the matrix
// even when the file gave x or scaleX, as a KeyState holds nothing but the matrix.
void CheckKeyLook(const KeyState& key, const std::string& at) {
  const Matrix& m = key.matrix;
  std::string mat = Join(at, "matrix");
  const double part[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
  for (int i = 0; i < 6; ++i) {
    // The first four entries scale and turn, the last two move, so they have different limits:
    // 1000 for a..d, 100000 for tx and ty.
    double bound = i < 4 ? L::kMaxScale : L::kMaxCoordinate;
    NeedRange(part[i], -bound, bound, At(mat, i));
  }
  NeedRange(key.alpha, 0, 1, Join(at, "alpha"));
  const ColorTransform& c = key.color;
  std::string col = Join(at, "color");
  // The alpha multiplier has no entry here because the keyframe's own alpha, tested above, stands
  // for it.
  const std::pair<const char*, double> multipliers[] = {
      {"redMultiplier", c.redMultiplier}, {"greenMultiplier", c.greenMultiplier}, {"blueMultiplier", c.blueMultiplier}};
  for (auto& [name, v] : multipliers) NeedRange(v, -L::kMaxMultiplier, L::kMaxMultiplier, Join(col, name));
  const std::pair<const char*, double> offsets[] = {
      {"redOffset", c.redOffset}, {"greenOffset", c.greenOffset}, {"blueOffset", c.blueOffset}, {"alphaOffset", c.alphaOffset}};
  for (auto& [name, v] : offsets) NeedRange(v, -L::kMaxOffset, L::kMaxOffset, Join(col, name));
  std::string glows = Join(at, "glow");
  if (key.filters.size() > static_cast<size_t>(L::kMaxGlows))
    Fail(glows, "at most " + std::to_string(L::kMaxGlows) + " glows");
  for (size_t i = 0; i < key.filters.size(); ++i) {
    const GlowFilter& g = key.filters[i];
    std::string gat = At(glows, i);
    // Cannot fail for a parsed file, since six hex digits never exceed 0xFFFFFF; it is for movies
    // built in code.
    if (g.color > 0xFFFFFF) Fail(Join(gat, "color"), "must be a 24-bit colour");
    NeedRange(g.alpha, 0, 1, Join(gat, "alpha"));
    NeedRange(g.blurX, 0, L::kMaxBlur, Join(gat, "blurX"));
    NeedRange(g.blurY, 0, L::kMaxBlur, Join(gat, "blurY"));
    NeedRange(g.strength, 0, L::kMaxStrength, Join(gat, "strength"));
    NeedRange(g.quality, 1, L::kMaxQuality, Join(gat, "quality"));
  }
}

// Tests the stored commands rather than the JSON, so Validate can use it on drawings made in code.
// Places are given in the file's terms, such as "kinds.box.graphics[3].radius".
void CheckGraphics(const Graphics& g, const std::string& path) {
  using Op = Graphics::Command::Op;
  const auto& commands = g.Commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    const Graphics::Command& c = commands[i];
    std::string at = At(Join(path, "graphics"), i);
    // The command's numbers by their field names, as the file has them.
    std::vector<const char*> names;
    // A name's position in the list is its index in c.v, so the order must agree with
    // WriteGraphicsCommand: for curveTo both have cx, cy at 0 and 1, and x, y at 2 and 3.
    switch (c.op) {
      case Op::LineStyle: names = {"thickness"}; break;
      case Op::MoveTo:
      case Op::LineTo: names = {"x", "y"}; break;
      case Op::CurveTo: names = {"cx", "cy", "x", "y"}; break;
      case Op::BeginLinearGradient: names = {"x0", "y0", "x1", "y1"}; break;
      case Op::DrawRect:
      case Op::DrawEllipse: names = {"x", "y", "w", "h"}; break;
      case Op::DrawRoundRect: names = {"x", "y", "w", "h", "radius"}; break;
      case Op::DrawCircle: names = {"x", "y", "r"}; break;
      case Op::NoLine:
      case Op::BeginFill:
      case Op::EndFill: break;
    }
    for (size_t n = 0; n < names.size(); ++n) {
      // A string_view compares the text; comparing the const char pointers with == would compare
      // addresses.
      std::string_view name = names[n];
      // Lengths that cannot point backwards start at 0. Widths and heights may be negative here,
      // like coordinates.
      double lo = name == "thickness" || name == "radius" || name == "r" ? 0 : -L::kMaxCoordinate;
      double hi = name == "thickness" ? L::kMaxThickness : L::kMaxCoordinate;
      NeedRange(c.v[n], lo, hi, Join(at, names[n]));
    }
    // These two carry their paint in the command itself; a gradient has it in its stops, tested
    // below.
    if (c.op == Op::LineStyle || c.op == Op::BeginFill) {
      if (c.color > 0xFFFFFF) Fail(Join(at, "color"), "must be a 24-bit colour");
      NeedRange(c.alpha, 0, 1, Join(at, "alpha"));
    }
    for (size_t n = 0; n < c.stops.size(); ++n) {
      std::string sat = At(Join(at, "stops"), n);
      if (c.stops[n].color > 0xFFFFFF) Fail(Join(sat, "color"), "must be a 24-bit colour");
      NeedRange(c.stops[n].offset, 0, 1, Join(sat, "offset"));
      NeedRange(c.stops[n].alpha, 0, 1, Join(sat, "alpha"));
    }
  }
}

void CheckClip(const MovieData& m, const KindData& k, const std::string& path) {
  // Comes first because the later checks measure labels, actions and spans against this count.
  NeedRange(k.frames, 1, L::kMaxFrames, Join(path, "frames"));
  auto inRange = [&](int f) { return f >= 1 && f <= k.frames; };
  for (auto& [label, frame] : k.labels) {
    if (label.empty()) Fail(Join(path, "labels"), "a label must have a name");
    if (!inRange(frame)) Fail(Join(Join(path, "labels"), label), "frame " + std::to_string(frame) + " is outside 1.." + std::to_string(k.frames));
  }
  for (auto& [frame, list] : k.actions) {
    std::string at = Join(Join(path, "actions"), std::to_string(frame));
    if (!inRange(frame)) Fail(at, "frame " + std::to_string(frame) + " is outside 1.." + std::to_string(k.frames));
    for (size_t i = 0; i < list.size(); ++i) {
      const FrameAction& a = list[i];
      // The empty path needs its own test, as NeedInnerPath accepts it and leaves it to the
      // caller.
      if (a.op == FrameAction::Op::Sound && a.sound.empty()) Fail(At(at, i), "a sound action needs a sound path");
      if (a.op == FrameAction::Op::Sound) NeedInnerPath(a.sound, Join(At(at, i), "sound"));
      if ((a.op == FrameAction::Op::GotoAndPlay || a.op == FrameAction::Op::GotoAndStop) && !inRange(a.frame))
        Fail(At(at, i), "target frame " + std::to_string(a.frame) + " is outside 1.." + std::to_string(k.frames));
    }
  }
  std::set<int> ids;
  for (size_t i = 0; i < k.placements.size(); ++i) {
    const Placement& p = k.placements[i];
    std::string at = At(Join(path, "children"), i);
    // insert reports false in `second` when the id is already in the set, so lookup and insertion
    // are one step.
    if (!ids.insert(p.id).second) Fail(Join(at, "id"), "id " + std::to_string(p.id) + " is used twice");
    if (!m.kinds.count(p.kind)) Fail(Join(at, "kind"), "no kind \"" + p.kind + "\"");
    // Together these give 1 <= from <= to <= frames. In a clip of 10 frames, 3..12 and 5..4 are
    // both refused.
    if (p.from < 1 || p.to < p.from || p.to > k.frames)
      Fail(at, "span " + std::to_string(p.from) + ".." + std::to_string(p.to) + " is not inside 1.." + std::to_string(k.frames));
    // Must stand before the next line, since front() on an empty vector is undefined.
    if (p.keys.empty()) Fail(Join(at, "keys"), "needs at least one keyframe");
    if (p.keys.front().frame != p.from) Fail(At(Join(at, "keys"), 0), "the first keyframe must be at frame " + std::to_string(p.from));
    for (size_t n = 0; n < p.keys.size(); ++n) {
      const KeyState& key = p.keys[n];
      std::string kat = At(Join(at, "keys"), n);
      // Equal frames are refused too. As the first keyframe sits at `from`, rising order keeps the
      // others after it, and only the span's end is left to test. For the span 5..20, keyframes at
      // 5, 12, 20 pass, while 5, 12, 12 fails at keys[2].
      if (n > 0 && key.frame <= p.keys[n - 1].frame) Fail(Join(kat, "frame"), "keyframes must be in rising frame order");
      if (key.frame > p.to) Fail(Join(kat, "frame"), "frame " + std::to_string(key.frame) + " is after the span's end " + std::to_string(p.to));
      CheckKeyLook(key, kat);
    }
  }
}

void CheckKind(const MovieData& m, const std::string& key, const KindData& k) {
  std::string path = Join("kinds", key);
  if (key.empty()) Fail("kinds", "a kind must have a name");
  // A kind made in code may leave its name empty; if it has one, it must equal its key in the map.
  // The file stores only the key.
  if (!k.name.empty() && k.name != key) Fail(path, "is named \"" + k.name + "\"");
  if (k.type != Item::Type::Clip && !k.className.empty()) Fail(Join(path, "class"), "only clips can be bound to a class");
  switch (k.type) {
    case Item::Type::Clip: CheckClip(m, k, path); break;
    case Item::Type::Shape: CheckGraphics(k.graphics, path); break;
    case Item::Type::Text:
      NeedRange(k.style.size, L::kMinTextSize, L::kMaxTextSize, Join(path, "size"));
      if (k.style.color > 0xFFFFFF) Fail(Join(path, "color"), "must be a 24-bit colour");
      NeedRange(k.width, 0, L::kMaxCoordinate, Join(path, "width"));
      NeedRange(k.height, 0, L::kMaxCoordinate, Join(path, "height"));
      break;
    case Item::Type::Bitmap:
      if (k.image.empty()) Fail(Join(path, "image"), "needs an image path");
      NeedInnerPath(k.image, Join(path, "image"));
      break;
  }
}

// How clips hold each other. A clip that contains itself, directly or further
// down, would never finish building; clips nested too deeply would build and
// draw through too many levels, and a few clips that each place the next many
// times would make a number of items that doubles with every level. One walk
// over the kinds, with a stack of its own: the file decides how deep the
// clips go, never the depth of this function's calls.
void CheckStructure(const MovieData& m) {
  // Open means the kind is still on the stack, so meeting it again is a loop. Closed means its
  // totals are final and can be reused, so a kind placed many times is walked once.
  struct Reach {
    enum State { Unseen, Open, Closed } state = Unseen;
    int depth = 0;    // levels of clips, this one counted (0 for other kinds)
    long items = 0;   // this item and all that its timeline places, through every frame
  };
  // The keys are views of names inside `m`, which must stay unchanged during the walk. Map entries
  // do not move on insertion, so references to them survive the later lookups.
  std::map<std::string_view, Reach> reach;
  struct Step {
    const std::string* name;
    const KindData* kind;  // null for a missing kind
    size_t next = 0;       // next placement to visit
  };
  std::vector<Step> stack;
  auto open = [&](const std::string& name) {
    Reach& r = reach[name];
    if (r.state == Reach::Closed) return;
    if (r.state == Reach::Open) {
      // The text starts where the name first stands on the stack. With a, b, c open and c placing
      // b, it reads "b -> c -> b" and leaves a out.
      std::string loop;
      bool in = false;
      for (const Step& s : stack) {
        if (*s.name == name) in = true;
        if (in) loop += *s.name + " -> ";
      }
      Fail(Join("kinds", name), "contains itself (" + loop + name + ")");
    }
    r.state = Reach::Open;
    auto it = m.kinds.find(name);
    // A kind that does not exist is pushed with a null pointer and closes as one item of depth 0.
    // From CheckMovie this does not arise, as CheckClip has already refused such a placement.
    stack.push_back({&name, it == m.kinds.end() ? nullptr : &it->second});
  };
  for (auto& [first, kind] : m.kinds) {
    open(first);
    while (!stack.empty()) {
      Step& s = stack.back();
      bool clip = s.kind && s.kind->type == Item::Type::Clip;
      if (clip && s.next < s.kind->placements.size()) {
        // `s.next` moves on before open() runs. open() may push and reallocate the stack, which
        // leaves `s` dangling, so nothing may use it afterwards; `continue` fetches the top step
        // anew.
        open(s.kind->placements[s.next++].kind);
        continue;
      }
      Reach& r = reach[*s.name];
      r.state = Reach::Closed;
      // Reached once all children are closed, so their totals are ready. A clip with ten shapes
      // counts 1 + 10 = 11, and a clip that places that one twice counts 1 + 22 = 23.
      r.items = 1;
      if (clip) {
        for (const Placement& p : s.kind->placements) {
          const Reach& c = reach[p.kind];
          r.depth = std::max(r.depth, c.depth);
          // The cap one above the limit keeps the sum from overflowing, however many placements
          // there are, and still lets the test below see that the limit was passed. Placements
          // count even when their frames never overlap.
          r.items = std::min(r.items + c.items, L::kMaxItems + 1);
        }
        // Adds this clip's own level: a clip holding only shapes has depth 1, a clip around it
        // depth 2.
        ++r.depth;
        std::string at = Join("kinds", *s.name);
        if (r.depth > L::kMaxNesting)
          Fail(at, "holds clips nested more than " + std::to_string(L::kMaxNesting) + " levels deep");
        if (r.items > L::kMaxItems)
          Fail(at, "would hold more than " + std::to_string(L::kMaxItems) + " items");
      }
      stack.pop_back();
    }
  }
}

void CheckMovie(const MovieData& m) {
  NeedRange(m.width, L::kMinStageSize, L::kMaxStageSize, "width");
  NeedRange(m.height, L::kMinStageSize, L::kMaxStageSize, "height");
  NeedRange(m.fps, L::kMinFps, L::kMaxFps, "fps");
  if (m.background > 0xFFFFFF) Fail("background", "must be a 24-bit colour");
  // Covers every kind in the library, including those that the top clip never reaches.
  for (auto& [key, kind] : m.kinds) CheckKind(m, key, kind);
  auto top = m.kinds.find(m.top);
  if (top == m.kinds.end()) Fail("top", "no kind \"" + m.top + "\"");
  if (top->second.type != Item::Type::Clip) Fail("top", "kind \"" + m.top + "\" is not a clip");
  // Left to the end so that a placement of a missing kind has already been reported at its own
  // place.
  CheckStructure(m);
}

// ---- writing

// Whole numbers are written without a fraction.
json Num(double v) {
  // The bound is 2 to the power 53, below which each whole double converts to an integer exactly.
  // So 24.0 is written as 24, and 0.5 stays as it is.
  if (v == std::floor(v) && std::fabs(v) < 9007199254740992.0) return static_cast<int64_t>(v);
  return v;
}

// The comparison is exact, and `def` must be the value the matching Read function fills in;
// otherwise a field left out here comes back changed.
void Put(json& o, const char* key, double v, double def) {
  if (v != def) o[key] = Num(v);
}

// The alpha multiplier is deliberately absent: ReadColorTransform refuses it, and WriteKey stores
// the keyframe's alpha instead. With nothing to adjust the result is an empty object, which
// WriteKey drops.
json WriteColorTransform(const ColorTransform& c) {
  json o = json::object();
  Put(o, "redMultiplier", c.redMultiplier, 1);
  Put(o, "greenMultiplier", c.greenMultiplier, 1);
  Put(o, "blueMultiplier", c.blueMultiplier, 1);
  Put(o, "redOffset", c.redOffset, 0);
  Put(o, "greenOffset", c.greenOffset, 0);
  Put(o, "blueOffset", c.blueOffset, 0);
  Put(o, "alphaOffset", c.alphaOffset, 0);
  return o;
}

json WriteGlow(const GlowFilter& g) {
  const GlowFilter d;
  json o = json::object();
  if (g.color != d.color) o["color"] = ColorText(g.color);
  Put(o, "alpha", g.alpha, d.alpha);
  Put(o, "blurX", g.blurX, d.blurX);
  Put(o, "blurY", g.blurY, d.blurY);
  Put(o, "strength", g.strength, d.strength);
  if (g.quality != d.quality) o["quality"] = g.quality;
  if (g.inner) o["inner"] = true;
  if (g.knockout) o["knockout"] = true;
  return o;
}

json WriteKey(const KeyState& k) {
  json o = json::object();
  o["frame"] = k.frame;
  const Matrix& m = k.matrix;
  // A mirrored item passes this test too and is written with a negative scale, for instance scaleX
  // -1, which Compose turns back into a = -1.
  if (m.b == 0 && m.c == 0) {
    // Position and scale are exact in this form; anything turned is written
    // as the matrix itself so that reading it back gives the same numbers.
    Put(o, "x", m.tx, 0);
    Put(o, "y", m.ty, 0);
    Put(o, "scaleX", m.a, 1);
    Put(o, "scaleY", m.d, 1);
  } else {
    o["matrix"] = json::array({Num(m.a), Num(m.b), Num(m.c), Num(m.d), Num(m.tx), Num(m.ty)});
  }
  Put(o, "alpha", k.alpha, 1);
  if (!k.visible) o["visible"] = false;
  json c = WriteColorTransform(k.color);
  if (!c.empty()) o["color"] = c;
  if (!k.filters.empty()) {
    json g = json::array();
    for (auto& f : k.filters) g.push_back(WriteGlow(f));
    o["glow"] = g;
  }
  if (k.tween) o["tween"] = true;
  return o;
}

json WriteGraphicsCommand(const Graphics::Command& c) {
  json o = json::object();
  // Writes two neighbouring numbers of the command under the given names: xy("w", "h", 2) takes
  // c.v[2] and c.v[3].
  auto xy = [&](const char* a, const char* b, int i) {
    o[a] = Num(c.v[i]);
    o[b] = Num(c.v[i + 1]);
  };
  auto paint = [&] {
    // The colour is written even when black, although the reader would take black by default;
    // alpha is left out at 1.
    o["color"] = ColorText(c.color);
    Put(o, "alpha", c.alpha, 1);
  };
  using Op = Graphics::Command::Op;
  switch (c.op) {
    case Op::LineStyle:
      o["op"] = "lineStyle";
      o["thickness"] = Num(c.v[0]);
      paint();
      break;
    case Op::NoLine: o["op"] = "noLine"; break;
    case Op::MoveTo: o["op"] = "moveTo"; xy("x", "y", 0); break;
    case Op::LineTo: o["op"] = "lineTo"; xy("x", "y", 0); break;
    case Op::CurveTo:
      o["op"] = "curveTo";
      xy("cx", "cy", 0);
      xy("x", "y", 2);
      break;
    case Op::BeginFill: o["op"] = "beginFill"; paint(); break;
    case Op::BeginLinearGradient: {
      o["op"] = "beginLinearGradient";
      xy("x0", "y0", 0);
      xy("x1", "y1", 2);
      json stops = json::array();
      for (auto& s : c.stops) {
        json so = {{"offset", Num(s.offset)}, {"color", ColorText(s.color)}};
        Put(so, "alpha", s.alpha, 1);
        stops.push_back(so);
      }
      o["stops"] = stops;
      break;
    }
    case Op::EndFill: o["op"] = "endFill"; break;
    case Op::DrawRect:
    case Op::DrawEllipse:
    case Op::DrawRoundRect:
      // The three share the layout x, y, w, h; only the rounded one has a fifth number, its
      // radius.
      o["op"] = c.op == Op::DrawRect ? "drawRect" : c.op == Op::DrawEllipse ? "drawEllipse" : "drawRoundRect";
      xy("x", "y", 0);
      xy("w", "h", 2);
      if (c.op == Op::DrawRoundRect) o["radius"] = Num(c.v[4]);
      break;
    case Op::DrawCircle:
      o["op"] = "drawCircle";
      xy("x", "y", 0);
      o["r"] = Num(c.v[2]);
      break;
  }
  return o;
}

// The kind's name is not in the result, as Write uses it as the key under "kinds". Only fields
// that belong to the type may be written, or ReadKind would refuse the file.
json WriteKind(const KindData& k) {
  json o = json::object();
  // A fresh KindData supplies the defaults for text kinds, the same ones ReadKind starts from.
  const KindData d;
  switch (k.type) {
    case Item::Type::Clip: {
      o["type"] = "clip";
      if (!k.className.empty()) o["class"] = k.className;
      if (k.frames != 1) o["frames"] = k.frames;
      if (!k.mouseChildren) o["mouseChildren"] = false;
      if (!k.labels.empty()) {
        json labels = json::object();
        for (auto& [label, frame] : k.labels) labels[label] = frame;
        o["labels"] = labels;
      }
      if (!k.actions.empty()) {
        json actions = json::object();
        for (auto& [frame, list] : k.actions) {
          json arr = json::array();
          for (const FrameAction& a : list) {
            switch (a.op) {
              case FrameAction::Op::Stop: arr.push_back({{"op", "stop"}}); break;
              case FrameAction::Op::Play: arr.push_back({{"op", "play"}}); break;
              case FrameAction::Op::Sound: arr.push_back({{"op", "sound"}, {"sound", a.sound}}); break;
              // Goto targets go out as frame numbers, labels having been resolved when the file
              // was read.
              case FrameAction::Op::GotoAndPlay: arr.push_back({{"op", "gotoAndPlay"}, {"frame", a.frame}}); break;
              case FrameAction::Op::GotoAndStop: arr.push_back({{"op", "gotoAndStop"}, {"frame", a.frame}}); break;
            }
          }
          actions[std::to_string(frame)] = arr;
        }
        o["actions"] = actions;
      }
      if (!k.placements.empty()) {
        json children = json::array();
        for (const Placement& p : k.placements) {
          // These four are written even when they equal the reader's defaults, so the id does not
          // hang on the child's place in the list, nor the span on the clip's frame count.
          json c = {{"id", p.id}, {"kind", p.kind}, {"from", p.from}, {"to", p.to}};
          if (!p.name.empty()) c["name"] = p.name;
          if (!p.mouseEnabled) c["mouseEnabled"] = false;
          json keys = json::array();
          for (const KeyState& key : p.keys) keys.push_back(WriteKey(key));
          c["keys"] = keys;
          children.push_back(c);
        }
        o["children"] = children;
      }
      break;
    }
    case Item::Type::Shape: {
      o["type"] = "shape";
      json gfx = json::array();
      for (auto& c : k.graphics.Commands()) gfx.push_back(WriteGraphicsCommand(c));
      if (!gfx.empty()) o["graphics"] = gfx;
      break;
    }
    case Item::Type::Text: {
      o["type"] = "text";
      if (!k.text.empty()) o["text"] = k.text;
      if (k.style.font != d.style.font) o["font"] = k.style.font;
      Put(o, "size", k.style.size, d.style.size);
      if (k.style.color != d.style.color) o["color"] = ColorText(k.style.color);
      if (k.style.bold) o["bold"] = true;
      if (k.style.align == TextStyle::Align::Center) o["align"] = "center";
      if (k.style.align == TextStyle::Align::Right) o["align"] = "right";
      Put(o, "width", k.width, d.width);
      Put(o, "height", k.height, d.height);
      if (k.multiline) o["multiline"] = true;
      break;
    }
    case Item::Type::Bitmap:
      o["type"] = "bitmap";
      // Written without a condition, because the reader requires the field.
      o["image"] = k.image;
      break;
  }
  return o;
}

// The JSON library's message without its "[json.exception.parse_error.101] "
// tag.
std::string Untagged(const json::exception& e) {
  std::string what = e.what();
  size_t tag = what.find("] ");
  return tag == std::string::npos ? what : what.substr(tag + 2);
}

// Builds the document from the parser's events, so that it knows where in
// the document each value goes: a number too large for a double or a field
// given twice is reported with its place, as the checks report theirs, and
// nothing nests deeper than the format ever does.
class Builder : public nlohmann::json_sax<json> {
 public:
  // The open levels hold pointers into this tree, so the builder must stay where it is while the
  // parser runs.
  json root;
  std::string error;  // empty while all is well

  // The parser goes on while these handlers return true and stops at the first false; Refuse sets
  // the error and returns that false.
  bool null() override { return Put(nullptr); }
  bool boolean(bool v) override { return Put(v); }
  bool number_integer(number_integer_t v) override { return Put(v); }
  bool number_unsigned(number_unsigned_t v) override { return Put(v); }
  bool number_float(number_float_t v, const string_t&) override { return Put(v); }
  bool string(string_t& v) override { return Put(std::move(v)); }
  bool binary(binary_t& v) override { return Put(json::binary(std::move(v))); }
  bool start_object(std::size_t) override { return Open(json::object()); }
  bool start_array(std::size_t) override { return Open(json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& k) override {
    Level& top = open_.back();
    // The field's value is inserted before the parser reaches the next key, so an earlier use of
    // the name is found here. Plain assignment would quietly keep the later value.
    if (top.value->contains(k)) return Refuse(Place(k), "is given twice");
    top.key = std::move(k);
    return true;
  }
  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) override {
    // 406 is the library's id for a number that does not fit a double. It is reported with its
    // place, while other parse errors keep the library's text, which tells the position itself.
    if (e.id == 406) return Refuse(Place(), "number " + token + " is too large");
    error = "not valid JSON: " + Untagged(e);
    return false;
  }

 private:
  struct Level {
    // Points at the container inside the tree. It stays valid because only the innermost open
    // container grows: a parent array gets its next element, and perhaps moves its contents, only
    // after this one is closed.
    json* value;
    std::string key;  // objects: the field being read
  };
  std::vector<Level> open_;

  // Where the next value goes.
  std::string Place(const std::string* nextKey = nullptr) const {
    std::string path;
    for (size_t i = 0; i < open_.size(); ++i) {
      const Level& l = open_[i];
      bool last = i + 1 == open_.size();
      // In an outer array the open element is already inserted, so its index is size - 1; in the
      // innermost one the next value is still to come, at index size. With two finished children,
      // a fault in the third reads "children[2]" either way.
      if (l.value->is_array()) path = At(path, last ? l.value->size() : l.value->size() - 1);
      else path = Join(path, last && nextKey ? *nextKey : l.key);
    }
    return path;
  }
  std::string Place(const std::string& nextKey) const { return Place(&nextKey); }

  bool Refuse(const std::string& place, const std::string& what) {
    error = place.empty() ? what : place + ": " + what;
    return false;
  }
  // Returns the address where the value came to rest, which Open needs to fill the container in
  // place. The first value of the document becomes the root.
  json* Insert(json&& v) {
    if (open_.empty()) {
      root = std::move(v);
      return &root;
    }
    Level& top = open_.back();
    if (top.value->is_array()) {
      top.value->push_back(std::move(v));
      return &top.value->back();
    }
    return &((*top.value)[top.key] = std::move(v));
  }
  bool Put(json&& v) {
    Insert(std::move(v));
    return true;
  }
  bool Open(json&& v) {
    // Tested before inserting, so Place still gives the spot the new container would take. With 64
    // levels open, the next one is refused, which bounds the nesting of the finished tree as well.
    if (open_.size() >= static_cast<size_t>(MovieLimits::kMaxJsonDepth))
      return Refuse(Place(), "nested more than " + std::to_string(MovieLimits::kMaxJsonDepth) + " levels deep");
    json* at = Insert(std::move(v));
    open_.push_back({at, {}});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }
};

std::string ReadAll(std::ifstream& in) {
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

MovieJson::Result MovieJson::Parse(std::string_view text) {
  Result r;
  Builder built;
  try {
    // A false result normally comes with an error from the builder; the general text is for the
    // case where it left none.
    if (!json::sax_parse(text.begin(), text.end(), &built) && built.error.empty()) built.error = "not valid JSON";
  } catch (const json::exception& e) {
    built.error = "not valid JSON: " + Untagged(e);
  }
  if (!built.error.empty()) {
    r.error = std::move(built.error);
    return r;
  }
  try {
    auto movie = ReadMovie(built.root);
    CheckMovie(*movie);
    // Set only after the checks have passed, so the result holds a movie or an error, never a
    // movie that failed a check.
    r.movie = std::move(movie);
  } catch (const Fault& f) {
    r.error = f.what();
  } catch (const json::exception& e) {
    r.error = Untagged(e);
  }
  return r;
}

MovieJson::Result MovieJson::Read(const std::string& path) {
  std::error_code ec;
  // With an error code the call does not throw; a path that cannot be examined is then reported as
  // missing.
  if (!std::filesystem::exists(path, ec)) return {nullptr, "no such file"};
  // Tested separately because some systems let a folder be opened as a stream.
  if (std::filesystem::is_directory(path, ec)) return {nullptr, "is a folder, not a movie file"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {nullptr, "cannot open the file"};
  std::string text = ReadAll(in);
  if (in.bad()) return {nullptr, "cannot read the file"};
  return Parse(text);
}

// Returns an empty string when the movie passes. These are the checks that Parse runs after
// reading, so a movie made in code is held to the same limits.
std::string MovieJson::Validate(const MovieData& movie) {
  try {
    CheckMovie(movie);
  } catch (const Fault& f) {
    return f.what();
  }
  return {};
}

// Does not check the movie; Save calls Validate first. Maps and JSON objects keep their keys
// sorted, so equal movies give equal text, on which the comparison in Save depends.
std::string MovieJson::Write(const MovieData& movie) {
  json o = json::object();
  o["format"] = kFormat;
  o["version"] = kVersion;
  o["width"] = Num(movie.width);
  o["height"] = Num(movie.height);
  o["fps"] = Num(movie.fps);
  o["background"] = ColorText(movie.background);
  o["top"] = movie.top;
  json kinds = json::object();
  for (auto& [name, kind] : movie.kinds) kinds[name] = WriteKind(kind);
  o["kinds"] = kinds;
  // The replace handler puts a replacement character where a string is not valid UTF-8; the
  // default handler would throw.
  return o.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

MovieJson::Saved MovieJson::Save(const MovieData& movie, const std::string& path, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return Saved::Failed;
  };
  // Checked before the file is touched, so a movie that fails leaves the existing file as it was.
  if (std::string why = Validate(movie); !why.empty()) return fail(why);
  std::string text = Write(movie);
  {
    // The inner block closes this stream before the same path is opened for writing. If the bytes
    // match, the file is left alone; if it cannot be opened, it is simply written.
    std::ifstream in(path, std::ios::binary);
    if (in && ReadAll(in) == text) return Saved::Unchanged;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return fail("cannot open " + path + " for writing");
  out << text;
  // Closing pushes out the buffered text, so a full disk may show up only here. That is why the
  // stream is tested after this call and not before.
  out.close();
  if (!out) return fail("cannot write " + path);
  return Saved::Written;
}

}  // namespace rt
