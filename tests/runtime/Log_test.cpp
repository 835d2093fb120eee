// The debug log keeps a bounded window in memory while its file gets every
// line, and Since finds the lines after a mark across the drops.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/Log.h"

using rt::Log;

namespace {

struct LogTest : ::testing::Test {
  size_t oldWindow = Log::Window();
  void SetUp() override { Log::Clear(); }
  void TearDown() override {
    Log::SetWindow(oldWindow);
    Log::SetFile("");
    Log::Clear();
  }
};

TEST_F(LogTest, MemoryKeepsAWindowAndTheFileEveryLine) {
  const std::string path = (std::filesystem::temp_directory_path() / "velunto-log-test.txt").string();
  ASSERT_TRUE(Log::SetFile(path));
  Log::SetWindow(10);
  size_t most = 0;
  for (int i = 0; i < 1000; ++i) {
    Log::Write("line " + std::to_string(i));
    most = std::max(most, Log::Lines().size());
  }
  EXPECT_LE(most, 20u);
  EXPECT_GE(Log::Lines().size(), 10u);
  EXPECT_EQ(Log::Lines().back(), "line 999");
  EXPECT_EQ(Log::Written(), 1000u);
  Log::SetFile("");
  std::ifstream in(path);
  int n = 0;
  for (std::string line; std::getline(in, line); ++n) ASSERT_EQ(line, "line " + std::to_string(n));
  EXPECT_EQ(n, 1000);
  std::filesystem::remove(path);
}

TEST_F(LogTest, SinceAMarkAcrossDrops) {
  Log::SetWindow(4);
  for (int i = 0; i < 7; ++i) Log::Write("a" + std::to_string(i));  // the next line drops the oldest half
  const uint64_t mark = Log::Written();
  Log::Write("b0");
  Log::Write("b1");
  EXPECT_EQ(Log::Since(mark), (std::vector<std::string>{"b0", "b1"}));
  EXPECT_TRUE(Log::Since(Log::Written()).empty());
  // A mark older than the window gives what is still held.
  for (int i = 0; i < 20; ++i) Log::Write("c" + std::to_string(i));
  EXPECT_EQ(Log::Since(mark), Log::Lines());
  EXPECT_EQ(Log::Since(mark).back(), "c19");
}

}  // namespace
