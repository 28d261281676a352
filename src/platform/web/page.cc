#include "platform/web/page.h"

#include <emscripten.h>

#include <algorithm>
#include <limits>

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

// The length in bytes of the text a method of the page gives for an
// argument, -1 for none.
EM_JS(int, pagetextlength, (const char* method, const char* argument), {
  const text = Module.page[UTF8ToString(method)](UTF8ToString(argument));
  return text == null ? -1 : lengthBytesUTF8(text);
});

// The text itself, into room bytes with the null that ends it.
EM_JS(void, pagetext, (const char* method, const char* argument, char* into, int room),
      { stringToUTF8(Module.page[UTF8ToString(method)](UTF8ToString(argument)), into, room); });

// Text goes to the page as a JS string, read as UTF-8.
EM_JS(void, pagetell, (const char* method, const char* text, int length), {
  Module.page[UTF8ToString(method)](new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
});

EM_JS(void, pageplaying, (int deal, const char* glyphs, int length), {
  Module.page.playing(deal, new TextDecoder().decode(HEAPU8.subarray(glyphs, glyphs + length)));
});

EM_JS(void, pageended, (int status), { Module.page.ended(status); });

EM_JS(void, pagefinished, (int rounds, double change), { Module.page.finished(rounds, change); });

// The text of a method of the page for an argument, at most longest bytes
// of it: a longer one is cut.
std::optional<std::string> fetched(const char* method, std::string_view argument,
                                   int longest = std::numeric_limits<int>::max()) {
  const std::string key(argument);
  const int length = std::min(pagetextlength(method, key.c_str()), longest);
  if (length < 0) return std::nullopt;
  std::string value(static_cast<std::size_t>(length) + 1, '\0');
  pagetext(method, key.c_str(), value.data(), length + 1);
  value.resize(static_cast<std::size_t>(length));
  return value;
}

void tell(const char* method, std::string_view text) {
  pagetell(method, text.data(), static_cast<int>(text.size()));
}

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
  return fetched("asked", name);
}

void refused(std::string_view problem) {
  tell("refused", problem);
}

void playing(std::int16_t deal, std::string_view glyphs) {
  pageplaying(deal, glyphs.data(), static_cast<int>(glyphs.size()));
}

void narrate(std::string_view line) {
  tell("narrate", line);
}

std::optional<std::string> keptgame() {
  // A kept game is far shorter: a longer text is none of the game's, and
  // cut, it takes none of the game's memory.
  constexpr int longest = 4096;
  return fetched("kept", "", longest);
}

void keep(std::string_view text) {
  tell("keep", text);
}

void setaside() {
  tell("setaside", "");
}

void forget() {
  tell("forget", "");
}

void finished(std::int32_t rounds, std::int64_t change) {
  // A JavaScript number holds any change exactly.
  pagefinished(rounds, static_cast<double>(change));
}

void ended(int status) {
  pageended(status);
}

}  // namespace guts::page
