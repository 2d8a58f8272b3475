// Small operations on UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// The pieces between separators, empty ones included.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text, char separator);
/// The runs of characters between spaces and tabs.
[[nodiscard]] std::vector<std::string_view> words(std::string_view text);
[[nodiscard]] std::string_view trim(std::string_view text);
[[nodiscard]] std::string replace_all(std::string_view text, std::string_view from,
                                      std::string_view to);

/// The number that is the whole of `text`, if it is one.
[[nodiscard]] std::optional<int> parse_int(std::string_view text);
[[nodiscard]] std::optional<double> parse_double(std::string_view text);

/// One character of a text.
struct Character {
  char32_t code;           ///< U+FFFD for a byte that is not UTF-8.
  std::string_view bytes;  ///< Where it lies in the text.
};
[[nodiscard]] std::vector<Character> characters(std::string_view text);
/// Joins combining marks with their letters (Unicode form C).
[[nodiscard]] std::string compose_marks(std::string_view text);
/// `text` as a terminal shows it without obeying it: control and format characters, and bytes
/// that are not UTF-8, become escapes (`\x1b`, `\u202e`), and after `most_characters` it is cut
/// with "…".
[[nodiscard]] std::string printable(std::string_view text, std::size_t most_characters);

}  // namespace base
