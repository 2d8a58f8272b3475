/*
 * Answers questions about places from tables that are read on first use and then kept. Names and
 * music come from the first row whose number sets all contain the given numbers, so row order
 * decides between overlapping rows; hints and warp entries are found by a single number.
 */
#include "core/places.h"

#include <vector>

#include "base/number_set.h"
#include "core/tables.h"

namespace tarnwick {
namespace {

struct AreaName {
  base::NumberSet maps;
  base::NumberSet sub_maps;
  Bilingual name;
};

struct Hint {
  Bilingual text;
  /// When not 0, the hint is the name of this map.
  int map = 0;
};

struct MusicRule {
  base::NumberSet maps;
  base::NumberSet sub_maps;
  base::NumberSet story;
  std::string music;
};

/// An empty cell stands for all numbers.
base::NumberSet numbers(const base::Row& row, std::string_view column) {
  return {row.cell(column), row.line()};
}

// Both music functions use this one list, so the set of files cannot drift from what the lookup
// answers.
const std::vector<MusicRule>& music_rules() {
  static const auto rules = base::read_table("core/map_music.tsv", [](const base::Row& row) {
    return MusicRule{numbers(row, "maps"), numbers(row, "sub_maps"), numbers(row, "story"),
                     row.text("music")};
  });
  return rules;
}

}  // namespace

const Bilingual& place_name(int map, int sub_map) {
  // Static because a reference to it is returned and must outlive the call.
  static const Bilingual nameless;
  static const auto areas = base::read_table("core/area_names.tsv", [](const base::Row& row) {
    return AreaName{numbers(row, "maps"), numbers(row, "sub_maps"), read_bilingual(row)};
  });
  // A row with an empty sub_maps cell matches every sub-map of its maps, so a row for one
  // particular sub-map has to stand above it.
  for (const AreaName& area : areas) {
    if (area.maps.contains(map) && area.sub_maps.contains(sub_map)) return area.name;
  }
  return nameless;
}

Bilingual next_destination(int story, int sub_map) {
  static const auto hints =
      read_numbered("core/story_hints.tsv", "story", [](const base::Row& row) {
        return Hint{read_bilingual(row), row.integer("map")};
      });
  const auto found = hints.find(story);
  if (found == hints.end()) {
    // A story number without a hint is shown as itself: 12 gives "story12" in both languages.
    const std::string stage = "story" + std::to_string(story);
    return {stage, stage};
  }
  const Hint& hint = found->second;
  return hint.map != 0 ? place_name(hint.map, sub_map) : hint.text;
}

std::string map_music(int map, int sub_map, int story) {
  for (const MusicRule& rule : music_rules()) {
    if (rule.maps.contains(map) && rule.sub_maps.contains(sub_map) && rule.story.contains(story)) {
      return rule.music;
    }
  }
  return kSilence;
}

std::set<std::string> all_map_music() {
  std::set<std::string> files;
  for (const MusicRule& rule : music_rules()) files.insert(rule.music);
  // A rule may name silence outright, and that is not a music file.
  files.erase(kSilence);
  return files;
}

int warp_entry(int town) {
  static const auto entries = read_numbered(
      "core/warp_entries.tsv", "town", [](const base::Row& row) { return row.integer("entry"); });
  return record_or_blank(entries, town);
}

}  // namespace tarnwick
