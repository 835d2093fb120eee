// Where the program looks for its content: beside itself in a build tree,
// in ../share/velunto in an installed one.
#include "AppFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Builds a throwaway tree with a bin folder under the system's temporary folder. The process id in
// its name keeps two runs at the same time from deleting each other's files.
class AppFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("appfolder_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Touch(const fs::path& file) {
    // An output stream does not create missing folders, so the parent has to exist before the file
    // is opened.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "{}";
  }
  fs::path root_;
};

TEST_F(AppFolderTest, PrefersTheHomeMovieBesideTheProgramThenTheSharedFolder) {
  struct Case {
    const char* name;
    bool homeBeside;     // bin/Index.vmv
    bool sharedFolder;   // share/velunto/
    const char* expect;  // relative to the root
  } cases[] = {
      {"build tree", true, false, "bin"},
      {"installed tree", false, true, "share/velunto"},
      {"both: the build tree wins", true, true, "bin"},
      {"neither: reported beside the program", false, false, "bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole test, so the tree is rebuilt for every row. Otherwise
    // bin/Index.vmv from the first row would still be there in the second, and bin would win over
    // share/velunto.
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
    if (c.homeBeside) Touch(root_ / "bin" / "Index.vmv");
    if (c.sharedFolder) fs::create_directories(root_ / "share" / "velunto");
    EXPECT_EQ(DefaultAppFolder(root_ / "bin"), root_ / c.expect);
  }
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
  fs::path folder = ProgramFolder("ignored");
  EXPECT_TRUE(folder.is_absolute());
  // Relies on the test binary being called appfolder_test.
  EXPECT_TRUE(fs::exists(folder / "appfolder_test")) << folder;
}

}  // namespace
