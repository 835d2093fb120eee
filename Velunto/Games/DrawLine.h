#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Item.h"

namespace rt {
class Clip;
}

namespace Velunto::Games {

// Rubber-band lines: a straight line from where the pointer was when drawing
// began to wherever the pointer is, until it is stopped. Every line started
// since the last InitLine is remembered (oldest first) so that the newest one,
// a given one or all of them can be taken off the screen again.
//
// A line is a shape added on top of the container; it never takes the
// pointer. Both ends are the pointer's window position, used unchanged inside
// the container (the container lies at the window origin, unscaled).
//
// Create with std::make_shared: the window-wide move handler holds only a weak
// reference to the helper and belongs to the container, so it goes with the
// container's screen.
class DrawLine : public std::enable_shared_from_this<DrawLine> {
 public:
  DrawLine() = default;
  ~DrawLine();
  DrawLine(const DrawLine&) = delete;
  DrawLine& operator=(const DrawLine&) = delete;

  // A new, empty list of lines with this style in `container`. Lines already
  // on the screen stay.
  void InitLine(double thickness, uint32_t color, rt::Clip* container);
  // Begins a new current line at the pointer; it follows the pointer from the
  // next pointer move on. Does nothing before InitLine.
  void StartDraw();
  // The current line stops following the pointer and keeps its last drawing.
  void StopLine();
  // Takes every listed line off the screen; the list keeps its length, with
  // the removed entries emptied.
  void ClearLines();
  // The line started last (null before the first StartDraw).
  rt::Item* GetCrtLine() const { return line.get(); }
  // Takes `line` off the screen when it is still a child of the container;
  // the list is not changed.
  void DelLine(rt::Item* line);
  // Takes the newest listed line off the screen and drops it from the list;
  // nothing when the list is empty or its newest entry was already emptied.
  void ClearLastLine();

  // ---- read-only state
  const std::vector<std::shared_ptr<rt::Item>>& TempLines() const { return tempLines; }
  rt::Clip* Container() const;
  double LineThickness() const { return lineThickness; }
  uint32_t LineColor() const { return lineColor; }
  double X0() const { return x0; }
  double Y0() const { return y0; }
  double MouseX() const { return mouseX; }
  double MouseY() const { return mouseY; }
  bool Drawing() const { return moveId_ != 0; }

 private:
  void Follow();
  bool IsChild(const rt::Item* item) const;

  std::weak_ptr<rt::Item> container;
  double lineThickness = 0;
  uint32_t lineColor = 0;
  double x0 = 0, y0 = 0;
  double mouseX = 0, mouseY = 0;
  std::shared_ptr<rt::Item> line;
  std::vector<std::shared_ptr<rt::Item>> tempLines;
  rt::ListenerId moveId_ = 0;  // the window-wide move handler, 0 when idle
};

}  // namespace Velunto::Games
