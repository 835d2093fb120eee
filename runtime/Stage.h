#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Clip.h"
#include "PointerEvent.h"
#include "Sound.h"

namespace rt {

using TaskId = uint64_t;

// How a drag started by a press ends. Hold: at the release of that press.
// Tap: the piece stays carried after the release and follows the pointer
// (pressed or not) until the next tap, whose release ends the drag where it
// happens, as a release there would in Hold mode (docs/input.md).
enum class DragMode { Hold, Tap };

// The running program's display: the root of the tree, the frame clock, the
// pointer, dragging, the task queue and the program-wide services (sound,
// window). Everything runs on one thread; callbacks arrive one at a time from
// Tick, never inside the call that caused them.
class Stage {
 public:
  Stage(double width, double height, double fps);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // The stage of the running program (the most recently created one).
  static Stage* Current();

  Clip& Root() { return *root_; }
  const std::shared_ptr<Clip>& RootPtr() const { return root_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  double Fps() const { return fps_; }
  // Both keep to the ranges a movie may give (MovieLimits): values beyond
  // them are clamped, a value that is not finite is refused (the old one
  // stays); either is written to the debug log.
  void SetFps(double fps);
  void SetSize(double w, double h);
  uint32_t Background() const { return background_; }
  void SetBackground(uint32_t rgb) { background_ = rgb; }

  // ---- clock and loop
  double Now() const { return now_; }  // milliseconds since start
  uint64_t FrameCount() const { return frames_; }
  // Runs `fn` on a later turn of the loop.
  TaskId Post(std::function<void()> fn);
  // Runs `fn` once `ms` milliseconds have passed.
  TaskId After(double ms, std::function<void()> fn);
  void Cancel(TaskId id);
  // One turn of the loop: advance the clock by `ms`, run due tasks, then one
  // displayed frame (timelines, frame actions, per-frame callbacks).
  void Tick(double ms);
  // Runs the tasks that are due now, without a frame.
  void RunTasks();
  void StepFrame();
  double FrameMs() const { return 1000.0 / fps_; }

  // ---- pointer input in stage coordinates
  void PointerDown(double x, double y);
  void PointerMove(double x, double y);
  void PointerUp(double x, double y);
  double PointerX() const { return px_; }
  double PointerY() const { return py_; }
  bool PointerIsDown() const { return down_; }
  // The innermost clip that takes the pointer at a point (the root when
  // nothing else does).
  Item* TargetAt(double x, double y) const;
  // The innermost painted item under a point, skipping `exclude` and its
  // parts, invisible items and items that let the pointer through.
  Item* ItemAt(double x, double y, const Item* exclude = nullptr) const;
  // Program-wide pointer handler (types ev::Press, ev::Release, ev::Move):
  // runs for every pointer event while `owner` exists and is on the stage.
  ListenerId OnPointer(const std::string& type, const Item& owner, std::function<void(PointerEvent&)> fn);
  void OffPointer(ListenerId id);

  // ---- dragging
  void StartDrag(Item& item, bool lockCenter, std::optional<Rect> bounds);
  void StopDrag();
  Item* Dragged() const { return drag_.item.lock().get(); }
  // Hold by default. Switching to Hold while a piece is carried puts it down
  // where the pointer is, as a release there.
  void SetDragMode(DragMode mode);
  DragMode GetDragMode() const { return dragMode_; }
  // Tap mode: the item picked up by a tap and not yet put down (it wears a
  // soft glow meanwhile); null in Hold mode.
  Item* Carried() const;

  // ---- services
  void SetSound(SoundSystem* s) { sound_ = s; }
  SoundSystem* Sound() const { return sound_; }
  void StopAllSounds();
  void SetFullScreen(bool on) { fullScreen_ = on; }
  bool FullScreen() const { return fullScreen_; }
  void Quit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  // ---- damage for the renderer (stage coordinates)
  void AddDamage(const Rect& r);
  std::vector<Rect> TakeDamage();

 private:
  struct Task {
    TaskId id;
    double due;
    std::function<void()> fn;
  };
  struct WindowListener {
    ListenerId id;
    std::string type;
    std::weak_ptr<const Item> owner;
    std::function<void(PointerEvent&)> fn;
  };
  struct Drag {
    std::weak_ptr<Item> item;
    bool lockCenter = false;
    std::optional<Rect> bounds;
    Point offset;
    uint64_t serial = 0;  // which StartDrag made it; 0 for none
  };
  // Tap mode's carrying, from the press that started a drag to the release
  // of the tap that puts it down.
  enum class Tap {
    None,
    Picking,   // the press started a drag: its release is held back
    Carrying,  // the piece follows the pointer until the next press
    Dropping,  // that press was swallowed: its release ends the drag
  };
  void UpdateDrag();
  // Ends the carrying when its drag was stopped or replaced or its item left
  // the stage (the drag goes with the item then).
  void CheckCarry();
  void EndCarry();
  void Release(double x, double y);
  void Hover(Item* target);
  void NotifyWindow(PointerEvent& e);

  std::shared_ptr<Clip> root_;
  double width_, height_, fps_;
  uint32_t background_ = 0xFFFFFF;
  double now_ = 0;
  uint64_t frames_ = 0;
  TaskId nextTask_ = 1;
  std::vector<Task> tasks_;
  double px_ = 0, py_ = 0;
  bool down_ = false;
  std::weak_ptr<Item> pressTarget_;
  std::weak_ptr<Item> hover_;
  std::vector<WindowListener> windowListeners_;
  ListenerId nextListener_ = 1;
  Drag drag_;
  uint64_t dragSerial_ = 0;
  DragMode dragMode_ = DragMode::Hold;
  Tap tap_ = Tap::None;
  uint64_t carrySerial_ = 0;
  std::weak_ptr<Item> glowing_;
  SoundSystem* sound_ = nullptr;
  bool fullScreen_ = false;
  bool quit_ = false;
  std::vector<Rect> damage_;
  Stage* previous_ = nullptr;
};

}  // namespace rt
