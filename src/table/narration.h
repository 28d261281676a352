// The game told in words, line by line: a second view of the places of the
// display, for a listener rather than a viewer. It says what the table
// shows, in short sentences and in the order it happens, with cards as
// words ("queen of hearts"), never as signs or colours or cursor moves. It
// reads the game's state and judges nothing: a rule of the game stays in the
// round, and what the round settles is told from what it changed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "cards/card.h"
#include "cards/hand.h"
#include "state/game.h"

namespace guts {

// Where a line of the game told in words goes, without its line end.
using narrator = void (*)(std::string_view line);

// The plain game's narrator: the line and a line feed on standard output.
void sayline(std::string_view line);

// A card as words: "queen of hearts"; a key card, which names a rank only,
// as its rank: "queen".
std::string cardwords(card c);
// An analysed hand's description as words: "Two pair, king over nine".
std::string describedwords(const hand& h);

// The narration of one game. Each function tells one place of the display
// to the narrator given.
class narration {
 public:
  narrator out = nullptr;
  // The round being told, from 1.
  std::int32_t round = 0;
  // Whether this round's table has been told since its deal; the next one
  // is its showdown.
  bool dealt = false;
  // The money as it stood when the winner was named, to tell what the
  // settlement moved; told when the next question comes.
  bool settling = false;
  std::array<std::int32_t, byseat> before{};

  void opened();
  void askname() const;
  void newround();
  // The table drawn: after the deal, the round and the user's cards; at the
  // showdown, every hand.
  void table();
  void staysin(std::int16_t seat) const;
  void folds(std::int16_t seat) const;
  void comeback(std::int16_t seat) const;
  void winner(std::int16_t seat);
  void redeal();
  void odds(std::string_view line) const;
  void askcard() const;
  // What the settlement moved, then every seat's money.
  void settled();
  void askanother() const;
  void farewell(std::string_view line) const;

 private:
  void say(const std::string& line) const;
  void deal() const;
  void showdown() const;
};

}  // namespace guts
