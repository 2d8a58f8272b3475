#include "bake/checks/exploration.h"

#include <map>

#include "bake/checks/assets.h"
#include "core/human.h"
#include "explore/script/rehearsal.h"
#include "scripts/conversations.h"

namespace bake {
namespace {

using namespace tarnwick;

/// File names, each with the first place that asks for it.
using Wanted = std::map<std::string, std::string>;

class ExplorationCheck {
 public:
  explicit ExplorationCheck(Report& report) : report_(report) {}

  void check_kind(MapKind kind) {
    const MapTables& tables = map_tables(kind);
    for (const MapExit& exit : tables.exits) {
      if (exit.kind) require_entry(*exit.kind, exit.entry, exit.line);
      if (!exit.sound.empty()) sounds_.emplace(exit.sound, exit.line.place());
    }
    for (const MapActor& row : tables.actors) want_actor(row.actor, row.line);
    for (const MapPerson& person : tables.people) want_person(person);
    for (const script::Opening& opening : script::openings(kind)) check_conversation(opening);
  }

  void check_files(const Folders& folders) {
    for (const char* name : {"mes_window.png", "mes_window2.png", "name_window.png", "tap.png",
                             "se_start.png", "se_start_pushed.png", "hanasu.png", "bikuri.png",
                             "area1.jpg", "takara1.png", "takara2.png"}) {
      pictures_.emplace(name, "the map scene");
    }
    for (const char* name : {"se_rare.mp3", "se_yado.mp3", "efse99.mp3"}) {
      sounds_.emplace(name, "the map scene");
    }
    for (const auto& [name, asker] : pictures_) require_picture(name, asker, folders, report_);
    for (const auto& [name, asker] : sounds_) require_sound(name, asker, folders, report_);
  }

 private:
  void require_entry(MapKind kind, int entry, const base::Line& line) {
    if (map_tables(kind).find_entry(entry)) return;
    report_.problem("{}: {}entries.tsv has no entry {}", line.place(), data_folder(kind), entry);
  }

  void check_conversation(const script::Opening& opening) {
    const script::Rehearsal run = script::rehearse(opening);
    for (const std::string& problem : run.problems) report_.problem("{}", problem);
    for (const auto& warp : run.all<script::Warp>()) {
      require_entry(warp.kind, warp.entry, opening.line);
    }
    for (const auto& sound : run.all<script::Sound>()) {
      sounds_.emplace(sound.file, opening.line.place());
    }
    want_pictures(run, opening);
    check_townsperson(run, opening);
  }

  /// A townsperson's talk is as long as his lines, so that no page is blank and none cut off.
  void check_townsperson(const script::Rehearsal& run, const script::Opening& opening) {
    constexpr int kFirstStoryConversation = 100;
    constexpr int kDeveloperMap = 99;
    const Situation& now = opening.situation;
    if (map_kind(now.map) != MapKind::kTown || now.map == kDeveloperMap ||
        opening.conversation >= kFirstStoryConversation || !run.commands.empty()) {
      return;
    }
    const auto has_page = [&](int page) {
      return kaiwa_npc1::get_kaiwa_npc(now.map, now.area, now.story, opening.conversation, page) !=
             Page{};
    };
    if (!has_page(opening.last_page) || has_page(opening.last_page + 1)) {
      report_.problem("{}: the dialogue does not end at page {}", opening.line.place(),
                      opening.last_page);
    }
  }

  void want_pictures(const script::Rehearsal& run, const script::Opening& opening) {
    const Situation& now = opening.situation;
    std::map<int, Actor> actors;
    for (const MapActor* row : rows_for(map_tables(map_kind(now.map)).actors, now)) {
      actors[row->actor.number] = row->actor;
    }
    for (const auto& create : run.all<script::Create>()) {
      want_actor(actors[create.actor.number] = create.actor, opening.line);
    }
    for (const auto& face : run.all<script::Face>()) {
      if (face.who.kind != script::Figure::Kind::kActor) continue;
      Actor turned = actors[face.who.number];
      turned.facing = face.way;
      if (!turned.is_character()) {
        report_.problem("{}: {} is a picture and cannot turn", opening.line.place(), turned.look);
      }
      want_actor(turned, opening.line);
    }
    for (const auto& picture : run.all<script::Picture>()) {
      pictures_.emplace(picture.file, opening.line.place());
    }
    for (const auto& cycle : run.all<script::Cycle>()) {
      want_frames(cycle.pattern, 1, cycle.frames, opening.line);
    }
  }

  void want_actor(const Actor& actor, const base::Line& line) {
    if (actor.is_character()) {
      want_frames(actor.look + "_{}.png", frame::first(actor.facing), frame::kPerFacing, line);
    } else {
      want_frames(actor.look, 1, std::max(actor.frames, 1), line);
    }
  }

  void want_person(const MapPerson& person) {
    for (const engine::Frame& frame :
         human_frames(person.character, person.layout, person.facing)) {
      pictures_.emplace(frame.picture, person.line.place());
    }
  }

  void want_frames(std::string_view pattern, int first, int count, const base::Line& line) {
    for (int number = first; number < first + count; ++number) {
      pictures_.emplace(script::cycle_picture(pattern, number), line.place());
    }
  }

  Report& report_;
  Wanted pictures_;
  Wanted sounds_;
};

}  // namespace

void check_exploration(const Folders& folders, Report& report) {
  ExplorationCheck check(report);
  for (const MapKind kind : {MapKind::kTown, MapKind::kDungeon, MapKind::kField}) {
    check.check_kind(kind);
  }
  check.check_files(folders);
}

}  // namespace bake
