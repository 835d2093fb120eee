/*
 * Draws straight lines that stretch from a starting point to the pointer. InitLine sets the style
 * and container, StartDraw adds a new shape and makes sure the move handler is on, Follow redraws
 * that shape at each move, and StopLine takes the handler off. The container is held weakly, so
 * the methods that need it do nothing once it is gone.
 */
#include "Velunto/Games/DrawLine.h"

#include "runtime/Clip.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace Velunto::Games {

DrawLine::~DrawLine() {
  // The handler does nothing once the helper is gone; take it off the window
  // while its owner is still shown there.
  if (moveId_ == 0) return;
  if (auto c = container.lock())
    if (rt::Stage* s = c->GetStage()) s->OffPointer(moveId_);
}

// The downcast holds because InitLine, the only place that sets the reference, takes it from a
// Clip.
rt::Clip* DrawLine::Container() const { return static_cast<rt::Clip*>(container.lock().get()); }

bool DrawLine::IsChild(const rt::Item* item) const {
  rt::Clip* c = Container();
  return c && item && item->Parent() == c;
}

void DrawLine::InitLine(double thickness, uint32_t color, rt::Clip* _container) {
  tempLines.clear();
  lineThickness = thickness;
  lineColor = color;
  container = _container ? _container->weak_from_this() : std::weak_ptr<rt::Item>();
}

void DrawLine::StartDraw() {
  rt::Clip* c = Container();
  rt::Stage* stage = rt::Stage::Current();
  if (!c || !stage) return;
  auto shape = rt::Make<rt::Shape>();
  shape->SetMouseEnabled(false);  // clicks reach what lies beneath
  c->AddChild(shape);
  x0 = stage->PointerX();
  y0 = stage->PointerY();
  // One handler serves all lines. Starting a line while another is still being drawn keeps the
  // handler, and Follow moves on to the new shape; the earlier one stays as last drawn.
  if (moveId_ == 0) {
    std::weak_ptr<DrawLine> weak = weak_from_this();
    moveId_ = stage->OnPointer(rt::ev::Move, *c, [weak](rt::PointerEvent&) {
      if (auto self = weak.lock()) self->Follow();
    });
  }
  line = shape;
  tempLines.push_back(shape);
}

void DrawLine::Follow() {
  rt::Stage* stage = rt::Stage::Current();
  auto* shape = dynamic_cast<rt::Shape*>(line.get());
  if (!stage || !shape) return;
  mouseX = stage->PointerX();
  mouseY = stage->PointerY();
  rt::Graphics& g = shape->Gfx();
  // Without clearing, each move would leave its line behind and the shape would fill with a fan of
  // them.
  g.Clear();
  // The mask drops the top byte: 0xFF3366CC is drawn as 0x3366CC.
  g.LineStyle(lineThickness, lineColor & 0xFFFFFF, 1);
  g.MoveTo(x0, y0);
  g.LineTo(mouseX, mouseY);
}

void DrawLine::StopLine() {
  if (moveId_ == 0) return;
  if (rt::Stage* s = rt::Stage::Current()) s->OffPointer(moveId_);
  moveId_ = 0;
}

void DrawLine::ClearLines() {
  rt::Clip* c = Container();
  for (auto& entry : tempLines) {
    if (entry && IsChild(entry.get())) {
      c->RemoveChild(entry.get());
      entry.reset();
    }
  }
}

void DrawLine::DelLine(rt::Item* _line) {
  if (IsChild(_line)) Container()->RemoveChild(_line);
}

void DrawLine::ClearLastLine() {
  if (tempLines.empty() || !tempLines.back()) return;
  // A line already removed through DelLine is still listed; it fails this test and is just dropped
  // from the list.
  if (IsChild(tempLines.back().get())) Container()->RemoveChild(tempLines.back().get());
  tempLines.pop_back();
}

}  // namespace Velunto::Games
