/*
 * Stores a text field's content, style, box and line mode, calling Invalidate only when a value
 * really changes.
 */
#include "TextField.h"

namespace rt {

TextField::TextField() : Item(Type::Text) {}

void TextField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void TextField::SetStyle(const TextStyle& s) {
  if (s == style_) return;
  style_ = s;
  Invalidate();
}

void TextField::SetBox(double w, double h) {
  // Exact comparison: a NaN size never equals itself, so it would invalidate on each call.
  if (w == boxW_ && h == boxH_) return;
  boxW_ = w;
  boxH_ = h;
  Invalidate();
}

void TextField::SetMultiline(bool m) {
  if (m == multiline_) return;
  multiline_ = m;
  Invalidate();
}

std::shared_ptr<Item> TextField::NewEmpty() const { return Make<TextField>(); }

}  // namespace rt
