/*
 * Turns the lines of a data file into recipes: a line "sound NAME" opens one, and each other line
 * becomes a layer of the recipe opened last, so the order of the lines matters. Settings that are
 * plain numbers go through tables of member pointers, which lets one function fill both recipes
 * and layers; frequencies and notes have small parsers of their own. The first mistake ends the
 * reading through line.fail, and the code after such a call relies on its not returning.
 */
#include "bake/audio/recipe.h"

#include <fmt/core.h>

#include <map>
#include <span>

#include "bake/audio/harmony.h"
#include "base/text.h"

namespace bake {
namespace {

using Source = Layer::Source;
using Words = std::span<const std::string_view>;
template <typename T>
using Names = std::map<std::string_view, T>;

const Names<Source> kSources = {{"sine", Source::kSine},
                                {"saw", Source::kSaw},
                                {"square", Source::kSquare},
                                {"noise", Source::kNoise},
                                {"crackle", Source::kCrackle}};
// Each table maps a setting's name to the member it fills, so a new plain number needs a member
// and an entry here but no new branch.
const Names<double Recipe::*> kRecipeNumbers = {
    {"level", &Recipe::level}, {"room", &Recipe::room}, {"length", &Recipe::length}};
const Names<double Layer::*> kLayerNumbers = {{"at", &Layer::at},
                                              {"length", &Layer::length},
                                              {"level", &Layer::level},
                                              {"times", &Layer::times},
                                              {"every", &Layer::every},
                                              {"fade", &Layer::fade},
                                              {"q", &Layer::q},
                                              {"attack", &Layer::attack},
                                              {"hold", &Layer::hold},
                                              {"vibrato", &Layer::vibrato},
                                              {"tremolo", &Layer::tremolo}};

/// The two sides of "name=value".
std::pair<std::string_view, std::string_view> setting(std::string_view word,
                                                      const base::Line& line) {
  const auto sides = base::split(word, '=');
  if (sides.size() != 2) line.fail(fmt::format("\"{}\" is not NAME=VALUE", word));
  return {sides[0], sides[1]};
}

template <typename T>
void set_number(T& record, const Names<double T::*>& numbers, std::string_view word,
                const base::Line& line) {
  const auto [name, value] = setting(word, line);
  const auto number = numbers.find(name);
  if (number == numbers.end()) line.fail(fmt::format("there is no setting \"{}\" here", name));
  const double amount = line.to_double(value);
  // Levels and fades are in decibels, where -6 just means quieter. Times, rates and shares have no
  // meaning below 0.
  if (amount < 0 && name != "level" && name != "fade") line.fail("only levels can be negative");
  // The arrow binds before the member access, so this assigns to the member that the table entry
  // points to.
  record.*number->second = amount;
}

Glide parse_glide(std::string_view text, const base::Line& line) {
  Glide glide;
  // "800>200>400" becomes {800, 200, 400}, and a lone "440" a glide with one point, which is a
  // steady pitch.
  for (const std::string_view point : base::split(text, '>')) {
    glide.push_back(line.to_double(point));
    if (glide.back() <= 0) line.fail("a frequency must be above 0");
  }
  return glide;
}

std::vector<std::vector<int>> parse_notes(std::string_view text, const base::Line& line) {
  std::vector<std::vector<int>> notes;
  // Commas separate chords and plus signs the keys within one, so "60+64,67" gives {{60, 64},
  // {67}}. Each key is tried as a note name first and then as a number.
  for (const std::string_view chord : base::split(text, ',')) {
    notes.emplace_back();
    for (const std::string_view name : base::split(chord, '+')) {
      const auto key = parse_note(name);
      notes.back().push_back(key ? *key : line.to_int(name));
    }
  }
  return notes;
}

Layer parse_layer(Words words, const Band& band, const base::Line& line) {
  Layer layer;
  layer.line = line;
  // The built-in sources are looked up first, so an instrument that shares a name with one of them
  // cannot be reached.
  if (const auto source = kSources.find(words[0]); source != kSources.end()) {
    layer.source = source->second;
  } else if (const auto found = band.instruments.find(words[0]); found != band.instruments.end()) {
    layer.source = Source::kInstrument;
    layer.instrument = &found->second;
  } else {
    line.fail(fmt::format("\"{}\" is no source and no instrument", words[0]));
  }
  for (const std::string_view word : words.subspan(1)) {
    const auto [name, value] = setting(word, line);
    if (name == "hz") {
      layer.hz = parse_glide(value, line);
    } else if (name == "band") {
      layer.band = parse_glide(value, line);
    } else if (name == "notes") {
      layer.notes = parse_notes(value, line);
    } else {
      set_number(layer, kLayerNumbers, word, line);
    }
  }
  // These checks wait until all words are read, because settings may come in any order and
  // defaults fill the gaps. With the default length of 0.15, for example, attack=0.05 and
  // hold=0.12 add up to 0.17 and are refused.
  if (layer.source == Source::kInstrument) {
    if (layer.notes.empty()) line.fail("an instrument needs notes=");
  } else {
    if (layer.source != Source::kNoise && layer.hz.empty()) line.fail("this source needs hz=");
    if (layer.attack + layer.hold >= layer.length) line.fail("attack and hold leave no decay");
  }
  return layer;
}

}  // namespace

std::vector<Recipe> parse_recipes(const base::DataFile& file, const Band& band) {
  std::vector<Recipe> recipes;
  for (const base::Line& line : base::lines(file)) {
    const auto words = base::words(line.text);
    // A bare "sound" without a name drops to the other branch, where it is refused unless the band
    // has an instrument of that name.
    if (words[0] == "sound" && words.size() > 1) {
      recipes.emplace_back().name = words[1];
      for (const std::string_view word : Words(words).subspan(2)) {
        set_number(recipes.back(), kRecipeNumbers, word, line);
      }
    } else {
      if (recipes.empty()) line.fail("\"sound NAME\" is expected");
      recipes.back().layers.push_back(parse_layer(words, band, line));
    }
    // Appended after the branches, so that a "sound" line counts towards the recipe it opens and
    // not the one before.
    recipes.back().text += line.text;
  }
  return recipes;
}

}  // namespace bake
