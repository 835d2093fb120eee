/*
 * Builds the clip kinds for cards, tiles, places, regions, pens and tools by adding shapes and
 * texts to a MovieBuilder and placing them inside a named clip. A builder first asks whether its
 * kind exists, so the kind name is the only key: a second call with other sizes or colours gets
 * the first look back. Shapes are drawn from (0, 0) and shifted by half their size when placed,
 * which puts the clip's centre on the registration point. Cards, card outlines, places and
 * building pieces pass their words through Pictured first, then show either a drawing or a label.
 */
#include "content/ItemArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "content/Shapes.h"
#include "content/Vocabulary.h"

namespace content::art {

namespace {

using M = MovieBuilder;

constexpr uint32_t kPlaceFace = 0xFFFFFF;
constexpr uint32_t kRim = 0x8AA4C0;
// Shared by the marked frames of FrameCard, the chosen frame of the two-frame tool buttons and the
// light of ColourClip, so a change here alters all three.
constexpr uint32_t kRing = 0x2E9E4F;
constexpr uint32_t kTileFace = 0xFFE7A3;

rt::Graphics RoundRect(double w, double h, double r, uint32_t face, uint32_t line, double thickness) {
  rt::Graphics g;
  // A thickness of 0 means no outline at all; the white tags behind pictures and words rely on
  // this.
  if (thickness > 0)
    g.LineStyle(thickness, line);
  else
    g.NoLine();
  g.BeginFill(face);
  g.DrawRoundRect(0, 0, w, h, r);
  g.EndFill();
  return g;
}

// A frame around (0, 0) .. (w, h) of short dashes.
rt::Graphics Dashed(double w, double h, uint32_t line, double thickness) {
  rt::Graphics g;
  g.LineStyle(thickness, line);
  const double dash = 12, space = 8;
  // Each edge starts its own run of dashes, and the last dash is cut at the corner. An edge of 84
  // has dashes starting at 0, 20, 40, 60 and 80, the last only 4 long. An edge of length 0 never
  // enters the loop, so nothing is divided by zero.
  auto edge = [&](double x0, double y0, double x1, double y1) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    for (double t = 0; t < len; t += dash + space) {
      const double e = std::min(len, t + dash);
      g.MoveTo(x0 + (x1 - x0) * t / len, y0 + (y1 - y0) * t / len);
      g.LineTo(x0 + (x1 - x0) * e / len, y0 + (y1 - y0) * e / len);
    }
  };
  edge(0, 0, w, 0);
  edge(w, 0, w, h);
  edge(w, h, 0, h);
  edge(0, h, 0, 0);
  return g;
}

rt::Graphics Ring(double w, double h, uint32_t colour, double thickness) {
  rt::Graphics g;
  // No fill is begun, so only the stroke is drawn and what lies under the ring stays visible.
  g.LineStyle(thickness, colour);
  g.DrawRoundRect(0, 0, w, h, std::min(w, h) / 4);
  return g;
}

// A text kind that fits `text` into a box w wide, centred on (0, 0) when placed with TextAt.
double FontFor(const std::string& text, double w, double h) {
  // The length is counted in bytes, so an accented UTF-8 letter counts as more than one. Empty
  // text counts as one character, which keeps the division below valid. Four characters in a 100 x
  // 100 box give the least of 36, about 36.3 and 40, so 36; a longer text in a box 120 wide gives
  // 120 / 7.5 = 16 whatever the height.
  const double chars = std::max<double>(1, static_cast<double>(text.size()));
  if (chars <= 2) return std::min(h * 0.5, 56.0);
  if (chars <= 4) return std::min({h * 0.36, w * 0.9 / (chars * 0.62), 40.0});
  // Longer words wrap over up to three lines.
  return std::clamp(w / 7.5, 13.0, 22.0);
}

void AddLabel(MovieBuilder& b, const std::string& clip, const std::string& kind, const std::string& name,
              const std::string& text, double w, double h, uint32_t ink, int from = 1, int to = 0) {
  // A named field is placed even when its text is empty, since code may fill it later by that
  // name; an unnamed empty label would show nothing and is left out.
  if (text.empty() && name.empty()) return;
  const double size = FontFor(text, w, h);
  // The limit of 4 must match the one in FontFor, which sizes longer texts on the assumption that
  // they wrap.
  const bool multi = text.size() > 4;
  // A line takes 1.3 times the font size, so 3.9 leaves room for three. Size 16 in a box 90 high
  // gives 62.4, below the cap of 82.
  const double boxH = multi ? std::min(h - 8, size * 3.9) : size * 1.3;
  // If the text kind is already there, only a new placement is added and the field keeps its first
  // text and size.
  if (!b.Has(kind)) b.AddText(kind, text, M::Bold(size, ink), w - 10, boxH, multi);
  b.Place(clip, kind, name, M::At(-(w - 10) / 2, -boxH / 2), from, to).mouseEnabled = false;
}

void StopEveryFrame(MovieBuilder& b, const std::string& kind, int frames) {
  // A clip of several frames would otherwise run through them by itself; stopping on each one
  // leaves the choice of frame to whoever moves the clip.
  for (int f = 1; f <= frames; ++f) b.Action(kind, f, rt::FrameAction::Op::Stop);
}

void PlaceCentred(MovieBuilder& b, const std::string& clip, const std::string& shape, double w, double h,
                  int from = 1, int to = 0, bool mouse = true) {
  b.Place(clip, shape, "", M::At(-w / 2, -h / 2), from, to).mouseEnabled = mouse;
}

// The words of a plain text card; none for the bare word "picture", which
// tells a child nothing.
std::string WordsOf(const catalogue::Picture& p) {
  // Pictured turns "free spot" into the word "picture", so such a spot comes out blank here as
  // well.
  if (p.kind != catalogue::Picture::Kind::Text || p.text == "picture") return "";
  return p.text;
}

// What a card of words can show instead, so that a child need not read:
// the first flat shape, solid, thing or holder its words name ("triangle
// roof": a triangle, "sphere": a ball, "basket": a basket). Words that name
// none stay words.
catalogue::Picture Pictured(const catalogue::Picture& p) {
  // The rules run from narrow to broad: whole phrases first, then shapes and solids, then things
  // and holders. Moving a broad rule up would let it swallow the phrases, as "left of the box"
  // would become just a box.
  if (p.kind != catalogue::Picture::Kind::Text) return p;
  static const std::vector<std::pair<std::string, std::string>> solids = {
      {"sphere", "ball"}, {"cylinder", "tin"}, {"cube", "cube"}};
  std::string word;
  std::vector<std::string> words;
  // Only letters make words; everything else separates them, and the added space flushes the last
  // word. "3 o'clock" thus becomes "o" and "clock", and the hour is read from the original text,
  // where stoi stops at the first character that is no digit.
  for (char c : p.text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  // A time: a clock face showing the hour ("3 o'clock").
  if (words == std::vector<std::string>{"o", "clock"} && !p.text.empty() && std::isdigit(static_cast<unsigned char>(p.text[0])))
    return catalogue::Numeral(std::stoi(p.text), "o'clock");
  // Where a piece goes by one thing ("left of the box", "on the box"), and
  // the place a thing keeps ("place of the teddy", "top spot for a teddy").
  static const std::vector<std::pair<std::vector<std::string>, std::string>> wheres = {
      {{"left", "of", "the"}, "left of"},     {{"right", "of", "the"}, "right of"}, {{"on", "the"}, "on"},
      {{"place", "of", "the"}, "place of"}, {{"top", "spot", "for", "a"}, "top spot for"}};
  for (const auto& [lead, label] : wheres) {
    // The length test must come first, because std::equal reads as many words as the lead has.
    // "left of the box" has four words, the lead's three and the thing's one, so it becomes a box
    // labelled "left of". If the thing cannot be drawn, the search goes on to the later rules.
    if (words.size() != lead.size() + 1 || !std::equal(lead.begin(), lead.end(), words.begin())) continue;
    const catalogue::Thing* t = catalogue::FindThing(words.back());
    const std::string thing = t ? t->name : words.back();
    if (vocab::Draws(thing)) return catalogue::Labelled(catalogue::One(thing), label);
  }
  // A spot left free shows nothing.
  if (words == std::vector<std::string>{"free", "spot"}) return catalogue::Words("picture");
  // Things the words name only to show a shape, not to be counted.
  if (words == std::vector<std::string>{"window"}) return catalogue::One("window");
  if (words == std::vector<std::string>{"cheese", "slice"}) return catalogue::One("cheese");
  // A shape's shadow or outline keeps its look ("rectangle shadow with round ends").
  std::string look;
  // The look may stand before or after the shape's name. When both words occur, "outline" is
  // tested last and wins.
  for (const char* l : {"shadow", "outline"})
    if (std::find(words.begin(), words.end(), l) != words.end()) look = l;
  // Shapes and solids are searched through the whole text before any thing is, so a "basket with a
  // sphere" shows a ball although the basket is named first. Within this loop the earliest
  // matching word wins.
  for (const std::string& w : words) {
    const std::vector<std::string>& shapes = catalogue::VocabularyShapes();
    if (std::find(shapes.begin(), shapes.end(), w) != shapes.end()) return catalogue::ShapeOf(w, look);
    for (const auto& [solid, thing] : solids)
      if (w == solid) return catalogue::One(thing);
  }
  // For one word a thing is preferred to a holder. The entry's own name is used rather than the
  // word that found it.
  for (const std::string& w : words) {
    if (const catalogue::Thing* t = catalogue::FindThing(w)) return catalogue::One(t->name);
    if (const catalogue::Holder* h = catalogue::FindHolder(w)) {
      catalogue::Picture holder;
      holder.kind = catalogue::Picture::Kind::Container;
      holder.holder = h->name;
      return holder;
    }
  }
  // The kind is still Text here, which is how callers know to fall back to a label.
  return p;
}

// The picture fitted into the box w x h centred on (0, cy) of the clip kind.
void PictureAt(MovieBuilder& b, const std::string& kind, const catalogue::Picture& pic, double w, double h,
               double cy = 0) {
  AddPicture(b, kind, kind + "_pic", pic, -w / 2, cy - h / 2, w, h);
}

// A card's inner margin: its rounded corners and rim stay clear.
double Margin(double w, double h) { return std::max(6.0, std::min(w, h) * 0.09); }

// An open box with pieces in it, drawn in (0, 0) .. (100, 100).
rt::Graphics TrayIcon() {
  rt::Graphics g;
  g.LineStyle(3, Palette::kInk, 0.5);
  g.BeginFill(0xF7C948);
  g.DrawCircle(36, 40, 13);
  g.EndFill();
  g.BeginFill(0xE8605A);
  g.DrawRect(50, 28, 22, 22);
  g.EndFill();
  g.BeginFill(0x7BC67B);
  g.MoveTo(62, 36);
  g.LineTo(76, 56);
  g.LineTo(48, 56);
  g.LineTo(62, 36);
  g.EndFill();
  // The tray is drawn last, so that its opaque front, starting at y = 50, hides the bottom of the
  // circle (down to 53) and of the triangle (down to 56) and they seem to lie inside.
  g.LineStyle(4, Palette::kInk, 0.6);
  g.BeginFill(0xFFFFFF);
  g.MoveTo(18, 50);
  g.LineTo(82, 50);
  g.LineTo(76, 80);
  g.LineTo(24, 80);
  g.LineTo(18, 50);
  g.EndFill();
  return g;
}

}  // namespace

bool Drawn(const catalogue::Picture& p) { return p.kind != catalogue::Picture::Kind::Text; }

uint32_t StampColour(int k) {
  static const uint32_t colours[] = {0xE53935, 0x1E88E5, 0xFDD835, 0x43A047, 0x8E24AA, 0xFB8C00};
  // Colours repeat after six, so k = 6 gives the first again, and -1 gives the same as 1. Taking
  // the absolute value before the cast keeps a negative k from becoming a huge index.
  return colours[static_cast<size_t>(std::abs(k)) % 6];
}

uint32_t CardColour(int i) {
  static const uint32_t faces[] = {0xFFF1C9, 0xDFF1FF, 0xE6F6DA, 0xFCE3EE, 0xEDE4FA, 0xFFE6D2};
  return faces[static_cast<size_t>(std::abs(i)) % 6];
}

std::string NumberTile(MovieBuilder& b) {
  const std::string kind = "btn_Num";
  if (b.Has(kind)) return kind;
  const double s = kTileSide;
  b.AddShape(kind + "_face", RoundRect(s, s, 22, kTileFace, 0xE0A93B, 4));
  b.AddText(kind + "_txt", "", M::Bold(54, Palette::kInk), s, 68);
  // The tile takes the pointer as one object, so its face and text are never the target
  // themselves; NumberPlace deliberately leaves this on.
  b.AddClip(kind).mouseChildren = false;
  PlaceCentred(b, kind, kind + "_face", s, s);
  // The field is 68 high, so raising it by 34 centres it on the registration point.
  b.Place(kind, kind + "_txt", "txt", M::At(-s / 2, -34));
  return kind;
}

std::string NumberPlace(MovieBuilder& b) {
  const std::string kind = "place_Num";
  if (b.Has(kind)) return kind;
  const double s = kTileSide;
  b.AddShape(kind + "_face", RoundRect(s, s, 22, kPlaceFace, kRim, 3));
  b.AddShape(kind + "_rim", Dashed(s - 16, s - 16, 0xB8C7D8, 2));
  b.AddText(kind + "_txt", "", M::Bold(54, Palette::kInk), s, 68);
  // The painted parts are the place's own children: a copy dropped on them
  // finds the place by its name.
  b.AddClip(kind);
  PlaceCentred(b, kind, kind + "_face", s, s);
  // The rim is 16 smaller than the face and moved in by 8, from -50 to -42, which leaves an equal
  // border on all sides.
  b.Place(kind, kind + "_rim", "", M::At(-s / 2 + 8, -s / 2 + 8)).mouseEnabled = false;
  b.Place(kind, kind + "_txt", "txt", M::At(-s / 2, -34));
  return kind;
}

namespace {

// A card of w x h with the given face under its picture or words.
std::string CardWithFace(MovieBuilder& b, const std::string& kind, double w, double h, rt::Graphics face,
                         const catalogue::Picture& words) {
  if (b.Has(kind)) return kind;
  const catalogue::Picture pic = Pictured(words);
  b.AddShape(kind + "_face", std::move(face));
  b.AddClip(kind).mouseChildren = false;
  PlaceCentred(b, kind, kind + "_face", w, h);
  // The margin is 9% of the shorter side but at least 6. A 120 x 90 card has 8.1, leaving 103.8 x
  // 73.8 for the picture. CardOutline repeats this sum, and the two must stay equal for a card to
  // cover its outline.
  const double m = Margin(w, h);
  if (Drawn(pic))
    PictureAt(b, kind, pic, w - 2 * m, h - 2 * m);
  else
    AddLabel(b, kind, kind + "_words", "", WordsOf(pic), w, h, Palette::kInk);
  return kind;
}

}  // namespace

std::string Card(MovieBuilder& b, const std::string& kind, double w, double h, uint32_t face,
                 const catalogue::Picture& words) {
  return CardWithFace(b, kind, w, h, RoundRect(w, h, std::min(w, h) / 5, face, 0xC9B48A, 3), words);
}

std::string BareCard(MovieBuilder& b, const std::string& kind, double w, double h, const catalogue::Picture& words) {
  rt::Graphics face;
  face.NoLine();
  // A fill of alpha 0 paints nothing but still counts as area for the pointer; without it only the
  // picture itself could be grabbed.
  face.BeginFill(0xFFFFFF, 0);
  face.DrawRoundRect(0, 0, w, h, std::min(w, h) / 5);
  face.EndFill();
  return CardWithFace(b, kind, w, h, std::move(face), words);
}

std::string CardOutline(MovieBuilder& b, const std::string& kind, double w, double h, const catalogue::Picture& words) {
  if (b.Has(kind)) return kind;
  catalogue::Picture pic = Pictured(words);
  // This replaces any look taken from the words, so a card of a shadow also gets an outline here.
  pic.look = "outline";
  pic.colour = 0;
  b.AddClip(kind).mouseChildren = false;
  const double m = Margin(w, h);
  PictureAt(b, kind, pic, w - 2 * m, h - 2 * m);
  return kind;
}

std::string Place(MovieBuilder& b, const std::string& kind, double w, double h, const catalogue::Picture& pic) {
  if (b.Has(kind)) return kind;
  b.AddShape(kind + "_face", RoundRect(w, h, std::min(w, h) / 5, 0xF7FAFD, kRim, 3));
  b.AddShape(kind + "_rim", Dashed(w - 16, h - 16, 0xB8C7D8, 2));
  // The children keep the pointer, for the same reason as in NumberPlace.
  b.AddClip(kind);
  PlaceCentred(b, kind, kind + "_face", w, h);
  b.Place(kind, kind + "_rim", "", M::At(-w / 2 + 8, -h / 2 + 8)).mouseEnabled = false;
  // The dashed rim lies 8 inside the edge, so the picture needs that much more margin than on a
  // card to stay clear of it.
  const double m = Margin(w, h) + 8;
  const catalogue::Picture shown = Pictured(pic);
  if (Drawn(shown))
    PictureAt(b, kind, shown, w - 2 * m, h - 2 * m);
  else
    AddLabel(b, kind, kind + "_words", "", WordsOf(shown), w, h, 0x5B6B7D);
  return kind;
}

std::string PictureClip(MovieBuilder& b, const std::string& kind, double w, double h, const catalogue::Picture& pic) {
  if (b.Has(kind)) return kind;
  b.AddClip(kind).mouseChildren = false;
  AddPicture(b, kind, kind + "_pic", pic, 0, 0, w, h);
  return kind;
}

std::string FrameCard(MovieBuilder& b, const std::string& kind, double w, double h, uint32_t face,
                      const catalogue::Picture& pic, int frames, int rest, const std::vector<uint32_t>& paints) {
  if (b.Has(kind)) return kind;
  frames = std::max(frames, 1);
  b.AddClip(kind, frames).mouseChildren = false;
  for (int f = 1; f <= frames; ++f) {
    uint32_t fill = face;
    // Frame 1 keeps the plain face, and the paints start at frame 2 and repeat when they run out:
    // with two paints, frames 2, 3 and 4 take the first, the second and the first.
    if (!paints.empty() && f > 1) fill = paints[static_cast<size_t>(f - 2) % paints.size()];
    const std::string shape = kind + "_f" + std::to_string(f);
    b.AddShape(shape, RoundRect(w, h, std::min(w, h) / 5, fill, 0xC9B48A, 3));
    PlaceCentred(b, kind, shape, w, h, f, f);
    // Rings mark frames only when there are no paints, as a tint already tells the frames apart.
    // If `rest` is not one of the frames, every frame is ringed.
    if (paints.empty() && f != rest) {
      b.AddShape(kind + "_ring", Ring(w + 10, h + 10, kRing, 7));
      // The ring is 10 larger than the card each way, so it starts 5 further out and surrounds the
      // edge.
      b.Place(kind, kind + "_ring", "", M::At(-w / 2 - 5, -h / 2 - 5), f, f).mouseEnabled = false;
    }
  }
  // The picture stays readable on every frame: a pale tag behind it.
  const bool tinted = !paints.empty();
  // The picture is used as given, without Pictured, so words stay words here, as they do on stamp
  // cards and region outlines.
  const std::string words = WordsOf(pic);
  const bool shown = Drawn(pic) || !words.empty();
  const double m = Margin(w, h);
  // A tinted 120 x 90 card with a drawing gets a tag of 103.8 x 59.4 and a picture of 95.8 x 51.4
  // on it. Without a tint no tag is added and the picture may use the height of 73.8.
  const double tagW = w - 2 * m, tagH = Drawn(pic) ? h * 0.66 : h * 0.5;
  if (tinted && shown) {
    b.AddShape(kind + "_tag", RoundRect(tagW, tagH, 10, 0xFFFFFF, 0xFFFFFF, 0));
    b.Place(kind, kind + "_tag", "", M::At(-tagW / 2, -tagH / 2)).mouseEnabled = false;
  }
  if (Drawn(pic))
    PictureAt(b, kind, pic, tagW - 8, tinted ? tagH - 8 : h - 2 * m);
  else
    AddLabel(b, kind, kind + "_words", "", words, tinted ? tagW : w, tinted ? tagH : h, Palette::kInk);
  StopEveryFrame(b, kind, frames);
  return kind;
}

std::string StampCard(MovieBuilder& b, const std::string& kind, double w, double h, const catalogue::Picture& pic,
                      int frames) {
  if (b.Has(kind)) return kind;
  frames = std::max(frames, 1);
  b.AddShape(kind + "_face", RoundRect(w, h, std::min(w, h) / 5, 0xFFFFFF, 0xC9B48A, 3));
  b.AddClip(kind, frames).mouseChildren = false;
  PlaceCentred(b, kind, kind + "_face", w, h);
  const double m = Margin(w, h);
  if (Drawn(pic))
    PictureAt(b, kind, pic, w - 2 * m, h - 2 * m);
  else
    AddLabel(b, kind, kind + "_words", "", WordsOf(pic), w, h * 0.6, Palette::kInk);
  for (int f = 2; f <= frames; ++f) {
    rt::Graphics star;
    // Frame 1 has no star, so frame 2 takes colour 0.
    Shapes::Star(star, 0, 0, std::min(w, h) * 0.22, std::min(w, h) * 0.1, 5, StampColour(f - 2));
    const std::string shape = kind + "_stamp" + std::to_string(f);
    b.AddShape(shape, std::move(star));
    // The star's centre lies 0.24 of the shorter side in from the top right corner and its radius
    // is 0.22, so it stays just inside. On a 100 x 100 card the centre is (26, -26) and the points
    // reach at most 48 of the 50.
    b.Place(kind, shape, "", M::At(w / 2 - std::min(w, h) * 0.24, -h / 2 + std::min(w, h) * 0.24), f, f)
        .mouseEnabled = false;
  }
  StopEveryFrame(b, kind, frames);
  return kind;
}

std::string Region(MovieBuilder& b, const std::string& kind, double w, double h, int index) {
  if (b.Has(kind)) return kind;
  rt::Graphics g;
  g.NoLine();
  g.BeginFill(0xFFFFFF);
  // The index picks the form in turn: 0 a rounded rectangle, 1 an ellipse, 2 a rectangle with
  // corners twice as round. RegionOutline repeats the choice and the corner sizes; change both
  // together, or the line no longer follows the fill.
  if (index % 3 == 1)
    g.DrawEllipse(0, 0, w, h);
  else
    g.DrawRoundRect(0, 0, w, h, std::min(w, h) / (index % 3 == 0 ? 5 : 2.5));
  g.EndFill();
  b.AddShape(kind + "_shape", std::move(g));
  b.AddClip(kind);
  PlaceCentred(b, kind, kind + "_shape", w, h);
  return kind;
}

std::string RegionOutline(MovieBuilder& b, const std::string& kind, double w, double h, int index,
                          const catalogue::Picture& pic) {
  if (b.Has(kind)) return kind;
  rt::Graphics g;
  g.LineStyle(3, Palette::kInk);
  if (index % 3 == 1)
    g.DrawEllipse(0, 0, w, h);
  else
    g.DrawRoundRect(0, 0, w, h, std::min(w, h) / (index % 3 == 0 ? 5 : 2.5));
  b.AddShape(kind + "_line", std::move(g));
  b.AddClip(kind).mouseChildren = false;
  // The range 1 to 0 is just the default written out to reach the last argument, which lets the
  // pointer through to the region below.
  PlaceCentred(b, kind, kind + "_line", w, h, 1, 0, false);
  // A drawn picture sits in the middle, the chosen colour showing around it.
  if (Drawn(pic) && pic.kind != catalogue::Picture::Kind::Region) {
    PictureAt(b, kind, pic, w * 0.74, h * 0.74);
    return kind;
  }
  // A picture of kind Region arrives here too, but WordsOf gives "" for it, so only the line is
  // shown.
  const std::string text = WordsOf(pic);
  if (!text.empty() && text != "region to colour" && w >= 140) {
    // A region of 200 x 150 gets a tag of 160 x 30 with its top at 75 - 30 - 6 = 39, which leaves
    // 6 free above the lower edge. The text is 16 high and starts 3.6 below the tag's top.
    const double tagW = w * 0.8, tagH = std::min(30.0, h * 0.3);
    b.AddShape(kind + "_tag", RoundRect(tagW, tagH, tagH / 2, 0xFFFFFF, 0xFFFFFF, 0));
    b.Place(kind, kind + "_tag", "", M::At(-tagW / 2, h / 2 - tagH - 6)).mouseEnabled = false;
    if (!b.Has(kind + "_words")) b.AddText(kind + "_words", text, M::Bold(std::min(16.0, tagH * 0.6), Palette::kInk), tagW, tagH);
    b.Place(kind, kind + "_words", "", M::At(-tagW / 2, h / 2 - tagH - 6 + tagH * 0.12)).mouseEnabled = false;
  }
  return kind;
}

namespace {

// A tool button of two frames: a white rounded square with `face` on it,
// and on frame 2 a ring round it, the tool being chosen.
std::string ToolButton(MovieBuilder& b, const std::string& kind, double side, rt::Graphics face) {
  // Nothing here asks whether the kind exists, so callers must do that first. `face` has to be
  // drawn within (0, 0) .. (side, side), because it is shifted by half a side like the back.
  b.AddShape(kind + "_back", RoundRect(side, side, side / 4, 0xFFFFFF, 0xC5CFDA, 3));
  b.AddShape(kind + "_face", std::move(face));
  b.AddShape(kind + "_ring", Ring(side + 8, side + 8, kRing, 7));
  b.AddClip(kind, 2).mouseChildren = false;
  PlaceCentred(b, kind, kind + "_back", side, side);
  PlaceCentred(b, kind, kind + "_face", side, side);
  b.Place(kind, kind + "_ring", "", M::At(-side / 2 - 4, -side / 2 - 4), 2, 2).mouseEnabled = false;
  StopEveryFrame(b, kind, 2);
  return kind;
}

}  // namespace

std::string ColourButton(MovieBuilder& b, const std::string& kind, double side, uint32_t colour) {
  if (b.Has(kind)) return kind;
  rt::Graphics pot;
  pot.LineStyle(3, 0x2D3A4A, 0.35);
  pot.BeginFill(colour);
  pot.DrawCircle(side / 2, side / 2, side * 0.34);
  pot.EndFill();
  return ToolButton(b, kind, side, std::move(pot));
}

namespace {
rt::Graphics Crayon(double side, uint32_t colour) {
  // A chunky crayon lying across the square (0, 0) .. (side, side), its
  // coloured point at the lower left (0.08, 0.92), a paper wrapper round
  // its middle. Points are taken along its length (u) and across it (v).
  rt::Graphics g;
  const double s = side, k = std::sqrt(0.5);
  // The length runs at 45 degrees up to the right, and positive v goes down to the right. In parts
  // of the side, (0, 0) is the tip at (0.08, 0.92) and (1.02, 0) the middle of the far end at
  // about (0.80, 0.20), so the whole crayon fits the square.
  auto at = [&](double u, double v, double* out) {
    out[0] = (0.08 + (u + v) * k) * s;
    out[1] = (0.92 + (v - u) * k) * s;
  };
  // w0 and w1 are half widths at the two ends, so a width of 0 narrows the piece to a point.
  auto quad = [&](double u0, double u1, double w0, double w1, uint32_t c, double alpha) {
    double p[8];
    at(u0, -w0, p);
    at(u1, -w1, p + 2);
    at(u1, w1, p + 4);
    at(u0, w0, p + 6);
    Shapes::Polygon(g, p, 4, c, alpha);
  };
  const double w = 0.13;
  // Halves each colour channel; the mask drops the bit that the shift carries from one channel
  // into the next. 0xF39C32 shifts to 0x79CE19 and is masked to 0x794E19.
  const uint32_t dark = ((colour >> 1) & 0x7F7F7F);
  quad(0.0, 0.1, 0.0, 0.05, colour, 1);       // the point
  quad(0.1, 0.26, 0.05, w, 0xF3D9B1, 1);      // the sharpened wood
  quad(0.26, 1.02, w, w, colour, 1);          // the body
  quad(0.4, 0.8, w, w, Palette::kWhite, 0.6);  // the wrapper
  quad(0.44, 0.47, w, w, colour, 0.8);
  quad(0.73, 0.76, w, w, colour, 0.8);
  quad(0.98, 1.02, w, w, dark, 0.5);          // the end
  g.LineStyle(std::max(1.5, s * 0.02), Palette::kInk, 0.35);
  // The outline goes straight from the tip to the body. It still follows both front pieces, since
  // the half width of 0.05 at 0.1 lies on the line that reaches 0.13 at 0.26.
  double p[10];
  at(0.0, 0.0, p);
  at(0.26, -w, p + 2);
  at(1.02, -w, p + 4);
  at(1.02, w, p + 6);
  at(0.26, w, p + 8);
  g.MoveTo(p[0], p[1]);
  for (int i = 1; i < 5; ++i) g.LineTo(p[2 * i], p[2 * i + 1]);
  g.LineTo(p[0], p[1]);
  g.NoLine();
  return g;
}
}  // namespace

std::string ColourClip(MovieBuilder& b, const std::string& kind, double side, int frames, bool light, bool lit) {
  if (b.Has(kind)) return kind;
  frames = std::max(frames, 1);
  b.AddShape(kind + "_back", RoundRect(side, side, side / 4, 0xFFFFFF, 0xC5CFDA, 3));
  b.AddClip(kind, frames).mouseChildren = false;
  PlaceCentred(b, kind, kind + "_back", side, side);
  for (int f = 1; f <= frames; ++f) {
    const std::string shape = kind + "_crayon" + std::to_string(f);
    // A clip of one frame has no colour number to show and gets a fixed orange; otherwise frame 1
    // takes colour 0.
    b.AddShape(shape, Crayon(side, frames == 1 ? 0xF39C32 : StampColour(f - 1)));
    PlaceCentred(b, kind, shape, side, side, f, f);
  }
  if (light) {
    b.AddShape(kind + "_lightRing", Ring(side + 8, side + 8, kRing, 7));
    // The ring is wrapped in a clip of its own and placed under the name "light", so it can be
    // shown or hidden apart from the frame the crayon is on.
    b.AddClip(kind + "_light");
    b.Place(kind + "_light", kind + "_lightRing", "", M::At(0, 0));
    rt::Placement& p = b.Place(kind, kind + "_light", "light", M::At(-side / 2 - 4, -side / 2 - 4));
    p.mouseEnabled = false;
    p.keys.front().visible = lit;
  }
  StopEveryFrame(b, kind, frames);
  return kind;
}

std::string Pen(MovieBuilder& b, const std::string& kind, double side, int frames) {
  if (b.Has(kind)) return kind;
  frames = std::max(frames, 1);
  b.AddShape(kind + "_back", RoundRect(side, side, side / 4, 0xFFFFFF, 0xC5CFDA, 3));
  b.AddClip(kind, frames).mouseChildren = false;
  // The tip (about 0.08, 0.92 of the drawing) lies on the registration point.
  b.Place(kind, kind + "_back", "", M::At(-0.08 * side, -0.92 * side));
  for (int f = 1; f <= frames; ++f) {
    const std::string shape = kind + "_f" + std::to_string(f);
    b.AddShape(shape, Crayon(side, StampColour(f - 1)));
    b.Place(kind, shape, "", M::At(-0.08 * side, -0.92 * side), f, f);
  }
  StopEveryFrame(b, kind, frames);
  return kind;
}

std::string Board(MovieBuilder& b, const std::string& kind, double w, double h, uint32_t face) {
  if (b.Has(kind)) return kind;
  b.AddShape(kind + "_face", RoundRect(w, h, 24, face, 0xC5CFDA, 3));
  b.AddClip(kind);
  b.Place(kind, kind + "_face", "", M::At(0, 0));
  return kind;
}

std::string DrawingPen(MovieBuilder& b, const std::string& kind, const std::vector<uint32_t>& colours) {
  if (b.Has(kind)) return kind;
  // There is one frame more than there are colours, so an empty list still gives a pen with its
  // dark first frame.
  const int frames = static_cast<int>(colours.size()) + 1;
  b.AddClip(kind, frames).mouseChildren = false;
  for (int f = 1; f <= frames; ++f) {
    const std::string shape = kind + "_f" + std::to_string(f);
    b.AddShape(shape, Crayon(70, f == 1 ? 0x333333 : colours[static_cast<size_t>(f - 2)]));
    // The shift brings the tip of the 70 wide crayon, at (5.6, 64.4), to the registration point.
    b.Place(kind, shape, "", M::At(-0.08 * 70, -0.92 * 70), f, f).mouseEnabled = false;
  }
  StopEveryFrame(b, kind, frames);
  return kind;
}

std::string ThicknessButton(MovieBuilder& b, const std::string& kind, double side, double thickness) {
  if (b.Has(kind)) return kind;
  rt::Graphics dot;
  dot.NoLine();
  dot.BeginFill(Palette::kInk);
  // The radius is 1.6 times the thickness, so 5 gives a dot 16 across. It stays within the button
  // only up to side / 3.2, which is 18.75 for a side of 60.
  dot.DrawCircle(side / 2, side / 2, thickness * 1.6);
  dot.EndFill();
  return ToolButton(b, kind, side, std::move(dot));
}

std::string ToolButton(MovieBuilder& b, const std::string& kind, const std::string& icon) {
  if (b.Has(kind)) return kind;
  const double s = 100;
  b.AddShape(kind + "_face", Shapes::ButtonFace(s, s, icon == "rotate" ? Palette::kPink : Palette::kBrown));
  // Every icon name but "rotate" gets the tray. The arrow is placed at (0, 0) and the tray shifted
  // by half its size, because the tray is drawn from its corner.
  b.AddShape(kind + "_icon", icon == "rotate" ? Shapes::AgainArrowPicture(28, Palette::kWhite) : TrayIcon());
  b.AddClip(kind).mouseChildren = false;
  PlaceCentred(b, kind, kind + "_face", s, s);
  if (icon == "rotate")
    b.Place(kind, kind + "_icon", "", M::At(0, 0));
  else
    PlaceCentred(b, kind, kind + "_icon", s, s);
  return kind;
}

std::string BuildingPiece(MovieBuilder& b, const std::string& kind, double side, int index, bool txt,
                          const std::string& label, const catalogue::Picture& words) {
  if (b.Has(kind)) return kind;
  const catalogue::Picture pic = Pictured(words);
  const uint32_t colours[] = {0xE8605A, 0x4A90D9, 0xF5B700, 0x4CAF50, 0x9B6BD3, 0xF39C32, 0x26A69A};
  // Colours repeat after 7 and shapes after 5, so a pair recurs only after 35 pieces; index 7 is
  // the first colour on a triangle. The index must not be negative, as its remainder would then
  // point before the array.
  const uint32_t c = colours[index % 7];
  rt::Graphics g;
  g.LineStyle(3, Palette::kInk, 0.5);
  g.BeginFill(c);
  const double s = side, m = side * 0.12;
  switch (index % 5) {
    case 0: g.DrawCircle(s / 2, s / 2, s / 2 - m); break;
    case 1: g.DrawRect(m, m, s - 2 * m, s - 2 * m); break;
    case 2: {
      g.MoveTo(s / 2, m);
      g.LineTo(s - m, s - m);
      g.LineTo(m, s - m);
      g.LineTo(s / 2, m);
      break;
    }
    case 3: g.DrawRect(m * 0.5, s * 0.28, s - m, s * 0.44); break;
    default: g.DrawRoundRect(m, m, s - 2 * m, s - 2 * m, s / 4); break;
  }
  g.EndFill();
  b.AddShape(kind + "_back", RoundRect(s, s, s / 5, 0xFFFFFF, 0xDDE3EA, 2));
  b.AddShape(kind + "_shape", std::move(g));
  b.AddClip(kind).mouseChildren = false;
  PlaceCentred(b, kind, kind + "_back", s, s);
  // A text field takes precedence over a picture, so with `txt` the piece shows its shape, a white
  // tag and the label even when the words could be drawn.
  if (!txt && Drawn(pic)) {
    PictureAt(b, kind, pic, s * 0.8, s * 0.8);
    return kind;
  }
  PlaceCentred(b, kind, kind + "_shape", s, s);
  if (txt) {
    b.AddShape(kind + "_tag", RoundRect(s * 0.6, s * 0.44, 10, 0xFFFFFF, 0xFFFFFF, 0));
    b.Place(kind, kind + "_tag", "", M::At(-s * 0.3, -s * 0.22)).mouseEnabled = false;
    b.AddText(kind + "_txt", label, M::Bold(s * 0.34, Palette::kInk), s, s * 0.44);
    b.Place(kind, kind + "_txt", "txt", M::At(-s / 2, -s * 0.22));
  }
  return kind;
}

std::string Empty(MovieBuilder& b, const std::string& kind) {
  if (!b.Has(kind)) b.AddClip(kind);
  return kind;
}

}  // namespace content::art
