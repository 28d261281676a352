// The game told in words, line by line: the second view of the game, for a
// listener rather than a viewer. It says what happened, in short sentences
// and in the order it happens, with cards as words ("queen of hearts"),
// never as signs or colours or cursor moves. It reads the game's state and
// what the round tells it, and judges nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "table/view.h"

namespace guts {

// The plain game's narrator: the line and a line feed on standard output.
void sayline(std::string_view line);

// The narration of one game, told to the narrator given.
class narration final : public view {
 public:
  narrator out = nullptr;
  // Whether the answers are said: beside the table, which alone shows the
  // console's echo of them. In plain play the terminal echoes them itself.
  bool answers = false;
  // Whether the lines may hold any UTF-8, or ASCII alone.
  bool utf8 = true;
  // The round being told, from 1.
  std::int32_t round = 0;
  // The user's wild cards as last said, to say them again only when the
  // sixth card changes them.
  std::string wilds;

  void opened() override;
  // Its pause only: the question comes after it.
  void ready(question) override {}
  void ask(question q) override;
  void answered(std::string_view answer) override;
  // Everyone's money and the ante before the first round.
  // Or, for a game kept, the round it goes on from.
  void seated(std::int32_t played) override;
  void offered(const kept& k) override;
  void newround() override;
  // The round, the pot and the user's cards, wild cards and hand.
  void dealt() override;
  // The user's sixth card, and the wild cards when it changes them.
  void staysin(std::int16_t seat) override;
  void folds(std::int16_t seat) override;
  void comesback(std::int16_t seat, std::int16_t against) override;
  // Every hand, in or folded.
  void showdown() override;
  // The winner, what it took and what the others paid, then every seat's money.
  void wins(std::int16_t seat, const settlement& moved) override;
  void redeal(std::uint32_t carried) override;
  // Just before the question.
  void weighed(const odds& o) override;
  // Said at the showdown already.
  void results() override {}
  void leaves(std::string_view summary) override;

 private:
  void say(const std::string& line) const;
  void money() const;
};

}  // namespace guts
