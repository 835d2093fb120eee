#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Velunto/Games/PressDrag.h"
#include "runtime/Item.h"

namespace rt {
class Clip;
class TextField;
}  // namespace rt

namespace Velunto::Games {

// Numbered slot filling: pieces ("btn" + i) show a label in their text field
// "txt"; the child drags them onto areas ("area" + i), where they snap as in
// slot filling. The check reads, for each area, the label of the piece whose
// bounding box covers the area's position (the highest index when several
// do), writes it into the area's own "txt" and compares it as text with the
// expected label. In transform mode a snapped piece also takes the area's
// complete transform.
//
// Create with std::make_shared: the handlers attached to the pieces hold only
// a weak reference to the mechanic, so they do nothing once it is gone.
class Drag_FillNum : public std::enable_shared_from_this<Drag_FillNum> {
 public:
  // A label: a number or a text, compared as text (10 and "10" are equal).
  struct Label {
    std::string text;
    bool number = false;  // made from a number (how the catalogue writes it back)
    Label(int n);
    Label(double n);
    Label(const char* s);
    Label(std::string s);
  };
  // The arguments of Init but the container, by their names.
  struct Args {
    std::string btnName = "btn";
    std::string areaName = "area";
    std::vector<Label> btnNums;
    std::vector<Label> _ans;
    bool _isTransform = false;
  };
  static constexpr const char* kName = "Drag_FillNum";

  Drag_FillNum() = default;
  Drag_FillNum(const Drag_FillNum&) = delete;
  Drag_FillNum& operator=(const Drag_FillNum&) = delete;

  // Finds the pieces (one per entry of `btnNums`, each labelled with its
  // entry) and the areas (one per entry of `_ans`) in `container`, records
  // home positions (and in transform mode the complete transforms), attaches
  // the drag handling and restarts.
  void Init(const std::string& btnName, const std::string& areaName, const std::vector<Label>& btnNums,
            const std::vector<Label>& _ans, rt::Clip* container, bool _isTransform = false);
  void Init(const Args& a, rt::Clip* container);
  // Every piece back to its home position (and initial transform); the
  // areas' texts stay as the last check left them.
  void Restart();
  // Reads every area into its text field, then compares the areas with the
  // answer in index order; the first mismatch is logged and fails.
  bool Check();
  bool Check(const std::vector<Label>& answers);

  const std::vector<rt::Item*>& Areas() const { return areas; }

 private:
  void Press(std::size_t i);
  void Release(std::size_t i);
  static rt::TextField* Txt(const rt::Item* item);

  std::vector<rt::Item*> btns;
  std::vector<rt::Item*> areas;
  std::vector<Label> ans;
  bool isTransform = false;

  std::vector<double> oriRotation_;     // each piece's rotation at initialisation
  PressDrag drag_;
};

}  // namespace Velunto::Games
