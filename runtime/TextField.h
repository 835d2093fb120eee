#pragma once

#include <cstdint>
#include <string>

#include "Item.h"

namespace rt {

struct TextStyle {
  std::string font = "DejaVu Sans";
  double size = 24;       // pixels
  uint32_t color = 0x000000;
  enum class Align { Left, Center, Right } align = Align::Left;
  bool bold = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A text field: a box of width x height at (0, 0) of its own space in which
// the text is laid out (wrapped when multiline, vertically centred).
class TextField : public Item {
 public:
  TextField();
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& s);
  double BoxWidth() const { return boxW_; }
  double BoxHeight() const { return boxH_; }
  void SetBox(double w, double h);
  bool Multiline() const { return multiline_; }
  void SetMultiline(bool m);

  Rect LocalBounds() const override { return {0, 0, boxW_, boxH_}; }
  bool HitLocal(Point p) const override { return Visible() && LocalBounds().Contains(p.x, p.y); }

 protected:
  std::shared_ptr<Item> NewEmpty() const override;

 private:
  std::string text_;
  TextStyle style_;
  double boxW_ = 100, boxH_ = 30;
  bool multiline_ = false;
};

}  // namespace rt
