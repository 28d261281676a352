#include "round/settings.h"

#include <iostream>

#include "platform/pause.h"

namespace guts {

inforce::inforce(const settings& game) : glyphs_(currentglyphs()) {
  useglyphs(game.glyphs);
  hurry(game.fast);
  if (!game.colour) {
    out_ = std::cout.rdbuf();
    filter_.emplace(out_);
    std::cout.rdbuf(&*filter_);
  }
}

inforce::~inforce() {
  if (filter_) {
    std::cout.flush();
    std::cout.rdbuf(out_);
  }
  hurry(false);
  useglyphs(glyphs_);
}

}  // namespace guts
