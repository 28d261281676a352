#include "table/display.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cards/rules.h"
#include "evaluation/analyze.h"
#include "platform/lineeditor.h"
#include "platform/tty.h"
#include "state/game.h"
#include "table/money.h"
#include "terminal/anscolor.h"
#include "terminal/cells.h"
#include "terminal/output.h"
#include "terminal/printable.h"

namespace guts {
namespace {

// Words in lines of at most so many columns, broken at blanks; a word wider
// than that stands alone on its line. One line when width is 0.
std::vector<std::string_view> wrapped(std::string_view words, std::size_t width) {
  std::vector<std::string_view> lines;
  while (width > 0 && cells(words) > width) {
    std::size_t end = 0;
    for (std::size_t blank = words.find(' '); blank != std::string_view::npos;
         blank = words.find(' ', blank + 1)) {
      if (cells(words.substr(0, blank)) > width) break;
      end = blank;
    }
    if (end == 0) end = std::min(words.find(' '), words.size());
    lines.push_back(words.substr(0, end));
    words = end < words.size() ? words.substr(end + 1) : std::string_view();
  }
  lines.push_back(words);
  return lines;
}

// The words broken at their blanks into lines of at most width columns, so
// that the terminal never breaks one.
std::string brokenat(std::string_view words, std::int16_t width) {
  const std::vector<std::string_view> lines = wrapped(words, static_cast<std::size_t>(width));
  std::string out(lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) out += "\r\n" + std::string(lines[i]);
  return out;
}

// The colours of the notice of a window too small: the table's light gray
// where the table stands on black; elsewhere the terminal's own, which a
// light theme shows as well as a dark one.
std::string_view noticecolours() {
  return colours().background == backdrop::black ? std::string_view(lightgray) : reset;
}

// The notice that names a window too small for the table, broken to the
// window's width.
std::string sizenotice(tty::size s) {
  const std::string needed =
      std::to_string(compactplaces.columns) + 'x' + std::to_string(compactplaces.rows);
  return std::string(noticecolours()) +
         brokenat(toosmallwords(needed, s.columns, s.rows), s.columns);
}

// A window too small for the table is named, then waited on until it has
// grown. True when it waited.
bool fitwindow() {
  const tty::size s = tty::windowsize();
  if (tty::fits(s, compactplaces.columns, compactplaces.rows)) return false;
  gameout << sizenotice(s);
  gameout.flush();
  tty::waitforsize(compactplaces.columns, compactplaces.rows);
  return true;
}

// What ends a table drawing: two line feeds, which leave the cursor two rows
// below the closing line. On a terminal a move there instead, which a window
// of one row fewer stops at its bottom row, and which never scrolls the
// table up, not even when the screen is redrawn in a window smaller than the
// one it was drawn in.
std::string closing(const places& p) {
  if (tty::windowsize().rows == 0) return "\n\n";
  return std::string(cursorto(1, static_cast<std::int16_t>(p.handrow + 2)).text());
}

void drawclear() {
  gameout << clearscr;
}

void drawnameline(const places& p, std::int16_t seat, const hand& h) {
  locate(1, p.namerows[seat]);
  gameout << yellow << namelinetext(p, h);
}

void drawcards(const places& p, std::int16_t seat, const hand& h) {
  locate(1, p.cardrows[seat]);
  h.draw();
}

void drawstatus(const places& p, std::int16_t seat, const hand& h) {
  locate(p.statuscolumn, p.statusrows[seat]);
  gameout << white;
  result(h);
}

// Lines of words from a row on, each at its start.
void drawlines(const places& p, std::int16_t row, std::string_view words) {
  for (std::string_view line : wrapped(words, static_cast<std::size_t>(p.columns))) {
    locate(1, row++);
    gameout << line;
  }
}

// Where a question's answer shows: the field after its words.
struct asking {
  std::int16_t row;
  std::string words;
};
asking questionplace(const places& p, question q, std::string_view offer) {
  switch (q) {
    case question::name:
      return {1, std::string(namequestion) + ' '};
    case question::card:
      return {p.promptrow, ' ' + std::string(cardquestion) + ' '};
    case question::hand:
      return {p.handrow, std::string(handquestion) + ' '};
    case question::kept:
      // Below the line that offers the game kept.
      return {
          static_cast<std::int16_t>(1 + wrapped(offer, static_cast<std::size_t>(p.columns)).size()),
          std::string(keptquestion) + ' '};
  }
  return {1, {}};
}

void drawquestion(const places& p, question q, std::string_view offer) {
  const asking a = questionplace(p, q, offer);
  if (q == question::kept) locate(1, a.row);
  // The card question has no colour of its own: it shows in the colour the
  // last move left.
  if (q == question::hand) gameout << yellow;
  gameout << a.words;
}

// The answer as read, in the field where it was typed.
void drawanswer(const places& p, question q, std::string_view answer, std::string_view offer) {
  const asking a = questionplace(p, q, offer);
  const auto column = static_cast<std::int16_t>(1 + cells(a.words));
  gameout << drawfield(fieldtoedge(a.row, column, p.columns), answer);
}

// A thing to show: of a seat, its hand as it is now.
shown thing(shown::kind what, std::int16_t seat = 0) {
  shown s;
  s.what = what;
  s.seat = seat;
  if (seat > 0) s.seen = player[seat];
  return s;
}
shown asked(shown::kind what, question q) {
  shown s = thing(what);
  s.q = q;
  return s;
}

// A window too small for every layout is waited on before anything is
// drawn: until then, the smallest layout stands for it.
const places* layoutof(tty::size window) {
  const places* p = layoutfor(window);
  return p != nullptr ? p : layouts.back();
}

display* drawing = nullptr;

bool relayoutnow(tty::size window) {
  return drawing != nullptr && drawing->relayout(window);
}

}  // namespace

std::string namelinetext(const places& p, const hand& h) {
  const std::string money = std::to_string(h.money);
  if (p.nameend == 0) return shownname(h) + std::string(beforemoney) + money;
  const std::size_t used = beforemoney.size() + money.size();
  const auto end = static_cast<std::size_t>(p.nameend);
  const std::size_t room = used < end ? end - used : 0;
  return std::string(firstcharacters(shownname(h), room)) + std::string(beforemoney) + money;
}

void display::opened() {
  // A resize later on waits in the same way, with the same notice, and
  // draws the screen anew when the layout changes.
  drawing = this;
  tty::fitting({compactplaces.columns, compactplaces.rows}, sizenotice, relayoutnow);
  gameout << lightgray << clearscr;
  // Cleared again in the table's colour, which the notice's may not be.
  if (fitwindow()) gameout << lightgray << clearscr;
  layout_ = layoutof(tty::windowsize());
  tty::laidout(layout().columns);
  clearrecord();
}

void display::ready(question q) {
  show(asked(shown::kind::ready, q));
}

void display::ask(question q) {
  asking_ = q;
  show(asked(shown::kind::asked, q));
}

void display::answered(std::string_view answer) {
  shown s = asked(shown::kind::answer, asking_);
  s.text = answer;
  since_.push_back(s);
}

void display::offered(const kept& k) {
  offer_ = keptline(k);
  shown s = thing(shown::kind::offer);
  s.text = offer_;
  show(s);
}

void display::newround() {
  clearrecord();
  drawclear();
}

void display::dealt() {
  drawhands();
}

void display::staysin(std::int16_t seat) {
  // The user's sixth card first shows at the showdown.
  if (seat != 1) show(thing(shown::kind::cards, seat));
}

void display::folds(std::int16_t seat) {
  show(thing(seat == 1 ? shown::kind::userfold : shown::kind::status, seat));
}

void display::comesback(std::int16_t seat, std::int16_t) {
  show(thing(shown::kind::comeback, seat));
}

void display::showdown() {
  drawhands();
}

void display::wins(std::int16_t seat, const settlement&) {
  // The money shows on the next round's table.
  show(thing(shown::kind::winner, seat));
}

void display::redeal(std::uint32_t) {
  show(thing(shown::kind::redeal));
}

void display::weighed(const odds& o) {
  shown s = thing(shown::kind::odds);
  s.weighed = o;
  show(s);
}

void display::results() {
  for (std::int16_t s = 2; s <= players; ++s) show(thing(shown::kind::status, s));
}

void display::leaves(std::string_view summary) {
  tty::farewell(summary);
}

bool display::relayout(tty::size window) {
  const places* l = layoutof(window);
  if (l == layout_) return false;
  layout_ = l;
  tty::laidout(layout().columns);
  // As a clear at the start; the cursor hidden as whenever the screen is cleared.
  gameout << hidecursor << lightgray << clearscr;
  if (tabled_) drawtable();
  for (const shown& s : since_) draw(s);
  return true;
}

void display::clearrecord() {
  tabled_ = false;
  since_.clear();
}

void display::drawhands() {
  // A copy of the wild-card rule: the game's own is never changed here.
  analyze(player[1], wild);
  clearrecord();
  for (std::int16_t s = 1; s <= players; ++s) seats_[s] = player[s];
  pot_ = pot;
  tabled_ = true;
  drawtable();
}

// The whole table from the seats and the pot as they were drawn, on a
// cleared screen: every seat's name, money and cards as they lie, "Folded"
// where a seat is out, the user's description, and the pot.
void display::drawtable() const {
  const places& p = layout();
  tty::tableshown(p.belowrow);
  gameout << clearscr;
  for (std::int16_t s = 2; s <= players; ++s) {
    drawnameline(p, s, seats_[s]);
    drawcards(p, s, seats_[s]);
    if (seats_[s].playing == 0) drawstatus(p, s, seats_[s]);
  }
  drawnameline(p, 1, seats_[1]);
  drawcards(p, 1, seats_[1]);
  drawstatus(p, 1, seats_[1]);
  locate(p.potcolumn, p.potrow);
  gameout << yellow << '$' << lightcyan << pot_;
  locate(1, p.handrow);
  gameout << lightgray << closing(p);
}

void display::show(shown s) {
  draw(s);
  since_.push_back(std::move(s));
}

void display::draw(const shown& s) const {
  const places& p = layout();
  switch (s.what) {
    case shown::kind::cards:
      drawcards(p, s.seat, s.seen);
      break;
    case shown::kind::status:
      drawstatus(p, s.seat, s.seen);
      break;
    case shown::kind::userfold:
      drawstatus(p, s.seat, s.seen);
      // The blanks wipe out the rest of the user's description.
      gameout << std::string(static_cast<std::size_t>(p.foldblanks), ' ');
      break;
    case shown::kind::comeback:
      locate(1, p.messagerow);
      // The blanks wipe out the tail of a message before it.
      gameout << lightred << shownname(s.seen) << comebackwords
              << std::string(static_cast<std::size_t>(p.comebackblanks), ' ');
      break;
    case shown::kind::winner:
      locate(1, p.messagerow);
      gameout << yellow << shownname(s.seen) << winnerwords;
      break;
    case shown::kind::redeal:
      locate(1, p.messagerow);
      gameout << yellow << redealwords;
      break;
    case shown::kind::odds:
      drawlines(p, p.oddsrow, oddswords(s.weighed));
      break;
    case shown::kind::ready:
      if (s.q == question::card || s.q == question::hand) locate(1, questionplace(p, s.q, {}).row);
      break;
    case shown::kind::asked:
      drawquestion(p, s.q, offer_);
      break;
    case shown::kind::answer:
      drawanswer(p, s.q, s.text, offer_);
      break;
    case shown::kind::offer:
      drawlines(p, 1, s.text);
      break;
  }
}

void result(hand z) {
  if (z.playing == 0) {
    gameout << foldedword;
    return;
  }
  if (!described(z.analysis)) {
    gameout << notanalysed;
    return;
  }
  const description& d = descriptions[z.analysis];
  gameout << d.title << titlebreak;
  z.alist.cards[1].draw();
  if (d.over) {
    gameout << overwords;
    z.alist.cards[2].draw();
  }
  gameout << d.tail;
}

}  // namespace guts
