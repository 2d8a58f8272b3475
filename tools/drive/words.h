// The words of one scenario line, taken from left to right. A wrong one throws Failure.
#pragma once

#include <string>
#include <string_view>

#include "platform/store.h"

namespace drive {

class Words {
 public:
  explicit Words(std::string_view line);

  /// Nothing is left but a comment.
  [[nodiscard]] bool empty() const { return rest_.empty() || rest_.starts_with('#'); }
  [[nodiscard]] bool at_text() const { return rest_.starts_with('"'); }
  /// Takes the next word if it is `wanted`.
  bool accept(std::string_view wanted);

  std::string_view word();
  int integer();
  double number();
  /// Between double quotes, with \n and \" for a line break and a quote.
  std::string text();
  /// 12, 0.5, true or "text".
  tarnwick::StoreValue value();
  /// Everything up to the end of the line.
  std::string_view rest();
  void expect_end() const;

 private:
  std::string_view rest_;
};

}  // namespace drive
