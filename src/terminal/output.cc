#include "terminal/output.h"

namespace guts {

void output::send(std::string_view bytes) {
  if (!failed_ && !bytes.empty() && sink_.write && !sink_.write(bytes)) failed_ = true;
}

bool output::flush(std::string_view after) {
  if (buffer_.empty() && after.empty()) return !failed_;
  std::string_view bytes = buffer_;
  for (std::size_t i = 0; i < filters_.size(); ++i) {
    std::string& into = passed_[i % 2];
    into.clear();
    filters_[i].pass(bytes, into);
    bytes = into;
  }
  if (after.empty()) {
    send(bytes);
  } else {
    send(std::string(bytes).append(after));
  }
  const bool held = !buffer_.empty();
  buffer_.clear();
  if (held && sink_.release) sink_.release();
  return !failed_;
}

output::sink output::use(sink s) {
  flush();
  const sink old = sink_;
  sink_ = s;
  failed_ = false;
  return old;
}

void output::filter(sgrfilter::rewrite how) {
  filters_.emplace_back(how);
}

void output::unfiltered() {
  flush();
  // What each filter held goes through the filters after it.
  for (std::size_t i = 0; i < filters_.size(); ++i) {
    std::string held;
    filters_[i].finish(held);
    for (std::size_t j = i + 1; j < filters_.size(); ++j) {
      std::string next;
      filters_[j].pass(held, next);
      held = std::move(next);
    }
    send(held);
  }
  filters_.clear();
}

std::string output::filtered(std::string_view whole) const {
  std::string text(whole);
  for (const sgrfilter& f : filters_) {
    sgrfilter fresh(f.how());
    std::string next;
    fresh.pass(text, next);
    fresh.finish(next);
    text = std::move(next);
  }
  return text;
}

}  // namespace guts
