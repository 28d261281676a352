// What the round tells the views of the game, and the views in force. The
// round tells each event once, as it happens, with the facts it has (who
// stays in, who folds, who comes back against whom, the winner and what
// each seat paid and took); a view shows them and never works them out
// again. The table (table/display.h) and the narration (table/narration.h)
// are its two views. Views are objects with state of their own behind one
// interface, so it is an abstract class, unlike the game's records.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "evaluation/odds.h"
#include "state/game.h"
#include "state/kept.h"

namespace guts {

// Where a line of the game told in words goes, without its line end.
using narrator = void (*)(std::string_view line);

// The questions the game asks.
enum class question : std::uint8_t { name, card, hand, kept };

// A question's name, as the page is told it and the tests mark it.
constexpr std::string_view questionname(question q) {
  constexpr std::array<std::string_view, 4> names = {"name", "card", "hand", "kept"};
  return names[static_cast<std::size_t>(q)];
}

// What a settlement moved: each seat's money after it less before it, by
// seat number; what the winner took is positive, what the others paid into
// the next pot negative.
struct settlement {
  std::array<std::int64_t, byseat> moved{};
};

class view {
 public:
  view() = default;
  view(const view&) = delete;
  view& operator=(const view&) = delete;
  virtual ~view() = default;

  // The program has started; nothing is shown yet.
  virtual void opened() = 0;
  // Before a question's pause, then the question itself, left waiting.
  virtual void ready(question q) = 0;
  virtual void ask(question q) = 0;
  // What the user answered, as read (a key, or the name).
  virtual void answered(std::string_view answer) = 0;
  // The seats are named and the round after those played is about to be
  // dealt: the first, or the next of a game kept.
  virtual void seated(std::int32_t played) = 0;
  // A game kept is offered, before its question.
  virtual void offered(const kept& k) = 0;
  virtual void newround() = 0;
  // The table after the deal; the user's hand is analysed.
  virtual void dealt() = 0;
  // The seat takes a sixth card and stays in; for the user the hand is
  // analysed again with it.
  virtual void staysin(std::int16_t seat) = 0;
  virtual void folds(std::int16_t seat) = 0;
  // A folded seat comes back in against the one seat left in.
  virtual void comesback(std::int16_t seat, std::int16_t against) = 0;
  // Every hand turned up and analysed.
  virtual void showdown() = 0;
  virtual void wins(std::int16_t seat, const settlement& moved) = 0;
  // The odds of staying in, weighed at the user's question before its pause.
  virtual void weighed(const odds& o) = 0;
  // Nobody stayed in: the pot carries over to the next round.
  virtual void redeal(std::uint32_t carried) = 0;
  // The results of the computer seats, after the winner or the re-deal.
  virtual void results() = 0;
  // The game is over: the one line that sums it up.
  virtual void leaves(std::string_view summary) = 0;
};

// Which views are in force: the table drawn on the screen, and the game
// told line by line to the narrator when there is one; either, both or
// none. By default the table alone. The words are UTF-8 where the
// reader's code set is (the locale's, or the page's): elsewhere they are
// ASCII, each other character '?'. The glyph set is the table's alone.
struct views {
  bool screen = true;
  narrator listener = nullptr;
  bool utf8 = true;
  // A view of the caller's own, told each event after the others.
  view* also = nullptr;
};
// Puts the views in force; the ones they replace.
views showviews(views v);

// The views in force as one: each event told to the table first, then to
// the narration.
view& audience();

}  // namespace guts
