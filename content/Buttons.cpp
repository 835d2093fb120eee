/*
 * Builds the kinds of button into a MovieBuilder and gives the positions a screen puts them at. A
 * kind is a clip holding its face and, placed after it, its icon. The two steps are separate:
 * PlaceOf only returns a position, and the caller places the item itself.
 */
#include "content/Buttons.h"

#include "content/Palette.h"
#include "content/Shapes.h"

namespace content {

void Buttons::AddIcon(MovieBuilder& b, const std::string& kind, uint32_t color, rt::Graphics icon) {
  // A kind already there keeps its first colour and icon, and its shape names are not added twice.
  if (b.Has(kind)) return;
  std::string face = kind + "Face", glyph = kind + "Icon";
  b.AddShape(face, Shapes::ButtonFace(kSize, kSize, color));
  b.AddShape(glyph, std::move(icon));
  b.AddClip(kind).mouseChildren = false;
  b.Place(kind, face, "", MovieBuilder::At(0, 0));
  b.Place(kind, glyph, "", MovieBuilder::At(0, 0));
}

void Buttons::AddIntro(MovieBuilder& b, const std::string& kind) {
  if (b.Has(kind)) return;
  b.AddShape(kind + "Face", Shapes::ButtonFace(kSize, kSize, Palette::kTeal));
  b.AddShape(kind + "Play", Shapes::SpeakerIcon());
  b.AddShape(kind + "Stop", Shapes::StopIcon());
  b.AddClip(kind, 2).mouseChildren = false;
  b.Place(kind, kind + "Face", "", MovieBuilder::At(0, 0), 1, 2);
  b.Place(kind, kind + "Play", "", MovieBuilder::At(0, 0), 1, 1);
  b.Place(kind, kind + "Stop", "", MovieBuilder::At(0, 0), 2, 2);
  // Without a stop on frame 1 the clip would run on and swap its icon by itself.
  b.Action(kind, 1, rt::FrameAction::Op::Stop);
  b.Action(kind, 2, rt::FrameAction::Op::Stop);
}

void Buttons::AddStandard(MovieBuilder& b) {
  AddIntro(b, "Intro");
  AddIcon(b, "Return", Palette::kBlue, Shapes::MenuIcon());
  AddIcon(b, "Restart", Palette::kOrange, Shapes::RestartIcon());
  AddIcon(b, "Check", Palette::kGreen, Shapes::TickIcon());
  AddIcon(b, "Prev", Palette::kPurple, Shapes::ArrowIcon(false));
  AddIcon(b, "Next", Palette::kPurple, Shapes::ArrowIcon(true));
}

rt::Matrix Buttons::PlaceOf(const std::string& item) {
  // Corners and side edges of the 1280 x 720 stage, 24 pixels in; the
  // middle stays free for the screen's own items.
  if (item == "btnReturn") return MovieBuilder::At(24, 24);
  // 1156 is 1280 - 24 - 100, the left edge of a button that ends 24 pixels from the right.
  if (item == "btnIntro") return MovieBuilder::At(1156, 24);
  if (item == "btnRestart") return MovieBuilder::At(24, 592);
  if (item == "btnCheck") return MovieBuilder::At(1156, 592);
  // 310 is (720 - 100) / 2, halfway down the side.
  if (item == "btnPrev") return MovieBuilder::At(24, 310);
  if (item == "btnNext") return MovieBuilder::At(1156, 310);
  // An unknown name gives the top left corner, not an error.
  return MovieBuilder::At(0, 0);
}

}  // namespace content
