// The typed name of a value in the store.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace tarnwick {

template <typename T>
concept Storable = std::same_as<T, int> || std::same_as<T, bool> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, std::string>;

/// A key's name, held in place so that keys are constants and cost no allocation.
class KeyName {
 public:
  /// Each "%d" of `pattern` takes the next number: ("item%d_%d", 102, 7) is "item102_7".
  constexpr explicit KeyName(std::string_view pattern, int first = 0, int second = 0) {
    append(pattern, first, second);
  }

  [[nodiscard]] constexpr std::string_view name() const { return {letters_.data(), length_}; }

 protected:
  constexpr void append(std::string_view pattern, int first, int second) {
    for (size_t at = 0; at < pattern.size(); ++at) {
      if (pattern.substr(at, 2) != "%d") {
        letters_.at(length_++) = pattern[at];
        continue;
      }
      if (first < 0) letters_.at(length_++) = '-';
      append_digits(first < 0 ? 0U - static_cast<unsigned>(first) : static_cast<unsigned>(first));
      first = second;
      ++at;
    }
  }

 private:
  constexpr void append_digits(unsigned number) {
    if (number >= 10) append_digits(number / 10);
    letters_.at(length_++) = static_cast<char>('0' + number % 10);
  }

  std::array<char, 55> letters_{};
  unsigned char length_ = 0;
};

/// Whether a key holds a number, whose values a range bounds.
template <typename T>
concept Numeric = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, double>;

/// What a stored number outside its key's range says of the game that holds it.
enum class OutOfRange {
  /// The number is an amount: the nearest end of the range is a value that the rules reach too.
  kClamp,
  /// The number names something, a map, a character, an item: no other number stands for it, so
  /// a saved game that holds it cannot be played.
  kRefuse,
};

/// The values that a key holds in a game played by the rules, both ends included. Only numbers
/// have one.
template <typename T>
struct Range {
  T lowest;
  T highest;
  OutOfRange outside = OutOfRange::kClamp;

  /// False for a number that is none (NaN).
  [[nodiscard]] constexpr bool contains(double value) const {
    return value >= static_cast<double>(lowest) && value <= static_cast<double>(highest);
  }
  /// The nearest value inside; the lowest for a number that is none.
  [[nodiscard]] constexpr T clamped(double value) const {
    if (!(value >= static_cast<double>(lowest))) return lowest;
    if (value > static_cast<double>(highest)) return highest;
    return static_cast<T>(value);
  }
};

/// The bytes that a text key's values take at most, as a number key's values have a range.
struct Length {
  std::size_t longest;
};

namespace detail {
/// Flags have no bound.
struct NoRange {};
template <typename T>
struct RangeOf {
  using Type = NoRange;
};
template <Numeric T>
struct RangeOf<T> {
  using Type = Range<T>;
};
template <>
struct RangeOf<std::string> {
  using Type = Length;
};
}  // namespace detail

/// A key of the store: its name, its type and, for a number, its range; for a text, its length.
template <Storable T>
class Key : public KeyName {
 public:
  using Type = T;

  /// A flag.
  constexpr explicit Key(std::string_view pattern, int first = 0,
                         int second = 0) requires std::same_as<T, bool>
      : KeyName(pattern, first, second) {}
  /// A text, of at most `length` bytes.
  constexpr Key(std::string_view pattern, Length length) requires std::same_as<T, std::string>
      : KeyName(pattern), range_(length) {}
  /// A number; each "%d" of `pattern` takes the next number, as for KeyName.
  constexpr Key(std::string_view pattern, Range<T> range) requires Numeric<T> : KeyName(pattern),
                                                                                range_(range) {}
  constexpr Key(std::string_view pattern, int first, Range<T> range) requires Numeric<T>
      : KeyName(pattern, first), range_(range) {}
  constexpr Key(std::string_view pattern, int first, int second, Range<T> range) requires Numeric<T>
      : KeyName(pattern, first, second), range_(range) {}

  [[nodiscard]] constexpr const Range<T>& range() const requires Numeric<T> { return range_; }
  [[nodiscard]] constexpr std::size_t longest() const requires std::same_as<T, std::string> {
    return range_.longest;
  }

  /// The key of the same type and range whose name goes on with `pattern`:
  /// followed_by("_save%d", 2).
  [[nodiscard]] constexpr Key followed_by(std::string_view pattern, int number) const {
    Key longer = *this;
    longer.append(pattern, number, 0);
    return longer;
  }

 private:
  [[no_unique_address]] typename detail::RangeOf<T>::Type range_{};
};

/// Any number of its type: for a key that data names, whose values the data bound.
template <Numeric T>
inline constexpr Range<T> kAnyValue{std::numeric_limits<T>::lowest(),
                                    std::numeric_limits<T>::max()};

/// Any text: for a key that data names.
inline constexpr Length kAnyLength{std::numeric_limits<std::size_t>::max()};

}  // namespace tarnwick
