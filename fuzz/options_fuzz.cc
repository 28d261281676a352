// The command line's parse fed arbitrary argument vectors, the input's bytes
// split at each NUL into arguments after the program's name. Every parse
// ends one of three ways, the same way when the same line is read again:
// - play, with nothing to write and a deal, if any, within the starting places;
// - help or the version on standard output alone, status 0;
// - a usage error: on standard error one line naming the problem in
//   printable text, then the usage line, status 64, nothing on standard
//   output.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "check.h"
#include "terminal/printable.h"

namespace {

using guts::fuzzing::check;

constexpr std::size_t mostarguments = 64;

guts::invocation parse(std::vector<std::string> args) {
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return guts::readoptions(static_cast<int>(args.size()), argv.data(), guts::settings{});
}

bool same(const guts::invocation& a, const guts::invocation& b) {
  return a.play == b.play && a.out == b.out && a.err == b.err && a.status == b.status &&
         a.game.deal == b.game.deal && a.game.fast == b.game.fast &&
         a.game.glyphs == b.game.glyphs && a.game.colour == b.game.colour;
}

void checkusageerror(const std::string& err) {
  const std::size_t first = err.find('\n');
  check(first != std::string::npos, "a usage error without its line");
  const std::string problem = err.substr(0, first);
  check(problem.starts_with("guts: ") && problem.size() > 6, "the problem is not named");
  check(guts::printable(problem) == problem, "the problem is not printable text");
  const std::string usage = err.substr(first + 1);
  check(usage.starts_with("usage: guts ") && usage.ends_with('\n') &&
            usage.find("\nguts: ") == std::string::npos,
        "the usage does not follow the problem alone");
  for (std::size_t at = 0; at < usage.size();) {
    const std::size_t end = usage.find('\n', at);
    const std::string line = usage.substr(at, end - at);
    check(guts::printable(line) == line, "the usage is not printable text");
    at = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args = {"guts"};
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (std::size_t at = 0; at <= input.size() && args.size() <= mostarguments;) {
    const std::size_t end = std::min(input.find('\0', at), input.size());
    args.emplace_back(input.substr(at, end - at));
    at = end + 1;
  }
  const guts::invocation run = parse(args);
  check(same(run, parse(args)), "the same line read twice parses differently");
  if (run.play) {
    check(run.out.empty() && run.err.empty() && run.status == 0, "play with text to write");
    check(!run.game.deal || (*run.game.deal >= 0 && *run.game.deal < guts::rules::startingplaces),
          "a deal out of range");
  } else if (run.status == 0) {
    check(!run.out.empty() && run.err.empty(), "help or version not on standard output alone");
  } else {
    check(run.status == guts::usagestatus, "an ending that is no usage error");
    check(run.out.empty(), "a usage error on standard output");
    checkusageerror(run.err);
  }
  return 0;
}
