/*
 * Cuts, converts and escapes text, with utf8proc reading the UTF-8. The functions that cut return
 * views into the caller's text, which must outlive them; those that change it build a new string.
 * Bytes that are not valid UTF-8 do not stop the work: characters() and printable() replace them
 * one at a time, and compose_marks() gives the text back as it was.
 */
#include "base/text.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <charconv>
#include <cstdlib>
#include <memory>

namespace base {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr char32_t kReplacementCharacter = 0xfffd;

template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars() stops at the first character that does not fit, so the second test is what
  // refuses "12x" instead of giving 12.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

const utf8proc_uint8_t* bytes_of(std::string_view text) {
  return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

/// Characters that a terminal may take for commands, or that move the text around them.
bool is_hidden(utf8proc_int32_t code) {
  switch (utf8proc_category(code)) {
    case UTF8PROC_CATEGORY_CC:  // C0, DEL and C1: escape sequences, bells, carriage returns
    case UTF8PROC_CATEGORY_CF:  // direction overrides, invisible joiners
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  // The text starts at a word on each turn, so the piece is never empty and the loop moves on.
  for (text = trim(text); !text.empty(); text = trim(text.substr(found.back().size()))) {
    found.push_back(text.substr(0, text.find_first_of(kBlanks)));
  }
  return found;
}

std::string_view trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever. What was put in is not searched again: "aa" to "a"
  // turns "aaaa" into "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::optional<int> parse_int(std::string_view text) { return parse_number<int>(text); }

std::optional<double> parse_double(std::string_view text) { return parse_number<double>(text); }

std::vector<Character> characters(std::string_view text) {
  std::vector<Character> found;
  while (!text.empty()) {
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(bytes_of(text), std::ssize(text), &code);
    // The bytes stay the original ones even under the replacement character, so all pieces joined
    // give the text back.
    found.push_back(length > 0 ? Character{static_cast<char32_t>(code), text.substr(0, length)}
                               : Character{kReplacementCharacter, text.substr(0, 1)});
    text.remove_prefix(found.back().bytes.size());
  }
  return found;
}

std::string compose_marks(std::string_view text) {
  utf8proc_uint8_t* composed = nullptr;
  const auto length =
      utf8proc_map(bytes_of(text), std::ssize(text), &composed,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  // utf8proc allocates with malloc(), so free() has to release it.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(composed, &std::free);
  if (length < 0) return std::string(text);
  return {reinterpret_cast<const char*>(composed), static_cast<size_t>(length)};
}

std::string printable(std::string_view text, std::size_t most_characters) {
  constexpr utf8proc_int32_t kFirstWide = 0x80;  // Written as \u, unlike a byte.
  std::string shown;
  for (std::size_t count = 0; !text.empty(); ++count) {
    // Reached only with text left over: at a limit of 3, "abc" stays whole and "abcd" becomes
    // "abc…". An escape counts as one character, however long it is shown.
    if (count == most_characters) return shown += "…";
    utf8proc_int32_t code = 0;
    const auto length = utf8proc_iterate(bytes_of(text), std::ssize(text), &code);
    if (length <= 0) {
      shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
      text.remove_prefix(1);
      continue;
    }
    if (!is_hidden(code)) {
      shown += text.substr(0, length);
    } else if (code < kFirstWide) {
      shown += fmt::format("\\x{:02x}", code);
    } else {
      shown += fmt::format("\\u{:04x}", code);
    }
    text.remove_prefix(static_cast<std::size_t>(length));
  }
  return shown;
}

}  // namespace base
