#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class Clip;
class Item;
}  // namespace rt

namespace Velunto::Games {

// The tray of the copying mechanics: numbered tiles, each giving a limited
// number of copies into the clip "host" of a container. Pressing a tile with
// copies left makes a copy of it (same kind, same text in "txt") that is
// dragged with its centre on the pointer; the tile hides once it has given its
// last copy. A copy pressed again is dragged on as it lies; the copy released
// last is the current one.
//
// The press handlers hold only a weak reference to the tray's state, so they
// do nothing once the tray is gone.
class CopyTray {
 public:
  using ItemList = std::vector<std::shared_ptr<rt::Item>>;

  CopyTray();

  struct Options {
    bool raiseOnPress = true;  // a copy pressed again comes to the top of the host
    // Called after a copy was released (and became the current one).
    std::function<void(rt::Item& copy)> onDrop;
  };

  // The tiles are the clips prefix + 0 .. count - 1 of `panel` (null where
  // one is missing; none at all without a container), each with its present
  // place recorded as its home; tile i gives limits[i] copies (none without
  // an entry) into the container's "host". Copies already made stay.
  void Setup(rt::Clip* container, rt::Clip* panel, const std::string& prefix, int count, std::vector<int> limits,
             Options options);
  // The scale of tile i's copies; without one a copy takes its tile's scale.
  void SetCopyScale(int i, double scale);
  // Takes every copy out of the host and forgets them and the current one;
  // every tile gets all its copies back and returns home, unrotated and shown.
  void Refill();

  const std::vector<rt::Clip*>& Tiles() const;
  // The live copy list, oldest first: Refill replaces it by a new one, so a
  // list fetched earlier keeps the copies it held.
  std::shared_ptr<const ItemList> Copies() const;
  rt::Item* Current() const;
  rt::Clip* Host() const;

 private:
  struct State;
  static void Take(const std::shared_ptr<State>& s, int i);
  static rt::Item* MakeCopy(const std::shared_ptr<State>& s, int i);

  std::shared_ptr<State> state_;
};

}  // namespace Velunto::Games
