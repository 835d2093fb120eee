// The JSON export that teachers and content authors read.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "Codes/Catalogue/Catalogue.h"

namespace {

using catalogue::Value;

// Checks the catalogue's JSON from the outside in: the shape of every lesson and screen, the key
// order of mechanic arguments, one shared screen in detail, and chosen screens against a stored
// file. The first two tests parse the full export text, while the others convert a single lesson
// or screen directly. Key order counts as part of the format, so the tests rely on the JSON value
// keeping keys as they were inserted. Each test stands alone and none changes the catalogue.
TEST(Export, CatalogueJsonListsEveryLessonWithItsScreens) {
  const Value all = Value::parse(catalogue::CatalogueJson());
  ASSERT_TRUE(all.is_array());
  ASSERT_EQ(all.size(), 28u);
  const std::set<std::string> keys = {"movie", "class", "form", "label", "title", "prev", "next", "buttons", "inert",
                                      "mechanics", "check", "items", "shows", "asks", "narration"};
  for (size_t i = 0; i < all.size(); ++i) {
    const Value& l = all[i];
    // Lessons are numbered from 1 in array order, so index 0 must hold lesson 1 in folder
    // "lession1".
    EXPECT_EQ(l["lesson"], i + 1);
    EXPECT_EQ(l["folder"], "lession" + std::to_string(i + 1));
    ASSERT_TRUE(l["title"].is_string());
    ASSERT_EQ(l["screens"].size(), catalogue::Lessons()[i].screens.size());
    for (const Value& s : l["screens"]) {
      // A set ignores order, so this demands exactly these keys, none missing and none extra,
      // wherever they stand.
      std::set<std::string> have;
      for (const auto& [k, v] : s.items()) have.insert(k);
      EXPECT_EQ(have, keys);
      EXPECT_EQ(s["narration"]["intro"]["file"], s["label"].get<std::string>() + "_Intro.mp3");
      for (const Value& m : s["mechanics"]) EXPECT_TRUE(m["args"].is_object());
    }
  }
}

// Arguments read in the order the initialising operation takes them.
TEST(Export, MechanicArgumentsKeepTheirInitialisingOrder) {
  // Sorted keys would fail here: an underscore sorts before small letters, yet btnName comes
  // before _areaName in the first entry.
  const std::map<std::string, std::vector<std::string>> order = {
      {"Drag_FillNumCopy", {"btnName", "_areaName", "btnNums", "_limits", "_ans", "_contaienr"}},
      {"Drag_Fill", {"btnName", "areaName", "_ans", "container", "_btnCount"}},
      {"Drag_FillNum", {"btnName", "areaName", "btnNums", "_ans", "container", "_isTransform"}},
      {"Click_SwitchV2", {"_btnDefaultFrame", "_btnJumpFrame", "_ans", "btnCount", "container", "color", "btnName"}},
      {"Click_SwitchColorV2", {"btnName", "btnCount", "colorIndexs", "_ans", "container"}},
      {"Print_Color2", {"_btnName", "btnCount", "_colors", "_ans", "container", "_defaultColor"}},
      {"Link_Single4", {"btnName", "answer", "container", "color"}},
      {"Drag_Free_Copy_Tanmi3",
       {"btnCount", "btnName", "_limits", "_container", "_scales", "rotateTri", "btnTxts", "_isSetTop"}},
      {"DrawingBoard", {"_container", "boardIndex", "defaultColorIndex"}},
  };
  // Records which listed classes turned up, so that a class absent from the export cannot pass
  // unnoticed.
  std::set<std::string> seen;
  for (const Value& l : Value::parse(catalogue::CatalogueJson()))
    for (const Value& s : l["screens"])
      for (const Value& m : s["mechanics"]) {
        auto it = order.find(m["class"]);
        // Classes without an entry in the table are skipped, not failed.
        if (it == order.end()) continue;
        seen.insert(it->first);
        std::vector<std::string> keys;
        for (const auto& [k, v] : m["args"].items()) keys.push_back(k);
        EXPECT_EQ(keys, it->second) << s["class"];
      }
  EXPECT_EQ(seen.size(), order.size());
}

// Lesson 28 ends with a screen whose class lives in lesson 14's folder, so the class path must
// name the owner and not the lesson that shows it.
TEST(Export, SharedClassesNameTheirOwnerAndChecksAreData) {
  const Value l28 = catalogue::ToJson(*catalogue::FindLesson(28));
  const Value& baobao = l28["screens"].back();
  EXPECT_EQ(baobao["movie"], "baobao");
  EXPECT_EQ(baobao["class"], "lession14/baobao");
  EXPECT_EQ(baobao["check"]["kind"], "anyOf");
  ASSERT_EQ(baobao["check"]["calls"].size(), 4u);
  // The first call carries no answer of its own and must be exported as null, while the fourth
  // carries an explicit list.
  EXPECT_TRUE(baobao["check"]["calls"][0]["answer"].is_null());
  EXPECT_EQ(baobao["check"]["calls"][3]["answer"], Value({4, 6, 10, 7, 4, 3}));
  // 0 and 29 lie just outside the valid lessons 1 to 28 and must give a null pointer.
  EXPECT_EQ(catalogue::FindLesson(0), nullptr);
  EXPECT_EQ(catalogue::FindLesson(29), nullptr);
}

// A stored copy of screens as the export wrote them before the arguments
// became typed (one screen per mechanic class and per own rule): the typed
// data must write the frame, the mechanics and the check the same, field by
// field (what the items picture and the narration may change with the
// content).
TEST(Export, ScreensExportAsTheStoredCopy) {
  std::ifstream in(VELUNTO_TEST_DATA "/export_screens.json");
  ASSERT_TRUE(in) << "missing stored export";
  const Value stored = Value::parse(in);
  // Keeps a shortened or empty file from passing with few or no comparisons.
  ASSERT_GE(stored.size(), 19u);
  for (const auto& [path, want] : stored.items()) {
    SCOPED_TRACE(path);
    // For "lession14/baobao" the text after the prefix is "14/baobao"; stoi stops at the slash and
    // gives 14, and the part after the slash names the screen.
    const int lesson = std::stoi(path.substr(std::string("lession").size()));
    const catalogue::LessonSpec* l = catalogue::FindLesson(lesson);
    // A failed ASSERT leaves the whole test, so the remaining stored screens are not compared
    // after it.
    ASSERT_NE(l, nullptr);
    const catalogue::ScreenSpec* s = l->Screen(path.substr(path.find('/') + 1));
    ASSERT_NE(s, nullptr);
    const Value got = catalogue::ToJson(*s);
    for (const char* key : {"movie", "class", "form", "label", "title", "prev", "next", "buttons", "inert", "mechanics",
                            "check"}) {
      EXPECT_EQ(got[key], want[key]) << key;
      // Key order too: the arguments read in their initialising order.
      EXPECT_EQ(got[key].dump(), want[key].dump()) << key;
    }
  }
}

}  // namespace
