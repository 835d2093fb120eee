#include "content/OwnItems.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "Codes/Catalogue/Forms.h"
#include "content/Palette.h"
#include "content/Shapes.h"

namespace content {

namespace {

using M = MovieBuilder;
using Op = catalogue::OwnEffect::Op;

// The free middle of the stage, between the title and the row of triggers.
// The row of triggers stays above the bottom middle, where the logo sits.
constexpr double kLeft = 150, kRight = 1130, kTop = 132, kBottom = 448;
constexpr double kTrigger = 120, kTriggerGap = 28, kTriggerY = 468;
constexpr uint32_t kGroupColours[] = {Palette::kRed, Palette::kBlue, Palette::kGold, Palette::kGreen};
constexpr uint32_t kTriggerColours[] = {Palette::kTeal, Palette::kPurple, Palette::kOrange, Palette::kBlue,
                                        Palette::kGreen};

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool Has(const std::string& words, const std::string& part) { return Lower(words).find(part) != std::string::npos; }

// What a picture shows, read from its words: one or two groups of counters
// (joined, or the second taken away from the first), a shape, or words.
struct Look {
  std::vector<int> groups;
  bool takeAway = false;
  int total = -1;     // the number the picture ends on, -1 for none
  std::string shape;  // circle, square, triangle, rectangle
};

std::string ShapeWord(const std::string& words) {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> shapes = {
      {"circle", {"circle", "round", "wheel"}},
      {"triangle", {"triangle", "roof"}},
      {"rectangle", {"rectangle", "door", "book"}},
      {"square", {"square", "window", "wall"}},
  };
  for (const auto& [shape, words_] : shapes)
    for (const std::string& w : words_)
      if (Has(words, w)) return shape;
  return "";
}

// The part of the words that says most: the first sentence with two
// numbers and a sum or a taking away, else the first with a number.
std::string Telling(const std::string& words) {
  std::vector<std::string> sentences{""};
  for (char c : words) {
    if (c == '.' || c == '!' || c == '?' || c == ';') sentences.push_back("");
    else sentences.back() += c;
  }
  for (const std::string& s : sentences)
    if (OwnItems::Numbers(s).size() >= 2 &&
        (Has(s, "+") || Has(s, " and ") || Has(s, "take") || Has(s, " - ") || Has(s, "more")))
      return s;
  for (const std::string& s : sentences)
    if (!OwnItems::Numbers(s).empty()) return s;
  return words;
}

Look LookOf(const std::string& all) {
  Look l;
  std::string words = Telling(all);
  // "one for each child" says how they match, not how many there are.
  for (size_t at; (at = Lower(words).find("one for each")) != std::string::npos;) words.erase(at, 3);
  std::vector<int> n = OwnItems::Numbers(words);
  for (int& v : n) v = std::clamp(v, 0, 20);
  l.takeAway = Has(words, "take") || Has(words, " - ") || (Has(words, "left") && !Has(words, "left over")) || Has(words, "eat") ||
               Has(words, "sold") || Has(words, "away");
  bool join = Has(words, "+") || Has(words, " and ") || Has(words, "more") || Has(words, "together") ||
              Has(words, "tie") || Has(words, "slide") || Has(words, "fill");
  if (n.size() >= 2 && (l.takeAway || join)) {
    l.groups = {n[0], n[1]};
    if (l.takeAway && n[1] > n[0]) l.groups = {n[1], n[0]};
    l.total = l.takeAway ? l.groups[0] - l.groups[1] : std::min(20, l.groups[0] + l.groups[1]);
  } else if (!n.empty() && n[0] > 0) {
    l.groups = {n[0]};
    l.takeAway = false;
    l.total = n[0];
  } else {
    l.takeAway = false;
  }
  l.shape = ShapeWord(all);
  return l;
}

// Text to show for an item of words or an equation: from its first digit on.
std::string EquationText(const std::string& words) {
  size_t at = words.find_first_of("0123456789");
  return at == std::string::npos ? words : words.substr(at);
}

// The stages that a picture's words name one after another ("3 and 4 cars,
// then 7 and 2 cars"; "2 and 3 birds, turning to 5").
std::vector<std::string> Phases(const std::string& words) {
  std::vector<std::string> out;
  std::string rest = words;
  for (;;) {
    size_t at = std::string::npos, len = 0;
    for (const char* sep : {" then ", "turning to", "; "}) {
      size_t f = rest.find(sep);
      if (f < at) at = f, len = std::string(sep).size();
    }
    if (at == std::string::npos) break;
    out.push_back(rest.substr(0, at));
    rest = rest.substr(at + len);
  }
  out.push_back(rest);
  return out;
}

bool IsWords(const catalogue::ItemSpec& item) {
  return item.name == "equation" || item.name.rfind("words", 0) == 0 || item.shows.find('=') != std::string::npos;
}

// ---- drawings

rt::Graphics Panel(double w, double h) {
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(Palette::kShadow, 0.12);
  g.DrawRoundRect(4, 6, w, h, 28);
  g.EndFill();
  g.LineStyle(3, 0xCFD8E3);
  g.BeginFill(Palette::kWhite);
  g.DrawRoundRect(0, 0, w, h, 28);
  g.EndFill();
  return g;
}

void DrawShape(rt::Graphics& g, const std::string& shape, double cx, double cy, double size, uint32_t colour) {
  g.LineStyle(3, Palette::kInk, 0.35);
  g.BeginFill(colour);
  double r = size / 2;
  if (shape == "circle") {
    g.DrawCircle(cx, cy, r);
  } else if (shape == "triangle") {
    g.MoveTo(cx, cy - r);
    g.LineTo(cx + r, cy + r * 0.8);
    g.LineTo(cx - r, cy + r * 0.8);
    g.LineTo(cx, cy - r);
  } else if (shape == "rectangle") {
    g.DrawRect(cx - r, cy - r * 0.55, size, size * 0.55);
  } else {
    g.DrawRect(cx - r * 0.8, cy - r * 0.8, size * 0.8, size * 0.8);
  }
  g.EndFill();
}

rt::Graphics Dot(double r, uint32_t colour, bool ringed = false) {
  rt::Graphics g;
  g.LineStyle(2, Palette::kInk, 0.3);
  g.BeginFill(colour);
  g.DrawCircle(0, 0, r);
  g.EndFill();
  g.NoLine();
  g.BeginFill(Palette::kWhite, 0.45);
  g.DrawCircle(-r * 0.3, -r * 0.3, r * 0.3);
  g.EndFill();
  if (ringed) {
    g.LineStyle(4, Palette::kGold);
    g.DrawCircle(0, 0, r + 6);
  }
  return g;
}

// Where the counters of a look go inside a panel: rows of five, one block
// per group side by side, with room below for the number it ends on.
struct DotPlace {
  double x, y;
  int group;
};

struct DotLayout {
  double r = 20;
  std::vector<DotPlace> places;
};

DotLayout LayoutDots(const std::vector<int>& groups, double w, double h) {
  DotLayout out;
  int blocks = std::max<int>(1, static_cast<int>(groups.size()));
  int rows = 1;
  for (int n : groups) rows = std::max(rows, (n + 4) / 5);
  double cell = std::min({(w - 40) / (blocks * 5 + (blocks - 1) * 1.5), (h - 110) / rows, 70.0});
  out.r = cell * 0.4;
  double blockW = cell * 5, gap = cell * 1.5;
  double x0 = (w - (blocks * blockW + (blocks - 1) * gap)) / 2;
  double y0 = 24 + ((h - 110) - rows * cell) / 2;
  for (size_t gi = 0; gi < groups.size(); ++gi)
    for (int k = 0; k < groups[gi]; ++k)
      out.places.push_back({x0 + gi * (blockW + gap) + (k % 5 + 0.5) * cell, y0 + (k / 5 + 0.5) * cell,
                            static_cast<int>(gi)});
  return out;
}

// The builder of one picture clip: kinds are named after the clip, each
// added once.
class Picture {
 public:
  Picture(M& b, std::string kind, double w, double h) : b_(b), kind_(std::move(kind)), w_(w), h_(h) {}

  const std::string& Kind() const { return kind_; }
  double W() const { return w_; }
  double H() const { return h_; }

  std::string DotKind(int group, bool ringed = false, double r = 20) {
    std::string k = kind_ + "_dot" + std::to_string(group % 4) + (ringed ? "r" : "") + "_" +
                    std::to_string(static_cast<int>(r));
    if (!b_.Has(k)) b_.AddShape(k, Dot(r, kGroupColours[group % 4], ringed));
    return k;
  }
  std::string NumberKind(int n) {
    std::string k = kind_ + "_num" + std::to_string(n);
    if (!b_.Has(k)) b_.AddText(k, std::to_string(n), M::Bold(64, Palette::kInk), 160, 80);
    return k;
  }
  std::string TextKind(const std::string& text, double size) {
    std::string k = kind_ + "_text" + std::to_string(texts_++);
    b_.AddText(k, text, M::Bold(size, Palette::kInk), w_ - 40, h_ - 40, true);
    return k;
  }
  std::string ShapeKind(const std::string& shape, int colour, double size) {
    std::string k = kind_ + "_" + (shape.empty() ? "square" : shape) + std::to_string(colour) + "_" +
                    std::to_string(static_cast<int>(size));
    if (!b_.Has(k)) {
      rt::Graphics g;
      DrawShape(g, shape, 0, 0, size, kGroupColours[colour % 4]);
      b_.AddShape(k, std::move(g));
    }
    return k;
  }
  std::string Drawing(rt::Graphics g) {
    std::string k = kind_ + "_draw" + std::to_string(drawings_++);
    b_.AddShape(k, std::move(g));
    return k;
  }

  rt::Placement& Put(const std::string& kind, double x, double y, int from, int to, double scale = 1) {
    rt::Placement& p = b_.Place(kind_, kind, "", M::At(x, y, scale), from, to);
    p.mouseEnabled = false;
    return p;
  }
  void Total(int n, int from, int to) {
    if (n >= 0) Put(NumberKind(n), w_ / 2 - 80, h_ - 92, from, to);
  }

  // A still picture of a look on frames from..to.
  void Still(const Look& l, int from, int to, bool after = false) {
    if (l.groups.empty()) {
      if (!l.shape.empty()) {
        Put(ShapeKind(l.shape, 0, std::min(w_, h_) * 0.5), w_ / 2, h_ / 2, from, to);
        return;
      }
      // Nothing counted: two rows to match up, paired after the switch.
      Look pairs;
      pairs.groups = {4, 5};
      StillPairs(pairs, from, to, after);
      return;
    }
    if (after && !l.takeAway && l.groups.size() == 2) {
      Look joined;
      joined.groups = {l.total};
      joined.total = l.total;
      Still(joined, from, to);
      return;
    }
    DotLayout d = Layout(l);
    for (size_t i = 0; i < d.places.size(); ++i) {
      const DotPlace& p = d.places[i];
      bool gone = Gone(l, i);
      if (gone && after) continue;
      rt::Placement& pl = Put(DotKind(l.takeAway ? 0 : p.group, after, d.r), p.x, p.y, from, to);
      if (gone) pl.keys.back().alpha = 0.35;
    }
    if (after || l.groups.size() == 1) Total(l.total, from, to);
  }

  // Two rows of counters, one above the other; after the switch each of the
  // first row is joined to one of the second and the one left over is ringed.
  void StillPairs(const Look& l, int from, int to, bool after) {
    int top = l.groups[0], bottom = l.groups[1];
    double cell = std::min(80.0, (w_ - 60) / std::max(top, bottom));
    double r = cell * 0.38;
    double x0 = (w_ - cell * std::max(top, bottom)) / 2 + cell / 2;
    double yTop = h_ * 0.3, yBottom = h_ * 0.68;
    if (after) {
      rt::Graphics lines;
      lines.LineStyle(4, Palette::kInk, 0.5);
      for (int k = 0; k < std::min(top, bottom); ++k) {
        lines.MoveTo(x0 + k * cell, yTop + r);
        lines.LineTo(x0 + k * cell, yBottom - r);
      }
      Put(Drawing(std::move(lines)), 0, 0, from, to);
    }
    // Before matching, the first row is bunched up to one side.
    for (int k = 0; k < top; ++k)
      Put(DotKind(0, false, r), x0 + k * (after ? cell : cell * 0.8), yTop, from, to);
    for (int k = 0; k < bottom; ++k)
      Put(DotKind(1, after && k >= top, r), x0 + k * cell, yBottom + (after ? 0 : (k % 2) * 14), from, to);
  }

  // An animation of a look from frame `from`, `Length(l)` frames long:
  // counters appear one by one; a second group slides in and joins the first,
  // or slides away when it is taken away; a shape grows into its place.
  void Animate(const Look& l, int from) {
    int to = from + Length(l) - 1;
    if (l.groups.empty()) {
      std::string shape = l.shape.empty() ? "circle" : l.shape;
      rt::Placement& p = Put(ShapeKind(shape, 2, std::min(w_, h_) * 0.5), w_ * 0.2, h_ * 0.6, from, to, 0.3);
      M::Key(p, to - 4, M::At(w_ / 2, h_ / 2, 1));
      M::Key(p, to, M::At(w_ / 2, h_ / 2, 1), 1, false);
      return;
    }
    DotLayout d = Layout(l);
    int step = Step(l), frame = from;
    for (size_t i = 0; i < d.places.size(); ++i) {
      const DotPlace& p = d.places[i];
      bool second = l.takeAway ? Gone(l, i) : p.group == 1;
      if (l.takeAway) {
        // All counters are there from the start; the taken ones leave.
        rt::Placement& pl = Put(DotKind(0, false, d.r), p.x, p.y, from, to);
        if (second) {
          M::Key(pl, std::min(to - 1, frame + 1), M::At(p.x, p.y));
          M::Key(pl, std::min(to, frame + 8), M::At(p.x + w_ * 0.5, p.y - 40), 0);
          frame += step;
        }
        continue;
      }
      if (second) {
        // Slides in from the right edge to its place beside the first group.
        rt::Placement& pl = Put(DotKind(1, false, d.r), p.x + w_ * 0.5, p.y, frame, to);
        pl.keys.back().alpha = 0;
        M::Key(pl, frame + 6, M::At(p.x, p.y));
        M::Key(pl, to, M::At(p.x, p.y), 1, false);
      } else {
        rt::Placement& pl = Put(DotKind(0, false, d.r), p.x, p.y, frame, to, 0.2);
        M::Key(pl, frame + 3, M::At(p.x, p.y));
        if (frame + 3 < to) M::Key(pl, to, M::At(p.x, p.y), 1, false);
      }
      frame += step;
    }
    Total(l.total, to - 5, to);
  }

  // Taking away lays out the first number only; its last counters go.
  DotLayout Layout(const Look& l) const {
    return LayoutDots(l.takeAway ? std::vector<int>{l.groups[0]} : l.groups, w_, h_);
  }
  static bool Gone(const Look& l, size_t i) {
    return l.takeAway && static_cast<int>(i) >= l.groups[0] - l.groups[1];
  }

  static int Step(const Look& l) {
    int n = 0;
    for (int g : l.groups) n += g;
    return n > 12 ? 2 : 3;
  }
  static int Length(const Look& l) {
    if (l.groups.empty()) return 24;
    int n = 0;
    for (int g : l.groups) n += g;
    return std::max(18, n * Step(l) + 14);
  }

 private:
  M& b_;
  std::string kind_;
  double w_, h_;
  int texts_ = 0, drawings_ = 0;
};

// ---- what the table asks of each clip

struct Plan {
  int stills = 1;                       // frames 1..stills stop where they are
  int playFrom = 0;                     // a click plays the clip from this frame (0: none)
  std::vector<std::string> labels;      // labelled segments, in order
  std::vector<std::string> labelWords;  // the words of the trigger that plays each label
  std::string playWords;                // the words of the trigger that plays it
  bool toggled = false;
  bool paged = false;
  std::map<int, std::string> selected;  // frame -> the words of the trigger that selects it
};

std::string WordsOf(const catalogue::ScreenSpec& s, const std::string& item) {
  for (const catalogue::ItemSpec& i : s.items)
    if (i.name == item) return i.shows;
  return "";
}

// The words that say what a trigger shows: its description, then its
// spoken explanation.
std::string TriggerWords(const catalogue::ScreenSpec& s, const catalogue::OwnTrigger& t) {
  std::string words = WordsOf(s, t.item);
  if (words.rfind("button", 0) == 0) {
    size_t colon = words.find(':');
    words = colon == std::string::npos ? "" : words.substr(colon + 1);
  }
  for (const catalogue::OwnEffect& e : t.effects)
    if (e.op == Op::Sound)
      for (const catalogue::SoundSpec& snd : s.narration.sounds)
        if (snd.number == e.frame && OwnItems::Numbers(words).empty()) words += " " + snd.text;
  return words;
}

std::map<std::string, Plan> Plans(const catalogue::OwnTable& t, const catalogue::ScreenSpec& s) {
  std::map<std::string, Plan> plans;
  for (const catalogue::OwnTrigger& c : t.clicks) {
    std::string words = TriggerWords(s, c);
    for (const catalogue::OwnEffect& e : c.effects) {
      if (e.item.empty()) continue;
      Plan& p = plans[e.item];
      switch (e.op) {
        case Op::Play:
          if (!p.playFrom || e.frame < p.playFrom) p.playFrom = e.frame;
          if (p.playWords.empty()) p.playWords = words;
          break;
        case Op::PlayLabel:
          p.labels.push_back(e.label);
          p.labelWords.push_back(words);
          break;
        case Op::ToFrame:
          p.selected[e.frame] = words;
          break;
        case Op::Toggle: p.toggled = true; break;
        case Op::NextFrame: p.paged = true; break;
        default: break;
      }
    }
  }
  for (const auto& effects : {t.start, t.restart})
    for (const catalogue::OwnEffect& e : effects)
      if (!e.item.empty()) plans[e.item];
  for (auto& [item, p] : plans) {
    if (p.toggled) p.stills = 2;
    for (const auto& [frame, words] : p.selected)
      if (!p.playFrom || frame < p.playFrom) p.stills = std::max(p.stills, frame);
    if (p.playFrom) p.stills = std::max(p.stills, p.playFrom - 1);
  }
  return plans;
}

// ---- one clip

void AddClock(rt::Graphics& g, double cx, double cy, double r, int hour) {
  g.LineStyle(6, Palette::kInk);
  g.BeginFill(Palette::kWhite);
  g.DrawCircle(cx, cy, r);
  g.EndFill();
  g.NoLine();
  for (int k = 0; k < 12; ++k) {
    double a = k * M_PI / 6;
    g.BeginFill(Palette::kInk);
    g.DrawCircle(cx + std::sin(a) * r * 0.82, cy - std::cos(a) * r * 0.82, k % 3 ? 3 : 6);
    g.EndFill();
  }
  double a = (hour % 12) * M_PI / 6;
  g.LineStyle(10, Palette::kRed);
  g.MoveTo(cx, cy);
  g.LineTo(cx + std::sin(a) * r * 0.5, cy - std::cos(a) * r * 0.5);
  g.LineStyle(6, Palette::kBlue);
  g.MoveTo(cx, cy);
  g.LineTo(cx, cy - r * 0.75);
}

void AddTarget(M& b, const catalogue::ScreenSpec& screen, const catalogue::ItemSpec& item, const Plan& plan,
               const std::string& kind, double w, double h) {
  const std::string& words = item.shows;
  Picture pic(b, kind, w, h);
  std::string panel = kind + "_panel";

  if (IsWords(item)) {
    b.AddClip(kind);
    b.AddShape(panel, Panel(w, h));
    pic.Put(panel, 0, 0, 1, 1);
    pic.Put(pic.TextKind(EquationText(words), std::min(64.0, w / 6)), 20, 20, 1, 1);
    b.Action(kind, 1, rt::FrameAction::Op::Stop);
    return;
  }
  if (Has(words, "arrow")) {
    b.AddClip(kind);
    bool red = Has(words, "red");
    b.AddShape(panel, Shapes::ButtonFace(w, h, red ? Palette::kRed : Palette::kBlue, 28));
    pic.Put(panel, 0, 0, 1, 1);
    std::string arrow = kind + "_arrow";
    b.AddShape(arrow, Shapes::ArrowIcon(!red));
    double s = std::min(w, h) / 100 * 0.8;
    pic.Put(arrow, (w - 100 * s) / 2, (h - 100 * s) / 2, 1, 1, s);
    b.Action(kind, 1, rt::FrameAction::Op::Stop);
    return;
  }

  // Frames: the stills, then the animation played from playFrom, then the
  // labelled segments, each ending with a stop.
  Look own = LookOf(words);
  int pages = 0;
  std::vector<int> hours = OwnItems::Numbers(screen.shows);
  if (plan.paged) {
    std::vector<int> n = OwnItems::Numbers(words);
    pages = n.empty() ? 3 : std::clamp(n[0], 2, 8);
  }
  int stills = plan.paged ? pages : plan.stills;
  std::vector<Look> segments;
  if (plan.playFrom) segments.push_back(own.groups.empty() && own.shape.empty() ? LookOf(plan.playWords) : own);
  for (const std::string& w : plan.labelWords) segments.push_back(LookOf(w));
  int frames = stills;
  for (const Look& l : segments) frames += Picture::Length(l);

  b.AddClip(kind, frames);
  b.AddShape(panel, Panel(w, h));
  pic.Put(panel, 0, 0, 1, frames);
  for (int f = 1; f <= stills; ++f) b.Action(kind, f, rt::FrameAction::Op::Stop);

  // The stills.
  for (int f = 1; f <= stills; ++f) {
    if (plan.paged) {
      int hour = f - 1 < static_cast<int>(hours.size()) ? hours[static_cast<size_t>(f - 1)] : 3 * f;
      if (Has(words, "clock")) {
        rt::Graphics g;
        AddClock(g, w / 2, h / 2, std::min(w, h) * 0.36, hour);
        pic.Put(pic.Drawing(std::move(g)), 0, 0, f, f);
      } else {
        Look page;
        page.groups = {std::clamp(hour, 1, 20)};
        page.total = page.groups[0];
        pic.Still(page, f, f);
      }
      continue;
    }
    auto sel = plan.selected.find(f);
    std::vector<std::string> phases = Phases(words);
    if (plan.toggled) {
      if (phases.size() > 1) pic.Still(LookOf(phases[static_cast<size_t>(f - 1)]), f, f, f == 2);
      else pic.Still(own, f, f, f == 2);
    } else if (sel != plan.selected.end() && (f > 1 || phases.size() > 1)) {
      // The frame a click selects shows what that click names, or the
      // stage of the picture's words with the frame's number.
      std::string selWords = sel->second;
      if (OwnItems::Numbers(selWords).empty() && f - 1 < static_cast<int>(phases.size()))
        selWords = phases[static_cast<size_t>(f - 1)];
      // Both groups stay in their colours, so that sums with the same total
      // still look different; the total stands below them.
      Look l = LookOf(selWords);
      pic.Still(l, f, f, l.takeAway);
      if (l.groups.size() == 2 && !l.takeAway) pic.Total(l.total, f, f);
    } else if (plan.playFrom && !own.takeAway && own.groups.size() == 2) {
      // Before the animation: the first group waits for the second.
      Look first;
      first.groups = {own.groups[0]};
      pic.Still(first, f, f);
    } else if (plan.playFrom || !plan.selected.empty() || !plan.labels.empty()) {
      if (own.takeAway) pic.Still(own, f, f);
      // Otherwise the panel rests empty until a click starts it.
    } else {
      // Things that match one for each show matched.
      pic.Still(own, f, f, Has(words, "each") || Has(words, "matched"));
    }
  }

  // The animations.
  rt::KindData& k = b.Kind(kind);
  int at = stills + 1;
  size_t label = 0;
  std::vector<Look> built;
  for (size_t s = 0; s < segments.size(); ++s) {
    bool labelled = !(plan.playFrom && s == 0);
    if (labelled) k.labels[plan.labels[label++]] = at;
    int len = Picture::Length(segments[s]);
    if (!plan.labels.empty()) {
      // Building up: what the segments before it showed stays in place.
      for (size_t j = 0; j < built.size(); ++j) {
        double cx = w * (static_cast<double>(j) + 1) / (static_cast<double>(segments.size()) + 1);
        pic.Put(pic.ShapeKind(built[j].shape, static_cast<int>(j), std::min(w, h) * 0.3), cx, h / 2, at,
                at + len - 1);
      }
      double cx = w * (static_cast<double>(s) + 1) / (static_cast<double>(segments.size()) + 1);
      rt::Placement& p =
          pic.Put(pic.ShapeKind(segments[s].shape, static_cast<int>(s), std::min(w, h) * 0.3), cx, -20, at, at + len - 1);
      M::Key(p, at + std::min(len - 1, 12), M::At(cx, h / 2));
      if (len - 1 > 12) M::Key(p, at + len - 1, M::At(cx, h / 2), 1, false);
      built.push_back(segments[s]);
    } else {
      pic.Animate(segments[s], at);
    }
    b.Action(kind, at + len - 1, rt::FrameAction::Op::Stop);
    at += len;
  }
}

void AddTrigger(M& b, const std::string& kind, const std::string& words, int index) {
  b.AddClip(kind).mouseChildren = false;
  std::string face = kind + "_face";
  b.AddShape(face, Shapes::ButtonFace(kTrigger, kTrigger, kTriggerColours[index % 5], 30));
  b.Place(kind, face, "", M::At(0, 0));
  std::string shape = ShapeWord(words);
  if (!shape.empty()) {
    rt::Graphics g;
    DrawShape(g, shape, kTrigger / 2, kTrigger / 2, kTrigger * 0.55, Palette::kWhite);
    std::string icon = kind + "_icon";
    b.AddShape(icon, std::move(g));
    b.Place(kind, icon, "", M::At(0, 0));
  } else {
    std::string num = kind + "_num";
    b.AddText(num, std::to_string(index + 1), M::Bold(64, Palette::kWhite), kTrigger, kTrigger);
    b.Place(kind, num, "", M::At(0, 0));
  }
}

}  // namespace

std::vector<int> OwnItems::Numbers(const std::string& words) {
  static const std::map<std::string, int> named = {
      {"zero", 0},     {"one", 1},        {"two", 2},       {"three", 3},     {"four", 4},
      {"five", 5},     {"six", 6},        {"seven", 7},     {"eight", 8},     {"nine", 9},
      {"ten", 10},     {"eleven", 11},    {"twelve", 12},   {"thirteen", 13}, {"fourteen", 14},
      {"fifteen", 15}, {"sixteen", 16},   {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19},
      {"twenty", 20}};
  std::vector<int> out;
  std::string token;
  auto flush = [&] {
    if (token.empty()) return;
    if (std::isdigit(static_cast<unsigned char>(token[0]))) out.push_back(std::stoi(token));
    else if (auto it = named.find(Lower(token)); it != named.end()) out.push_back(it->second);
    token.clear();
  };
  for (char c : words) {
    bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    bool alpha = std::isalpha(static_cast<unsigned char>(c)) != 0;
    if (!token.empty() && ((digit && !std::isdigit(static_cast<unsigned char>(token[0]))) ||
                           (alpha && std::isdigit(static_cast<unsigned char>(token[0])))))
      flush();
    if (digit || alpha) token += c;
    else flush();
  }
  flush();
  return out;
}

bool OwnItems::Add(M& b, const catalogue::LessonSpec&, const catalogue::ScreenSpec& screen, const std::string& top) {
  const catalogue::OwnTable* table = catalogue::OwnTableOf(screen.form);
  if (!table) return false;
  std::map<std::string, Plan> plans = Plans(*table, screen);
  std::vector<const catalogue::OwnTrigger*> triggers;
  for (const catalogue::OwnTrigger& t : table->clicks)
    if (!plans.count(t.item)) triggers.push_back(&t);
  std::vector<const catalogue::ItemSpec*> targets;
  for (const catalogue::ItemSpec& i : screen.items)
    if (plans.count(i.name)) targets.push_back(&i);

  // Items that the clicks show only one at a time (each click that shows
  // one hides the others, and the other way round) share one place.
  auto shows = [&](const catalogue::OwnTrigger& t, Op op, const std::string& item) {
    return std::any_of(t.effects.begin(), t.effects.end(),
                       [&](const catalogue::OwnEffect& e) { return e.op == op && e.item == item; });
  };
  auto exclusive = [&](const std::string& a, const std::string& c) {
    bool ab = false, ba = false;
    for (const catalogue::OwnTrigger& t : table->clicks) {
      if (shows(t, Op::Show, a) && shows(t, Op::Show, c)) return false;
      ab = ab || (shows(t, Op::Show, a) && shows(t, Op::Hide, c));
      ba = ba || (shows(t, Op::Show, c) && shows(t, Op::Hide, a));
    }
    return ab && ba;
  };
  std::vector<int> slotOf;
  int slots = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    int slot = -1;
    for (int k = 0; k < slots && slot < 0; ++k) {
      bool fits = true;
      for (size_t j = 0; j < i; ++j)
        if (slotOf[j] == k) fits = fits && exclusive(targets[j]->name, targets[i]->name);
      if (fits) slot = k;
    }
    slotOf.push_back(slot >= 0 ? slot : slots++);
  }

  // Panels side by side across the free middle of the stage.
  const double n = static_cast<double>(std::max(1, slots));
  const double gap = 24, w = std::min(640.0, (kRight - kLeft - gap * (n - 1)) / n), h = kBottom - kTop;
  const double x0 = (kLeft + kRight) / 2 - (w * n + gap * (n - 1)) / 2;
  for (size_t i = 0; i < targets.size(); ++i) {
    const catalogue::ItemSpec* item = targets[i];
    const double x = x0 + slotOf[i] * (w + gap);
    std::string kind = "Own_" + item->name;
    AddTarget(b, screen, *item, plans.at(item->name), kind, w, h);
    rt::Placement& p = b.Place(top, kind, item->name, M::At(x, kTop));
    // A panel that is clicked itself (a pager) takes the pointer for its parts.
    bool clicked = std::any_of(table->clicks.begin(), table->clicks.end(),
                               [&](const catalogue::OwnTrigger& t) { return t.item == item->name; });
    b.Kind(kind).mouseChildren = !clicked;
    p.mouseEnabled = clicked;
  }

  // The triggers in a row along the bottom.
  const double k = static_cast<double>(triggers.size());
  double tx = 640 - (kTrigger * k + kTriggerGap * (k - 1)) / 2;
  int index = 0;
  for (const catalogue::OwnTrigger* t : triggers) {
    std::string kind = "Own_" + t->item;
    AddTrigger(b, kind, WordsOf(screen, t->item), index++);
    b.Place(top, kind, t->item, M::At(tx, kTriggerY));
    tx += kTrigger + kTriggerGap;
  }
  return true;
}

}  // namespace content
