// Numbered slot filling: labels written into the pieces, snapping, reading an
// area as the label of the last piece covering its position, comparison as
// text, the texts left in the areas, and the transform mode.
#include "Velunto/Games/Drag_FillNum.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

using Velunto::Games::Drag_FillNum;

namespace {

struct Drag_FillNumTest : ::testing::Test {
  rt::Stage stage{1280, 720, 24};
  std::shared_ptr<rt::Clip> screen = rt::Make<rt::Clip>();
  void SetUp() override {
    stage.Root().AddChild(screen);
    rt::Log::Clear();
  }

  // A tile of size x size drawn around its registration point, with a text
  // field "txt" over the same square.
  rt::Clip* AddTile(const std::string& name, double x, double y, double size) {
    auto clip = rt::Make<rt::Clip>();
    clip->SetName(name);
    auto shape = rt::Make<rt::Shape>();
    shape->Gfx().BeginFill(0xEEDD88);
    shape->Gfx().DrawRect(-size / 2, -size / 2, size, size);
    shape->Gfx().EndFill();
    clip->AddChild(shape);
    auto txt = rt::Make<rt::TextField>();
    txt->SetName("txt");
    txt->SetBox(size, size);
    txt->SetXY(-size / 2, -size / 2);
    clip->AddChild(txt);
    clip->SetXY(x, y);
    screen->AddChild(clip);
    return clip.get();
  }
  static std::string Text(const rt::Item* clip) {
    return static_cast<const rt::Clip*>(clip)->ChildAs<rt::TextField>("txt")->Text();
  }
  std::vector<std::string> AreaTexts(const Drag_FillNum& fill) {
    std::vector<std::string> out;
    for (const rt::Item* area : fill.Areas()) out.push_back(Text(area));
    return out;
  }

  // Three areas in a row at y 500; `count` pieces at y 100.
  void Layout(int count) {
    for (int i = 0; i < 3; ++i) AddTile("area" + std::to_string(i), AreaX(i), 500, 100);
    for (int i = 0; i < count; ++i) AddTile("btn" + std::to_string(i), 100 + 120 * i, 100, 60);
  }
  static double AreaX(int area) { return 300 + 250 * area; }
  rt::Item* Btn(int i) { return screen->Child("btn" + std::to_string(i)); }

  void Drag(double fx, double fy, double tx, double ty) {
    stage.PointerDown(fx, fy);
    stage.PointerMove(tx, ty);
    stage.PointerUp(tx, ty);
    stage.Tick(1000.0 / 24);
  }
  // Drags piece i by its position and drops it a little off the area's centre.
  void Place(int piece, int area) { Drag(Btn(piece)->X(), Btn(piece)->Y(), AreaX(area) + 11, 500 - 13); }
};

TEST_F(Drag_FillNumTest, InitWritesLabelsAndSnapsLikeSlotFilling) {
  Layout(4);
  auto fill = std::make_shared<Drag_FillNum>();
  fill->Init("btn", "area", {7, "A", 2.5, 10.0}, {7, 3, 3}, screen.get());
  EXPECT_EQ(Text(Btn(0)), "7");
  EXPECT_EQ(Text(Btn(1)), "A");
  EXPECT_EQ(Text(Btn(2)), "2.5");
  EXPECT_EQ(Text(Btn(3)), "10");
  ASSERT_EQ(fill->Areas().size(), 3u);
  EXPECT_EQ(fill->Areas()[1], screen->Child("area1"));
  ASSERT_TRUE(Velunto::Vals(*Btn(0)).pos.has_value());
  EXPECT_EQ(Velunto::Vals(*Btn(0)).pos->x, 100);
  EXPECT_EQ(Velunto::Vals(*Btn(0)).pos->y, 100);
  EXPECT_FALSE(Velunto::Vals(*Btn(0)).trans.has_value());

  Place(0, 1);
  EXPECT_EQ(Btn(0)->X(), AreaX(1));
  EXPECT_EQ(Btn(0)->Y(), 500);
  Drag(220, 100, 1000, 650);  // nowhere: stays where dropped
  EXPECT_EQ(Btn(1)->X(), 1000);
  EXPECT_EQ(Btn(1)->Y(), 650);
}

TEST_F(Drag_FillNumTest, AreasReadAndCompareAsText) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> moves;  // piece, area
    std::vector<Drag_FillNum::Label> answers;
    bool expected;
    std::vector<std::string> read;
  } cases[] = {
      {"equal labels are interchangeable", {{4, 0}, {1, 1}, {2, 2}}, {5, 3, 3}, true, {"5", "3", "3"}},
      {"the other 3 on the other area", {{4, 0}, {2, 1}, {1, 2}}, {5, 3, 3}, true, {"5", "3", "3"}},
      {"a wrong label", {{4, 0}, {1, 1}, {3, 2}}, {5, 3, 3}, false, {"5", "3", "4"}},
      {"an empty area fails against a number", {{4, 0}, {1, 1}}, {5, 3, 3}, false, {"5", "3", ""}},
      {"the empty text requires an empty area", {{1, 1}, {2, 2}}, {"", 3, "3"}, true, {"", "3", "3"}},
      {"the empty text fails when a piece lies there", {{0, 0}, {1, 1}, {2, 2}}, {"", 3, 3}, false,
       {"1", "3", "3"}},
      {"-1 is no exemption: an empty area fails", {{1, 1}, {2, 2}}, {-1, 3, 3}, false, {"", "3", "3"}},
      {"two pieces on one area: the higher index is read", {{4, 0}, {0, 0}, {1, 1}, {2, 2}}, {5, 3, 3}, true,
       {"5", "3", "3"}},
      {"missing answer entries never pass", {{4, 0}, {1, 1}, {2, 2}}, {5, 3}, false, {"5", "3", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen->RemoveChildren();
    Layout(5);
    auto fill = std::make_shared<Drag_FillNum>();
    fill->Init("btn", "area", {1, 3, 3, 4, 5}, {5, 3, 3}, screen.get());
    for (auto [piece, area] : c.moves) Place(piece, area);
    EXPECT_EQ(fill->Check(c.answers), c.expected);
    EXPECT_EQ(AreaTexts(*fill), c.read);
  }
}

TEST_F(Drag_FillNumTest, NegativeLabelMatchesItsOwnText) {
  Layout(2);
  auto fill = std::make_shared<Drag_FillNum>();
  fill->Init("btn", "area", {-1, "-1"}, {-1, "-1", ""}, screen.get());
  Place(0, 0);
  Place(1, 1);
  EXPECT_TRUE(fill->Check());
}

TEST_F(Drag_FillNumTest, MismatchIsLoggedOnceAndStopsJudging) {
  Layout(3);
  auto fill = std::make_shared<Drag_FillNum>();
  fill->Init("btn", "area", {1, 2, 3}, {1, 2, 3}, screen.get());
  Place(1, 0);
  Place(0, 1);
  EXPECT_FALSE(fill->Check());
  ASSERT_EQ(rt::Log::Lines().size(), 1u);
  const std::string& line = rt::Log::Lines()[0];
  EXPECT_NE(line.find("\"2\""), std::string::npos) << line;  // what area 0 shows
  EXPECT_NE(line.find("\"1\""), std::string::npos) << line;  // what it should show
  // Every area was read all the same.
  EXPECT_EQ(AreaTexts(*fill), (std::vector<std::string>{"2", "1", ""}));

  rt::Log::Clear();
  Place(2, 2);
  Place(0, 0);  // joins piece 1 on area 0; piece 1, the higher index, is still read
  EXPECT_FALSE(fill->Check());
  rt::Log::Clear();
  Place(1, 1);
  EXPECT_TRUE(fill->Check());
  EXPECT_TRUE(rt::Log::Lines().empty());
}

TEST_F(Drag_FillNumTest, ReadingAsksWhetherThePieceCoversTheAreaPosition) {
  // A wide piece laid over the positions of area0 and area1 is read on both
  // without having snapped; a piece whose box only touches an area's edge is
  // not read there.
  Layout(0);
  auto wide = AddTile("btn0", 425, 500, 60);
  wide->SetScaleX(5);  // covers x 275-575
  AddTile("btn1", 800, 445, 40);  // covers y 425-465, short of area2's position
  auto fill = std::make_shared<Drag_FillNum>();
  fill->Init("btn", "area", {8, 9}, {8, 8, 9}, screen.get());
  EXPECT_FALSE(fill->Check());
  EXPECT_EQ(AreaTexts(*fill), (std::vector<std::string>{"8", "8", ""}));
  EXPECT_TRUE(fill->Check({8, 8, ""}));
}

TEST_F(Drag_FillNumTest, RestartSendsPiecesHomeAndLeavesAreaTexts) {
  Layout(3);
  auto fill = std::make_shared<Drag_FillNum>();
  fill->Init("btn", "area", {1, 2, 3}, {3, 2, 1}, screen.get());
  Place(0, 0);
  Place(1, 1);
  Btn(2)->SetRotation(20);
  EXPECT_FALSE(fill->Check());
  fill->Restart();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Btn(i)->X(), 100 + 120 * i);
    EXPECT_EQ(Btn(i)->Y(), 100);
  }
  EXPECT_DOUBLE_EQ(Btn(2)->Rotation(), 20);  // not in transform mode: untouched
  EXPECT_EQ(AreaTexts(*fill), (std::vector<std::string>{"1", "2", ""}));
  EXPECT_EQ(Text(Btn(0)), "1");
  EXPECT_FALSE(fill->Check());
  EXPECT_EQ(AreaTexts(*fill), (std::vector<std::string>{"", "", ""}));
}

void ExpectMatrixNear(const rt::Matrix& got, const rt::Matrix& want) {
  EXPECT_NEAR(got.a, want.a, 1e-9);
  EXPECT_NEAR(got.b, want.b, 1e-9);
  EXPECT_NEAR(got.c, want.c, 1e-9);
  EXPECT_NEAR(got.d, want.d, 1e-9);
  EXPECT_NEAR(got.tx, want.tx, 1e-9);
  EXPECT_NEAR(got.ty, want.ty, 1e-9);
}

TEST_F(Drag_FillNumTest, TransformModeTakesTheAreaTransform) {
  Layout(2);
  rt::Item* area = screen->Child("area1");
  area->SetRotation(45);
  area->SetScale(1.5, 1.2);
  rt::Item* piece = Btn(0);
  piece->SetRotation(10);
  piece->SetScale(0.8, 0.8);
  const rt::Matrix home = piece->GetMatrix();
  auto fill = std::make_shared<Drag_FillNum>();
  fill->Init("btn", "area", {4, 6}, {0, 4, 0}, screen.get(), true);
  ASSERT_TRUE(Velunto::Vals(*piece).trans.has_value());
  ExpectMatrixNear(*Velunto::Vals(*piece).trans, home);

  Place(0, 1);
  ExpectMatrixNear(piece->GetMatrix(), area->GetMatrix());
  EXPECT_NEAR(piece->Rotation(), 45, 1e-9);
  EXPECT_NEAR(piece->ScaleX(), 1.5, 1e-9);
  EXPECT_FALSE(fill->Check());  // areas 0 and 2 read empty
  EXPECT_EQ(AreaTexts(*fill), (std::vector<std::string>{"", "4", ""}));

  // Dropped outside every area: its own rotation again, the area's scale kept.
  Drag(AreaX(1), 500, 1000, 150);
  EXPECT_EQ(piece->X(), 1000);
  EXPECT_EQ(piece->Y(), 150);
  EXPECT_NEAR(piece->Rotation(), 10, 1e-9);
  EXPECT_NEAR(piece->ScaleX(), 1.5, 1e-9);
  EXPECT_NEAR(piece->ScaleY(), 1.2, 1e-9);

  fill->Restart();
  ExpectMatrixNear(piece->GetMatrix(), home);
  ExpectMatrixNear(Btn(1)->GetMatrix(), rt::Matrix::Translate(220, 100));
}

TEST_F(Drag_FillNumTest, HandlersOfADiscardedMechanicDoNothing) {
  Layout(1);
  auto fill = std::make_shared<Drag_FillNum>();
  fill->Init("btn", "area", {1}, {1, 1, 1}, screen.get(), true);
  fill.reset();
  Place(0, 0);
  EXPECT_EQ(Btn(0)->X(), 100);
  EXPECT_EQ(Btn(0)->Y(), 100);
}

}  // namespace
