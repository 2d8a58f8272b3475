/*
 * Parses settings text and files and checks both the values read and the messages for mistakes.
 * parse_settings() gets text directly with "s.toml" as the name to report, while SettingsFile
 * reads from disk and also judges the file itself. Both give either settings or an error whose
 * message tells where the mistake is. Input that could hang or exhaust the process is read in a
 * child process with limits, and the last test damages a valid text at random to check that
 * whatever is still accepted is within range.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bake/folders.h"
#include "base/files.h"
#include "platform/settings_file.h"
#include "support/mutations.h"

namespace tarnwick {
namespace {

TEST(Settings, AreReadWithDefaultsForTheRest) {
  const auto settings = parse_settings(
      "servers.voice = 'http://host:8/x'\n[location]\nlatitude = 38\nlongitude = 141.5\n"
      "[spots.18]\npage = 'https://a/b'",
      "s.toml");
  ASSERT_TRUE(settings);
  // The address gains a slash at its end. Further down, spot 18 has a page but no position, and
  // coupon 1, which the text does not mention, answers with empty defaults.
  EXPECT_EQ(settings->voice_server, "http://host:8/x/");
  EXPECT_EQ(settings->position->latitude, 38);
  EXPECT_EQ(settings->spot(18).page, "https://a/b");
  EXPECT_FALSE(settings->spot(18).position);
  EXPECT_EQ(settings->coupon(1).map, "");
}

TEST(Settings, TheExampleIsValid) {
  const auto example = bake::Folders::of_this_build().source / "docs/settings.example.toml";
  EXPECT_TRUE(SettingsFile(example).read());
  // A path with no file behind it is an error, not a set of defaults.
  EXPECT_FALSE(SettingsFile(example.string() + ".none").read());
}

TEST(Settings, AMistakeNamesItsLine) {
  // Each text is paired with the start of its message. A missing longitude has no line of its own,
  // so the section's line is named. Eight key parts pass the depth check and fail as an unknown
  // setting; nine are refused for their depth, also when quoted, spaced out or inside an inline
  // table.
  const std::pair<const char*, const char*> cases[] = {
      {"\n[links", "s.toml:2: "},
      {"[links]\nprodukt = ''", "s.toml:2: there is no setting \"produkt\""},
      {"[links]\nproduct = 'file:///etc/passwd'", "s.toml:2: product must be an http"},
      {"[location]\nlatitude = nan\nlongitude = 1", "s.toml:2: latitude must be a number"},
      {"[location]\nlatitude = 1", "s.toml:1: longitude must be a number"},
      {"[spots.19]", "s.toml:1: \"19\" must be a number from 1 to 18"},
      {"spots = 3", "s.toml:1: this must be a [section]"},
      {"a.b.c.d.e.f.g.h = 1", "s.toml:1: there is no setting \"a\""},
      {"\n'a'.b.c.d.e.f.g.\"h\" . i = 1", "s.toml:2: a key has more than 8 parts"},
      {"x = [1.5,\n{ a.b.c.d.e.f.g.h.i = 1 }]", "s.toml:2: a key has more than 8 parts"},
  };
  for (const auto& [text, start] : cases) {
    const auto settings = parse_settings(text, "s.toml");
    ASSERT_FALSE(settings) << text;
    EXPECT_THAT(settings.error().message, testing::StartsWith(start));
  }
}

/// Whether `text` holds a byte that a terminal could take for a command.
bool has_control_bytes(std::string_view text) {
  constexpr unsigned char kDelete = 0x7f;
  // The bytes are compared as unsigned: as signed values, the bytes of UTF-8 letters would be
  // negative and count as below a space. Line breaks count as control bytes too.
  return std::ranges::any_of(text,
                             [](unsigned char byte) { return byte < ' ' || byte == kDelete; });
}

TEST(Settings, AMistakeShowsTheFilesTextEscapedAndCut) {
  // Far longer than a message may be: 60 characters of it are shown, followed by an ellipsis.
  const std::string long_name(900'000, 'a');
  // The TOML escapes turn into real control characters when parsed, so the message has to escape
  // them again instead of repeating the name as it is.
  const std::pair<std::string, std::string> cases[] = {
      {"\"\\u001b]0;owned\\u0007\" = 1",
       "s.toml:1: there is no setting \"\\x1b]0;owned\\x07\" here"},
      {"[spots.\"1\\u001b[2J\"]", "s.toml:1: \"1\\x1b[2J\" must be a number from 1 to 18"},
      {"[links]\n\"\\u009b2J\\u202e\" = 1",
       "s.toml:2: there is no setting \"\\u009b2J\\u202e\" here"},
      {"[links]\n\"" + long_name + "\" = 1",
       "s.toml:2: there is no setting \"" + long_name.substr(0, 60) + "…\" here"},
      // The parser's own words quote the name.
      {"x = 1\n\"" + long_name + "\" = 1\n\"" + long_name + "\" = 2", "s.toml:3: "},
  };
  for (const auto& [text, start] : cases) {
    const auto settings = parse_settings(text, "s.toml");
    // Prints just the start of the text, which can be over a million bytes long.
    ASSERT_FALSE(settings) << text.substr(0, 80);
    const std::string& message = settings.error().message;
    EXPECT_THAT(message, testing::StartsWith(start));
    // Also holds for the last case, where the duplicate name is reported in the parser's words and
    // is not cut by the code that quotes unknown settings.
    EXPECT_LT(message.size(), 300U);
    EXPECT_FALSE(has_control_bytes(message)) << message;
    // A C1 control and a change of direction, in UTF-8.
    for (const char* hidden : {"\xc2\x9b", "\xe2\x80\xae"}) {
      EXPECT_THAT(message, testing::Not(testing::HasSubstr(hidden)));
    }
  }
}

TEST(Settings, DotsInStringsCommentsAndNumbersMakeNoKeyDeep) {
  // Puts many dots where they separate no key parts: in a comment, in basic, literal and
  // multi-line strings, and in numbers. The escaped quote in `product` must not be taken for the
  // end of its string, or the dot after it would be counted.
  const auto settings = parse_settings(
      "# a.b.c.d.e.f.g.h.i.j.k\n[links]\nproduct = \"https://a.b.c.d.e.f.g.h.i/\\\".\"\n"
      "review = 'https://k.l.m.n.o.p.q.r.s/'\n[spots.18]\n\"page\" = \"\"\"\nhttps://t.u.v.w."
      "x.y.z.a.b.c\"\"\"\nlatitude = 1.5\nlongitude = 2.25\n",
      "s.toml");
  ASSERT_TRUE(settings) << settings.error().message;
  EXPECT_EQ(settings->ReviewURL, "https://k.l.m.n.o.p.q.r.s/");
  EXPECT_EQ(settings->spot(18).position->longitude, 2.25);
}

/// Ends this process after a while and bounds its memory.
void bound_this_process() {
  constexpr unsigned kSeconds = 10;
  // SIGALRM is not handled here, so it ends the process by a signal, which is not an exit with
  // code 0.
  alarm(kSeconds);
#if !defined(__SANITIZE_ADDRESS__)  // Its shadow memory is address space of its own.
  // 1 GiB, as both the soft and the hard limit.
  constexpr rlim_t kMemory = rlim_t{1} << 30;
  const rlimit memory{kMemory, kMemory};
  setrlimit(RLIMIT_AS, &memory);
#endif
}

/// What reading `path` says, in a child process: a wait for a writer that never comes, or an
/// allocation that never ends, fails the test rather than taking the machine with it.
void expect_refusal(const std::filesystem::path& path, const std::string& reason) {
  // The statement runs in a child, so the limits do not touch the test program itself. The child
  // exits with 0 whether the file was read or refused; the text on stderr decides, and "read" does
  // not contain the expected path and reason.
  EXPECT_EXIT(
      {
        bound_this_process();
        const auto settings = SettingsFile(path).read();
        std::fputs(settings ? "read" : settings.error().message.c_str(), stderr);
        std::exit(0);
      },
      testing::ExitedWithCode(0), testing::HasSubstr(path.string() + reason));
}

TEST(Settings, OnlyASmallRegularFileIsReadAndNoKeyDeepEnoughToCrashTheParser) {
  const base::TemporaryFolder folder;
  const auto file = [&](const char* name, const std::string& text) {
    EXPECT_TRUE(base::write_file(folder.path() / name, text));
    return folder.path() / name;
  };
  // Joins `count` copies of `part` with `between`: "a", 3 and "." give "a.a.a".
  const auto repeated = [](std::string_view part, int count, std::string_view between) {
    std::string text(part);
    for (int more = 1; more < count; ++more) (text += between) += part;
    return text;
  };
  const std::filesystem::path pipe = folder.path() / "pipe.toml";
  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here.
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
  std::filesystem::create_directory(folder.path() / "folder.toml");

  // 50,000 parts in one key are 100 KB of text, and would nest as many tables.
  constexpr int kParts = 50000;
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {pipe, ": not a regular file"},
      {"/dev/zero", ": not a regular file"},
      {folder.path() / "folder.toml", ": not a regular file"},
      {file("large.toml", std::string((1 << 20) + 1, '#')), ": larger than 1048576 bytes"},
      {file("dotted.toml", "\n" + repeated("a", kParts, ".") + " = 1"),
       ":2: a key has more than 8 parts"},
      {file("section.toml", "[" + repeated("a", kParts, " . ") + "]"),
       ":1: a key has more than 8 parts"},
      {file("inline.toml", "x = { " + repeated("'a'", kParts, ".") + " = 1 }"),
       ":1: a key has more than 8 parts"},
  };
  for (const auto& [path, reason] : cases) expect_refusal(path, reason);
}

TEST(Settings, AMutatedFileIsReadSoundlyOrNamesTheLineOfItsMistake) {
  const std::string text =
      "[servers]\nvoice = 'http://host:8/x'\n[links]\nproduct = 'https://a/p'\n"
      "review = 'https://a/r'\n[location]\nlatitude = 38.25\nlongitude = 141.5\n[spots.18]\n"
      "latitude = -1.5\nlongitude = 2\npage = 'https://a/b'\n[coupons.3]\npage = 'https://a/c'\n"
      "map = 'https://a/m'\n";
  // The text must be valid before it is damaged, so that a later refusal comes from the mutation.
  ASSERT_TRUE(parse_settings(text, "s.toml"));
  // Comparisons with NaN are false, so a NaN coordinate is not sound either.
  const auto is_sound = [](const Coordinates& place) {
    return std::abs(place.latitude) <= 90 && std::abs(place.longitude) <= 180;
  };
  base::Random random(3);
  int read = 0;
  constexpr int kTrials = 3000;
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::string damaged = mutated(text, random);
    const auto settings = parse_settings(damaged, "s.toml");
    if (!settings) {
      // Whatever was damaged, the message must name a line and hold no control bytes, even if the
      // mutation put some into the text.
      EXPECT_THAT(settings.error().message, testing::MatchesRegex("s\\.toml:[0-9]+: .+"))
          << damaged;
      EXPECT_FALSE(has_control_bytes(settings.error().message)) << damaged;
      continue;
    }
    ++read;
    for (const std::string* address :
         {&settings->voice_server, &settings->product_page, &settings->ReviewURL}) {
      // An empty address is a setting that was not given, for example because its line was damaged
      // into a comment.
      EXPECT_TRUE(address->empty() || is_web_address(*address)) << damaged;
    }
    EXPECT_TRUE(!settings->position || is_sound(*settings->position)) << damaged;
    for (const auto& [number, spot] : settings->spots) {
      // Section numbers can be mutated as well, so the range of 1 to 18 is checked again on what
      // was accepted.
      EXPECT_TRUE(number >= 1 && number <= 18 && (!spot.position || is_sound(*spot.position)))
          << damaged;
    }
  }
  // Some damaged texts must still be read, or the checks above would not have run, but fewer than
  // 1500 of the 3000.
  EXPECT_GT(read, 0);
  EXPECT_LT(read, kTrials / 2);
}

}  // namespace
}  // namespace tarnwick
