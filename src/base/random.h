// A random source that gives the same numbers for the same seed on every machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace base {

/// SplitMix64. The standard distributions are avoided because their results are not portable.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  /// 0 to `count` - 1; 0 when there is nothing to choose from.
  int below(int count) {
    return count > 0 ? static_cast<int>(next() % static_cast<std::uint64_t>(count)) : 0;
  }
  /// `low` to `high`, both included.
  int between(int low, int high) { return low + below(high - low + 1); }
  /// True `percent` times in a hundred.
  bool chance(int percent) { return below(100) < percent; }
  /// One of `choices`, which must not be empty.
  template <typename Choices>
  typename Choices::value_type one_of(const Choices& choices) {
    return choices.at(static_cast<std::size_t>(below(static_cast<int>(choices.size()))));
  }
  /// At least 0 and less than 1.
  double fraction() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t state_;
};

/// FNV-1a: a portable seed or fingerprint from bytes. Pass an earlier hash to extend it.
[[nodiscard]] constexpr std::uint64_t hash(std::string_view bytes,
                                           std::uint64_t state = 0xcbf29ce484222325) {
  for (const char byte : bytes) state = (state ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  return state;
}

}  // namespace base
