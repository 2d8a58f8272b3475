/*
 * Turns a line into an utterance, its words as they are pronounced and the options of its voice,
 * and an utterance into a finished wave. The constructor loads the cast and the readings that
 * script_of applies; speak needs only the utterance and the models' folder, runs open_jtalk on
 * scratch files and evens out the result.
 */
#include "bake/voices/speech.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/audio/codec.h"
#include "bake/process.h"
#include "base/files.h"
#include "base/table.h"
#include "base/text.h"

namespace bake {
namespace {

constexpr const char* kDictionary = "/var/lib/mecab/dic/open-jtalk/naist-jdic";
constexpr double kSpeechLufs = -16;
constexpr double kSilentClipSeconds = 0.2;

/// Kana, kanji, digits and letters. The long-vowel mark and the small "tsu" have no sound alone.
bool can_be_spoken(const base::Character& character) {
  constexpr std::pair<char32_t, char32_t> kRanges[] = {
      {U'ぁ', U'ゖ'}, {U'ァ', U'ヺ'}, {U'一', U'鿿'}, {U'０', U'９'}, {U'Ａ', U'Ｚ'},
      {U'ａ', U'ｚ'}, {U'0', U'9'},   {U'A', U'Z'},    {U'a', U'z'}};
  const char32_t code = character.code;
  // Both lie inside the kana ranges and must be ruled out first; the long-vowel mark ー comes after
  // ヺ and so is outside them.
  if (code == U'っ' || code == U'ッ') return false;
  return std::ranges::any_of(
      kRanges, [&](const auto& range) { return code >= range.first && code <= range.second; });
}

template <typename Visit>
void for_each_row(const char* name, const Folders& folders, Visit visit) {
  const std::string text = read(folders.source / name);
  for (const base::Row& row : base::Table(base::DataFile{name, text})) visit(row);
}

}  // namespace

Speech::Speech(const Folders& folders) : models_(folders.assets.parent_path() / "voice-models") {
  for_each_row("content/voices/cast.tsv", folders, [&](const base::Row& row) {
    const auto number = [&](const char* column) { return fmt::format("{}", row.real(column)); };
    options_by_prefix_.push_back(
        {row.text("prefix"),
         {row.text("model"), "-fm", number("pitch"), "-a", number("formant"), "-r", number("speed"),
          "-jf", number("melody")}});
  });
  for_each_row("content/voices/readings.tsv", folders, [&](const base::Row& row) {
    readings_.emplace_back(row.text("written"), row.text("spoken"));
  });
}

bool Speech::is_installed() const { return std::filesystem::exists(models_); }

Utterance Speech::script_of(const SpokenLine& line) const {
  // The two spaces go together with their line break; removing bare breaks first would leave them
  // in the words.
  std::string words = base::replace_all(base::replace_all(line.japanese, "  \n", ""), "\n", "");
  // Readings apply in the table's order, each to what the earlier ones left, so a longer word must
  // stand above a shorter one it contains.
  for (const auto& [written, spoken] : readings_) words = base::replace_all(words, written, spoken);
  // Comes before the search for a voice, so a line without words needs none.
  if (std::ranges::none_of(base::characters(words), can_be_spoken)) return {};
  for (const auto& [prefix, options] : options_by_prefix_) {
    // The first matching prefix wins, so a longer prefix must precede a shorter one that begins
    // it.
    if (line.id.starts_with(prefix)) return {words, options};
  }
  throw base::DataError(fmt::format("content/voices/cast.tsv: nobody speaks {}", line.id));
}

Wave Speech::speak(const Utterance& utterance) const {
  if (utterance.words.empty()) {
    Wave silence;
    silence.resize(kSilentClipSeconds);
    return silence;
  }
  const base::TemporaryFolder scratch;
  const auto text = scratch.path() / "line.txt";
  const auto sound = scratch.path() / "line.wav";
  write(text, utterance.words);
  // Recorded 12 dB down, since the raised voices would overflow the file's 16 bits.
  std::vector<std::string> command = {"open_jtalk", "-x",  kDictionary,
                                      "-g",         "-12", "-ow",
                                      sound,        "-m",  models_ / utterance.options.front()};
  command.insert(command.end(), utterance.options.begin() + 1, utterance.options.end());
  command.push_back(text);
  run_program(command);

  Wave wave = decode(sound);
  if (is_silent(wave)) throw base::DataError(fmt::format("cannot speak \"{}\"", utterance.words));
  trim(wave);
  set_loudness(wave, kSpeechLufs, Measure::kWhole);
  // Comes last, since the gain that reaches the target loudness can lift peaks too high.
  limit_peaks(wave);
  return wave;
}

}  // namespace bake
