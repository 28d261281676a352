#include "platform/web/page.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

// Each call goes to the page's object that the game's module was made with
// (Module.page); its methods are web/page.js's.
namespace {

EM_JS(void, pageopen, (), { Module.page.open(); });

EM_JS(int, pagecolumns, (), { return Module.page.columns(); });

// Columns and rows, one after the other, for each window.
EM_JS(void, pagewindows, (const std::int16_t* sizes, int count),
      { Module.page.windows(Array.from(HEAP16.subarray(sizes >> 1, (sizes >> 1) + count))); });

EM_JS(int, pagerows, (), { return Module.page.rows(); });

// A copy: the emulator parses the bytes later, after the game's memory may
// have changed.
EM_JS(void, pageshow, (const char* bytes, int length),
      { Module.page.show(HEAPU8.slice(bytes, bytes + length)); });

// Null for keys is the window resized, false the time passed.
EM_ASYNC_JS(int, pagereadkeys, (char* into, int room, int waitms), {
  const keys = await Module.page.readkeys(room, waitms);
  if (keys == null) return -1;
  if (!keys) return -2;
  HEAPU8.set(keys, into);
  return keys.length;
});

// What the odds may see goes to the page's worker; -1 where no answer of
// room bytes comes back.
EM_ASYNC_JS(int, pageweigh, (const void* seen, int length, void* into, int room), {
  const answer = await Module.page.weigh(HEAPU8.slice(seen, seen + length));
  if (!answer || answer.length != room) return -1;
  HEAPU8.set(answer, into);
  return room;
});

// In the worker, its instance of the module: what it was sent, and its answer.
EM_JS(int, pagetoweigh, (void* into, int room), {
  const sent = Module.page.toweigh();
  if (!sent || sent.length != room) return 0;
  HEAPU8.set(sent, into);
  return 1;
});

EM_JS(void, pageweighed, (const void* answer, int length),
      { Module.page.weighed(HEAPU8.slice(answer, answer + length)); });

EM_ASYNC_JS(int, pagesleep, (int milliseconds), { return await Module.page.sleep(milliseconds); });

// The text a method of the page gives for an argument, in UTF-8, in memory
// of the game's own heap that the caller frees; its length in bytes goes to
// length. Null for none.
EM_JS(char*, pagetext, (const char* method, const char* argument, int* length), {
  const text = Module.page[UTF8ToString(method)](UTF8ToString(argument));
  if (text == null) return 0;
  const bytes = new TextEncoder().encode(text);
  const into = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, into);
  HEAP32[length >> 2] = bytes.length;
  return into;
});

// Text goes to the page as a JS string, read as UTF-8.
EM_JS(void, pagetell, (const char* method, const char* text, int length), {
  Module.page[UTF8ToString(method)](new TextDecoder().decode(HEAPU8.subarray(text, text + length)));
});

EM_JS(void, pageplaying, (int deal, const char* glyphs, int length, int fast), {
  Module.page.playing(deal, new TextDecoder().decode(HEAPU8.subarray(glyphs, glyphs + length)),
                      fast != 0);
});

EM_JS(int, pagehurried, (), { return Module.page.hurried() ? 1 : 0; });

EM_JS(void, pageended, (int status), { Module.page.ended(status); });

EM_JS(void, pagefinished, (int rounds, double change), { Module.page.finished(rounds, change); });

// The text of a method of the page for an argument, at most longest bytes
// of it: a longer one is cut.
std::optional<std::string> fetched(const char* method, std::string_view argument,
                                   std::size_t longest = std::numeric_limits<std::size_t>::max()) {
  const std::string key(argument);
  int length = 0;
  const std::unique_ptr<char, decltype(&std::free)> text(pagetext(method, key.c_str(), &length),
                                                         &std::free);
  if (!text) return std::nullopt;
  return std::string(text.get(), std::min(static_cast<std::size_t>(length), longest));
}

void tell(const char* method, std::string_view text) {
  pagetell(method, text.data(), static_cast<int>(text.size()));
}

}  // namespace

namespace guts::page {

std::int16_t columns() {
  return static_cast<std::int16_t>(pagecolumns());
}

std::int16_t rows() {
  return static_cast<std::int16_t>(pagerows());
}

void windows(std::span<const tty::size> sizes) {
  std::vector<std::int16_t> flat;
  for (const tty::size& s : sizes) flat.insert(flat.end(), {s.columns, s.rows});
  pagewindows(flat.data(), static_cast<int>(flat.size()));
}

void open() {
  pageopen();
}

void show(std::string_view bytes) {
  if (!bytes.empty()) pageshow(bytes.data(), static_cast<int>(bytes.size()));
}

std::ptrdiff_t readkeys(char* into, std::size_t room, std::int32_t waitms) {
  return pagereadkeys(into, static_cast<int>(room), waitms);
}

std::int32_t sleep(std::int32_t milliseconds) {
  return pagesleep(milliseconds);
}

std::optional<std::string> asked(std::string_view name) {
  return fetched("asked", name);
}

void refused(std::string_view problem) {
  tell("refused", problem);
}

void playing(std::int16_t deal, std::string_view glyphs, bool fast) {
  pageplaying(deal, glyphs.data(), static_cast<int>(glyphs.size()), fast ? 1 : 0);
}

bool hurried() {
  return pagehurried() != 0;
}

void waiting(std::string_view wanted) {
  tell("waiting", wanted);
}

void asks(std::string_view question) {
  tell("asks", question);
}

bool weigh(std::span<const std::byte> seen, std::span<std::byte> answer) {
  return pageweigh(seen.data(), static_cast<int>(seen.size()), answer.data(),
                   static_cast<int>(answer.size())) >= 0;
}

bool toweigh(std::span<std::byte> seen) {
  return pagetoweigh(seen.data(), static_cast<int>(seen.size())) != 0;
}

void weighed(std::span<const std::byte> answer) {
  pageweighed(answer.data(), static_cast<int>(answer.size()));
}

void narrate(std::string_view line) {
  tell("narrate", line);
}

std::optional<std::string> keptgame() {
  // A kept game is far shorter: a longer text is none of the game's, and
  // cut, it takes none of the game's memory.
  constexpr std::size_t longest = 4096;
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

void named(std::string_view name) {
  tell("named", name);
}

void finished(std::int32_t rounds, std::int64_t change) {
  // A JavaScript number holds any change exactly.
  pagefinished(rounds, static_cast<double>(change));
}

void ended(int status) {
  pageended(status);
}

}  // namespace guts::page
