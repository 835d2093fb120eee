#pragma once

// What a screen item pictures, as data: the content generator draws it, the
// catalogue's tests count it, and Describe words it for the JSON export.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace catalogue {

// How counted things are laid out so that a child can count them.
enum class Arrangement {
  Row,        // evenly in one or more rows
  Dice,       // the dice pattern of 1 .. 6 (rows of pairs above 6)
  TenFrame,   // rows of five in frames of ten
  Groups,     // groups of ten in boxes, the rest loose
  Scattered,  // loosely spread, still without overlap
};

struct Picture {
  enum class Kind {
    Text,       // words on a plain card (`text`)
    Things,     // `count` of the vocabulary thing `thing` ("" : dots)
    Numeral,    // the number `value` (-1: an empty place "_")
    Sign,       // `sign` ('+', '-', '=', '>', '<'; 0: a place for a sign)
    Shape,      // the shape `thing`: circle, square, triangle, rectangle
    Colour,     // a patch of `colour`
    Card,       // a card for linking: `parts` joined by `join` (" and "
                // for two groups, " " for a sentence of numerals and signs)
    Token,      // a coin of `value`
    Region,     // a region of a picture to colour (of `thing` when given)
    Container,  // `holder` ("plate", "box", ...) holding `parts[0]`
  };
  Kind kind = Kind::Text;
  std::string label;     // words naming what carries it ("number tile showing", "balloon")
  std::string thing;     // Things, Shape, Region
  int count = 0;         // Things: how many (0: some, not counted)
  bool numbered = true;  // Things: whether the words say how many ("hat" is one, not numbered)
  std::string look;      // Shape: "" filled; "outline" or "shadow", the place where it fits
  int value = 0;         // Numeral, Token
  char sign = 0;         // Sign
  uint32_t colour = 0;   // Colour; Things and Shape: their colour when given (0: their own)
  std::string holder;    // Container
  std::string join;      // Card
  std::vector<Picture> parts;  // Card, Container
  Arrangement arrangement = Arrangement::Row;
  std::string text;      // Text
};

// ---- making pictures
Picture Words(const std::string& text);
Picture Many(int count, const std::string& thing, Arrangement a = Arrangement::Row);
Picture One(const std::string& thing);  // one thing, named without a number ("hat")
Picture Dots(int count, Arrangement a = Arrangement::Dice);
Picture Numeral(int value, const std::string& label = "");
Picture SignOf(char sign, const std::string& label = "");
Picture ShapeOf(const std::string& shape, const std::string& look = "");
Picture ColourOf(uint32_t colour, const std::string& label = "colour button");
Picture Coin(int value);
Picture RegionOf(const std::string& thing = "");
Picture Holding(const std::string& holder, Picture content);
Picture TwoGroups(Picture a, Picture b);          // "4 and 4"
Picture Sentence(const std::vector<Picture>& terms);  // "3 + 12", "10 + _ = 14"
Picture Labelled(Picture p, const std::string& label);
// A thing or shape in a named colour ("red", "yellow", "blue", "green"),
// the name its label: "red bead".
Picture InColour(Picture p, const std::string& colour);

// ---- shorthands for the lesson files
Picture Some(const std::string& thing);      // "apples": the things, not counted
Picture Ten(const std::string& thing = "");  // a full box of ten: "ten", "ten beads"
Picture Blank();                             // an empty number place "_"
Picture SignPlace();                         // a place for a sign: "sign"
Picture Tile(int value);                     // "number tile showing 5"
Picture DotCard(int count);                  // "dot card 15": dots in frames of ten
// Three groups or more side by side: "5 coin, 1 coin and 1 coin".
Picture Groups(const std::vector<Picture>& groups);
// A term of a number sentence: a number, a sign or a picture.
struct Term {
  Term(int number);
  Term(char sign);
  Term(Picture picture);
  Picture picture;
};
// A sentence of numbers and signs: `Expr({10, '+', Blank(), '=', 14})`.
Picture Expr(std::initializer_list<Term> terms);

// ---- the drawn vocabulary
struct Thing {
  std::string name;    // singular, as lesson files write it
  std::string plural;
};
// Every thing the volume draws, in one list (content/Vocabulary draws each).
const std::vector<Thing>& VocabularyThings();
// The vocabulary thing named by a singular or plural word, or null.
const Thing* FindThing(const std::string& word);
// Things that hold other things, with the word between ("plate of", "cake with").
struct Holder {
  std::string name;
  std::string joiner;  // "of", "with" or "" ("ladybird 11 spots")
};
const std::vector<Holder>& VocabularyHolders();
const Holder* FindHolder(const std::string& name);
const std::vector<std::string>& VocabularyShapes();

// ---- words and numbers
// The words the export shows for a picture.
std::string Describe(const Picture& p);
// The picture that lesson words state: counts of vocabulary things, "N and M",
// "a + b = c", numerals, signs, shapes, colours, coins, holders; anything
// else is a plain text card.
Picture ParsePicture(const std::string& text);

// The number a picture stands for, when it poses one: how many things (of
// a holder, a card's groups together), a numeral's or coin's value, the
// value of a sentence (its result when it has "="; the number missing
// from its one empty place, "10 + _ = 14": 4).
std::optional<int> Quantity(const Picture& p);
// The counts of a card of groups ("4 and 4": 4, 4); empty for other pictures.
std::vector<int> GroupCounts(const Picture& p);
// Whether a sentence's "=" holds (true for pictures without one).
bool SentenceHolds(const Picture& p);

}  // namespace catalogue
