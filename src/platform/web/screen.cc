/*
 * Gathers output for the emulator: a full buffer and a flush both go through sync, which shows
 * what is held and empties the buffer, so overflow can then store its byte.
 */
#include "platform/web/screen.h"

#include <string_view>

#include "platform/web/page.h"

namespace guts::page {

screen::screen() {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

screen::int_type screen::overflow(int_type c) {
  sync();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  return sputc(traits_type::to_char_type(c));
}

int screen::sync() {
  show({pbase(), static_cast<std::size_t>(pptr() - pbase())});
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return 0;
}

}  // namespace guts::page
