/*
 * Drives a drawing board with presses, moves and frame ticks, and reads the strokes back from the
 * commands recorded in its shape. SetUp lays out the named items that InitDrawWithTools looks for;
 * it moves the board picture into a new drawing area and chooses a pen. A press on the picture
 * starts a stroke, a frame notes where the pointer is, and the next move draws up to that point,
 * so the helpers interleave moves and ticks in a fixed order. Frames also move the pen and send
 * the ShowMouse or HideMouse events that the fixture counts.
 */
#include "Velunto/Games/DrawingBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/MovieData.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace {

using Velunto::Games::DrawingBoard;

// A screen laid out as the drawing screens are:
//   background  0,0     1280 x 720
//   mcBoard     100,100  600 x 400
//   mcColorBoard 600,100 200 x 100, overlapping the board's top right corner;
//               buttons btnC0..3 (40 x 40) at x 600, 650, 700, 750
//   region      100,440  200 x 60, overlapping the board's bottom;
//               buttons btnL1..4 (40 x 40) at x 100, 150, 200, 250
//   mcPen       a 20 x 20 picture above its origin
//   deco        an item on top of the others
struct DrawingBoardTest : ::testing::Test {
  rt::Stage stage{1280, 720, 24};
  rt::KindData twoFrames, penFrames;
  rt::Clip* screen = nullptr;
  rt::Clip* board = nullptr;
  rt::Clip* colors = nullptr;
  rt::Clip* region = nullptr;
  rt::Clip* pen = nullptr;
  rt::Clip* deco = nullptr;
  std::shared_ptr<DrawingBoard> game = std::make_shared<DrawingBoard>();
  int shows = 0, hides = 0;

  static std::shared_ptr<rt::Clip> Box(const std::string& name, double x, double y, double w, double h,
                                       uint32_t fill = 0xDDDDDD) {
    auto c = rt::Make<rt::Clip>();
    auto face = rt::Make<rt::Shape>();
    face->Gfx().BeginFill(fill);
    face->Gfx().DrawRect(0, 0, w, h);
    face->Gfx().EndFill();
    c->AddChild(face);
    // The board finds its items by name; the last test renames mcPen, and set-up then changes
    // nothing.
    c->SetName(name);
    c->SetXY(x, y);
    return c;
  }
  void SetUp() override {
    // Frame 1 shows a button unchosen, frame 2 chosen.
    twoFrames.frames = 2;
    // Frame 1 is the pen without a chosen colour, and colour k shows frame k + 2, so colour 2
    // gives frame 4.
    penFrames.frames = 6;
    screen = static_cast<rt::Clip*>(stage.Root().AddChild(rt::Make<rt::Clip>()));
    screen->AddChild(Box("background", 0, 0, 1280, 720, 0xFFFFFF));
    board = static_cast<rt::Clip*>(screen->AddChild(Box("mcBoard", 100, 100, 600, 400)));
    colors = static_cast<rt::Clip*>(screen->AddChild(Box("mcColorBoard", 600, 100, 200, 100, 0x999999)));
    for (int k = 0; k < 4; ++k) {
      // Positions are local to the colour board: k = 3 gives x 150, which is 750 on the stage.
      auto* b = static_cast<rt::Clip*>(colors->AddChild(Box("btnC" + std::to_string(k), 50.0 * k, 10, 40, 40)));
      b->SetTimeline(&twoFrames);
      b->GotoAndStop(1);  // the movie shows them unchosen
    }
    region = static_cast<rt::Clip*>(screen->AddChild(Box("region", 100, 440, 200, 60, 0x888888)));
    for (int j = 1; j <= 4; ++j) {
      // Names count from 1 but places from 0: btnL4 sits at local x 150 and is thickness 3 to the
      // board.
      auto* b = static_cast<rt::Clip*>(region->AddChild(Box("btnL" + std::to_string(j), 50.0 * (j - 1), 10, 40, 40)));
      b->SetTimeline(&twoFrames);
    }
    auto p = rt::Make<rt::Clip>();
    auto tip = rt::Make<rt::Shape>();
    tip->Gfx().BeginFill(0x000000);
    // Drawn from y -20 to 0, so the picture's lower left corner lies on the pen's origin, the
    // point that is placed at the pointer.
    tip->Gfx().DrawRect(0, -20, 20, 20);
    tip->Gfx().EndFill();
    p->AddChild(tip);
    p->SetName("mcPen");
    p->SetTimeline(&penFrames);
    pen = static_cast<rt::Clip*>(screen->AddChild(p));
    deco = static_cast<rt::Clip*>(screen->AddChild(Box("deco", 1000, 600, 50, 50)));
    stage.Root().On("ShowMouse", [this](rt::Event&) { ++shows; });
    stage.Root().On("HideMouse", [this](rt::Event&) { ++hides; });
  }

  void Frame() { stage.Tick(1000.0 / 24); }
  // Moves the pointer; the board sees the new position at the next frame, and
  // a further move draws up to it.
  void Move(double x, double y) {
    stage.PointerMove(x, y);
    // The tick stores the new position and the second move draws to it. Without that second move
    // the stroke would lag behind by one call. The first move adds nothing of its own when the
    // previous position has already been drawn.
    Frame();
    stage.PointerMove(x, y);
  }
  void Press(double x, double y) {
    // Moving first lets a frame see the position before the button goes down, so a stroke starts
    // at the pressed point.
    Move(x, y);
    stage.PointerDown(x, y);
  }
  void Release(double x, double y) { stage.PointerUp(x, y); }
  void ClickItem(rt::Item* item) {
    // The centre is used as a stage point even for buttons nested in a board: btnC2 is pressed at
    // (720, 130).
    rt::Rect r = item->GetBounds();
    double x = r.x + r.w / 2, y = r.y + r.h / 2;
    Press(x, y);
    Release(x, y);
  }
  rt::Clip* ColorBtn(int k) const { return colors->ChildAs<rt::Clip>("btnC" + std::to_string(k)); }
  rt::Clip* ThickBtn(int j) const { return region->ChildAs<rt::Clip>("btnL" + std::to_string(j)); }
  std::vector<int> Frames(const std::vector<rt::Clip*>& btns) const {
    std::vector<int> f;
    for (auto* b : btns) f.push_back(b->CurrentFrame());
    return f;
  }

  struct Stroke {
    double thickness = 0;
    uint32_t color = 0;
    double alpha = 0;
    std::vector<std::pair<double, double>> points;  // start, then each segment's end
  };
  // The strokes drawn so far, one per line style.
  std::vector<Stroke> Strokes() const {
    std::vector<Stroke> out;
    for (const auto& c : game->GetShape()->Gfx().Commands()) {
      using C = rt::Graphics::Command;
      // A line style opens a new stroke; moves and lines that come before the first style are
      // ignored.
      if (c.op == C::LineStyle) out.push_back({c.v[0], c.color, c.alpha, {}});
      else if ((c.op == C::MoveTo || c.op == C::LineTo) && !out.empty()) {
        // A segment may begin with a move to where the last one ended, and that repeat is skipped.
        // Move (200, 200), line (250, 200), move (250, 200), line (250, 260) thus gives three
        // points. A move to another place would show up as an additional point.
        if (c.op == C::MoveTo && !out.back().points.empty() && out.back().points.back() == std::pair{c.v[0], c.v[1]})
          continue;
        out.back().points.push_back({c.v[0], c.v[1]});
      }
    }
    return out;
  }
  std::size_t Commands() const { return game->GetShape()->Gfx().Commands().size(); }
};

TEST_F(DrawingBoardTest, SetUpBuildsTheDrawingAreaAndChoosesTheThinnestPen) {
  game->InitDrawWithTools(screen);
  rt::Clip* area = game->Area();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->Parent(), screen);
  EXPECT_EQ(screen->ChildIndex(area), 1) << "just above the bottom-most child";
  // With the area at the origin, coordinates in the shape equal stage coordinates, which the
  // stroke checks in the other tests rely on.
  EXPECT_EQ(area->X(), 0);
  EXPECT_EQ(area->Y(), 0);
  EXPECT_EQ(board->Parent(), area);
  EXPECT_EQ(area->ChildIndex(board), 0) << "the board picture lies below the strokes";
  EXPECT_EQ(area->ChildIndex(game->GetShape()), 1);
  EXPECT_EQ(game->CrtSize(), 5);
  EXPECT_EQ(game->CrtColor(), 0x000000u);
  EXPECT_EQ(pen->CurrentFrame(), 1);
  EXPECT_EQ(Frames(game->BtnThickArray()), (std::vector<int>{2, 1, 1, 1}));
  // The index stored in the button counts from 0, so btnL1 carries 0.
  for (int j = 0; j < 4; ++j) EXPECT_EQ(Velunto::Vals(*game->BtnThickArray()[j]).belong, j);
}

TEST_F(DrawingBoardTest, AStrokeGrowsOncePerFrameUntilTheRelease) {
  game->InitDrawWithTools(screen);
  Press(200, 200);
  EXPECT_TRUE(game->Drawing());
  Move(250, 200);
  Move(250, 260);
  // Several moves within one frame add nothing.
  stage.PointerMove(300, 300);
  stage.PointerMove(320, 320);
  std::size_t before = Commands();
  Frame();
  // The frame only notes (320, 320); drawing it waits for the next move.
  EXPECT_EQ(Commands(), before);
  stage.PointerMove(330, 330);  // draws to where the last frame saw the pointer
  Release(330, 330);
  EXPECT_FALSE(game->Drawing());
  Move(400, 400);  // released: nothing more

  auto strokes = Strokes();
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0].thickness, 5);
  EXPECT_EQ(strokes[0].color, 0x000000u);
  EXPECT_EQ(strokes[0].alpha, 1);
  using P = std::pair<double, double>;
  // (300, 300) is missing because (320, 320) replaced it within the same frame, and (330, 330)
  // because the release came before a frame had seen it.
  EXPECT_EQ(strokes[0].points, (std::vector<P>{{200, 200}, {250, 200}, {250, 260}, {320, 320}}));
}

TEST_F(DrawingBoardTest, ColourAndThicknessChoices) {
  game->InitDrawWithTools(screen);
  ClickItem(ColorBtn(2));
  EXPECT_EQ(game->SelectedColor(), 2);
  EXPECT_EQ(pen->CurrentFrame(), 4);
  EXPECT_EQ(Frames(game->BtnColorArray()), (std::vector<int>{1, 1, 2, 1}));
  // The centre of btnL4, (270, 470), also lies over the board picture, yet this click must leave
  // no stroke behind.
  ClickItem(ThickBtn(4));
  EXPECT_EQ(game->SelectedThick(), 3);
  EXPECT_EQ(Frames(game->BtnThickArray()), (std::vector<int>{1, 1, 1, 2}));
  EXPECT_TRUE(Strokes().empty()) << "clicks on the boards draw nothing";

  Press(200, 300);
  Move(260, 300);
  Release(260, 300);
  auto strokes = Strokes();
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0].thickness, 15);
  EXPECT_EQ(strokes[0].color, 0x0066FFu);

  // Restart: the drawing goes, the colour returns to none, the thickness stays.
  game->Restart();
  EXPECT_TRUE(game->GetShape()->Gfx().IsEmpty());
  EXPECT_EQ(pen->CurrentFrame(), 1);
  EXPECT_EQ(game->CrtColor(), 0x000000u);
  EXPECT_EQ(game->SelectedColor(), 0);
  EXPECT_EQ(game->CrtSize(), 15);
  EXPECT_EQ(Frames(game->BtnColorArray()), (std::vector<int>{1, 1, 2, 1})) << "the buttons are not touched";
  // Drawing again proves that the reset colour and the kept thickness reach the stroke itself, not
  // just the getters.
  Press(200, 300);
  Move(260, 300);
  Release(260, 300);
  strokes = Strokes();
  ASSERT_EQ(strokes.size(), 1u);
  EXPECT_EQ(strokes[0].thickness, 15);
  EXPECT_EQ(strokes[0].color, 0x000000u);
}

TEST_F(DrawingBoardTest, ADefaultColourIsChosenAtEveryRestart) {
  // The third argument is the default colour: colour 1 puts the pen on frame 3 and marks btnC1.
  game->InitDrawWithTools(screen, 1, 1);
  EXPECT_EQ(pen->CurrentFrame(), 3);
  EXPECT_EQ(Frames(game->BtnColorArray()), (std::vector<int>{1, 2, 1, 1}));
  ClickItem(ColorBtn(3));
  EXPECT_EQ(game->CrtColor(), 0x00FF00u);
  game->Restart();
  EXPECT_EQ(pen->CurrentFrame(), 3);
  EXPECT_EQ(Frames(game->BtnColorArray()), (std::vector<int>{1, 2, 1, 1}));
  Press(200, 300);
  Move(260, 300);
  Release(260, 300);
  ASSERT_EQ(Strokes().size(), 1u);
  // Yellow belongs to colour 1, so the default has replaced the green chosen before the restart.
  EXPECT_EQ(Strokes()[0].color, 0xFFFF00u);
}

TEST_F(DrawingBoardTest, OnlyAPressOnTheBoardPictureStartsAStroke) {
  game->InitDrawWithTools(screen);
  ClickItem(ThickBtn(4));
  // A thick stroke along the board's top edge overhangs it by 7.5 pixels.
  Press(200, 102);
  Move(300, 102);
  Release(300, 102);
  // Taken after the stroke, so a single further command from the cases below would show.
  std::size_t drawn = Commands();

  struct Case {
    const char* name;
    double x, y;
    bool starts;  // whether the press starts a stroke
  };
  const Case cases[] = {
      {"on the stroke's overhang", 250, 97, false},
      {"on the background", 50, 50, false},
      // Where the colour board covers the board picture the press starts a
      // stroke, which the next frame ends before it grows.
      {"on the colour board over the board picture", 620, 180, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Press(c.x, c.y);
    EXPECT_EQ(game->Drawing(), c.starts);
    // The small step stays within the same region, and its frame is what ends the stroke begun
    // over the colour board.
    Move(c.x + 5, c.y + 1);
    EXPECT_FALSE(game->Drawing());
    Release(c.x + 5, c.y + 1);
    EXPECT_EQ(Commands(), drawn);
  }
}

TEST_F(DrawingBoardTest, LeavingTheAreaEndsTheStrokeForGood) {
  game->InitDrawWithTools(screen);
  Press(500, 300);
  Move(650, 300);
  // The picture ends at x 700. The frame inside Move ends the stroke before the second move can
  // draw, so (750, 300) is never recorded.
  Move(750, 300);  // off the board: the stroke ends at the next frame
  EXPECT_FALSE(game->Drawing());
  std::size_t drawn = Commands();
  // Coming back does not resume the stroke; a new press is needed.
  Move(600, 300);  // back with the button still held
  Move(550, 320);
  EXPECT_EQ(Commands(), drawn);
  Release(550, 320);

  // Entering the visible colour board ends a stroke too.
  Press(620, 250);
  Move(620, 230);
  // The colour board reaches down to y 200, so 230 is still free and 180 is covered.
  Move(620, 180);
  EXPECT_FALSE(game->Drawing());
  Move(620, 240);
  Release(620, 240);
  using P = std::pair<double, double>;
  ASSERT_EQ(Strokes().size(), 2u);
  EXPECT_EQ(Strokes()[0].points, (std::vector<P>{{500, 300}, {650, 300}}));
  EXPECT_EQ(Strokes()[1].points, (std::vector<P>{{620, 250}, {620, 230}}));
}

TEST_F(DrawingBoardTest, ThePenAndThePointerEveryFrame) {
  game->InitDrawWithTools(screen);
  struct Case {
    const char* name;
    double x, y;
    bool colorsVisible;
    bool penShown;
  };
  const Case cases[] = {
      {"over the board picture", 300, 300, true, true},
      {"over the visible colour board", 620, 180, true, false},
      {"over the hidden colour board", 620, 180, false, true},
      {"over the thickness board on the board", 120, 490, true, true},
      {"off the board", 900, 600, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    colors->SetVisible(c.colorsVisible);
    stage.PointerMove(c.x, c.y);
    // Reset after the pointer move, so the counts cover just the three frames below, one event per
    // frame.
    shows = hides = 0;
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(pen->Visible(), c.penShown);
    // The position is checked in the hidden cases too: the pen keeps following the pointer while
    // it is not shown.
    EXPECT_EQ(pen->X(), c.x);
    EXPECT_EQ(pen->Y(), c.y);
    EXPECT_EQ(screen->ChildIndex(pen), screen->NumChildren() - 1) << "the pen is on top";
    EXPECT_EQ(shows, c.penShown ? 0 : 3);
    EXPECT_EQ(hides, c.penShown ? 3 : 0);
  }
}

TEST_F(DrawingBoardTest, BoardOnTopOfEverythingButThePen) {
  // A layer of -1 puts the area on top, where the default places it at index 1.
  game->InitDrawWithTools(screen, -1);
  EXPECT_EQ(screen->ChildIndex(game->Area()), screen->NumChildren() - 1);
  // The frame lifts the pen above the area, which leaves the area second from the top.
  Frame();
  EXPECT_EQ(screen->ChildIndex(pen), screen->NumChildren() - 1);
  EXPECT_EQ(screen->ChildIndex(game->Area()), screen->NumChildren() - 2);
  EXPECT_LT(screen->ChildIndex(deco), screen->ChildIndex(game->Area()));
}

TEST_F(DrawingBoardTest, UnableDrawSwitchesTheBoardOff) {
  game->InitDrawWithTools(screen);
  Press(200, 200);
  Move(260, 200);
  // Cleared so that the event sent by UnableDraw itself is counted alone.
  shows = 0;
  game->UnableDraw();
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(game->GetShape()->Gfx().IsEmpty());
  EXPECT_FALSE(game->Drawing());
  Release(260, 200);

  shows = hides = 0;
  Press(300, 300);
  Move(350, 300);
  Release(350, 300);
  EXPECT_TRUE(game->GetShape()->Gfx().IsEmpty());
  EXPECT_NE(pen->X(), 350) << "the pen no longer follows";
  // Frames have passed over the picture without a pointer event, so the work per frame has stopped
  // as well.
  EXPECT_EQ(shows + hides, 0);
}

TEST_F(DrawingBoardTest, NothingWithoutItsItemsAndNothingAfterItsEnd) {
  // Before set-up, or with an item missing, the board does nothing.
  game->MouseVisible(true);
  game->Restart();
  game->UnableDraw();
  EXPECT_EQ(shows, 0);
  pen->SetName("pen");
  int children = screen->NumChildren();
  game->InitDrawWithTools(screen);
  // A failed set-up must leave the screen as it was: no area, no added child, and the board
  // picture still in its place.
  EXPECT_EQ(game->Area(), nullptr);
  EXPECT_EQ(screen->NumChildren(), children);
  EXPECT_EQ(board->Parent(), screen);
  pen->SetName("mcPen");

  // A board that is gone leaves handlers that do nothing; so does a screen that is gone.
  game->InitDrawWithTools(screen);
  Press(200, 200);
  // Destroyed with a stroke under way, so the move and release that follow reach handlers whose
  // board is gone.
  game.reset();
  Move(260, 200);
  Release(260, 200);
  auto other = std::make_shared<DrawingBoard>();
  rt::Clip* area = nullptr;
  {
    // The first board moved the original mcBoard into its own area, so the second one needs a new
    // picture directly on the screen.
    auto again = Box("mcBoard", 100, 100, 600, 400);
    screen->AddChild(again);
    other->InitDrawWithTools(screen);
    area = other->Area();
  }
  ASSERT_NE(area, nullptr);
  Press(200, 200);
  stage.Root().RemoveChildren();
  Move(260, 200);
  Release(260, 200);
  // Here the board ends after its screen, the reverse of the order above.
  other.reset();
}

}  // namespace
