// The typed name of a value in the store.
#pragma once

#include <array>
#include <concepts>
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

template <Storable T>
class Key : public KeyName {
 public:
  using Type = T;
  using KeyName::KeyName;

  /// The key of the same type whose name goes on with `pattern`: followed_by("_save%d", 2).
  [[nodiscard]] constexpr Key followed_by(std::string_view pattern, int number) const {
    Key longer = *this;
    longer.append(pattern, number, 0);
    return longer;
  }
};

}  // namespace tarnwick
