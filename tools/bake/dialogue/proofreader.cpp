#include "bake/dialogue/proofreader.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "base/text.h"
#include "engine/typeface.h"

namespace bake {

using namespace tarnwick;

namespace {

constexpr int kTextSize = 28;
constexpr size_t kVoiceIdLength = 5;  ///< The letter and four digits, before any suffix.
constexpr int kTextWidth = 604;       ///< Pixels from where a line starts to the window's margin.

/// Shorter pages are exclamations, which people do repeat.
constexpr size_t kLongPageLetters = 20;
constexpr size_t kLeastDistinctPercent = 97;

struct Limits {
  std::string_view language;
  size_t lines;
  size_t line_characters;
  size_t bytes;
};
constexpr Limits kJapanese{.language = "Japanese", .lines = 2, .line_characters = 21, .bytes = 123};
/// Dungeons from this one on hold a Japanese line to one character fewer.
constexpr int kFirstLaterDungeon = 114;
constexpr Limits kLaterDungeonJapanese{
    .language = "Japanese", .lines = 2, .line_characters = 20, .bytes = 123};
constexpr Limits kEnglish{.language = "English", .lines = 3, .line_characters = 46, .bytes = 115};

void check_length(const base::Line& place, std::string_view text, const Limits& limits,
                  Report& report) {
  const auto lines = base::split(text, '\n');
  const bool long_line = std::ranges::any_of(lines, [&](std::string_view line) {
    return base::characters(base::trim(line)).size() > limits.line_characters;
  });
  if (long_line || lines.size() > limits.lines || text.size() > limits.bytes) {
    report.problem("{}: {} text is at most {} lines of {} characters and {} bytes", place.place(),
                   limits.language, limits.lines, limits.line_characters, limits.bytes);
  }
}

/// The typewriter reveals Japanese three bytes at a time.
bool is_full_width(std::string_view japanese) {
  const std::string unbroken = base::replace_all(japanese, kJapaneseLineBreak, "");
  return std::ranges::all_of(base::characters(unbroken),
                             [](const base::Character& each) { return each.bytes.size() == 3; });
}

const Limits& japanese_limits(Script script, int map) {
  return script == Script::kDungeon && map >= kFirstLaterDungeon ? kLaterDungeonJapanese
                                                                 : kJapanese;
}

void check_form(Script script, int map, const Step& step, Report& report) {
  const Page& page = step.page;
  const auto require = [&](bool holds, std::string_view rule) {
    if (!holds) report.problem("{}: {}", step.line.place(), rule);
  };
  check_length(step.line, page.japanese, japanese_limits(script, map), report);
  check_length(step.line, page.english, kEnglish, report);
  const bool silent_person = script == Script::kPeople && page.japanese == "-";
  require(silent_person || is_full_width(page.japanese), "Japanese text must be full-width");
  require(page.expression == 0 || page.portrait != 0, "a mood needs a portrait");
  const bool anonymous = page.speaker == 0 && page.portrait == 0 && page.voice.empty();
  require(!page.is_break() || anonymous, "a break has no speaker or voice");
  require(script != Script::kPeople || (anonymous && page.music.empty()),
          "townspeople have text only");
  // The typeface draws a straight double quote as a closing one, so at the start of a quotation
  // it faces the wrong way.
  if (page.english.find('"') != std::string::npos) {
    report.problem("{}: English quotation marks are “ and ”, not \"", step.english_line.place());
  }
  // Words in one language only are a slip unless the page says that it means them to be.
  const bool one_sided = page.japanese.empty() != page.english.empty();
  require(!one_sided || page.unsaid,
          "one text is empty: write its words, or mark the page unsaid and write ~");
  require(!page.unsaid || page.japanese.empty() || page.english.empty(),
          "the page is marked unsaid but has words in both languages");
}

/// The two parts of a voice id such as "p1273-2": the speaker's letter and the number of the line,
/// with nothing for an id of another form.
std::optional<std::pair<char, int>> voice_line(std::string_view voice) {
  constexpr size_t kDigits = 4;
  if (voice.size() < 1 + kDigits || voice[0] < 'a' || voice[0] > 'z') return std::nullopt;
  const std::string_view digits = voice.substr(1, kDigits);
  if (!std::ranges::all_of(digits, [](char each) { return each >= '0' && each <= '9'; })) {
    return std::nullopt;
  }
  return std::pair{voice[0], std::stoi(std::string(digits))};
}

}  // namespace

class Proofreader::Typeface {
 public:
  explicit Typeface(const std::string& file) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    font_ = TTF_OpenFont(file.c_str(), kTextSize);
    if (font_) return;
    TTF_Quit();
    throw std::runtime_error(file + ": cannot be opened as a typeface");
  }
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface() {
    TTF_CloseFont(font_);
    TTF_Quit();
  }

  [[nodiscard]] bool has(char32_t code) const { return TTF_GlyphIsProvided32(font_, code) != 0; }

  /// Whether the glyph leaves a blank of half its width or more on one side, which shows as a
  /// gap beside the next letter.
  [[nodiscard]] bool leaves_wide_blank(char32_t code) const {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font_, code, &left, &right, &bottom, &top, &advance) != 0) return false;
    // A space has no ink to stand apart from.
    if (right <= left) return false;
    return 2 * left >= advance || 2 * (advance - right) >= advance;
  }

  [[nodiscard]] int width(std::string_view line) const {
    int pixels = 0;
    TTF_SizeUTF8(font_, std::string(line).c_str(), &pixels, nullptr);
    return pixels;
  }

 private:
  TTF_Font* font_ = nullptr;
};

Proofreader::Proofreader(const std::string& typeface_file, Report& report)
    : typeface_(std::make_unique<Typeface>(typeface_file)), report_(report) {}

Proofreader::~Proofreader() = default;

void Proofreader::read(Script script, int map, const Step& step) {
  const Page& page = step.page;
  check_form(script, map, step, report_);
  check_voice(step);
  for (const std::string* text : {&page.japanese, &page.english}) {
    for (const auto line : base::split(*text, '\n')) check_fit(step.line, base::trim(line));
  }
  check_marks(step);
  if (base::characters(page.english).size() > kLongPageLetters) {
    ++long_pages_;
    long_japanese_.insert(page.japanese);
    long_english_.insert(page.english);
  }
}

void Proofreader::check_fit(const base::Line& place, std::string_view line) {
  for (const base::Character& each : base::characters(line)) {
    if (!typeface_->has(each.code)) {
      report_.problem("{}: the typeface lacks \"{}\"", place.place(), each.bytes);
    }
  }
  if (const int excess = typeface_->width(line) - kTextWidth; excess > 0) {
    report_.problem("{}: \"{}\" is {} pixels too wide", place.place(), line, excess);
  }
}

// Japanese punctuation is drawn in its own cell on purpose; in English such a mark stands apart
// from its word. The engine draws the opening single quote narrow.
void Proofreader::check_marks(const Step& step) {
  for (const base::Character& each : base::characters(step.page.english)) {
    if (each.code != engine::kOpeningSingleQuote && typeface_->leaves_wide_blank(each.code)) {
      report_.problem(
          "{}: the typeface draws \"{}\" with a wide blank beside it, which shows as a gap "
          "(' is the narrow closing mark)",
          step.english_line.place(), each.bytes);
    }
  }
}

void Proofreader::check_voice(const Step& step) {
  const Page& page = step.page;
  if (page.voice.empty()) return;
  if (clip_texts_.try_emplace(page.voice, page.japanese).first->second != page.japanese) {
    report_.problem("{}: voice {} already says something else", step.line.place(), page.voice);
  }
}

void check_voice_order(const Conversation& conversation, Report& report) {
  std::map<std::string_view, int> uses;
  for (const Step& step : conversation.steps) ++uses[step.page.voice];
  std::map<char, const Page*> latest;  ///< Each speaker's last voiced line so far.
  for (const Step& step : conversation.steps) {
    const Page& page = step.page;
    const auto line = voice_line(page.voice);
    // A suffix goes on with a line begun earlier, wherever it resumes, and a clip that serves
    // several steps stands where its words are said again.
    const bool continues = page.voice.size() > kVoiceIdLength;
    if (!line || continues || uses[page.voice] > 1) continue;
    const Page*& before = latest[line->first];
    if (before && voice_line(before->voice)->second >= line->second) {
      report.problem("{}: voice {} comes after {}: a speaker's voices rise with the steps",
                     step.line.place(), page.voice, before->voice);
    }
    before = &page;
  }
}

void Proofreader::check_variety() {
  const size_t distinct = std::min(long_japanese_.size(), long_english_.size());
  if (distinct * 100 < long_pages_ * kLeastDistinctPercent) {
    report_.problem("dialogue: only {} of the {} longer pages differ", distinct, long_pages_);
  }
}

}  // namespace bake
