#include "platform/web/page.h"

#include <emscripten.h>

#include <array>

// Each call goes to the page's object that the game's module was made with
// (Module.page); its methods are web/page.js's.
namespace {

EM_JS(void, pageopen, (int columns, int rows), { Module.page.open(columns, rows); });

// A copy: the emulator parses the bytes later, after the game's memory may
// have changed.
EM_JS(void, pageshow, (const char* bytes, int length),
      { Module.page.show(HEAPU8.slice(bytes, bytes + length)); });

EM_ASYNC_JS(int, pagereadkeys, (char* into, int room), {
  const keys = await Module.page.readkeys(room);
  HEAPU8.set(keys, into);
  return keys.length;
});

// At most room bytes with the null that ends them; the length it takes.
EM_JS(int, pagedeal, (char* into, int room), {
  const asked = Module.page.deal();
  stringToUTF8(asked, into, room);
  return lengthBytesUTF8(asked);
});

EM_JS(void, pageended, (int status), { Module.page.ended(status); });

}  // namespace

namespace guts::page {

void open() {
  pageopen(columns, rows);
}

void show(std::string_view bytes) {
  if (!bytes.empty()) pageshow(bytes.data(), static_cast<int>(bytes.size()));
}

std::size_t readkeys(char* into, std::size_t room) {
  return static_cast<std::size_t>(pagereadkeys(into, static_cast<int>(room)));
}

void sleep(std::int32_t milliseconds) {
  emscripten_sleep(static_cast<unsigned>(milliseconds));
}

std::string dealasked() {
  // Room for more than any deal: a text that does not fit is none.
  std::array<char, 16> text{};
  const int length = pagedeal(text.data(), static_cast<int>(text.size()));
  if (length >= static_cast<int>(text.size())) return {};
  return text.data();
}

void ended(int status) {
  pageended(status);
}

}  // namespace guts::page
