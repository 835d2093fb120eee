#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Velunto/ItemValues.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"
#include "runtime/Log.h"

// Finding a mechanic's numbered pieces.
namespace Velunto::Games {

// The items prefix + 0 .. count - 1 of `parent` that are a T, in index order,
// null where one is missing. When `who` is given, each missing one is logged
// as "<who>: no item <name>".
template <class T = rt::Item>
std::vector<T*> IndexedChildren(rt::Clip* parent, const std::string& prefix, int count, const std::string& who = "") {
  std::vector<T*> out;
  for (int i = 0; i < count; ++i) {
    const std::string name = prefix + std::to_string(i);
    T* item = parent ? dynamic_cast<T*>(parent->Child(name)) : nullptr;
    if (!item && !who.empty()) rt::Log::Write(who + ": no item " + name);
    out.push_back(item);
  }
  return out;
}

// The pieces of a drag mechanic: IndexedChildren, each found piece with its
// present place recorded as its home (ItemValues::pos) and a press on piece i
// calling onPress(i).
template <class T = rt::Item>
std::vector<T*> Pieces(rt::Clip* parent, const std::string& prefix, int count, const std::string& who,
                       const std::function<void(int)>& onPress) {
  std::vector<T*> pieces = IndexedChildren<T>(parent, prefix, count, who);
  for (int i = 0; i < count; ++i) {
    T* piece = pieces[i];
    if (!piece) continue;
    Vals(*piece).pos = rt::Point{piece->X(), piece->Y()};
    piece->On(rt::ev::Press, [onPress, i](rt::Event&) { onPress(i); });
  }
  return pieces;
}

}  // namespace Velunto::Games
