// The round watched through its views: a view that writes each event it is
// told into the game's output, as "{folds 2}", between the pauses' marks, so
// that a test reads what happened and in what order without any layout's
// places. While one is watching, the table and the narration are off.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/game.h"
#include "table/view.h"
#include "terminal/output.h"

namespace guts::testing {

class events final : public view {
 public:
  events() : old_(showviews({false, nullptr, true, this})) {}
  ~events() override { showviews(old_); }
  events(const events&) = delete;
  events& operator=(const events&) = delete;

  // What the marks of those events look like.
  static std::string mark(std::string_view event) { return "{" + std::string(event) + "}"; }
  static std::string mark(std::string_view event, std::int64_t n) {
    return mark(std::string(event) + " " + std::to_string(n));
  }

  void opened() override { gameout << mark("opened"); }
  void ready(question q) override { gameout << mark("ready " + nameof(q)); }
  void ask(question q) override { gameout << mark("ask " + nameof(q)); }
  void answered(std::string_view answer) override {
    gameout << mark("answered " + std::string(answer));
  }
  void seated(std::int32_t played) override { gameout << mark("seated", played); }
  void offered(const kept&) override { gameout << mark("offered"); }
  void newround() override { gameout << mark("newround"); }
  // With the pot and the money the table would show.
  void dealt() override {
    std::string s = "dealt: pot " + std::to_string(pot) + ", money";
    for (std::int16_t seat = 1; seat <= players; ++seat)
      s += " " + std::to_string(player[seat].money);
    gameout << mark(s);
  }
  void staysin(std::int16_t seat) override { gameout << mark("staysin", seat); }
  void folds(std::int16_t seat) override { gameout << mark("folds", seat); }
  void comesback(std::int16_t seat, std::int16_t against) override {
    gameout << mark("comesback " + std::to_string(seat) + " against " + std::to_string(against));
  }
  void showdown() override { gameout << mark("showdown"); }
  // With what each seat's money moved, by seat.
  void wins(std::int16_t seat, const settlement& moved) override {
    std::string s = "wins " + std::to_string(seat) + ":";
    for (std::int16_t other = 1; other <= players; ++other) {
      s += " " + std::to_string(moved.moved[static_cast<std::size_t>(other)]);
    }
    gameout << mark(s);
  }
  void weighed(const odds&) override { gameout << mark("weighed"); }
  void redeal(std::uint32_t carried) override { gameout << mark("redeal", carried); }
  void results() override { gameout << mark("results"); }
  void leaves(std::string_view) override { gameout << mark("leaves"); }

 private:
  static std::string nameof(question q) { return std::string(questionname(q)); }
  views old_;
};

}  // namespace guts::testing
