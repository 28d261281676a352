#include "terminal/colourless.h"

#include "terminal/anscolor.h"

namespace guts {
namespace {

// Longer than any sequence the game writes: a longer one is not held back.
constexpr std::size_t longest = 32;

constexpr std::string_view csi = "\x1b[";

bool iscolour(std::string_view p) {
  return p.size() == 2 && (p[0] == '3' || p[0] == '4') && p[1] >= '0' && p[1] <= '7';
}

// The bytes of a control sequence between its "ESC [" and its final byte.
bool inside(char c) {
  return c >= 0x20 && c <= 0x3f;
}

bool isfinal(char c) {
  return c >= 0x40 && c <= 0x7e;
}

}  // namespace

std::string withoutcolours(std::string_view sgr) {
  std::string_view parameters = sgr.substr(csi.size(), sgr.size() - csi.size() - 1);
  std::string kept;
  bool any = false;  // a parameter kept, even an empty one
  bool dropped = false;
  for (;;) {
    const std::size_t semicolon = parameters.find(';');
    const std::string_view p = parameters.substr(0, semicolon);
    if (iscolour(p)) {
      dropped = true;
    } else {
      if (any) kept += ';';
      kept += p;
      any = true;
    }
    if (semicolon == std::string_view::npos) break;
    parameters.remove_prefix(semicolon + 1);
  }
  if (dropped && !any) return {};
  return std::string(csi) + kept + 'm';
}

colourless::~colourless() {
  release();
  target_->pubsync();
}

void colourless::release() {
  if (target_->sputn(pending_.data(), static_cast<std::streamsize>(pending_.size())) !=
      static_cast<std::streamsize>(pending_.size()))
    failed_ = true;
  pending_.clear();
}

void colourless::put(char c) {
  if (pending_.empty()) {
    if (c == escape) {
      pending_ += c;
    } else if (target_->sputc(c) == traits_type::eof()) {
      failed_ = true;
    }
    return;
  }
  pending_ += c;
  if (pending_.size() == csi.size()) {
    if (c != '[') release();  // not a control sequence
  } else if (isfinal(c)) {
    if (c == 'm') pending_ = withoutcolours(pending_);
    release();
  } else if (!inside(c) || pending_.size() >= longest) {
    release();
  }
}

colourless::int_type colourless::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  failed_ = false;
  put(traits_type::to_char_type(c));
  return failed_ ? traits_type::eof() : c;
}

std::streamsize colourless::xsputn(const char* s, std::streamsize n) {
  failed_ = false;
  std::string_view text(s, static_cast<std::size_t>(n));
  while (!text.empty() && !failed_) {
    // Runs of plain text go on whole; escapes byte by byte.
    const std::size_t plain = pending_.empty() ? text.find(escape) : 0;
    const std::size_t run = plain == std::string_view::npos ? text.size() : plain;
    if (run > 0) {
      const auto w = static_cast<std::streamsize>(run);
      if (target_->sputn(text.data(), w) != w) failed_ = true;
      text.remove_prefix(run);
      continue;
    }
    put(text.front());
    text.remove_prefix(1);
  }
  return failed_ ? n - static_cast<std::streamsize>(text.size()) : n;
}

int colourless::sync() {
  return target_->pubsync();
}

}  // namespace guts
