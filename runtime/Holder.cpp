/*
 * Reads a movie file at once but shows its top clip on a later turn of the loop. Load() builds the
 * context and posts a task that calls Arrive(); an Unload() or another Load() in between changes
 * generation_, and the posted task then returns without effect.
 */
#include "Holder.h"

#include "Log.h"
#include "MovieContext.h"
#include "MovieJson.h"
#include "Stage.h"

namespace rt {

namespace {

// Keeps the trailing slash: "a/b.json" gives "a/", and "b.json" gives an empty string.
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::shared_ptr<Holder> Holder::Create() { return std::make_shared<Holder>(); }

void Holder::Load(const std::string& path, std::function<void(Clip& top)> done) {
  Unload();
  uint64_t generation = ++generation_;
  path_ = path;
  // Stands until the context is built, so both early returns below leave the holder failed.
  state_ = State::Failed;
  MovieJson::Result read = MovieJson::Read(path);
  if (!read) {
    Log::Write("cannot load movie " + path + ": " + read.error);
    return;
  }
  Stage* stage = Stage::Current();
  if (!stage) {
    Log::Write("cannot load movie " + path + ": there is no stage to show it on");
    return;
  }
  context_ = std::make_shared<MovieContext>(std::move(read.movie), FolderOf(path));
  state_ = State::Loading;
  std::weak_ptr<Holder> weak = std::static_pointer_cast<Holder>(Self());
  stage->Post([weak, generation, done = std::move(done)] {
    auto self = weak.lock();
    if (!self || self->generation_ != generation || self->state_ != State::Loading) return;
    self->Arrive(done);
  });
}

void Holder::Arrive(const std::function<void(Clip&)>& done) {
  // The top kind is checked to be a clip when the file is read.
  auto top = std::static_pointer_cast<Clip>(context_->Instantiate(context_->Data().top));
  content_ = top;
  state_ = State::Loaded;
  AddChild(top);
  if (done) done(*top);
}

void Holder::Unload() {
  if (!context_) return;
  ++generation_;
  context_->Unload();
  // A clip that was moved to another parent stays there.
  if (auto top = content_.lock(); top && top->Parent() == this) RemoveChild(top.get());
  content_.reset();
  context_.reset();
  state_ = State::Unloaded;
}

}  // namespace rt
