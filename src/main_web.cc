#include <cstdint>
#include <string_view>
#include <vector>

#include "app/keeping.h"
#include "app/options.h"
#include "app/query.h"
#include "app/start.h"
#include "cards/rules.h"
#include "platform/standardout.h"
#include "platform/tty.h"
#include "platform/web/page.h"
#include "round/round.h"
#include "state/game.h"
#include "table/display.h"
#include "table/layouts.h"

// The web edition: the page's address asks for a deal, fast pauses, glyphs
// and the odds as the options do, read by the same rules; a value they
// refuse is shown on the page in place of a game. The deal of the clock
// otherwise, the Unicode glyphs by default, which the emulator shows. The
// game is told in words into the page's log as well, for screen readers. The
// page keeps the game at each round's end and is told the deal played, and
// when the game is over, so that it can offer another.
namespace {

void playing(const guts::settings& game) {
  guts::page::playing(*game.deal, guts::glyphtable[static_cast<std::size_t>(game.glyphs)].name,
                      game.fast);
}

// The page's own view of the game: which question waits, so that its keys
// say what each answer does. Told of every event, it shows only that.
class questions final : public guts::view {
 public:
  void ask(guts::question q) override { guts::page::asks(guts::questionname(q)); }
  void opened() override {}
  void ready(guts::question) override {}
  void answered(std::string_view) override {}
  void seated(std::int32_t) override {}
  void offered(const guts::kept&) override {}
  void newround() override {}
  void dealt() override {}
  void staysin(std::int16_t) override {}
  void folds(std::int16_t) override {}
  void comesback(std::int16_t, std::int16_t) override {}
  void showdown() override {}
  void wins(std::int16_t, const guts::settlement&) override {}
  void weighed(const guts::odds&) override {}
  void redeal(std::uint32_t) override {}
  void results() override {}
  void leaves(std::string_view) override {}
};

// The page's windows, one for each layout of the table, in the order a
// window prefers them: each layout's columns and its page's rows, where the
// end of any game leaves the table whole. The page takes the one whose text
// comes out larger.
std::vector<guts::tty::size> pagewindows() {
  std::vector<guts::tty::size> sizes;
  for (const guts::places* p : guts::layouts) sizes.push_back({p->columns, p->pagerows});
  return sizes;
}

constexpr guts::keeper keeping = {guts::page::keptgame, guts::page::keep, guts::page::setaside,
                                  guts::page::forget, playing};

}  // namespace

int main() {
  guts::openoutput();
  guts::settings defaults;
  defaults.glyphs = guts::glyphset::unicode;
  guts::request address = guts::fromquery(guts::page::asked, defaults);
  if (!address.problem.empty()) {
    guts::page::refused(address.problem);
    return guts::usagestatus;
  }
  address.game.listener = guts::page::narrate;
  questions asked;
  address.game.also = &asked;
  guts::page::windows(pagewindows());
  guts::tty::begin();
  const int status = guts::playkept(address, keeping, guts::calendartime);
  guts::tty::end();
  if (const std::string_view name = guts::player[1].named(); !name.empty()) guts::page::named(name);
  if (guts::roundnumber() > 0) {
    guts::page::finished(guts::roundnumber(),
                         std::int64_t{guts::player[1].money} - guts::rules::startingmoney);
  }
  guts::page::ended(status);
  return status;
}
