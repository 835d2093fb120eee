#pragma once

// The looks of the items that the mechanics work on: number tiles and the
// places they go on, picture cards, regions to colour, colour buttons and
// pots, pens, stamps, the drawing board's parts and the building tray. Each
// function adds a clip kind to the movie (once per kind name) and returns its
// name. Unless said otherwise a kind is drawn centred on its registration
// point, `w` x `h` stage pixels, because the drag mechanics snap and read by
// the registration point; kinds of several frames stop on every frame.

#include <cstdint>
#include <string>
#include <vector>

#include "Codes/Catalogue/Picture.h"
#include "content/MovieBuilder.h"

namespace content::art {

// The colours that stamps, pens and paint clips use for colour k when the
// mechanic leaves the colour to the content.
uint32_t StampColour(int k);
// A friendly face colour for card i.
uint32_t CardColour(int i);

// The number tile `btn_Num` (100 x 100, a text field "txt"): one kind per
// movie, placed scaled to its box so that copies keep the tile's scale.
std::string NumberTile(MovieBuilder& b);
// A place for a tile: a light square with a soft rim and an empty "txt".
std::string NumberPlace(MovieBuilder& b);
inline constexpr double kTileSide = 100;

// Whether a picture is drawn (things, numerals, cards, coins, ...) rather
// than worded on a plain card.
bool Drawn(const catalogue::Picture& p);
// A card showing its picture: drawn, or for a card of words what they name
// (a shape, a solid, a thing, a holder), else the words themselves (none for
// the bare word "picture").
std::string Card(MovieBuilder& b, const std::string& kind, double w, double h, uint32_t face,
                 const catalogue::Picture& pic);
// A card whose face is not painted: only its picture shows, and the whole
// card still takes the pointer. Pieces that are put together into one
// figure hide none of each other's shapes with their faces.
std::string BareCard(MovieBuilder& b, const std::string& kind, double w, double h, const catalogue::Picture& pic);
// The outline of the shape a card of w x h pictures, where and as large as
// the card draws it (centred on (0, 0)), without the card: where the card
// goes to cover it.
std::string CardOutline(MovieBuilder& b, const std::string& kind, double w, double h, const catalogue::Picture& pic);
// A place to drop a card on: a pale dashed frame with its picture.
std::string Place(MovieBuilder& b, const std::string& kind, double w, double h, const catalogue::Picture& pic);
// A card of `frames` frames: `rest` plain, the others marked (ringed) or, with
// `paints`, frame 1 + k tinted in paints[k - 1]; its picture on every frame.
std::string FrameCard(MovieBuilder& b, const std::string& kind, double w, double h, uint32_t face,
                      const catalogue::Picture& pic, int frames, int rest, const std::vector<uint32_t>& paints = {});
// A stamp target: frame 1 plain, frame 1 + k with a star in StampColour(k - 1).
std::string StampCard(MovieBuilder& b, const std::string& kind, double w, double h, const catalogue::Picture& pic,
                      int frames);
// A picture on its own, drawn from (0, 0) into w x h, taking no pointer:
// what a place for a number asks to be counted, beside the place.
std::string PictureClip(MovieBuilder& b, const std::string& kind, double w, double h, const catalogue::Picture& pic);
// A region to colour: one flat shape (its fill is replaced by the chosen
// colour), and its outline with its words as a separate kind that lets the
// pointer through.
std::string Region(MovieBuilder& b, const std::string& kind, double w, double h, int index);
std::string RegionOutline(MovieBuilder& b, const std::string& kind, double w, double h, int index,
                          const catalogue::Picture& pic);
// A colour button: a pot of `colour`, frame 2 ringed (chosen).
std::string ColourButton(MovieBuilder& b, const std::string& kind, double side, uint32_t colour);
// A colour clip: a crayon; with several frames frame k in StampColour(k - 1),
// with `light` a child "light" (a ring) shown when `lit`.
std::string ColourClip(MovieBuilder& b, const std::string& kind, double side, int frames, bool light, bool lit);
// A pen of `frames` frames (frame k in StampColour(k - 1)), its tip at the
// registration point and its body above and to the right of it.
std::string Pen(MovieBuilder& b, const std::string& kind, double side, int frames);
// A plain rounded board (pen tray, tool board), drawn from (0, 0).
std::string Board(MovieBuilder& b, const std::string& kind, double w, double h, uint32_t face);
// The drawing board's pen: frame 1 black, frame k + 2 in colours[k].
std::string DrawingPen(MovieBuilder& b, const std::string& kind, const std::vector<uint32_t>& colours);
// A thickness button: a dot of `thickness`, frame 2 ringed.
std::string ThicknessButton(MovieBuilder& b, const std::string& kind, double side, double thickness);
// A round tool button with an icon: "rotate", or "tray" (a box of pieces,
// which opens the building tray).
std::string ToolButton(MovieBuilder& b, const std::string& kind, const std::string& icon);
// A building piece on a soft card: its picture when it is drawn (or what its
// words name, as on cards), otherwise a friendly shape by index (circle,
// square, triangle, ...); with `txt` a text field "txt" instead.
std::string BuildingPiece(MovieBuilder& b, const std::string& kind, double side, int index, bool txt,
                          const std::string& label, const catalogue::Picture& pic);
// An empty clip kind (the host of copies).
std::string Empty(MovieBuilder& b, const std::string& kind);

}  // namespace content::art
