/*
 * Turns the text of one command into records for the script to run. `parse_command` splits the
 * text into words, looks the first one up in `kVerbs` and runs that row's function, which takes
 * the other words from left to right. The functions share one `Words`, whose position moves on as
 * words are taken, so the order of the reads is the grammar. Records go straight into the caller's
 * list, and a word that is missing, wrong or left over fails at the script's line.
 */
#include "explore/script/command_parser.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "core/key_catalogue.h"
#include "core/places.h"
#include "scripts/dungeon/treasure.h"

namespace tarnwick::script {
namespace {

/// The words of one command, taken from left to right, and the commands made of them.
class Words {
 public:
  // The words are views and the other two members are references, so the text, the line and the
  // list must outlive this object.
  Words(std::string_view text, const base::Line& line, std::vector<Command>& commands)
      : words_(base::words(text)), line_(line), commands_(commands) {}

  [[nodiscard]] size_t left() const { return words_.size() - next_; }
  // Puts the command's own word before the complaint, so there must be at least one word;
  // `parse_command` makes sure of that first. As it never returns, callers need no value after it.
  [[noreturn]] void fail(std::string_view complaint) const {
    line_.fail(fmt::format("{}: {}", words_.front(), complaint));
  }

  std::string_view word() {
    if (left() == 0) fail("a word is missing");
    return words_[next_++];
  }

  /// Takes the next word if it is `option`.
  bool take(std::string_view option) {
    // The count is tested first, so that nothing is read past the last word. A word that does not
    // match stays for the next reader.
    if (left() == 0 || words_[next_] != option) return false;
    ++next_;
    return true;
  }

  void expect(std::string_view keyword) {
    if (!take(keyword)) fail(fmt::format("\"{}\" is missing", keyword));
  }

  std::string text() { return std::string(word()); }

  /// The name of a store key, which the store must read back after a restart.
  std::string key() {
    std::string name = text();
    // Checked while parsing, because the effect of `SetKey` makes a store key from the name
    // without looking it up.
    if (!key_catalogue().contains(name)) fail(fmt::format("{} is no key of the game", name));
    return name;
  }
  int number() { return line_.to_int(word()); }
  Character character() { return tarnwick::character(number()); }

  double seconds() {
    const double value = line_.to_double(word());
    // Zero passes here; `parse_cycle` turns it away for itself.
    if (value < 0) fail("time cannot run backwards");
    return value;
  }

  // "2 then" gives 2 seconds with a call-back, and "2" alone gives none. Another word in place of
  // "then" is not taken and fails later as one too many.
  Timing timing() { return {seconds(), take("then")}; }

  /// For a command that would hold the taps for ever without a call-back.
  Timing calling_back(double duration) {
    expect("then");
    return {duration, true};
  }

  MapPoint point() {
    // Both numbers must stand in one word, as in "3,4", since only that word is split.
    const auto parts = base::split(word(), ',');
    if (parts.size() != 2) fail("a point is written X,Y");
    return {line_.to_int(parts[0]), line_.to_int(parts[1])};
  }

  std::optional<Direction> optional_way() {
    // Looks at the next word and moves on only if it is a direction, so that `parse_create` can
    // try this between other options.
    const auto direction = left() > 0 ? parse_direction(words_[next_]) : std::nullopt;
    if (direction) ++next_;
    return direction;
  }

  Direction way() {
    const auto direction = optional_way();
    if (!direction) fail("up, down, left or right is missing");
    return *direction;
  }

  std::vector<Figure> figures() {
    std::vector<Figure> figures;
    // "party" stands for all positions up to `kMaxPartySize`, whatever the party's size is now.
    // Repeated figures are kept: "leader,party" names the leader twice and so gives two records.
    for (const std::string_view name : base::split(word(), ',')) {
      if (name != "party") {
        figures.push_back(figure_named(name));
        continue;
      }
      for (int position = 1; position <= kMaxPartySize; ++position) {
        figures.push_back({Figure::Kind::kMember, position});
      }
    }
    return figures;
  }

  Figure figure() { return figure_named(word()); }

  void emit(Command command) { commands_.push_back(std::move(command)); }

  /// Emits a `T` for each figure, with one value for all or one for each.
  template <typename T, typename Value>
  void emit_each(Value (Words::*read)()) {
    const std::vector<Figure> all = figures();
    // Asked after the figures are taken and before the first value is. "face leader,actor1 up"
    // leaves one word, which both share; with "up down" there are two, and each figure reads its
    // own. This works only for readers that take exactly one word, as `way`, `point` and `number`
    // do. With three figures and two values the third read fails, and a surplus value is caught in
    // `parse_command`.
    const bool one_each = left() > 1;
    Value value = (this->*read)();
    for (size_t index = 0; index < all.size(); ++index) {
      // The first figure uses the value read before the loop.
      if (one_each && index > 0) value = (this->*read)();
      emit(T{all[index], value});
    }
  }

  void emit_show(bool visible) {
    for (const Figure who : figures()) emit(Show{who, visible});
  }

 private:
  [[nodiscard]] Figure figure_named(std::string_view name) const {
    using Kind = Figure::Kind;
    if (name == "leader") return kLeader;
    if (name == "curtain") return kCurtain;
    // Without a digit the search gives `npos`, which `substr` would throw on; the size gives an
    // empty rest instead.
    const size_t digits = std::min(name.find_first_of("0123456789"), name.size());
    if (const auto number = base::parse_int(name.substr(digits))) {
      for (const Kind kind : {Kind::kMember, Kind::kActor, Kind::kPerson, Kind::kChest}) {
        const Figure figure{kind, *number};
        const bool exists = kind != Kind::kMember || (*number >= 1 && *number <= kMaxPartySize);
        // Spelling the figure out again checks the letters and the digits together: "actor12"
        // gives 12, differs from "member12" if that exists, and then equals "actor12". Only
        // members have a range; the other kinds take whatever number is spelled the same way.
        if (exists && figure.name() == name) return figure;
      }
    }
    fail(fmt::format("\"{}\" names no figure", name));
  }

  std::vector<std::string_view> words_;
  size_t next_ = 0;
  const base::Line& line_;
  std::vector<Command>& commands_;
};

Create parse_create(Words& in) {
  const Figure who = in.figure();
  if (who.kind != Figure::Kind::kActor) in.fail("only actors can be created");
  Create create;
  Actor& actor = create.actor;
  actor.number = who.number;
  actor.look = in.text();
  actor.on_screen = in.take("screen");
  // An actor placed on the screen has no point in the script, so its position keeps its default.
  if (!actor.on_screen) actor.position = in.point();
  in.expect("z");
  actor.z = in.number();
  // A pass that takes nothing leaves the count as it was and ends the loop, so an unknown word
  // remains for `parse_command` to refuse. "stride hidden" takes "stride" in the first pass and
  // "hidden" in the second.
  for (size_t before = 0; before != in.left();) {  // The options come in any order.
    before = in.left();
    // Falls back on the facing found so far, or a later pass without a direction would undo it. Of
    // two directions the last one counts.
    actor.facing = in.optional_way().value_or(actor.facing);
    actor.hidden |= in.take("hidden");
    create.clear |= in.take("clear");
    create.strides |= in.take("stride");
  }
  return create;
}

Cycle parse_cycle(Words& in) {
  Cycle cycle{in.figure(), in.text(), in.number(), in.left() > 0 ? in.seconds() : kCycleSeconds};
  // A cycle of no frames is what "stop-cycle" emits, so it may not be written here by accident.
  if (cycle.frames < 1 || cycle.seconds == 0) in.fail("it needs frames and time between them");
  return cycle;
}

Window parse_window(Words& in) {
  if (in.take("on")) return {true};
  in.expect("off");
  return {false};
}

Music parse_music(Words& in) {
  // "map" leaves the file unset, which the effect takes as the map's own music.
  if (in.take("map")) return {};
  return {in.take("off") ? std::string(kSilence) : in.text()};
}

ChangeParty parse_party(Words& in) {
  // Four characters must be written even for a smaller size.
  return {in.number(), {in.character(), in.character(), in.character(), in.character()}};
}

Warp parse_warp(Words& in) {
  const auto kind = parse_map_kind(in.word());
  if (!kind) in.fail("town, dungeon or field is missing");
  // "white" can only come last, after the entry.
  return {*kind, in.number(), in.take("white")};
}

// A plain function pointer is enough because the lambdas in the table capture nothing.
struct Verb {
  std::string_view name;
  void (*parse)(Words&);
};

// Braces evaluate from left to right, so each record's fields take the words in order.
// clang-format off
constexpr Verb kVerbs[] = {
    {"walk",        [](Words& in) { in.emit(Walk{in.figure(), in.point(), in.timing()}); }},
    {"fade-in",     [](Words& in) { in.emit(Fade{in.figure(), true, in.timing()}); }},
    {"fade-out",    [](Words& in) { in.emit(Fade{in.figure(), false, in.timing()}); }},
    {"wait",        [](Words& in) { in.emit(Wait{in.calling_back(in.seconds())}); }},
    {"fanfare",     [](Words& in) { in.emit(Fanfare{in.calling_back(kFanfareSeconds)}); }},
    {"night",       [](Words& in) { in.emit(Night{in.calling_back(kNightSeconds)}); }},
    {"roar",        [](Words& in) { in.emit(Roar{in.calling_back(kRoarSeconds)}); }},
    {"create",      [](Words& in) { in.emit(parse_create(in)); }},
    {"face",        [](Words& in) { in.emit_each<Face>(&Words::way); }},
    {"place",       [](Words& in) { in.emit_each<Place>(&Words::point); }},
    {"order",       [](Words& in) { in.emit_each<Order>(&Words::number); }},
    {"opacity",     [](Words& in) { in.emit_each<Opacity>(&Words::number); }},
    {"show",        [](Words& in) { in.emit_show(true); }},
    {"hide",        [](Words& in) { in.emit_show(false); }},
    {"picture",     [](Words& in) { in.emit(Picture{in.figure(), in.text()}); }},
    {"cycle",       [](Words& in) { in.emit(parse_cycle(in)); }},
    {"stop-cycle",  [](Words& in) { for (Figure who : in.figures()) in.emit(Cycle{who, ""}); }},
    {"march",       [](Words& in) { in.emit(March{}); }},
    {"gather",      [](Words& in) { in.emit(Gather{}); }},
    {"camera",      [](Words& in) { in.emit(Camera{in.point(), in.left() ? in.seconds() : 0}); }},
    {"handler",     [](Words& in) { in.emit(UseHandler{in.text(), in.left() ? in.number() : 0}); }},
    {"event",       [](Words& in) { in.emit(BeginEvent{in.number()}); }},
    {"window",      [](Words& in) { in.emit(parse_window(in)); }},
    {"resume",      [](Words& in) { in.emit(Resume{in.take("hidden")}); }},
    {"release",     [](Words& in) { in.emit(Release{}); }},
    {"choice",      [](Words& in) { in.emit(Choice{in.number(), in.number()}); }},
    {"end",         [](Words& in) { in.emit(End{}); }},
    {"sound",       [](Words& in) { in.emit(Sound{in.text()}); }},
    {"music",       [](Words& in) { in.emit(parse_music(in)); }},
    {"story",       [](Words& in) { in.emit(Story{in.number()}); }},
    {"set",         [](Words& in) { in.emit(SetKey{in.key(), in.number(), false}); }},
    {"add",         [](Words& in) { in.emit(SetKey{in.key(), in.number(), true}); }},
    {"party",       [](Words& in) { in.emit(parse_party(in)); }},
    {"give",        [](Words& in) { in.emit(Give{in.number()}); }},
    {"rest",        [](Words& in) { in.emit(Rest{}); }},
    {"learn",       [](Words& in) { in.emit(Learn{in.character(), in.number()}); }},
    {"recalculate", [](Words& in) { in.emit(Recalculate{in.character()}); }},
    {"warp",        [](Words& in) { in.emit(parse_warp(in)); }},
    {"battle",      [](Words& in) { in.emit(Battle{in.point(), in.way()}); }},
    {"monster",     [](Words& in) { in.emit(Monster{in.number(), in.point(), in.way(), in.number()}); }},
    {"title",       [](Words& in) { in.emit(Title{}); }},
};
// clang-format on

}  // namespace

void parse_command(std::string_view text, const base::Line& line, std::vector<Command>& commands) {
  Words in(text, line, commands);
  // Must fail through the line itself, since `Words::fail` would read the first of no words.
  if (in.left() == 0) line.fail("a command is missing");
  // Taking the verb here leaves the row's function to begin at the second word.
  const Verb* verb = std::ranges::find(kVerbs, in.word(), &Verb::name);
  if (verb == std::end(kVerbs)) in.fail("there is no such command");
  verb->parse(in);
  // Tested after the records are emitted, so they are already in the list when this fails.
  if (in.left() > 0) in.fail(fmt::format("\"{}\" is one word too many", in.word()));
}

}  // namespace tarnwick::script
