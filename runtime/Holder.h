#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Clip.h"

namespace rt {

class MovieContext;

// A container into which one movie file is loaded. It can be placed in the
// tree at once; when the file has been read the movie's top clip appears
// inside it and plays. Unloading stops every animation and sound of that
// movie. A holder stays a valid object for as long as anything refers to it,
// loaded, failed or unloaded.
class Holder : public Clip {
 public:
  enum class State { Empty, Loading, Loaded, Failed, Unloaded };

  static std::shared_ptr<Holder> Create();
  Holder() = default;

  // Reads the movie file at `path` and, on a later turn of the loop (never
  // inside this call), adds its top clip as this holder's child and calls
  // `done` with it. A file that is missing or malformed leaves the holder
  // empty, writes one line naming the file and the fault to the debug log,
  // and `done` never runs. Loading into a holder that holds a movie unloads
  // that one first.
  void Load(const std::string& path, std::function<void(Clip& top)> done = nullptr);

  // Stops the movie's animations and sounds and takes its top clip out of
  // this holder if it is still here (the holder itself stays where it is).
  // A completion that has not arrived yet never will. Unloading an empty or
  // already unloaded holder does nothing.
  void Unload();

  State GetState() const { return state_; }
  const std::string& Path() const { return path_; }
  // The top clip of the movie, from its arrival until unloading, wherever it
  // has been moved since.
  std::shared_ptr<Clip> Content() const { return content_.lock(); }
  // The loaded movie (its library and folder), until unloading.
  const std::shared_ptr<MovieContext>& Context() const { return context_; }

 private:
  void Arrive(const std::function<void(Clip&)>& done);

  State state_ = State::Empty;
  std::string path_;
  std::shared_ptr<MovieContext> context_;
  std::weak_ptr<Clip> content_;
  uint64_t generation_ = 0;  // bumped by every load and unload; a stale arrival is dropped
};

}  // namespace rt
