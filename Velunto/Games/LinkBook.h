#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace rt {
class Item;
}

namespace Velunto::Games {

// The links the linking mechanics make between their numbered items, and the
// line drawn for each link. A link always joins two items both ways; the same
// pair may be linked more than once. The book keeps the lines alive, not on
// the screen: taking them off is the caller's part.
class LinkBook {
 public:
  // No links, for items 0 .. items - 1.
  void Reset(std::size_t items);
  // Links a and b (two different items), drawn as `line` (may be null).
  void Add(int a, int b, std::shared_ptr<rt::Item> line);
  // Dissolves every link of item i at both ends and returns the lines they
  // were drawn with (one per link, nulls left out).
  std::vector<std::shared_ptr<rt::Item>> Remove(int i);
  // The partners of item i in the order the links were made (empty for an
  // unknown item).
  const std::vector<int>& Partners(int i) const;
  // The line of item i's oldest link, null when it has none.
  rt::Item* Line(int i) const;

 private:
  bool Known(int i) const { return i >= 0 && static_cast<std::size_t>(i) < partners_.size(); }

  // Per item, side by side: the partner and the line of each of its links.
  std::vector<std::vector<int>> partners_;
  std::vector<std::vector<std::shared_ptr<rt::Item>>> lines_;
};

}  // namespace Velunto::Games
