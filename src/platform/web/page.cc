#include "platform/web/page.h"

#include <emscripten.h>

// Each call goes to the page's object that the game's module was made with
// (Module.page); its methods are web/page.js's.
namespace {

EM_JS(void, pageopen, (int columns, int rows), { Module.page.open(columns, rows); });

// A copy: the emulator parses the bytes later, after the game's memory may
// have changed.
EM_JS(void, pageshow, (const char* bytes, int length),
      { Module.page.show(HEAPU8.slice(bytes, bytes + length)); });

EM_ASYNC_JS(int, pagenextkey, (), { return await Module.page.nextkey(); });

EM_JS(void, pagereading, (int on), { Module.page.reading(on != 0); });

EM_JS(double, pagedeal, (), { return Module.page.deal(); });

EM_JS(void, pageended, (int status), { Module.page.ended(status); });

}  // namespace

namespace guts::page {

void open() {
  pageopen(columns, rows);
}

void show(std::string_view bytes) {
  if (!bytes.empty()) pageshow(bytes.data(), static_cast<int>(bytes.size()));
}

key nextkey() {
  // The page packs the byte into the low eight bits and the echo above them.
  const int packed = pagenextkey();
  return {static_cast<unsigned char>(packed & 0xFF), (packed & 0x100) != 0};
}

void reading(bool on) {
  pagereading(on ? 1 : 0);
}

void sleep(std::int32_t milliseconds) {
  emscripten_sleep(static_cast<unsigned>(milliseconds));
}

std::time_t deal() {
  return static_cast<std::time_t>(pagedeal());
}

void ended(int status) {
  pageended(status);
}

}  // namespace guts::page
