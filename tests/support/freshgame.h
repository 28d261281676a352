// A fresh game for every test that touches the global game state: every seat
// as at program start, an empty pot, the random sequence at its start, and
// pauses that return at once but leave a mark in the output where they
// happened. Also scripted random numbers, written as the cards they deal.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cards/deck.h"
#include "cards/random.h"
#include "evaluation/showdown.h"
#include "platform/pause.h"
#include "round/round.h"
#include "state/game.h"
#include "support/bytes.h"
#include "support/freshstate.h"
#include "support/invariants.h"
#include "support/notation.h"
#include "terminal/output.h"

namespace guts::testing {

// What a pause of that many seconds leaves in the captured output. The game
// never writes braces, so a mark cannot be mistaken for the game's bytes.
inline std::string pausemark(int seconds) {
  return "{pause " + std::to_string(seconds) + "}";
}

// Whole seconds as the game always paused; a hurried pause in milliseconds.
inline void markpause(milliseconds length) {
  const auto ms = length.count();
  gameout << (ms % 1000 == 0 ? pausemark(static_cast<int>(ms / 1000))
                             : "{pause " + std::to_string(ms) + " ms}");
}

// Numbers fed to the game in place of the generator, in the order it draws
// them; once they run out the generator carries on.
inline std::vector<std::int16_t> script;
inline std::size_t scripted = 0;
inline std::int16_t nextscripted() {
  return scripted < script.size() ? script[scripted++] : gamerandom.next();
}

// The two numbers that deal a card: "Ah", "10d", "Tc", "2s".
inline std::vector<std::int16_t> numbersfor(std::string_view face) {
  const cardvalues c = cardof(face);
  EXPECT_TRUE(c.value != 0) << face;
  return {static_cast<std::int16_t>((c.value - 2) * 101),
          static_cast<std::int16_t>((c.suit - 1) * 101)};
}

// Builds a script: cards by their faces, plain numbers for the decisions.
class scriptof {
 public:
  // Cards separated by blanks, in the order they are dealt.
  scriptof& cards(std::string_view faces) {
    while (!faces.empty()) {
      const std::size_t end = faces.find(' ');
      const std::string_view face = faces.substr(0, end);
      if (!face.empty()) {
        for (auto n : numbersfor(face)) numbers.push_back(n);
      }
      faces = end == std::string_view::npos ? "" : faces.substr(end + 1);
    }
    return *this;
  }
  scriptof& number(std::int16_t n) {
    numbers.push_back(n);
    return *this;
  }
  std::vector<std::int16_t> numbers;
};

// Seven numbers apart in what they decide: 0 stays in (and comes back),
// 2 folds (and stays out).
inline constexpr std::int16_t stays = 0;
inline constexpr std::int16_t folds = 2;
inline constexpr std::int16_t comesback = 3;
inline constexpr std::int16_t staysout = 4;

class freshgame : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    setsleeper(markpause);
  }
  void TearDown() override {
    setsleeper(nullptr);
    setrandomhook(nullptr);
    setroundwatcher(nullptr);
    reset();
  }

  // The start's work on the state: the wild-card rule on, the seats named.
  static void seat(std::string_view user = "Ann") {
    wild.loweston();
    name(1, user);
    name(2, "Sam");
    name(3, "Fred");
    name(4, "Joe");
    name(5, "Englebert");
  }
  static void name(std::int16_t s, std::string_view n) {
    player[s].name = {};
    n.copy(player[s].name.data(), player[s].name.size() - 1);
  }
  static void feed(const scriptof& s) {
    script = s.numbers;
    scripted = 0;
    setrandomhook(nextscripted);
  }

 private:
  static void reset() {
    freshstate();
    script.clear();
    scripted = 0;
  }
};

}  // namespace guts::testing
