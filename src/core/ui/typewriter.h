// Reveals a page one character at a time.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

class Typewriter {
 public:
  void load(std::string page);
  void rewind() { shown_ = 0; }
  /// Reveals one more character. A line break comes together with the character after it.
  void advance();
  void finish() { shown_ = page_.size(); }

  [[nodiscard]] bool finished() const { return shown_ == page_.size(); }
  [[nodiscard]] std::string_view shown() const { return std::string_view(page_).substr(0, shown_); }

 private:
  std::string page_;
  size_t shown_ = 0;  ///< In bytes, and always between two characters.
};

}  // namespace tarnwick
