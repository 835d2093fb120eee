/*
 * Keeps two parallel lists per item, its partners and the lines drawn to them. Add writes a link
 * into the lists of both items and Remove takes it out of both, so position k means the same link
 * in either list. Until Reset gives the book a size, every index is unknown and calls on it have
 * no effect.
 */
#include "Velunto/Games/LinkBook.h"

#include "runtime/Item.h"

namespace Velunto::Games {

void LinkBook::Reset(std::size_t items) {
  partners_.assign(items, {});
  lines_.assign(items, {});
}

void LinkBook::Add(int a, int b, std::shared_ptr<rt::Item> line) {
  // A self-link is refused because Remove would then erase from the very list it is walking.
  if (!Known(a) || !Known(b) || a == b) return;
  partners_[a].push_back(b);
  lines_[a].push_back(line);
  partners_[b].push_back(a);
  lines_[b].push_back(std::move(line));
}

std::vector<std::shared_ptr<rt::Item>> LinkBook::Remove(int i) {
  std::vector<std::shared_ptr<rt::Item>> lines;
  if (!Known(i)) return lines;
  for (std::size_t k = 0; k < partners_[i].size(); ++k) {
    if (lines_[i][k]) lines.push_back(lines_[i][k]);
    std::vector<int>& theirs = partners_[partners_[i][k]];
    std::vector<std::shared_ptr<rt::Item>>& theirLines = lines_[partners_[i][k]];
    // Runs from the back so that an erase does not shift entries still to be looked at. With 0 and
    // 1 linked twice, Remove(0) clears both of item 1's entries at k = 0; at k = 1 nothing is left
    // to erase, but the second line is still collected.
    for (std::size_t j = theirs.size(); j-- > 0;) {
      if (theirs[j] != i) continue;
      theirs.erase(theirs.begin() + static_cast<std::ptrdiff_t>(j));
      theirLines.erase(theirLines.begin() + static_cast<std::ptrdiff_t>(j));
    }
  }
  partners_[i].clear();
  lines_[i].clear();
  return lines;
}

const std::vector<int>& LinkBook::Partners(int i) const {
  static const std::vector<int> none;
  return Known(i) ? partners_[i] : none;
}

rt::Item* LinkBook::Line(int i) const {
  return Known(i) && !lines_[i].empty() ? lines_[i].front().get() : nullptr;
}

}  // namespace Velunto::Games
