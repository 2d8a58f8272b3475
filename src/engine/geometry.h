// Points, sizes, rectangles and colours. Lengths are design pixels and y grows upwards.
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

// Lets the constructors below take any mix of integers and floating-point numbers. They cast to
// float themselves, so {0, 0.5} in braces is no narrowing error.
template <typename T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
  constexpr Vec2() = default;
  constexpr Vec2(Number auto x_, Number auto y_)
      : x(static_cast<float>(x_)), y(static_cast<float>(y_)) {}

  // Compares the floats exactly, without a tolerance.
  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }

  float x = 0;
  float y = 0;
};

struct Size {
  constexpr Size() = default;
  constexpr Size(Number auto width_, Number auto height_)
      : width(static_cast<float>(width_)), height(static_cast<float>(height_)) {}

  friend constexpr bool operator==(Size, Size) = default;

  float width = 0;
  float height = 0;
};

struct Rect {
  Vec2 origin;  ///< The bottom left corner.
  Size size;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  [[nodiscard]] constexpr float left() const { return origin.x; }
  [[nodiscard]] constexpr float right() const { return origin.x + size.width; }
  [[nodiscard]] constexpr float bottom() const { return origin.y; }
  [[nodiscard]] constexpr float top() const { return origin.y + size.height; }
  [[nodiscard]] constexpr Vec2 centre() const {
    return origin + Vec2(size.width, size.height) * 0.5F;
  }
  // All four edges count as inside, so a point on the edge between two adjoining boxes lies in
  // both.
  [[nodiscard]] constexpr bool contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }
  // The comparisons are strict, so boxes that merely touch do not overlap: with one from x 0 to 10
  // and the next from 10 to 20, 10 < 10 fails.
  [[nodiscard]] constexpr bool overlaps(const Rect& other) const {
    return left() < other.right() && other.left() < right() && bottom() < other.top() &&
           other.bottom() < top();
  }
};

/// A piece of a picture, in pixels from its top left corner. Empty stands for the whole picture.
struct Crop {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(const Crop&, const Crop&) = default;
  // One side of zero or less is enough, so a default Crop is empty.
  [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }
};

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  // Opaque unless given, so a colour may be written with three values.
  std::uint8_t alpha = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 1280;
inline constexpr Rect kScreen{{0, 0}, {kScreenWidth, kScreenHeight}};
// Half the size from the bottom left corner: (360, 640).
inline constexpr Vec2 kScreenCentre = kScreen.centre();

/// Which point of a node's box lies on its position.
namespace anchor {
// Fractions of the box's width and height, counted from its bottom left corner. As y grows
// upwards, 1 is the top.
inline constexpr Vec2 kCentre{0.5, 0.5};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTop{0.5, 1};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
}  // namespace anchor

}  // namespace engine
