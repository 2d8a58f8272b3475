#include "core/places.h"

#include <algorithm>
#include <vector>

#include "core/tables.h"

namespace tarnwick {
namespace {

/// The numbers of a cell; an empty cell stands for all.
struct Numbers {
  std::vector<int> listed;

  [[nodiscard]] bool hold(int number) const {
    return listed.empty() || std::ranges::count(listed, number) > 0;
  }
};

struct AreaName {
  Numbers maps;
  Numbers sub_maps;
  Bilingual name;
};

struct Hint {
  Bilingual text;
  /// When not 0, the hint is the name of this map.
  int map = 0;
};

struct MusicRule {
  Numbers maps;
  Numbers sub_maps;
  Numbers story;
  std::string music;
};

const std::vector<MusicRule>& music_rules() {
  static const auto rules = base::read_table("core/map_music.tsv", [](const base::Row& row) {
    return MusicRule{{row.integers("maps")},
                     {row.integers("sub_maps")},
                     {row.integers("story")},
                     row.text("music")};
  });
  return rules;
}

}  // namespace

const Bilingual& place_name(int map, int sub_map) {
  static const Bilingual nameless;
  static const auto areas = base::read_table("core/area_names.tsv", [](const base::Row& row) {
    return AreaName{{row.integers("maps")}, {row.integers("sub_maps")}, read_bilingual(row)};
  });
  for (const AreaName& area : areas) {
    if (area.maps.hold(map) && area.sub_maps.hold(sub_map)) return area.name;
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
    const std::string stage = "story" + std::to_string(story);
    return {stage, stage};
  }
  const Hint& hint = found->second;
  return hint.map != 0 ? place_name(hint.map, sub_map) : hint.text;
}

std::string map_music(int map, int sub_map, int story) {
  for (const MusicRule& rule : music_rules()) {
    if (rule.maps.hold(map) && rule.sub_maps.hold(sub_map) && rule.story.hold(story)) {
      return rule.music;
    }
  }
  return kSilence;
}

std::set<std::string> all_map_music() {
  std::set<std::string> files;
  for (const MusicRule& rule : music_rules()) files.insert(rule.music);
  files.erase(kSilence);
  return files;
}

int warp_entry(int town) {
  static const auto entries = read_numbered(
      "core/warp_entries.tsv", "town", [](const base::Row& row) { return row.integer("entry"); });
  return record_or_blank(entries, town);
}

}  // namespace tarnwick
