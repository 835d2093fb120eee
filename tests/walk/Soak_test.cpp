// A long run of the real shell on the generated content, headless: screen
// after screen of all 28 lessons is opened by the shell's own steps, left to
// play for a second (the pointer moving over it), closed by Return and the
// menu closed by Back. Resident
// memory must stay flat once the run has settled: from the 50th to the
// 500th visit it may grow by at most 2 MiB. The figures are printed.
//
// Under the sanitizers the run is shorter and its memory is only printed
// (their bookkeeping keeps freed memory on purpose).

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "HeadlessShell.h"
#include "Codes/Catalogue/Catalogue.h"
#include "Codes/Index.h"
#include "Codes/Registration.h"
#include "Codes/StartPath.h"
#include "Velunto/Common.h"
#include "runtime/ClassRegistry.h"
#include "runtime/HeadlessBackend.h"
#include "runtime/Holder.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELUNTO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELUNTO_SANITIZED 1
#endif
#endif

namespace {

#ifdef VELUNTO_SANITIZED
constexpr bool kSanitized = true;
constexpr int kVisits = 120;
#else
constexpr bool kSanitized = false;
constexpr int kVisits = 500;
#endif
constexpr int kSettled = 50;

double ResidentMiB() {
  std::ifstream in("/proc/self/statm");
  long size = 0, resident = 0;
  in >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Shell : walk::HeadlessShell {
  static void Click(rt::Item* item) {
    rt::PointerEvent e(rt::ev::Click, 0, 0);
    item->Dispatch(e);
  }

  // Opens the screen, lets it play for a second, closes it and the menu.
  std::string Visit(const std::string& path) {
    const uint64_t mark = rt::Log::Written();
    if (!Codes::StartPath(*home, path)) return path + " names no screen";
    bool started = false;
    for (int i = 0; i < 400 && !started; ++i) {
      backend.Frame();
      for (const std::string& l : rt::Log::Since(mark)) started = started || l == "start: " + path;
    }
    if (!started || !Shown()) return path + " did not start";
    backend.Frames(24);
    backend.Move(5, 5);  // the pointer moves, as it does under a child's hand
    rt::Item* back = Shown()->Child("btnReturn");
    if (!back) return path + " has no btnReturn";
    Click(back);
    backend.Frames(2);
    rt::Item* home = Menu() ? Menu()->Child("btnBack") : nullptr;
    if (!home) return path + ": no menu to go back from";
    Click(home);
    backend.Frames(2);
    return "";
  }
};

TEST(Soak, ResidentMemoryStaysFlatOverManyScreenVisits) {
  std::vector<std::string> paths;
  for (const catalogue::LessonSpec& lesson : catalogue::Lessons())
    for (const catalogue::ScreenSpec& screen : lesson.screens)
      paths.push_back(catalogue::LessonFolder(lesson.lesson) + "/" + screen.movie);
  ASSERT_FALSE(paths.empty());

  Shell shell;
  ASSERT_NE(shell.home, nullptr) << "no home movie in the build folder";
  double settled = 0, most = 0;
  for (int visit = 1; visit <= kVisits; ++visit) {
    // Every lesson in turn, a different screen of it each round.
    const std::string& path = paths[(static_cast<size_t>(visit) * 37) % paths.size()];
    ASSERT_EQ(shell.Visit(path), "") << "visit " << visit;
    const double now = ResidentMiB();
    if (visit == kSettled) settled = now;
    if (getenv("SOAK_TRACE") && visit % 50 == 0) std::printf("visit %d: %.1f MiB, in use %.1f MiB, log %zu lines\n", visit, now, mallinfo2().uordblks / 1048576.0, rt::Log::Lines().size());
    if (visit >= kSettled) most = std::max(most, now);
  }
  const double end = ResidentMiB();
  std::printf("resident memory: %.1f MiB at visit %d, %.1f MiB at visit %d (most %.1f), growth %.2f MiB%s\n", settled,
              kSettled, end, kVisits, most, end - settled, kSanitized ? " (sanitized build: not judged)" : "");
  if (!kSanitized) {
    EXPECT_LE(end - settled, 2.0) << "memory grows with use";
  }
}

}  // namespace
