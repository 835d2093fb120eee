// The registry of mechanic adapters: every class of the catalogue has one,
// and a running mechanic made by its adapter answers as the class does.

#include <gtest/gtest.h>

#include <set>

#include "Codes/Catalogue/Adapter.h"
#include "Codes/Catalogue/Builders.h"
#include "Codes/Catalogue/Catalogue.h"
#include "runtime/Clip.h"
#include "runtime/Log.h"

namespace {

using namespace catalogue::build;
using catalogue::Value;

TEST(Registry, KnowsEachClassOnceAndRefusesOthers) {
  const std::vector<std::string> classes = catalogue::AdapterClasses();
  EXPECT_EQ(std::set<std::string>(classes.begin(), classes.end()).size(), classes.size());
  for (const std::string& c : classes) EXPECT_EQ(catalogue::FindAdapter(c)->Class(), c);
  EXPECT_EQ(catalogue::FindAdapter("Drag_Nothing"), nullptr);
  catalogue::MechanicSpec unknown;
  unknown.cls = "Drag_Nothing";
  EXPECT_THROW(catalogue::AdapterOf(unknown), std::logic_error);
}

TEST(Registry, AnOperationTheClassLacksOrAnAnswerOfTheWrongShapeFailsWithALogLine) {
  auto screen = std::make_shared<rt::Clip>();
  const catalogue::MechanicSpec fill = DragFill({._ans = {0, 1}});
  auto running = catalogue::AdapterOf(fill).Create(fill, screen.get());
  rt::Log::Clear();
  EXPECT_FALSE(running->Check("Check2", nullptr));
  EXPECT_FALSE(running->Check("Check", "not a list"));
  EXPECT_EQ(rt::Log::Lines().size(), 2u);
  EXPECT_NE(running->As<Velunto::Games::Drag_Fill>(), nullptr);
  EXPECT_EQ(running->As<Velunto::Games::Drag_Fill2>(), nullptr);
}

}  // namespace
