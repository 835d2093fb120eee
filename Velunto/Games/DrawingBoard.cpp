/*
 * Provides a freehand drawing board with a pen that follows the pointer, four thickness buttons
 * and four colour buttons. TrackPen runs each frame, stores the pointer position and decides
 * whether the pen or the normal pointer shows; Press starts a stroke from that stored position,
 * and Segment extends it on move events until EndStroke. The buttons only change crtSize and
 * crtColor, which Segment compares with the style last applied. InitDrawWithTools must succeed
 * before the rest has any effect, and UnableDraw switches drawing off again.
 */
#include "Velunto/Games/DrawingBoard.h"

#include <string>

#include "Velunto/ItemValues.h"
#include "Velunto/Names.h"
#include "runtime/Clip.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace Velunto::Games {

DrawingBoard::~DrawingBoard() {
  // The handlers do nothing once the board is gone; take them off while the
  // screen is still there.
  if (containerRef_.expired()) return;
  for (rt::ListenerId id : {frameId_, pressId_, releaseId_})
    if (id) container->Off(id);
  if (moveId_ && area) area->Off(moveId_);
}

void DrawingBoard::InitDrawWithTools(rt::Clip* _container, int boardIndex, int defaultColorIndex) {
  if (!_container) return;
  rt::Clip* board = _container->ChildAs<rt::Clip>("mcBoard");
  rt::Clip* colorBoard = _container->ChildAs<rt::Clip>("mcColorBoard");
  rt::Clip* thickBoard = _container->ChildAs<rt::Clip>("region");
  rt::Clip* pen = _container->ChildAs<rt::Clip>("mcPen");
  // The four parts are checked before any member is set, so on a first setup that fails, container
  // stays null and Restart, ClearBoard and UnableDraw return at once.
  if (!board || !colorBoard || !thickBoard || !pen) return;
  container = _container;
  containerRef_ = container->weak_from_this();
  mcBoard = board;
  mcColorBoard = colorBoard;
  region = thickBoard;
  mcPen = pen;
  defaultColor = defaultColorIndex;
  // The carried pen lies under the pointer: it must let presses through.
  mcPen->SetMouseEnabled(false);
  mcPen->SetMouseChildren(false);

  auto newArea = rt::Make<rt::Clip>();
  auto strokes = rt::Make<rt::Shape>();
  newArea->AddChild(strokes);
  newArea->AddChild(mcBoard->Self());
  // The board was added after the strokes and would cover them; index 0 puts it beneath.
  newArea->SetChildIndex(mcBoard, 0);
  newArea->SetXY(0, 0);
  area = static_cast<rt::Clip*>(container->AddChild(newArea));
  shape = strokes.get();
  // A negative boardIndex means on top: with 8 children the area goes to index 7.
  container->SetChildIndex(area, boardIndex < 0 ? container->NumChildren() - 1 : boardIndex);

  std::weak_ptr<DrawingBoard> weak = weak_from_this();
  frameId_ = container->OnFrame([weak] {
    if (auto self = weak.lock()) self->TrackPen();
  });
  pressId_ = container->On(rt::ev::Press, [weak](rt::Event&) {
    if (auto self = weak.lock()) self->Press();
  });
  releaseId_ = container->On(rt::ev::Release, [weak](rt::Event&) {
    if (auto self = weak.lock()) self->EndStroke();
  });

  selectedThick = 0;
  btnThickArray.clear();
  for (int j = 0; j < 4; ++j) {
    rt::Clip* btn = region->ChildAs<rt::Clip>("btnL" + std::to_string(j + 1));
    // Missing buttons are stored as null so that list positions still match the thickness indexes.
    btnThickArray.push_back(btn);
    if (!btn) continue;
    btn->GotoAndStop(1);
    // Names count from 1 but indexes from 0: btnL1 stores 0, which ThickClick reads back.
    Vals(*btn).belong = j;
    btn->On(rt::ev::Click, [weak, btn](rt::Event&) {
      if (auto self = weak.lock()) self->ThickClick(btn);
    });
  }
  // Also sets crtSize, so the first stroke has a thickness before any button is clicked.
  ShowThick();

  selectedColor = 0;
  btnColorArray.clear();
  for (int k = 0; k < 4; ++k) {
    rt::Clip* btn = mcColorBoard->ChildAs<rt::Clip>("btnC" + std::to_string(k));
    btnColorArray.push_back(btn);
    if (!btn) continue;
    btn->On(rt::ev::Click, [weak, btn](rt::Event&) {
      if (auto self = weak.lock()) self->ColorClick(btn);
    });
  }

  Restart();
}

void DrawingBoard::TrackPen() {
  rt::Stage* stage = container->GetStage();
  if (!stage) return;
  mouseX = stage->PointerX();
  mouseY = stage->PointerY();
  mcPen->SetXY(mouseX, mouseY);
  // Repeated each frame so that the pen stays above items added to its parent later.
  if (rt::Clip* parent = mcPen->Parent()) parent->BringToTop(mcPen);
  bool offBoard = !area->HitTestPoint(mouseX, mouseY, true);
  // The palette may lie over the board, so while it is visible its painted shape counts as outside
  // the drawing surface.
  bool onColors = !offBoard && mcColorBoard->Visible() && mcColorBoard->HitTestPoint(mouseX, mouseY, true);
  if (offBoard || onColors) {
    mcPen->SetVisible(false);
    MouseVisible(true);
    // Leaving the surface ends the stroke, so coming back with the button still held draws nothing
    // until the next press.
    EndStroke();
  } else {
    mcPen->SetVisible(true);
    MouseVisible(false);
  }
}

void DrawingBoard::Press() {
  if (!mcBoard->HitTestPoint(mcPen->X(), mcPen->Y(), true)) return;
  lastX_ = mouseX;
  lastY_ = mouseY;
  // Forces the first segment to issue its own MoveTo; otherwise it would be joined to the end of
  // the previous stroke.
  styled_ = false;
  if (moveId_ == 0) {
    std::weak_ptr<DrawingBoard> weak = weak_from_this();
    moveId_ = area->On(rt::ev::Move, [weak](rt::Event&) {
      if (auto self = weak.lock()) self->Segment();
    });
  }
}

void DrawingBoard::Segment() {
  if (mouseX == lastX_ && mouseY == lastY_) return;  // nothing new since the last frame
  rt::Graphics& g = shape->Gfx();
  // Style and start point are issued only for a new stroke or a changed style. After a press at
  // (10,10) and a move to (14,10), the first segment does MoveTo(10,10) and LineTo(14,10); the
  // next one needs LineTo alone.
  if (!styled_ || styleSize_ != crtSize || styleColor_ != crtColor) {
    g.LineStyle(crtSize, crtColor, 1);
    g.MoveTo(lastX_, lastY_);
    styled_ = true;
    styleSize_ = crtSize;
    styleColor_ = crtColor;
  }
  g.LineTo(mouseX, mouseY);
  lastX_ = mouseX;
  lastY_ = mouseY;
}

void DrawingBoard::EndStroke() {
  if (moveId_ == 0) return;
  area->Off(moveId_);
  moveId_ = 0;
}

void DrawingBoard::ThickClick(rt::Clip* btn) {
  selectedThick = Vals(*btn).belong;
  ShowThick();
}

void DrawingBoard::ShowThick() {
  if (selectedThick < 0 || selectedThick >= static_cast<int>(thickArray.size())) return;
  crtSize = thickArray[selectedThick];
  for (int j = 0; j < static_cast<int>(btnThickArray.size()); ++j)
    if (btnThickArray[j]) btnThickArray[j]->GotoAndStop(j == selectedThick ? 2 : 1);
}

void DrawingBoard::ColorClick(rt::Clip* btn) {
  // The colour index comes from the button's name, and one outside colorArray is ignored.
  const int k = IndexAfter(btn->Name(), "btnC");
  if (k < 0 || k >= static_cast<int>(colorArray.size())) return;
  selectedColor = k;
  ChooseColor();
}

void DrawingBoard::ChooseColor() {
  crtColor = colorArray[selectedColor];
  // Frame 1 is the pen with no colour chosen, as Restart shows it, so colour 0 is frame 2 and
  // colour 3 is frame 5.
  mcPen->GotoAndStop(selectedColor + 2);
  for (int k = 0; k < static_cast<int>(btnColorArray.size()); ++k)
    if (btnColorArray[k]) btnColorArray[k]->GotoAndStop(k == selectedColor ? 2 : 1);
}

void DrawingBoard::Restart() {
  if (!container) return;
  ClearBoard();
  mcPen->GotoAndStop(1);
  // An index outside colorArray, such as a negative one, means no default: the pen stays on frame
  // 1 and draws black. The chosen thickness survives a restart in either case.
  if (defaultColor >= 0 && defaultColor < static_cast<int>(colorArray.size())) {
    selectedColor = defaultColor;
    ChooseColor();
  } else {
    selectedColor = 0;
    crtColor = 0x000000;
  }
}

void DrawingBoard::ClearBoard() {
  if (!shape) return;
  shape->Gfx().Clear();
  // The cleared graphics need style and start point again, even if a stroke is still under way.
  styled_ = false;
}

// Sends an event for others to act on and changes no pointer itself. TrackPen calls this every
// frame, so listeners get the same event repeatedly.
void DrawingBoard::MouseVisible(bool visible) {
  if (!container) return;
  container->Dispatch(visible ? "ShowMouse" : "HideMouse", true);
}

void DrawingBoard::UnableDraw() {
  if (!container) return;
  // The frame handler goes before the pointer is shown again, since another TrackPen could hide
  // it. Zeroed ids keep a second call or the destructor from removing a handler twice.
  for (rt::ListenerId* id : {&frameId_, &pressId_, &releaseId_}) {
    if (*id) container->Off(*id);
    *id = 0;
  }
  EndStroke();
  MouseVisible(true);
  ClearBoard();
}

void DrawingBoard::InitDrawWithTools(const Args& a, rt::Clip* _container) {
  InitDrawWithTools(_container, a.boardIndex, a.defaultColorIndex);
}

}  // namespace Velunto::Games
