#include "core/ui/typewriter.h"

namespace tarnwick {
namespace {

/// Whether a byte carries on the UTF-8 character before it.
bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void Typewriter::load(std::string page) {
  page_ = std::move(page);
  rewind();
}

void Typewriter::advance() {
  const std::string_view rest = std::string_view(page_).substr(shown_);
  for (const std::string_view line_break : {"  \n", "\n"}) {
    if (rest.starts_with(line_break)) shown_ += line_break.size();
  }
  if (finished()) return;
  do {
    ++shown_;
  } while (!finished() && continues(page_[shown_]));
}

}  // namespace tarnwick
