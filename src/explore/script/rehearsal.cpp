/*
 * Plays conversations without drawing them and writes down what would happen. `openings` turns the
 * event and talk target rows into start states that satisfy them, and `rehearse` hands one such
 * state to a `Run`, which goes through the pages. Commands are recorded, then passed to the
 * `apply` for their type, if there is one, which updates figures, window and taps. Call-backs that
 * fall due are played from the handler before the next page begins.
 */
#include "explore/script/rehearsal.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace tarnwick::script {
namespace {

/// A game in which `row` holds, entered by the first entry that fits.
Opening opening_for(const MapRow& row, const MapTables& tables) {
  auto flags = std::make_shared<Store>();
  for (const Condition::Flag& flag : row.when.flags) {
    flags->set(Key<int>{flag.key, kAnyValue<int>}, flag.values.first());
  }
  const bool by_number = !row.when.entry.is_any();
  const auto entry = std::ranges::find_if(tables.entries, [&](const MapEntry& candidate) {
    return candidate.map == row.map && row.when.area.contains(candidate.area) &&
           (!by_number || candidate.numbers.contains(row.when.entry.first()));
  });
  if (entry == tables.entries.end()) row.line.fail("no entry leads to this row");

  Opening opening;
  opening.situation = {row.map, entry->area, (by_number ? row.when.entry : entry->numbers).first(),
                       row.when.story.first(), flags.get()};
  // Only a row tied to an entry number tells where the party stands: all members begin on that
  // entry's start. Otherwise their positions stay unknown.
  if (by_number) opening.party.fill(entry->start);
  opening.stories = row.when.story;
  opening.line = row.line;
  // Moving the pointer leaves the store itself in place, so `situation` still points at it.
  opening.flags = std::move(flags);
  return opening;
}

/// One run through a conversation. Each `play` is the paper twin of what the scene does.
class Run {
 public:
  Run(const Opening& opening, const MapScript& script, Rehearsal& result)
      : opening_(opening), script_(script), result_(result), line_(opening.line) {
    const Situation& now = opening.situation;
    const MapTables& tables = map_tables(map_kind(now.map));
    // A command may only name a figure in `cast_`, so the curtain and all members are entered even
    // when they have no known position.
    cast_[kCurtain] = {};
    for (int position = 1; position <= kMaxPartySize; ++position) {
      cast_[{Figure::Kind::kMember, position}].position = opening.party[position - 1];
    }
    for (const MapPerson* person : rows_for(tables.people, now)) {
      cast_[{Figure::Kind::kPerson, person->number}].position = person->position;
    }
    for (const MapChest* chest : rows_for(tables.chests, now)) {
      cast_[{Figure::Kind::kChest, chest->number}].position = chest->position;
    }
    for (const MapActor* row : rows_for(tables.actors, now)) add(row->actor);
  }

  void play_all() {
    // Call-backs of the stage stay due and are played after the cues of page 1.
    if (opening_.is_event) play(script_.stage(opening_.conversation));
    play_from(1);
  }

 private:
  struct StandIn {
    std::optional<MapPoint> position;
    std::string look;
    bool visible = true;
  };

  void play_from(int page) {
    for (; page <= last_page_ && !over_; ++page) {
      result_.pages.insert(page);
      play(script_.page(opening_.conversation, page));
      while (!call_backs_.empty() && !over_) call_back();
      if (over_) return;
      // No call-back is left that could lift the hold, so the player would be stuck on this page.
      if (held_) return problem(fmt::format("page {} never gives the taps back", page));
      if (window_open_ && !choice_) result_.pages_read.insert(page);
      if (const auto choice = std::exchange(choice_, std::nullopt)) {
        // Both answers must lead forward, or the two calls below might never come to an end.
        if (std::min(choice->yes_page, choice->no_page) <= page) {
          return problem("a choice must lead to later pages");
        }
        // The copy plays the yes answer with its own cast, clock and handler but writes to the
        // same result, so the no answer still starts from the state at the question. If page 3
        // asks with yes 4 and no 6, pages from 4 on are played first, then those from 6 on.
        Run(*this).play_from(choice->yes_page);
        return play_from(choice->no_page);
      }
    }
  }

  void call_back() {
    if (!held_) problem("the taps are given back while a call-back is still due");
    milliseconds_ = call_backs_.extract(call_backs_.begin()).value();
    // `handler_` is set by now, since `hold` enters no call-back without one. Each call-back moves
    // on by one step: after a UseHandler with step 2, the first plays step 2 and the next plays
    // step 3.
    const auto cues = handler_->at(step_++);
    if (cues.empty()) problem(fmt::format("a call-back finds no step {}", step_ - 1));
    play(cues);
  }

  void play(std::span<const Cue> cues) {
    for (const Cue& cue : cues) {
      // Conditions are judged by the opening's situation throughout; a story value raised on the
      // way does not change which cues run.
      if (!cue.when.holds(opening_.situation)) continue;
      line_ = cue.line;
      for (const Command& command : cue.commands) {
        result_.commands.push_back(&command);
        std::visit([this](const auto& each) { play_command(each); }, command);
      }
    }
  }

  template <typename T>
  void play_command(const T& command) {
    if constexpr (requires { cast_.contains(command.who); }) {
      // Without this return, `cast_[...]` in an `apply` would create the missing figure.
      if (!cast_.contains(command.who)) return problem(command.who.name() + " is not on the map");
    }
    if constexpr (requires { command.timing; }) hold(command.timing);
    if constexpr (requires { apply(command); }) apply(command);
  }

  void hold(Timing timing) {
    held_ = true;
    window_open_ = false;
    if (!timing.calls_back) return;
    if (!handler_) return problem("\"then\" has no handler to call");
    // Times are whole milliseconds on the run's own clock: 0.25 seconds asked for at 1500 falls
    // due at 1750. A multiset keeps both of two equal times.
    call_backs_.insert(milliseconds_ + std::lround(timing.seconds * 1000));
  }

  void apply(const Walk& walk) { move(walk.who, cast_[walk.who].position, walk.to); }
  void apply(const Place& place) { move(place.who, place.at, place.at); }
  void apply(const Show& show) { cast_[show.who].visible = show.visible; }
  void apply(const Create& create) {
    add(create.actor);
    const MapPoint at = create.actor.position;
    if (!create.actor.on_screen) move({Figure::Kind::kActor, create.actor.number}, at, at);
  }
  void apply(const UseHandler& use) {
    // Call-backs already due are not dropped; they will play steps of the new handler.
    handler_ = &script_.handlers.at(use.name);
    step_ = use.step;
  }
  void apply(const BeginEvent& event) { last_page_ = event.last_page; }
  void apply(const Window& window) { window_open_ = window.visible; }
  void apply(const Fanfare&) { window_open_ = true; }
  void apply(const Resume& resume) {
    held_ = false;
    window_open_ = !resume.hidden;
  }
  void apply(const Release&) { held_ = false; }
  void apply(const Choice& choice) { choice_ = choice; }
  // `over_` is looked at between call-backs and between pages, so the remaining cues of the
  // current page or step still run.
  void apply(const End&) { over_ = true; }
  void apply(const Warp&) { over_ = true; }
  void apply(const Battle&) { over_ = true; }
  void apply(const Monster&) { over_ = true; }
  void apply(const Title&) { over_ = true; }

  void add(const Actor& actor) {
    cast_[{Figure::Kind::kActor, actor.number}] = {actor.position, actor.look, !actor.hidden};
  }

  void move(Figure who, std::optional<MapPoint> from, MapPoint to) {
    StandIn& figure = cast_[who];
    result_.trails.push_back({who, from, to, figure.look, figure.visible, line_});
    figure.position = to;
  }

  void problem(std::string_view what) {
    result_.problems.push_back(
        fmt::format("{}: conversation {}: {}", line_.place(), opening_.conversation, what));
  }

  const Opening& opening_;
  const MapScript& script_;
  Rehearsal& result_;
  base::Line line_;
  std::map<Figure, StandIn> cast_;
  const CueSheet* handler_ = nullptr;
  int step_ = 0;
  int last_page_ = opening_.last_page;
  long milliseconds_ = 0;
  std::multiset<long> call_backs_;
  std::optional<Choice> choice_;
  bool held_ = false;
  bool window_open_ = true;
  bool over_ = false;
};

}  // namespace

std::vector<Opening> openings(MapKind kind) {
  const MapTables& tables = map_tables(kind);
  std::vector<Opening> all;
  for (const MapEvent& event : tables.events) {
    Opening& opening = all.emplace_back(opening_for(event, tables));
    opening.conversation = event.conversation;
    opening.last_page = event.last_page;
    opening.is_event = true;
    if (!event.tiles.x.is_any()) {
      // Only the leader's place is known; the others become unknown, even if the entry gave them a
      // start. Tiles x 5-7 and y 9 put the leader at (5, 9).
      opening.party = {MapPoint{event.tiles.x.first(), event.tiles.y.first()}};
    }
  }
  for (const TalkTarget& target : tables.talk_targets) {
    Opening& opening = all.emplace_back(opening_for(target, tables));
    opening.conversation = target.conversation;
    opening.last_page = target.last_page;
    opening.party = {};
  }
  return all;
}

Rehearsal rehearse(const Opening& opening, const MapScript& script) {
  Rehearsal result;
  Run(opening, script, result).play_all();
  return result;
}

}  // namespace tarnwick::script
