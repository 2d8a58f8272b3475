// Failures as values, for work that the outside world can refuse: files, the network, the disk.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace base {

/// What went wrong, as one line fit to show.
struct Error {
  std::string message;
};

/// A value, or the reason there is none.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  explicit operator bool() const { return state_.index() == 0; }
  T& operator*() { return std::get<0>(state_); }
  const T& operator*() const { return std::get<0>(state_); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  const Error& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

/// Success, or the reason for the failure.
using Status = Result<std::monostate>;
inline constexpr std::monostate kOk;

}  // namespace base
