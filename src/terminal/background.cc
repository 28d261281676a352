#include "terminal/background.h"

#include "terminal/anscolor.h"

namespace guts {

std::optional<backdrop> backdropnamed(std::string_view name) {
  if (name == "black") return backdrop::black;
  if (name == "terminal") return backdrop::terminal;
  return std::nullopt;
}

std::string withblack(std::string_view sgr) {
  constexpr std::size_t csi = 2;  // ESC [
  const std::string_view parameters = sgr.substr(csi, sgr.size() - csi - 1);
  // Black goes last, so that it wins over any background the sequence named.
  return std::string(sgr.substr(0, csi)) + std::string(parameters.empty() ? "0" : parameters) +
         ";" + std::string(blackback).substr(csi);
}

}  // namespace guts
