// The rules every generated screen keeps, checked over every screen of the
// volume: the items the mechanics look up are big enough for a child's
// finger, lie on the stage, are not covered, do not start on a place, and
// each place takes what belongs there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Codes/Catalogue/Adapter.h"
#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "GeneratedMovie.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace {

using catalogue::ItemRole;

const std::set<std::string> kStandard = {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"};

struct Found {
  std::string name;
  ItemRole role;
  int mechanic;  // -1 for standard buttons
  rt::Item* item;
};

// A screen movie on a stage at the origin, with the items its mechanics look
// up and its standard buttons.
struct ShownScreen {
  rt::Stage stage{1280, 720, 24};
  GeneratedMovie movie;
  std::vector<Found> items;

  ShownScreen(int lesson, const catalogue::ScreenSpec& spec)
      : movie("Volume7/" + catalogue::LessonFolder(lesson) + "/" + spec.movie) {
    if (!movie.top) return;
    stage.Root().AddChild(movie.top);
    std::set<std::string> seen;
    for (size_t m = 0; m < spec.mechanics.size(); ++m) {
      const catalogue::MechanicSpec& ms = spec.mechanics[m];
      for (const catalogue::RoleOfItem& r : catalogue::AdapterOf(ms).Roles(ms))
        if (seen.insert(r.name).second) items.push_back({r.name, r.role, static_cast<int>(m), movie.top->Lookup(r.name)});
    }
    for (const auto& child : movie.top->Children())
      if (kStandard.count(child->Name())) items.push_back({child->Name(), ItemRole::Tool, -1, child.get()});
  }

  // Items a child touches on the screen as it starts.
  static bool Touchable(const Found& f) {
    switch (f.role) {
      case ItemRole::Host:
      case ItemRole::TrayPart:
        return false;
      case ItemRole::BoardPart:
        return f.name == "mcBoard";
      default:
        return true;
    }
  }
  // A building tray's pieces scroll with the tray; they start inside it.
  static bool InScrollingTray(const Found& f) { return f.name.rfind("panelHost/", 0) == 0; }
};

rt::Rect Bounds(const rt::Item* item) { return item->GetBounds(); }

bool Overlap(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.Right() - 0.5 && b.x < a.Right() - 0.5 && a.y < b.Bottom() - 0.5 && b.y < a.Bottom() - 0.5;
}

bool Within(const rt::Item* inner, const rt::Item* outer) {
  for (const rt::Item* i = inner; i; i = i->Parent())
    if (i == outer) return true;
  return false;
}

double Luminance(uint32_t rgb) {
  auto channel = [](double c) {
    c /= 255;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

double Contrast(uint32_t a, uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The fill under a text field: the first fill of the painted shapes drawn
// before it in its clip.
std::optional<uint32_t> FillBelow(const rt::Clip& clip, const rt::Item* text) {
  std::optional<uint32_t> fill;
  for (const auto& child : clip.Children()) {
    if (child.get() == text) break;
    if (auto* s = dynamic_cast<const rt::Shape*>(child.get()))
      for (const auto& c : s->Gfx().Commands())
        if (c.op == rt::Graphics::Command::BeginFill) fill = c.color;
  }
  return fill;
}

template <class F>
void ForEveryScreen(F&& f) {
  for (const auto& l : catalogue::Lessons())
    for (const auto& s : l.screens) {
      SCOPED_TRACE(catalogue::LessonFolder(l.lesson) + "/" + s.movie);
      ShownScreen screen(l.lesson, s);
      ASSERT_TRUE(screen.movie.top);
      f(l, s, screen);
    }
}

// The crowded screens (many items at once) may go down to 64 pixels; all
// others keep 100.
bool Crowded(const ShownScreen& screen) {
  int touchable = 0;
  for (const Found& f : screen.items)
    if (f.mechanic >= 0 && ShownScreen::Touchable(f)) ++touchable;
  return touchable > 24;
}

TEST(ScreenLayout, EveryItemTheMechanicsLookUpIsThere) {
  ForEveryScreen([](const catalogue::LessonSpec&, const catalogue::ScreenSpec& s, ShownScreen& screen) {
    for (const Found& f : screen.items) EXPECT_NE(f.item, nullptr) << f.name;
    for (const catalogue::ItemSpec& item : s.items) EXPECT_NE(screen.movie.top->Lookup(item.name), nullptr) << item.name;
  });
}

TEST(ScreenLayout, TouchableItemsAreBigEnoughOnTheStageAndUncovered) {
  int crowded = 0;
  ForEveryScreen([&](const catalogue::LessonSpec&, const catalogue::ScreenSpec&, ShownScreen& screen) {
    const double least = Crowded(screen) ? 64 : 100;
    crowded += Crowded(screen);
    const rt::Item* panel = screen.movie.top->Child("panelHost");
    for (const Found& f : screen.items) {
      if (!f.item || !ShownScreen::Touchable(f)) continue;
      SCOPED_TRACE(f.name);
      const rt::Rect r = Bounds(f.item);
      EXPECT_GE(std::min(r.w, r.h), least - 0.5);
      if (ShownScreen::InScrollingTray(f)) {
        ASSERT_NE(panel, nullptr);
        const rt::Rect p = Bounds(panel);
        EXPECT_TRUE(r.x >= p.x && r.Right() <= p.Right() && r.y >= p.y && r.Bottom() <= p.Bottom());
        EXPECT_TRUE(p.x >= 0 && p.Right() <= 1280);
        continue;  // the tray is closed at the start
      }
      EXPECT_TRUE(r.x >= -0.5 && r.y >= -0.5 && r.Right() <= 1280.5 && r.Bottom() <= 720.5)
          << r.x << "," << r.y << " " << r.w << "x" << r.h;
      // The pen tray carries its pens: it is reached along its top edge.
      if (f.role == ItemRole::PenBoard) {
        EXPECT_TRUE(Within(screen.stage.TargetAt(r.x + r.w / 2, r.y + 6), f.item));
        continue;
      }
      // The middle and four inner points reach the item itself.
      for (auto [fx, fy] : {std::pair{0.5, 0.5}, {0.3, 0.3}, {0.7, 0.3}, {0.3, 0.7}, {0.7, 0.7}}) {
        const rt::Item* target = screen.stage.TargetAt(r.x + fx * r.w, r.y + fy * r.h);
        EXPECT_TRUE(Within(target, f.item)) << "covered at " << fx << "," << fy << " by " << target->Name();
      }
    }
  });
  EXPECT_GT(crowded, 0);
}

TEST(ScreenLayout, PiecesStartOffThePlacesAndEachPlaceTakesItsPiece) {
  ForEveryScreen([](const catalogue::LessonSpec&, const catalogue::ScreenSpec&, ShownScreen& screen) {
    std::vector<const Found*> movable, places;
    for (const Found& f : screen.items) {
      if (!f.item) continue;
      if (f.role == ItemRole::Piece || (f.role == ItemRole::TrayTile && !ShownScreen::InScrollingTray(f)))
        movable.push_back(&f);
      if (f.role == ItemRole::Area) places.push_back(&f);
    }
    for (const Found* piece : movable)
      for (const Found* place : places)
        EXPECT_FALSE(Overlap(Bounds(piece->item), Bounds(place->item))) << piece->name << " on " << place->name;

    for (const Found* place : places) {
      SCOPED_TRACE(place->name);
      // The piece or tile of the place's own mechanic, moved onto it as a
      // snap or a copy's drop would.
      auto it = std::find_if(movable.begin(), movable.end(), [&](const Found* m) { return m->mechanic == place->mechanic; });
      if (it == movable.end()) continue;
      rt::Item* piece = (*it)->item;
      const double hx = piece->X(), hy = piece->Y();
      rt::Item* area = place->item;
      const rt::Rect before = Bounds(area);
      // A tile's copy is dropped by the pointer over the place: what lies
      // under the pointer there belongs to the place itself.
      if ((*it)->role == ItemRole::TrayTile) {
        const rt::Item* under = screen.stage.ItemAt(area->X(), area->Y());
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->Parent(), area);
      }
      piece->SetXY(area->X(), area->Y());
      const rt::Rect on = Bounds(piece);
      EXPECT_TRUE(area->HitTestPoint(piece->X(), piece->Y()));  // snapping
      EXPECT_TRUE(piece->HitTestPoint(area->X(), area->Y()));   // reading
      EXPECT_TRUE(on.x >= before.x - 0.5 && on.Right() <= before.Right() + 0.5 && on.y >= before.y - 0.5 &&
                  on.Bottom() <= before.Bottom() + 0.5)
          << "the piece does not fit on its place";
      piece->SetXY(hx, hy);
    }
  });
}

TEST(ScreenLayout, CountingPlacesHoldWhatTheyAreAskedToCount) {
  ForEveryScreen([](const catalogue::LessonSpec&, const catalogue::ScreenSpec& s, ShownScreen& screen) {
    for (size_t m = 0; m < s.mechanics.size(); ++m) {
      const catalogue::MechanicSpec& ms = s.mechanics[m];
      for (const catalogue::RoleOfItem& r : catalogue::AdapterOf(ms).Roles(ms)) {
        if (r.role != ItemRole::Area || r.holds <= 1) continue;
        const rt::Item* piece = nullptr;
        for (const Found& f : screen.items)
          if (f.mechanic == static_cast<int>(m) && f.role == ItemRole::Piece) piece = f.item;
        ASSERT_NE(piece, nullptr);
        const rt::Rect a = Bounds(screen.movie.top->Lookup(r.name)), p = Bounds(piece);
        EXPECT_GE(std::floor(a.w / p.w) * std::floor(a.h / p.h), r.holds) << r.name;
      }
    }
  });
}

TEST(ScreenLayout, NumbersOnTilesAndPlacesAreReadable) {
  int texts = 0;
  ForEveryScreen([&](const catalogue::LessonSpec&, const catalogue::ScreenSpec&, ShownScreen& screen) {
    for (const Found& f : screen.items) {
      auto* clip = dynamic_cast<rt::Clip*>(f.item);
      const rt::TextField* txt = clip ? clip->ChildAs<rt::TextField>("txt") : nullptr;
      if (!txt) continue;
      ++texts;
      const std::optional<uint32_t> fill = FillBelow(*clip, txt);
      ASSERT_TRUE(fill) << f.name;
      EXPECT_GE(Contrast(txt->Style().color, *fill), 4.5) << f.name;
      EXPECT_GE(txt->Style().size, 24) << f.name;
    }
  });
  EXPECT_GT(texts, 1000);
}

// How many things a picture asks a child to count: numbered things, those a
// holder holds, a card's groups together; none for other pictures.
std::optional<int> CountedThings(const catalogue::Picture& p) {
  using K = catalogue::Picture::Kind;
  if (p.kind == K::Things && p.numbered && p.count > 0) return p.count;
  if (p.kind == K::Container && !p.parts.empty()) return CountedThings(p.parts[0]);
  if (p.kind == K::Card && p.join == " and " && !p.parts.empty()) {
    int sum = 0;
    for (const catalogue::Picture& part : p.parts) {
      const std::optional<int> n = CountedThings(part);
      if (!n) return std::nullopt;
      sum += *n;
    }
    return sum;
  }
  return std::nullopt;
}

// The drawings of vocabulary things under an item (one placement each).
int ThingDrawings(const rt::Item& item) {
  int n = item.KindName().find("_thing_") != std::string::npos ? 1 : 0;
  if (auto* c = dynamic_cast<const rt::Clip*>(&item))
    for (const auto& child : c->Children()) n += ThingDrawings(*child);
  return n;
}

// What an item pictures is drawn for it to be counted: inside it, or, for
// a place that receives a number, in the picture the screen puts beside it.
TEST(ScreenLayout, CountedPicturesAreDrawnThingByThing) {
  int counted = 0;
  ForEveryScreen([&](const catalogue::LessonSpec&, const catalogue::ScreenSpec& s, ShownScreen& screen) {
    for (const Found& f : screen.items) {
      if (!f.item || f.mechanic < 0) continue;
      auto spec = std::find_if(s.items.begin(), s.items.end(),
                               [&](const catalogue::ItemSpec& i) { return i.name == f.name; });
      if (spec == s.items.end()) continue;
      const std::optional<int> expected = CountedThings(spec->picture);
      if (!expected) continue;
      SCOPED_TRACE(f.name + ": " + spec->shows);
      std::string own = "item_" + f.name;
      std::replace(own.begin(), own.end(), '/', '_');
      int drawn = ThingDrawings(*f.item);
      for (const auto& child : screen.movie.top->Children())
        if (child->KindName().rfind(own + "_", 0) == 0) drawn += ThingDrawings(*child);
      EXPECT_EQ(drawn, *expected);
      ++counted;
    }
  });
  EXPECT_GT(counted, 100);
}

// The stage boxes of the vocabulary things drawn under an item.
void ThingBoxes(const rt::Item& item, std::vector<rt::Rect>& out) {
  if (item.KindName().find("_thing_") != std::string::npos) out.push_back(item.GetBounds());
  if (auto* c = dynamic_cast<const rt::Clip*>(&item))
    for (const auto& child : c->Children()) ThingBoxes(*child, out);
}

// The picture that a number place asks to be counted stands right beside
// it: at its left in the same row, or just above it. Where the places write
// sentences (a +, − or = drawn between them), what the pictures count is drawn
// large enough for a child to count it.
TEST(ScreenLayout, PicturesBesideNumberPlacesStayWithTheirPlace) {
  int pictures = 0, sentences = 0;
  ForEveryScreen([&](const catalogue::LessonSpec&, const catalogue::ScreenSpec&, ShownScreen& screen) {
    std::map<std::string, const rt::Item*> places;
    for (const Found& f : screen.items)
      if (f.item && f.role == ItemRole::Area) places["item_" + f.name + "_picture"] = f.item;
    // The + and = drawn on the screen itself, between places.
    std::vector<rt::Rect> signs;
    for (const auto& child : screen.movie.top->Children())
      if (auto* t = dynamic_cast<const rt::TextField*>(child.get()); t && (t->Text() == "+" || t->Text() == "\u2212" || t->Text() == "="))
        signs.push_back(Bounds(t));
    sentences += !signs.empty();
    for (const auto& child : screen.movie.top->Children()) {
      auto place = places.find(child->KindName());
      if (place == places.end()) continue;
      SCOPED_TRACE(child->KindName());
      ++pictures;
      const rt::Rect pic = Bounds(child.get()), at = Bounds(place->second);
      const double near = at.w / 2;
      const bool left = pic.Right() <= at.x + 0.5 && at.x - pic.Right() <= near && pic.y < at.Bottom() && at.y < pic.Bottom();
      const bool above = pic.Bottom() <= at.y + 0.5 && at.y - pic.Bottom() <= near && pic.x < at.Right() && at.x < pic.Right();
      EXPECT_TRUE(left || above) << "picture " << pic.x << "," << pic.y << " " << pic.w << "x" << pic.h << ", place "
                                 << at.x << "," << at.y;
      const bool inSentence = std::any_of(signs.begin(), signs.end(), [&](const rt::Rect& sign) {
        return sign.y < at.Bottom() && at.y < sign.Bottom();
      });
      if (!inSentence) continue;
      EXPECT_TRUE(left);
      std::vector<rt::Rect> things;
      ThingBoxes(*child, things);
      for (const rt::Rect& t : things) EXPECT_GE(std::max(t.w, t.h), 24) << t.w << "x" << t.h;
    }
  });
  EXPECT_GT(pictures, 0);
  EXPECT_GT(sentences, 0);
}

// The smallest thing drawn in the pictures beside a screen's number places,
// and how many of them there are.
std::pair<double, int> SmallestThingBeside(ShownScreen& screen) {
  std::set<std::string> pictures;
  for (const Found& f : screen.items)
    if (f.item && f.role == ItemRole::Area) {
      std::string kind = "item_" + f.name + "_picture";
      std::replace(kind.begin(), kind.end(), '/', '_');
      pictures.insert(kind);
    }
  double smallest = 1e9;
  int things = 0;
  for (const auto& child : screen.movie.top->Children()) {
    if (!pictures.count(child->KindName())) continue;
    std::vector<rt::Rect> boxes;
    ThingBoxes(*child, boxes);
    for (const rt::Rect& t : boxes) smallest = std::min(smallest, std::max(t.w, t.h));
    things += static_cast<int>(boxes.size());
  }
  return {smallest, things};
}

// Screens whose pictures beside their places once drew what they count too
// small for a child to count (under 24 pixels) and now draw it large enough:
// cakes with their candles, a ten and some sticks, a grid of ten frames,
// sentences of ten frames and counters, of birds, cats, eggs, marbles, frogs
// and fish, shells in a box; every thing at least 24 pixels.
TEST(ScreenLayout, PicturesBesidePlacesAreCountable) {
  const std::set<std::string> screens = {"lession2/baobao", "lession4/game2",  "lession6/game6",
                                         "lession7/game6",  "lession9/game3",  "lession9/game4",
                                         "lession13/game2", "lession14/game4", "lession15/baobao",
                                         "lession24/game1"};
  int seen = 0;
  ForEveryScreen([&](const catalogue::LessonSpec& l, const catalogue::ScreenSpec& s, ShownScreen& screen) {
    if (!screens.count(catalogue::LessonFolder(l.lesson) + "/" + s.movie)) return;
    ++seen;
    const auto [smallest, things] = SmallestThingBeside(screen);
    EXPECT_GT(things, 0);
    EXPECT_GE(smallest, 24);
  });
  EXPECT_EQ(seen, static_cast<int>(screens.size()));
}

// Lesson 28 game 2 has three pictured sums to write beside six link cards
// and twenty tiles. They stand as sentences with every thing at least 24
// pixels, the link cards and tiles no smaller than a crowded screen allows.
TEST(ScreenLayout, ThreePicturedSumsStandAsCountableSentencesBesideLinkCards) {
  const catalogue::LessonSpec& lesson = catalogue::Lessons().at(27);
  auto spec = std::find_if(lesson.screens.begin(), lesson.screens.end(),
                           [](const catalogue::ScreenSpec& s) { return s.movie == "game2"; });
  ASSERT_NE(spec, lesson.screens.end());
  ShownScreen shown(28, *spec);
  ASSERT_TRUE(shown.movie.top);
  int signs = 0;
  for (const auto& child : shown.movie.top->Children())
    signs += child->KindName().rfind("SentenceSign_", 0) == 0;
  EXPECT_EQ(signs, 6);  // + and = in each of the three
  const auto [smallest, things] = SmallestThingBeside(shown);
  EXPECT_EQ(things, 12 + 3 + 10 + 4 + 16 + 2);
  EXPECT_GE(smallest, 24);
  for (const Found& f : shown.items)
    if (f.item && ShownScreen::Touchable(f)) {
      EXPECT_GE(std::min(Bounds(f.item).w, Bounds(f.item).h), 63.5) << f.name;
    }
}

// A standard button that its screen leaves without behaviour looks quiet;
// the wired ones keep their colours.
// The signs drawn between the places of a sentence follow what its last
// place asks for: what the things make together is an adding sentence, what
// is "left" a taking-away one; a sign the child is to choose on a place of
// its own is not drawn for them.
TEST(ScreenLayout, SentenceSignsFollowTheirLastPlace) {
  const std::map<std::string, std::vector<std::string>> expected = {
      {"lession8/game2", {"+", "=", "+", "="}},                 // 11 fish + 4 fish = all fish, ...
      {"lession11/game2", {"\u2212", "=", "\u2212", "="}},  // 9 balls - 3 balls = left, ...
      {"lession15/game2", {"=", "\u2212", "="}},             // story 1's sign is the child's to choose
  };
  int seen = 0;
  for (const auto& l : catalogue::Lessons())
    for (const auto& s : l.screens) {
      const std::string where = catalogue::LessonFolder(l.lesson) + "/" + s.movie;
      auto want = expected.find(where);
      if (want == expected.end()) continue;
      SCOPED_TRACE(where);
      ShownScreen screen(l.lesson, s);
      ASSERT_TRUE(screen.movie.top);
      std::vector<std::string> signs;
      for (const auto& child : screen.movie.top->Children())
        if (auto* t = dynamic_cast<const rt::TextField*>(child.get()); t && child->KindName().rfind("SentenceSign_", 0) == 0)
          signs.push_back(t->Text());
      EXPECT_EQ(signs, want->second);
      ++seen;
    }
  EXPECT_EQ(seen, static_cast<int>(expected.size()));
}

// The words under an item: the text of every text field in it.
void TextsUnder(const rt::Item& item, std::vector<std::string>& out) {
  if (auto* t = dynamic_cast<const rt::TextField*>(&item)) out.push_back(t->Text());
  if (auto* c = dynamic_cast<const rt::Clip*>(&item))
    for (const auto& child : c->Children()) TextsUnder(*child, out);
}

// Cards and places whose lesson names them in words ("basket", "window",
// "cheese slice", "left of the box", "place of the teddy", "1 o'clock") are
// drawn, so that a child who cannot read knows them: no letters on them,
// only a picture (and, on a time card, the hour beside its clock).
TEST(ScreenLayout, ItemsNamedInWordsArePictured) {
  const std::set<std::string> screens = {"lession17/game4", "lession21/game2", "lession22/game1",
                                         "lession22/game2", "lession22/baobao", "lession25/game1",
                                         "lession25/game2", "lession19/game1"};
  int seen = 0;
  ForEveryScreen([&](const catalogue::LessonSpec& l, const catalogue::ScreenSpec& s, ShownScreen& screen) {
    if (!screens.count(catalogue::LessonFolder(l.lesson) + "/" + s.movie)) return;
    ++seen;
    int pictured = 0;
    for (const Found& f : screen.items) {
      if (!f.item || f.mechanic < 0 || (f.role != ItemRole::Area && f.role != ItemRole::Piece && f.role != ItemRole::LinkCard))
        continue;
      std::vector<std::string> texts;
      TextsUnder(*f.item, texts);
      for (const std::string& t : texts)
        EXPECT_TRUE(std::none_of(t.begin(), t.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            << f.name << " says \"" << t << "\"";
      pictured += f.item->GetBounds().w > 0;
    }
    EXPECT_GT(pictured, 0);
  });
  EXPECT_EQ(seen, static_cast<int>(screens.size()));
}

TEST(ScreenLayout, InertButtonsLookQuiet) {
  int inert = 0;
  ForEveryScreen([&](const catalogue::LessonSpec&, const catalogue::ScreenSpec& s, ShownScreen& screen) {
    for (const std::string& name : s.buttons) {
      const rt::Item* b = screen.movie.top->Child(name);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->Alpha(), 1) << name;
    }
    for (const std::string& name : s.inert) {
      if (std::count(s.buttons.begin(), s.buttons.end(), name)) continue;
      const rt::Item* b = screen.movie.top->Child(name);
      ASSERT_NE(b, nullptr);
      EXPECT_LT(b->Alpha(), 0.6) << name;
      ++inert;
    }
  });
  EXPECT_GT(inert, 0);
}

// The picture of a screen's kind shows only where no items pose the task, so
// no two screens of a lesson show the same one.
TEST(ScreenLayout, NoTwoScreensOfALessonShowTheSameStockPicture) {
  std::map<std::pair<int, int>, int> shown;  // (lesson, look) -> screens
  ForEveryScreen([&](const catalogue::LessonSpec& l, const catalogue::ScreenSpec& s, ShownScreen& screen) {
    bool stock = false;
    for (const auto& child : screen.movie.top->Children()) stock = stock || child->KindName() == "ScreenPicture";
    if (!s.mechanics.empty()) {
      EXPECT_FALSE(stock);
    }
    if (stock) ++shown[{l.lesson, static_cast<int>(catalogue::KindOf(s.movie)->look)}];
  });
  for (const auto& [key, screens] : shown) EXPECT_EQ(screens, 1) << "lesson " << key.first;
}

}  // namespace
