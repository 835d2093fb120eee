// Lesson 18's free boards show on their mat, pale, what their three pieces
// make (a boat, a fish, a house, a rocket): each part of the figure is the
// outline of one piece as it lies on the mat, so that the piece laid there
// covers it. The figure is a guide only and changes nothing of the play.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Catalogue/ScreenKinds.h"
#include "GeneratedMovie.h"
#include "content/Layout.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace {

bool Within(const rt::Item* inner, const rt::Item* outer) {
  for (const rt::Item* i = inner; i; i = i->Parent())
    if (i == outer) return true;
  return false;
}

bool Overlap(const rt::Rect& a, const rt::Rect& b) {
  return a.x < b.Right() - 0.5 && b.x < a.Right() - 0.5 && a.y < b.Bottom() - 0.5 && b.y < a.Bottom() - 0.5;
}

bool Same(const rt::Rect& a, const rt::Rect& b) {
  return std::abs(a.x - b.x) < 0.5 && std::abs(a.y - b.y) < 0.5 && std::abs(a.w - b.w) < 0.5 &&
         std::abs(a.h - b.h) < 0.5;
}

// The shape a piece draws on its card: the painted shape of its picture.
const rt::Item* DrawnShape(const rt::Item& item) {
  if (dynamic_cast<const rt::Shape*>(&item) && item.KindName().find("_pic_") != std::string::npos) return &item;
  if (auto* c = dynamic_cast<const rt::Clip*>(&item))
    for (const auto& child : c->Children())
      if (const rt::Item* found = DrawnShape(*child)) return found;
  return nullptr;
}

std::string ShapeOfPart(const std::string& name) {
  std::string s = name;
  while (!s.empty() && std::isdigit(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

struct BoardCase {
  const char* movie;
  bool figure;  // the baobao board is the child's own picture: an empty mat
};

TEST(FreeBoardFigure, EachBoardShowsWhatItsPiecesMakeUnderThemAndLetsThePointerThrough) {
  const BoardCase cases[] = {{"game1", true}, {"game2", true}, {"game3", true}, {"game4", true}, {"baobao", false}};
  const catalogue::LessonSpec* lesson = catalogue::FindLesson(18);
  ASSERT_NE(lesson, nullptr);
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(c.movie);
    auto spec = std::find_if(lesson->screens.begin(), lesson->screens.end(),
                             [&](const catalogue::ScreenSpec& s) { return s.movie == c.movie; });
    ASSERT_NE(spec, lesson->screens.end());
    ASSERT_EQ(spec->form, "free board");
    EXPECT_EQ(spec->check.kind, catalogue::CheckRule::Kind::Unwired);  // free play, whatever the mat shows
    EXPECT_EQ(!spec->figure.empty(), c.figure);

    rt::Stage stage{1280, 720, 24};
    GeneratedMovie movie("Volume7/" + catalogue::LessonFolder(18) + "/" + spec->movie);
    ASSERT_TRUE(movie.top);
    stage.Root().AddChild(movie.top);
    const rt::Clip& top = *movie.top;
    rt::Item* figure = top.Child("figure");
    if (!c.figure) {
      EXPECT_EQ(figure, nullptr);
      continue;
    }
    ASSERT_NE(figure, nullptr);

    // The tray's pieces and the shape each pictures.
    std::vector<rt::Item*> pieces;
    std::map<std::string, int> trayShapes;
    for (const catalogue::ItemSpec& item : spec->items) {
      if (item.name.rfind("btn", 0) != 0 || !std::isdigit(static_cast<unsigned char>(item.name[3]))) continue;
      rt::Item* piece = top.Child(item.name);
      ASSERT_NE(piece, nullptr) << item.name;
      pieces.push_back(piece);
      ++trayShapes[item.picture.thing];
    }
    ASSERT_EQ(pieces.size(), 3u);

    // Under every piece, and the pointer goes through it.
    for (const rt::Item* piece : pieces) EXPECT_LT(top.ChildIndex(figure), top.ChildIndex(piece)) << piece->Name();
    EXPECT_FALSE(figure->MouseEnabled());
    auto* figureClip = dynamic_cast<rt::Clip*>(figure);
    ASSERT_NE(figureClip, nullptr);
    EXPECT_FALSE(figureClip->MouseChildren());

    // On the mat: in the free middle of the stage, above the tray, clear of
    // the pieces where they start and of every button.
    const rt::Rect all = figure->GetBounds();
    const content::layout::Box main = content::layout::MainArea();
    EXPECT_TRUE(all.x >= main.x && all.Right() <= main.Right() && all.y >= main.y && all.Bottom() <= main.Bottom())
        << all.x << "," << all.y << " " << all.w << "x" << all.h;
    for (const auto& child : top.Children()) {
      const std::string& name = child->Name();
      if (child.get() == figure || name.rfind("btn", 0) != 0) continue;
      EXPECT_FALSE(Overlap(all, child->GetBounds())) << "on " << name;
      if (std::find(pieces.begin(), pieces.end(), child.get()) != pieces.end()) {
        EXPECT_LE(all.Bottom(), child->GetBounds().y) << name;
      }
    }

    // The same shapes as the tray; each part is the piece's shape as the
    // piece draws it, turned by the board's steps, where the piece lying on
    // the mat covers it and takes the pointer.
    const double step = catalogue::ArgsJson(spec->mechanics.at(0))["rotateTri"].get<double>();
    std::map<std::string, int> figureShapes;
    std::vector<bool> used(pieces.size(), false);
    ASSERT_EQ(figureClip->Children().size(), spec->figure.size());
    for (const auto& part : figureClip->Children()) {
      SCOPED_TRACE(part->Name());
      const std::string shape = ShapeOfPart(part->Name());
      ++figureShapes[shape];
      EXPECT_DOUBLE_EQ(std::fmod(part->Rotation(), step), 0);
      const rt::Rect outline = part->GetBounds();
      const rt::Point centre = figure->LocalToGlobal({part->X(), part->Y()});
      EXPECT_FALSE(Within(stage.TargetAt(centre.x, centre.y), figure));

      bool covered = false;
      for (size_t i = 0; i < pieces.size() && !covered; ++i) {
        const catalogue::ItemSpec* item = nullptr;
        for (const catalogue::ItemSpec& s : spec->items)
          if (s.name == pieces[i]->Name()) item = &s;
        if (used[i] || !item || item->picture.thing != shape) continue;
        rt::Item* piece = pieces[i];
        const double hx = piece->X(), hy = piece->Y(), hr = piece->Rotation();
        piece->SetXY(centre.x, centre.y);
        piece->SetRotation(part->Rotation());
        const rt::Item* drawn = DrawnShape(*piece);
        ASSERT_NE(drawn, nullptr) << piece->Name();
        if (Same(drawn->GetBounds(), outline)) {
          covered = true;
          used[i] = true;
          const rt::Rect card = piece->GetBounds();
          EXPECT_TRUE(outline.x >= card.x && outline.Right() <= card.Right() && outline.y >= card.y &&
                      outline.Bottom() <= card.Bottom());
          EXPECT_TRUE(Within(stage.TargetAt(centre.x, centre.y), piece));
        }
        piece->SetXY(hx, hy);
        piece->SetRotation(hr);
      }
      EXPECT_TRUE(covered) << "no piece of the tray draws this outline: " << outline.x << "," << outline.y << " "
                           << outline.w << "x" << outline.h;
    }
    EXPECT_EQ(figureShapes, trayShapes);
  }
}

}  // namespace
