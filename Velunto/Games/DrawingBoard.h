#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Item.h"

namespace rt {
class Clip;
class Shape;
}  // namespace rt

namespace Velunto::Games {

// A board for free drawing. The screen provides the board picture
// "mcBoard", the colour board "mcColorBoard" (buttons "btnC0" .. "btnC3"),
// the thickness board "region" (buttons "btnL1" .. "btnL4") and the pen
// "mcPen" (frame 1: no colour chosen, frame k + 2: colour k). The board
// picture moves into a drawing area made here, below the one item that holds
// the strokes. Every displayed frame the pen follows the pointer; a press on
// the board picture starts a stroke that grows while the pointer moves over
// the drawing area and ends at a release, when the pointer leaves the area or
// when it enters the visible colour board. Buttons have two frames:
// 1 = not chosen, 2 = chosen.
//
// The pen and the strokes take the pointer's window position unchanged inside
// the screen (the screen lies at the window origin, unscaled). The pen lets
// the pointer through to what lies beneath it.
//
// Create with std::make_shared: every handler holds only a weak reference to
// the board, and the per-frame, press and release handlers belong to the
// screen, so they end with it.
class DrawingBoard : public std::enable_shared_from_this<DrawingBoard> {
 public:
  // The arguments of InitDrawWithTools but the container, by their names.
  struct Args {
    int boardIndex = 1;
    int defaultColorIndex = -1;
  };
  static constexpr const char* kName = "DrawingBoard";
  DrawingBoard() = default;
  ~DrawingBoard();
  DrawingBoard(const DrawingBoard&) = delete;
  DrawingBoard& operator=(const DrawingBoard&) = delete;

  // Sets the board up in `_container` and restarts. `boardIndex` is the
  // drawing area's place in the screen's child order (negative: on top);
  // `defaultColorIndex` 0 .. 3 is the colour chosen at every Restart, -1 for
  // none (black strokes, pen on frame 1). Does nothing when one of the four
  // items is missing.
  void InitDrawWithTools(rt::Clip* _container, int boardIndex = 1, int defaultColorIndex = -1);
  void InitDrawWithTools(const Args& a, rt::Clip* _container);
  // Erases the drawing and returns to the default colour; the thickness stays.
  void Restart();
  // Erases all strokes.
  void ClearBoard();
  // Raises "ShowMouse" (true) or "HideMouse" (false), bubbling, on the screen.
  void MouseVisible(bool visible);
  // Switches the board off: no pen tracking, no strokes; raises "ShowMouse"
  // and erases the drawing.
  void UnableDraw();

  // ---- read-only state
  rt::Clip* Container() const { return container; }
  rt::Clip* McBoard() const { return mcBoard; }
  rt::Clip* McColorBoard() const { return mcColorBoard; }
  rt::Clip* Region() const { return region; }
  rt::Clip* McPen() const { return mcPen; }
  rt::Clip* Area() const { return area; }
  rt::Shape* GetShape() const { return shape; }
  const std::array<double, 4>& ThickArray() const { return thickArray; }
  const std::vector<rt::Clip*>& BtnThickArray() const { return btnThickArray; }
  int SelectedThick() const { return selectedThick; }
  double CrtSize() const { return crtSize; }
  const std::array<uint32_t, 4>& ColorArray() const { return colorArray; }
  const std::vector<rt::Clip*>& BtnColorArray() const { return btnColorArray; }
  int SelectedColor() const { return selectedColor; }
  uint32_t CrtColor() const { return crtColor; }
  int DefaultColor() const { return defaultColor; }
  double MouseX() const { return mouseX; }
  double MouseY() const { return mouseY; }
  // Whether a stroke is in progress.
  bool Drawing() const { return moveId_ != 0; }

 private:
  void TrackPen();
  void Press();
  void Segment();
  void EndStroke();
  void ThickClick(rt::Clip* btn);
  void ShowThick();
  void ColorClick(rt::Clip* btn);
  void ChooseColor();

  rt::Clip* container = nullptr;
  rt::Clip* mcBoard = nullptr;
  rt::Clip* mcColorBoard = nullptr;
  rt::Clip* region = nullptr;
  rt::Clip* mcPen = nullptr;
  rt::Clip* area = nullptr;
  rt::Shape* shape = nullptr;
  std::array<double, 4> thickArray{5, 7, 10, 15};
  std::vector<rt::Clip*> btnThickArray;
  int selectedThick = 0;
  double crtSize = 5;
  std::array<uint32_t, 4> colorArray{0xFF0000, 0xFFFF00, 0x0066FF, 0x00FF00};
  std::vector<rt::Clip*> btnColorArray;
  int selectedColor = 0;
  uint32_t crtColor = 0x000000;
  int defaultColor = -1;
  double mouseX = 0, mouseY = 0;

  std::weak_ptr<rt::Item> containerRef_;  // tells whether the screen is still there
  rt::ListenerId frameId_ = 0, pressId_ = 0, releaseId_ = 0;
  rt::ListenerId moveId_ = 0;  // the drawing area's move handler while a stroke is in progress
  double lastX_ = 0, lastY_ = 0;  // the stroke's last point
  bool styled_ = false;           // the stroke item carries the stroke's style
  double styleSize_ = 0;
  uint32_t styleColor_ = 0;
};

}  // namespace Velunto::Games
