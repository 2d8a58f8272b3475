/*
 * Finds the coordinates of a spot and tests a position against them, each axis by itself, so the
 * area that counts as near is a box in degrees.
 */
#include "core/spots.h"

#include <cmath>

#include "core/tables.h"

namespace tarnwick {
namespace {

// Stands in for a spot that the table lacks, so the table must have a row 0.
constexpr int kFallbackSpot = 0;

/// Compares whole millionths of a degree; false for a difference that is no number.
bool within_tolerance(double difference) {
  constexpr double kMillionths = 1e6;
  constexpr double kTolerance = 2000;
  // Truncation comes before the comparison, so a difference of 0.0020005 degrees becomes 2000 and
  // still counts.
  return std::abs(std::trunc(difference * kMillionths)) <= kTolerance;
}

}  // namespace

Coordinates spot_position(const Settings& settings, int spot) {
  static const auto positions =
      read_numbered("core/spot_positions.tsv", "spot", [](const base::Row& row) {
        return Coordinates{row.real("latitude"), row.real("longitude")};
      });
  const auto moved = settings.spots.find(spot);
  if (moved != settings.spots.end() && moved->second.position) return *moved->second.position;
  return positions.at(positions.contains(spot) ? spot : kFallbackSpot);
}

bool is_near(Coordinates position, Coordinates spot) {
  return within_tolerance(position.latitude - spot.latitude) &&
         within_tolerance(position.longitude - spot.longitude);
}

}  // namespace tarnwick
