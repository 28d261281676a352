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

EM_ASYNC_JS(int, pagereadkeys, (char* into, int room), {
  const keys = await Module.page.readkeys(room);
  HEAPU8.set(keys, into);
  return keys.length;
});

// The length in bytes of the address's value for a name, -1 for none.
EM_JS(int, pageaskedlength, (const char* name), {
  const asked = Module.page.asked(UTF8ToString(name));
  return asked == null ? -1 : lengthBytesUTF8(asked);
});

// The value itself, into room bytes with the null that ends it.
EM_JS(void, pageasked, (const char* name, char* into, int room),
      { stringToUTF8(Module.page.asked(UTF8ToString(name)), into, room); });

// Text goes to the page as a JS string, read as UTF-8.
EM_JS(void, pagetell, (const char* method, const char* text, int length), {
  Module.page[UTF8ToString(method)](new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
});

EM_JS(void, pageplaying, (int deal, const char* glyphs, int length), {
  Module.page.playing(deal, new TextDecoder().decode(HEAPU8.subarray(glyphs, glyphs + length)));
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

std::optional<std::string> asked(std::string_view name) {
  const std::string key(name);
  const int length = pageaskedlength(key.c_str());
  if (length < 0) return std::nullopt;
  std::string value(static_cast<std::size_t>(length) + 1, '\0');
  pageasked(key.c_str(), value.data(), length + 1);
  value.resize(static_cast<std::size_t>(length));
  return value;
}

void refused(std::string_view problem) {
  pagetell("refused", problem.data(), static_cast<int>(problem.size()));
}

void playing(std::int16_t deal, std::string_view glyphs) {
  pageplaying(deal, glyphs.data(), static_cast<int>(glyphs.size()));
}

void narrate(std::string_view line) {
  pagetell("narrate", line.data(), static_cast<int>(line.size()));
}

void ended(int status) {
  pageended(status);
}

}  // namespace guts::page
