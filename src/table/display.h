// The table on the screen: the drawing of the whole table in the layout the
// window holds (table/layouts.h), every message and question in its place,
// the one-line description of a hand, and the notice of a window too small.
// The table is one of the views the round tells what happened (table/view.h);
// the cards draw their own faces (cards/card.cc), and the platform writes
// the answer's echo and the cursor (platform/console.cc, platform/tty.cc).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cards/hand.h"
#include "evaluation/odds.h"
#include "platform/tty.h"
#include "state/game.h"
#include "table/layouts.h"
#include "table/view.h"
#include "table/words.h"

namespace guts {

// A name line ends by the layout's column, so that a blank always stands
// before the status field: the name is cut to fit before its two blanks,
// "$" and money; the name whole where the layout has room for it.
std::string namelinetext(const places& p, const hand& h);

// One thing the table has shown since the table was last drawn, with what
// it showed then, so that the screen can be drawn again in another layout.
struct shown {
  enum class kind : std::uint8_t {
    cards,     // a seat's card line
    status,    // a seat's status field
    userfold,  // the user's status field, "Folded" over the description
    comeback,
    winner,
    redeal,
    odds,
    ready,   // where a question will come
    asked,   // the question
    answer,  // the answer as read, in the question's field
    offer,   // the line that offers a game kept
  };
  kind what = kind::cards;
  std::int16_t seat = 0;
  hand seen;  // the seat's hand as it was
  question q = question::name;
  odds weighed;
  std::string text;  // the answer, or the line of the offer
};

// The table on the screen. The screen is cleared in light gray at the start
// (a window too small for the table is named and waited on until it has
// grown) and for each round; the whole table is drawn after the deal and at
// the showdown; a seat's cards are drawn again when it takes a card (the
// user's sixth card waits for the showdown), "Folded" shows in the status
// field of a seat that folds, the messages on the message line overwrite
// one another, and each question waits on its own line. It is drawn in the
// layout the window holds, and drawn anew from what it has shown when a
// resize calls for the other one.
class display final : public view {
 public:
  void opened() override;
  void ready(question q) override;
  void ask(question q) override;
  // The console's echo shows the answer already; it is kept for a redraw.
  void answered(std::string_view answer) override;
  void seated(std::int32_t) override {}
  // At the top of a cleared screen, its question below it.
  void offered(const kept& k) override;
  void newround() override;
  void dealt() override;
  void staysin(std::int16_t seat) override;
  void folds(std::int16_t seat) override;
  void comesback(std::int16_t seat, std::int16_t against) override;
  void showdown() override;
  void wins(std::int16_t seat, const settlement& moved) override;
  void redeal(std::uint32_t carried) override;
  // The odds on their own row below the user's cards, which the next table
  // wipes out, in the colour in force, as the question after them.
  void weighed(const odds& o) override;
  // Each computer seat's hand or "Folded" in its status field.
  void results() override;
  // On a terminal, the colours off and the cursor shown on a fresh line
  // below the table, then the line; nothing into a pipe or a file.
  void leaves(std::string_view summary) override;

  // Draws the screen anew in the layout of a window of that size, when it
  // is not the one drawn, into the output without flushing it; false when
  // the screen is drawn in it already.
  bool relayout(tty::size window);

 private:
  // Clears the screen, then draws the table and what followed it.
  void drawhands();
  void drawtable() const;
  // Shows one thing and keeps it.
  void show(shown s);
  void draw(const shown& s) const;
  // Starts the record of what was shown anew.
  void clearrecord();
  const places& layout() const { return *layout_; }

  const places* layout_ = &wideplaces;
  // The table as last drawn, every seat and the pot, and what came after.
  bool tabled_ = false;
  std::array<hand, byseat> seats_{};
  std::uint32_t pot_ = 0;
  std::vector<shown> since_;
  question asking_ = question::name;
  std::string offer_;
};

// Writes the description of a hand at the cursor, in the colour in force.
void result(hand z);

}  // namespace guts
