/*
 * Exercises a clip as a container: the order of its children, lookup by path, its transform, its
 * bounds and the events its subtree gets on reaching or leaving the stage. A last test covers the
 * slot an item owns. Child lists run from bottom to top, so the last name is the topmost child. In
 * the order test every step starts from the list the step before it left.
 */
#include "runtime/Clip.h"

#include <gtest/gtest.h>

#include "TestItems.h"
#include "runtime/Stage.h"

using namespace rt;
using rt::testing::Box;

namespace {

std::vector<std::string> Names(const Clip& c) {
  std::vector<std::string> out;
  for (auto& ch : c.Children()) out.push_back(ch->Name());
  return out;
}

std::shared_ptr<Item> Named(const std::string& n) {
  auto b = Make<Box>(10, 10);
  b->SetName(n);
  return b;
}

TEST(Clip, ChildOrderOperations) {
  auto c = Make<Clip>();
  c->AddChild(Named("a"));
  c->AddChild(Named("b"));
  c->AddChildAt(Named("c"), 0);
  EXPECT_EQ(Names(*c), (std::vector<std::string>{"c", "a", "b"}));
  // The index is the place in the finished list: c leaves the front of c, a, b and lands at 2,
  // behind a and b.
  c->SetChildIndex(c->Child("c"), 2);
  EXPECT_EQ(Names(*c), (std::vector<std::string>{"a", "b", "c"}));
  c->SwapChildren(c->Child("a"), c->Child("c"));
  EXPECT_EQ(Names(*c), (std::vector<std::string>{"c", "b", "a"}));
  c->BringToTop(c->Child("c"));
  EXPECT_EQ(Names(*c), (std::vector<std::string>{"b", "a", "c"}));
  c->AddChild(c->Children()[0]);  // re-adding moves to the top
  EXPECT_EQ(Names(*c), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_TRUE(c->HasChild("b"));
  EXPECT_FALSE(c->HasChild("z"));

  // Moving into another parent.
  auto other = Make<Clip>();
  // An item has one parent at a time, so adding c here also takes it out of the first clip.
  other->AddChild(c->Children()[1]);
  EXPECT_EQ(Names(*c), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Names(*other), (std::vector<std::string>{"c"}));
  EXPECT_EQ(other->ChildAt(0)->Parent(), other.get());

  // No cycles.
  EXPECT_EQ(other->AddChild(other), nullptr);
  c->AddChild(other);
  // By now the second clip is inside the first, so taking the first as a child would close a loop.
  // The refusal shows as a null result.
  EXPECT_EQ(other->AddChild(c), nullptr);
}

TEST(Clip, LookupByPath) {
  auto top = Make<Clip>();
  auto cloud = Make<Clip>();
  cloud->SetName("mcCloud");
  auto mc = Make<Clip>();
  mc->SetName("mc");
  mc->AddChild(Named("txt"));
  cloud->AddChild(mc);
  top->AddChild(cloud);
  EXPECT_EQ(top->Lookup("mcCloud/mc/txt")->Name(), "txt");
  EXPECT_EQ(top->Lookup("mcCloud/nope/txt"), nullptr);
  EXPECT_EQ(top->Lookup("mcCloud/mc/txt/deeper"), nullptr);
}

TEST(Clip, TransformReadsBackWhatWasSet) {
  auto c = Make<Clip>();
  for (double r : {15.0, 45.0, 90.0, -90.0, 180.0, 195.0, -15.0}) {
    c->SetRotation(r);
    // Angles read back in the range up to 180, so 195 becomes -165 while 180 stays as it is. The
    // comparison is exact and leaves no room for rounding.
    double expect = r > 180 ? r - 360 : r;
    EXPECT_EQ(c->Rotation(), expect);
  }
  c->SetRotation(0);
  // A mirrored clip has to read back as -2, not as 2 with a changed rotation.
  c->SetScale(-2, 0.5);
  EXPECT_EQ(c->ScaleX(), -2);
  Matrix skewed{1, 0.5, -0.25, 1, 10, 20};
  c->SetMatrix(skewed);
  Matrix back = c->GetMatrix();
  EXPECT_NEAR(back.a, skewed.a, 1e-12);
  EXPECT_NEAR(back.b, skewed.b, 1e-12);
  EXPECT_NEAR(back.c, skewed.c, 1e-12);
  EXPECT_NEAR(back.d, skewed.d, 1e-12);
  EXPECT_EQ(c->X(), 10);
  EXPECT_EQ(c->Y(), 20);
}

TEST(Clip, BoundsFollowChildrenAndTransforms) {
  auto c = Make<Clip>();
  auto a = Make<Box>(10, 20);
  a->SetXY(5, 5);
  c->AddChild(a);
  auto b = Make<Box>(10, 10);
  b->SetXY(40, -10);
  c->AddChild(b);
  // The first box spans x 5 to 15 and y 5 to 25, the second x 40 to 50 and y -10 to 0. Together
  // that is x 5 to 50 and y -10 to 25, so 45 by 35.
  EXPECT_EQ(c->LocalBounds(), (Rect{5, -10, 45, 35}));
  c->SetScale(2, 2);
  EXPECT_EQ(c->Width(), 90);
  // A hidden child no longer counts, which leaves the first box alone.
  b->SetVisible(false);
  EXPECT_EQ(c->LocalBounds(), (Rect{5, 5, 10, 20}));
}

TEST(Clip, AddedToStageReachesTheWholeSubtreeOnce) {
  Stage stage(100, 100, 24);
  auto screen = Make<Clip>();
  auto inner = Make<Clip>();
  screen->AddChild(inner);
  int screenAdded = 0, innerAdded = 0, removed = 0;
  screen->On(ev::AddedToStage, [&](Event&) { ++screenAdded; });
  inner->On(ev::AddedToStage, [&](Event&) { ++innerAdded; });
  inner->On(ev::RemovedFromStage, [&](Event&) { ++removed; });
  auto holder = Make<Clip>();
  holder->AddChild(screen);
  EXPECT_EQ(screenAdded, 0) << "not on the stage yet";
  stage.Root().AddChild(holder);
  EXPECT_EQ(screenAdded, 1);
  EXPECT_EQ(innerAdded, 1);
  // Moving from the holder into another displayed parent: removed, then added again.
  auto host = Make<Clip>();
  stage.Root().AddChild(host);
  // The screen is already displayed through its holder, so this one call sends both a removal and
  // a new arrival down the subtree.
  host->AddChild(screen);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(screenAdded, 2);
}

}  // namespace

namespace {

// A slot that says when it goes.
struct Tracked : ItemSlot {
  // The counter belongs to the test and must outlive the slot, because the destructor writes to
  // it.
  explicit Tracked(int* gone) : gone(gone) {}
  ~Tracked() override { ++*gone; }
  int* gone;
};

TEST(ItemSlotTest, TheItemOwnsItsSlotAndNewInstancesStartWithout) {
  int gone = 0;
  auto c = Make<Clip>();
  EXPECT_EQ(c->Slot(), nullptr);
  c->SetSlot(std::make_unique<Tracked>(&gone));
  auto* first = c->Slot();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(c->NewInstance()->Slot(), nullptr);

  // This destroys the first slot, so the pointer taken above must not be used from here on.
  c->SetSlot(std::make_unique<Tracked>(&gone));
  EXPECT_EQ(gone, 1) << "a new slot replaces the old one";
  // This was the last strong reference, so the item goes now and takes its second slot along.
  c.reset();
  EXPECT_EQ(gone, 2) << "the slot goes with the item";
}

}  // namespace
