#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Velunto/Names.h"
#include "runtime/Clip.h"
#include "runtime/Event.h"
#include "runtime/TextField.h"

// Small lookups that the mechanics share.
namespace Velunto::Games {

using ::Velunto::IndexAfter;

// The child clip of that name, or null.
inline std::shared_ptr<rt::Clip> ClipChild(rt::Clip* container, const std::string& name) {
  if (!container) return nullptr;
  rt::Item* item = container->Child(name);
  if (!item || item->GetType() != rt::Item::Type::Clip) return nullptr;
  return std::static_pointer_cast<rt::Clip>(item->Self());
}

// The clips prefix + 0 .. count-1 of a container, in index order (an empty
// reference where one is missing); a click on clip i calls onClick(i).
inline std::vector<std::weak_ptr<rt::Clip>> ClickableClips(rt::Clip* container, const std::string& prefix, int count,
                                                           const std::function<void(int)>& onClick) {
  std::vector<std::weak_ptr<rt::Clip>> out;
  for (int i = 0; i < count; ++i) {
    auto clip = ClipChild(container, prefix + std::to_string(i));
    out.push_back(clip);
    if (clip) clip->On(rt::ev::Click, [onClick, i](rt::Event&) { onClick(i); });
  }
  return out;
}

// The clips of a list of weak references (null where one has gone).
inline std::vector<rt::Clip*> Raw(const std::vector<std::weak_ptr<rt::Clip>>& list) {
  std::vector<rt::Clip*> out;
  for (auto& w : list) out.push_back(w.lock().get());
  return out;
}

// The text field "txt" of an item, or null.
inline rt::TextField* Txt(const rt::Item* item) {
  auto* clip = dynamic_cast<const rt::Clip*>(item);
  return clip ? clip->ChildAs<rt::TextField>("txt") : nullptr;
}

}  // namespace Velunto::Games
