/*
 * Gives a test its own temporary folder and the means to fill it with small movies. Simple builds
 * a movie in memory, Save writes it below the folder and returns its path, and the destructor
 * deletes the folder with its contents, so paths must not be used after the fixture is gone. gtest
 * has to be included before this header, which uses its names.
 */
#pragma once

#include <filesystem>
#include <string>

#include "runtime/MovieData.h"
#include "runtime/MovieJson.h"

namespace velunto_test {

// Writes small movies into a fresh temporary folder.
class MovieFixture {
 public:
  MovieFixture() {
    // The object's address keeps fixtures alive at the same time in one process apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("velunto-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(dir_);
  }
  ~MovieFixture() { std::filesystem::remove_all(dir_); }

  // Ends in a slash so that a relative name can be appended directly.
  std::string Dir() const { return dir_.string() + "/"; }

  // A movie whose top clip (class `cls`, "" for none) has `frames` frames
  // and, optionally, a named child clip.
  static rt::MovieData Simple(int frames, const std::string& cls = "", const std::string& child = "") {
    rt::MovieData m;
    rt::KindData top;
    top.name = "top";
    top.frames = frames;
    top.className = cls;
    if (!child.empty()) {
      rt::KindData c;
      c.name = "child";
      m.kinds["child"] = c;
      rt::Placement p;
      p.id = 1;
      p.kind = "child";
      p.name = child;
      // Frames count from 1, so the child is there for the whole length of the clip.
      p.from = 1;
      p.to = frames;
      p.keys = {rt::KeyState{}};
      top.placements.push_back(p);
    }
    m.kinds["top"] = top;
    m.top = "top";
    return m;
  }

  std::string Save(const rt::MovieData& movie, const std::string& rel) {
    std::filesystem::path p = dir_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::string error;
    // A failed save marks the test as failed but does not stop it; the path is returned anyway.
    if (rt::MovieJson::Save(movie, p.string(), &error) == rt::MovieJson::Saved::Failed)
      ADD_FAILURE() << "cannot save " << rel << ": " << error;
    return p.string();
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace velunto_test
