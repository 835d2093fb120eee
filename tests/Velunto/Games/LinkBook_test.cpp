/*
 * Checks a record of links between numbered items, where a link is known from both ends and may
 * carry the line drawn for it. Reset sets the number of items, Add records a link, Partners and
 * Line read an item's links, and Remove dissolves them and hands back their lines.
 */
#include "Velunto/Games/LinkBook.h"

#include <gtest/gtest.h>

#include "runtime/Shape.h"

namespace {

using Velunto::Games::LinkBook;

// An empty shape is enough, because the tests tell lines apart by pointer.
std::shared_ptr<rt::Item> NewLine() { return rt::Make<rt::Shape>(); }

TEST(LinkBookTest, LinksAreMutualAndKeepTheirOrderAndLines) {
  LinkBook book;
  book.Reset(4);
  auto a = NewLine(), b = NewLine();
  book.Add(0, 2, a);
  book.Add(3, 0, b);
  book.Add(0, 2, nullptr);  // the same pair again, drawn without a line
  // Adding (3, 0) also lists 3 under item 0, in order of adding, whichever end was named first.
  EXPECT_EQ(book.Partners(0), (std::vector<int>{2, 3, 2}));
  EXPECT_EQ(book.Partners(2), (std::vector<int>{0, 0}));
  EXPECT_EQ(book.Partners(3), (std::vector<int>{0}));
  EXPECT_TRUE(book.Partners(1).empty());
  EXPECT_EQ(book.Line(0), a.get()) << "the oldest link's line";
  EXPECT_EQ(book.Line(3), b.get());
  EXPECT_EQ(book.Line(1), nullptr);

  // Items the book does not know, and an item linked to itself, change nothing.
  book.Add(1, 1, NewLine());
  book.Add(-1, 0, NewLine());
  // After Reset(4) the items are 0 to 3, so 4 is the first unknown one.
  book.Add(0, 4, NewLine());
  EXPECT_TRUE(book.Partners(1).empty());
  EXPECT_TRUE(book.Partners(-1).empty());
  EXPECT_TRUE(book.Partners(4).empty());
  EXPECT_EQ(book.Partners(0).size(), 3u);

  book.Reset(4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(book.Partners(i).empty()) << i;
}

TEST(LinkBookTest, RemovingAnItemDissolvesItsLinksAtBothEnds) {
  LinkBook book;
  book.Reset(4);
  auto a = NewLine(), b = NewLine(), c = NewLine();
  book.Add(0, 1, a);
  book.Add(1, 2, b);
  book.Add(1, 0, nullptr);
  book.Add(2, 3, c);

  std::vector<std::shared_ptr<rt::Item>> lines = book.Remove(1);
  // Item 1 had three links, but the one added without a line yields no entry.
  EXPECT_EQ(lines, (std::vector<std::shared_ptr<rt::Item>>{a, b})) << "one per link, no nulls";
  EXPECT_TRUE(book.Partners(1).empty());
  EXPECT_TRUE(book.Partners(0).empty());
  EXPECT_EQ(book.Line(0), nullptr);
  EXPECT_EQ(book.Partners(2), (std::vector<int>{3})) << "links to others stay";
  EXPECT_EQ(book.Line(2), c.get()) << "and keep their own lines";
  EXPECT_EQ(book.Partners(3), (std::vector<int>{2}));

  EXPECT_TRUE(book.Remove(1).empty()) << "nothing left to remove";
  EXPECT_TRUE(book.Remove(9).empty());
}

}  // namespace
