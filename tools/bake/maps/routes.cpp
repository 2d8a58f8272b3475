/*
 * Finds the cheapest ways between places and carves them into the canvas. connect hands the places
 * to a RoadBuilder, which prices each tile once and then grows a single network: each search runs
 * from a new place until it meets a tile already joined, and the way found is cleared and bridged.
 * Talk targets come last and get no road surface. bar_around puts up a barrier; as prices are read
 * from the canvas at the start, a barrier that the ways must respect has to stand before connect
 * is called.
 */
#include "bake/maps/routes.h"

#include <fmt/format.h>

#include <climits>
#include <map>
#include <queue>
#include <stdexcept>

namespace bake::maps {
namespace {

// What a step costs the road builder.
constexpr int kAlongRoad = 3;
constexpr int kAlongSpine = 6;
constexpr int kOverFloor = 10;
constexpr int kBesideWall = 8;
constexpr int kThroughWild = 30;
constexpr int kThroughWaterOrWall = 150;
constexpr int kThroughPerson = 600;
constexpr int kStreetCorner = 25;
// Being 0, it lets `costs_ > 0` mean that a tile can be walked or made walkable.
constexpr int kImpossible = 0;

/// The width cleared for a way through what was not floor.
constexpr int kCutting = 3;

// Costs stay as they were on construction, though lay changes the canvas; later ways find the
// earlier ones through network_, where their search ends. Canvas, style and dice are held by
// reference and must outlive the builder.
class RoadBuilder {
 public:
  RoadBuilder(Canvas& canvas, const RoadStyle& style, const Dice& dice)
      : canvas_(canvas), style_(style), dice_(dice), network_(canvas.box), costs_(canvas.box) {
    for (const Cell cell : canvas.box) costs_.set(cell, cost_of(cell));
  }

  /// Joins the places one by one, always the one nearest to those already joined.
  void join_all(std::vector<Cell> places) {
    const auto first = std::ranges::find_if(places, [&](Cell c) { return costs_[c] > 0; });
    // Exit tiles count as impossible, so if no place can be stood on, the network begins beside
    // the first.
    std::vector<Cell> joined{first == places.end() ? beside(places.front()) : *first};
    lay(joined, true);
    while (!places.empty()) {
      const auto next = std::ranges::min_element(places, {}, [&](Cell place) {
        int nearest = INT_MAX;
        for (const Cell other : joined) nearest = std::min(nearest, steps_between(place, other));
        return nearest;
      });
      lay(way_from({*next}), true);
      joined.push_back(*next);
      places.erase(next);
    }
  }

  void join(const Target& target) {
    std::vector<Cell> stands = target.stands;
    std::erase_if(stands, [&](Cell stand) { return costs_[stand] == kImpossible; });
    if (!stands.empty()) lay(way_from(stands), false);
  }

 private:
  /// A tile, and the index of the step that led onto it.
  using Heading = std::pair<Cell, std::size_t>;

  int cost_of(Cell cell) const {
    if (canvas_.built[cell] || canvas_.barred[cell] || canvas_.exits[cell]) return kImpossible;
    // The margin outside `inner` may be walked where it is already floor, but not dug into.
    if (!canvas_.inner.contains(cell) && !canvas_.floor[cell]) return kImpossible;
    if (canvas_.people[cell]) return kThroughPerson;
    if (canvas_.impassable(cell)) return kThroughWaterOrWall;
    if (!canvas_.floor[cell]) return kThroughWild;
    if (&canvas_.surface(cell) == style_.surface) return kAlongRoad;
    if (canvas_.spine[cell]) return kAlongSpine;
    const bool roomy = Box::around(cell, 1).all_of([&](Cell c) { return canvas_.walkable(c); });
    const int unevenness = style_.straight ? 0 : dice_.field(cell, 3) / 6;
    return kOverFloor + (roomy ? 0 : kBesideWall) + unevenness;
  }

  Cell beside(Cell stairs) const {
    const auto* step = std::ranges::find_if(kSteps, [&](Cell s) { return costs_[stairs + s] > 0; });
    return step == kSteps.end() ? stairs : stairs + *step;
  }

  /// The cheapest way from one of `origins`, the earlier the better, to the network.
  std::vector<Cell> way_from(const std::vector<Cell>& origins) const {
    struct Lead {
      int cost;
      Heading at;
      Heading from;
      auto operator<=>(const Lead&) const = default;
    };
    std::priority_queue<Lead, std::vector<Lead>, std::greater<>> leads;
    int handicap = 0;
    for (const Cell origin : origins) {
      // The index kSteps.size() stands for no direction, and a start that leads from itself tells
      // retrace where to stop.
      const Heading start{origin, kSteps.size()};
      leads.push({costs_[origin] + handicap, start, start});
      // Each later stand starts 20 dearer, so it must save more than two tiles of open floor to
      // win over the one before.
      handicap += 2 * kOverFloor;
    }
    std::map<Heading, Heading> came_from;
    while (!leads.empty()) {
      const Lead lead = leads.top();
      leads.pop();
      // Leads come out cheapest first, so a heading already settled was reached at no greater
      // cost.
      if (!came_from.emplace(lead.at, lead.from).second) continue;
      const auto [cell, arrived_by] = lead.at;
      if (network_[cell]) return retrace(came_from, lead.at);
      for (std::size_t step = 0; step < kSteps.size(); ++step) {
        const Cell next = cell + kSteps[step];
        if (costs_[next] == kImpossible) continue;
        const int corner = style_.straight && step != arrived_by ? kStreetCorner : 0;
        // A street keeps the direction in its heading, because the price of the next step depends
        // on it and one tile may be worth entering from several sides. A trail pays nothing for
        // corners, so the direction is dropped.
        leads.push(
            {lead.cost + costs_[next] + corner, {next, style_.straight ? step : 0}, lead.at});
      }
    }
    throw std::runtime_error(fmt::format("no way leads to {}", describe(origins.front())));
  }

  static std::vector<Cell> retrace(const std::map<Heading, Heading>& came_from, Heading at) {
    std::vector<Cell> way{at.first};
    for (; came_from.at(at) != at; at = came_from.at(at)) way.push_back(came_from.at(at).first);
    return way;
  }

  void lay(const std::vector<Cell>& way, bool is_road) {
    Region verge(canvas_.box);
    Region road(canvas_.box);
    // Has to come before the loop, which lays deck over the water that marks the banks.
    if (!canvas_.sails) lay_bridgeheads(way);
    for (const Cell cell : way) {
      if (!canvas_.floor[cell]) dab(verge, cell, kCutting);
      if (is_road && costs_[cell] != kAlongRoad) dab(road, cell, style_.width);
      canvas_.keep(cell);
      make_passable(cell);
      // Exits stay out of the network, so that a later way joins it before the exit and not on it.
      network_.set(cell, !canvas_.exits[cell]);
    }
    for (const Cell cell : members(verge)) canvas_.open(cell);
    if (style_.surface == nullptr) return;
    for (const Cell cell : members(road)) {
      if (canvas_.barred[cell] || canvas_.impassable(cell)) continue;
      canvas_.open(cell);
      canvas_.paint(cell, *style_.surface);
    }
  }

  /// A bridge rests on one tile of each bank.
  void lay_bridgeheads(const std::vector<Cell>& way) {
    const auto is_wet = [&](Cell cell) { return canvas_.surface(cell).footing == Footing::kWater; };
    // Collected first, since painting a bank at once could change what is_wet says of it. Along
    // land a, b, water c, d and land e, the banks are b and e.
    std::vector<Cell> banks;
    for (std::size_t i = 1; i < way.size(); ++i) {
      if (is_wet(way[i - 1]) != is_wet(way[i])) banks.push_back(way[is_wet(way[i]) ? i - 1 : i]);
    }
    for (const Cell bank : banks) canvas_.paint(bank, *style_.deck);
  }

  // Water gets a deck; another obstacle is dug away, and on a canvas with `sails` it gets a deck
  // as well. In both deck cases `style_.deck` must not be null.
  void make_passable(Cell cell) {
    if (!canvas_.impassable(cell)) return;
    const bool wet = canvas_.surface(cell).footing == Footing::kWater;
    if (!wet) canvas_.dig(cell);
    if (wet || canvas_.sails) canvas_.paint(cell, *style_.deck);
  }

  Canvas& canvas_;
  const RoadStyle& style_;
  const Dice& dice_;
  Region network_;
  Grid<int> costs_;
};

}  // namespace

void connect(Canvas& canvas, const RoadStyle& style, const Dice& dice) {
  const Site& site = *canvas.site;
  std::vector<Cell> places = site.starts;
  places.insert(places.end(), site.triggers.begin(), site.triggers.end());
  for (const Exit& exit : site.exits) places.push_back(exit.sill);
  std::erase_if(places, [&](Cell place) { return canvas.apart[place]; });
  if (places.empty()) return;

  RoadBuilder builder(canvas, style, dice);
  builder.join_all(places);
  for (const Target& target : site.targets) builder.join(target);
}

void bar_around(Canvas& canvas, Cell tile, Cell along, int reach) {
  constexpr int kThinFor = 2;  // Near the gap, the cut-scene needs room on both sides.
  const Cell across{along.y, along.x};
  canvas.keep(tile);
  for (int offset = -reach; offset <= reach; ++offset) {
    // At a reach of 4, the barrier is one tile thick at offsets -2 to 2, and three thick at 3 and
    // 4 on either side.
    const int depth = std::abs(offset) > kThinFor ? 1 : 0;
    const Cell middle = tile + across * offset;
    for (const Cell cell : Box{middle - along * depth, middle + along * depth}) {
      // A watched tile on the middle line is barred all the same, as sparing it would open a
      // second gap; one off that line can stay.
      if (canvas.kept[cell] || (cell != middle && canvas.watched[cell])) continue;
      canvas.barred.set(cell, true);
      canvas.floor.set(cell, false);
      canvas.watched.set(cell, false);
    }
  }
  canvas.keep(tile + along);
  canvas.keep(tile - along);
}

}  // namespace bake::maps
