/*
 * Works out which screens a lesson has and, for a given one, its label, title flag, neighbours and
 * buttons, where tanmi1 and tanmi2 form one Prev/Next chain, the games another, and qingjing and
 * baobao belong to neither.
 */
#include "ScreenFrame.h"

#include "Velunto/Common.h"

namespace Codes {

using Velunto::Common;

std::vector<std::string> ScreenFrame::Movies(int games) {
  std::vector<std::string> m{"qingjing", "tanmi1", "tanmi2"};
  for (int i = 1; i <= games; ++i) m.push_back("game" + std::to_string(i));
  m.push_back("baobao");
  return m;
}

ScreenFrame ScreenFrame::For(const std::string& movie, int games, bool judged, bool restart) {
  ScreenFrame f;
  f.movie = movie;
  if (movie == "qingjing") {
    f.label = Common::lbQingjing;
    f.title = true;
  } else if (movie == "tanmi1") {
    f.label = Common::lbTanMi1;
    f.title = true;
    f.next = Common::lbTanMi2;
  } else if (movie == "tanmi2") {
    f.label = Common::lbTanMi2;
    f.prev = Common::lbTanMi1;
  } else if (movie == "baobao") {
    f.label = Common::lbBaobao;
    f.title = true;
  } else if (movie.rfind("game", 0) == 0) {
    // With games = 3, "game2" gives n = 2, label Game2, prev Game1 and next Game3; game1 gets no
    // prev and game3 no next, which ends the chain.
    int n = std::stoi(movie.substr(4));
    f.label = "Game" + std::to_string(n);
    f.title = n == 1;
    if (n > 1) f.prev = "Game" + std::to_string(n - 1);
    if (n < games) f.next = "Game" + std::to_string(n + 1);
  }
  f.buttons = {"btnIntro", "btnReturn"};
  if (restart) f.buttons.push_back("btnRestart");
  if (judged) f.buttons.push_back("btnCheck");
  if (!f.prev.empty()) f.buttons.push_back("btnPrev");
  if (!f.next.empty()) f.buttons.push_back("btnNext");
  return f;
}

}  // namespace Codes
