/*
 * Writes the buffer out whole, and flushes it to the old sink before a swap.
 */
#include "terminal/output.h"

namespace guts {

bool output::flush() {
  if (buffer_.empty()) return !failed_;
  if (!failed_ && sink_.write && !sink_.write(buffer_)) failed_ = true;
  // Done after a failure too, so that the hold made for these bytes is released.
  buffer_.clear();
  if (sink_.release) sink_.release();
  return !failed_;
}

output::sink output::use(sink s) {
  flush();
  const sink old = sink_;
  sink_ = s;
  failed_ = false;
  return old;
}

}  // namespace guts
