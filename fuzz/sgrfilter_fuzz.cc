// The filters of the output's colours (NO_COLOR's and the black
// background's) fed arbitrary escape streams in arbitrary chunks. The first
// byte picks the filters and the size of the chunks, the rest is the
// stream. The output, read as a terminal reads it:
// - is the same in any chunks;
// - holds every byte that is not part of an escape sequence, in order;
// - under NO_COLOR alone, no SGR sequence with a colour parameter;
// - on black, every SGR sequence ends with the black background, and under
//   NO_COLOR too no other colour is named.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "terminal/background.h"
#include "terminal/colourless.h"
#include "terminal/sgrfilter.h"

namespace {

using guts::fuzzing::check;

// A stream as a terminal takes it apart: the bytes of no escape sequence,
// and the parameters of each SGR sequence, ended or not.
struct readout {
  std::string others;
  std::vector<std::string> sgr;
};

constexpr char esc = 0x1b;

bool carriedout(char c) {
  return (c >= 0 && c < 0x20 && c != esc && c != 0x18 && c != 0x1a) || c == 0x7f;
}

readout read(std::string_view s) {
  readout r;
  enum { ground, escape, csi } state = ground;
  std::string parameters;
  for (const char c : s) {
    if (c == esc) {
      state = escape;
    } else if (state == ground || carriedout(c)) {
      r.others += c;
    } else if (state == escape) {
      state = c == '[' ? csi : ground;
      if (state == csi) parameters.clear();
    } else if (c >= 0x20 && c <= 0x3f) {
      parameters += c;
    } else {
      if (c == 'm') r.sgr.push_back(parameters);
      // Any other byte ends the sequence; one that cannot end it, as CAN,
      // SUB or a byte of a character, is text after it.
      if (c < 0x40 || c > 0x7e) r.others += c;
      state = ground;
    }
  }
  return r;
}

std::vector<std::string> split(const std::string& parameters) {
  std::vector<std::string> all(1);
  for (const char c : parameters) {
    if (c == ';') {
      all.emplace_back();
    } else {
      all.back() += c;
    }
  }
  return all;
}

bool iscolour(const std::string& p) {
  return p.size() == 2 && (p[0] == '3' || p[0] == '4') && p[1] >= '0' && p[1] <= '7';
}

std::string filtered(const std::vector<guts::sgrfilter::rewrite>& hows, std::string_view text,
                     std::size_t piece) {
  std::string stream(text);
  for (const auto how : hows) {
    guts::sgrfilter filter(how);
    std::string out;
    for (std::size_t i = 0; i < stream.size(); i += piece)
      filter.pass(std::string_view(stream).substr(i, piece), out);
    filter.finish(out);
    stream = std::move(out);
  }
  return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool nocolour = (data[0] & 1) != 0;
  const bool black = (data[0] & 2) != 0 || !nocolour;
  const std::size_t piece = 1 + (data[0] >> 2);
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<guts::sgrfilter::rewrite> hows;
  if (nocolour) hows.push_back(guts::withoutcolours);
  if (black) hows.push_back(guts::withblack);

  const std::string whole = filtered(hows, input, input.size() + 1);
  check(filtered(hows, input, piece) == whole, "the output depends on the chunks");
  const readout in = read(input), out = read(whole);
  check(out.others == in.others, "a byte outside the escape sequences was lost or moved");
  for (const std::string& parameters : out.sgr) {
    std::vector<std::string> all = split(parameters);
    if (black) {
      check(all.back() == "40", "an SGR sequence without the black background last");
      all.pop_back();
    }
    if (nocolour) {
      for (const std::string& p : all) check(!iscolour(p), "a colour through NO_COLOR");
    }
  }
  return 0;
}
