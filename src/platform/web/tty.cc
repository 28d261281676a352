#include "platform/tty.h"

#include <iostream>

#include "platform/web/keyboard.h"
#include "platform/web/page.h"
#include "platform/web/screen.h"

// The terminal's manners in the page: no settings to save and no signals,
// only the emulator for standard output and the keyboard for standard input.
namespace guts::tty {
namespace {

page::screen output;
page::keyboard input;
std::streambuf* originalout = nullptr;
std::streambuf* originalin = nullptr;

}  // namespace

void begin() {
  page::open();
  originalout = std::cout.rdbuf(&output);
  originalin = std::cin.rdbuf(&input);
}

void end() {
  std::cout.flush();
  std::cout.rdbuf(originalout);
  std::cin.rdbuf(originalin);
}

void reading(bool on) {
  page::reading(on);
}

size windowsize() {
  return {page::columns, page::rows};
}

// The page's window never changes size.
void waitforsize(std::int16_t, std::int16_t) {}

// No signal can interrupt a game in the page.
void tableshown(std::int16_t) {}

}  // namespace guts::tty
