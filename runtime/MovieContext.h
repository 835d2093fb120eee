#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MovieData.h"

namespace rt {

class Channel;
struct Image;

// What the items of one loaded movie share: its library, its folder, and the
// sounds its timelines started. Unloading the movie stops its animations and
// its sounds.
class MovieContext : public std::enable_shared_from_this<MovieContext> {
 public:
  MovieContext(std::shared_ptr<const MovieData> data, std::string dir);

  const MovieData& Data() const { return *data_; }
  const std::string& Dir() const { return dir_; }  // folder of the movie file, ending in "/" (or empty)

  // A new instance of a library entry (as its registered class where it names
  // one); null for an unknown kind.
  std::shared_ptr<Item> Instantiate(const std::string& kind);

  bool Unloaded() const { return unloaded_; }
  void Unload();  // stops the movie's sounds; its clips stop animating

  // Plays a sound of this movie's timeline (path relative to its folder).
  void PlaySound(const std::string& relPath);

 private:
  std::shared_ptr<const MovieData> data_;
  std::string dir_;
  bool unloaded_ = false;
  int building_ = 0;  // clips being built inside each other right now
  // Held here while they play: a sound system need not keep its channels.
  std::vector<std::shared_ptr<Channel>> channels_;
  // Images of bitmap kinds, read once and shared by their instances (null
  // for a file that could not be read).
  std::map<std::string, std::shared_ptr<const Image>> images_;
};

}  // namespace rt
