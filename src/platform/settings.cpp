#include "platform/settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/text.h"

namespace tarnwick {
namespace {

/// The deepest setting, "spots.18.latitude", has three parts. Each further part is a table inside
/// a table, which the TOML parser builds and frees by recursion: tens of thousands of them
/// overflow the stack.
constexpr int kMostKeyParts = 8;

/// A mistake shows what the file says as escapes and cut to this many characters: a name in it
/// may hold escape sequences that retitle or clear the terminal, and be most of a megabyte long.
constexpr std::size_t kLongestShownName = 60;
constexpr std::size_t kLongestShownReason = 200;

/// A name from the file, as a mistake shows it.
std::string shown(std::string_view name) { return base::printable(name, kLongestShownName); }

/// Finds the first key, dotted or in brackets, of more than kMostKeyParts parts, and answers its
/// line; dots inside strings and comments do not count. A number or a date has at most one dot,
/// so a value is never taken for such a key.
std::optional<int> line_of_too_deep_key(std::string_view text) {
  int line = 1;
  int dots = 0;  // In the run of key parts that ends here.
  const auto skip_string = [&](std::size_t& at, std::string_view close, bool escapes) {
    for (at += close.size(); at < text.size(); ++at) {
      if (text.substr(at).starts_with(close)) {
        at += close.size() - 1;
        // A multi-line string may end in one or two quotes of its own before its close.
        while (close.size() > 1 && at + 1 < text.size() && text[at + 1] == close[0]) ++at;
        return;
      }
      if (text[at] == '\n' && close.size() == 1) {
        --at;  // The parser refuses the line here; the scan goes on after it.
        return;
      }
      if (escapes && text[at] == '\\' && at + 1 < text.size()) ++at;
      if (text[at] == '\n') ++line;
    }
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    const std::string_view rest = text.substr(at);
    if (letter == '"' || letter == '\'') {
      const bool triple = rest.starts_with(std::string(3, letter));
      skip_string(at, triple ? rest.substr(0, 3) : rest.substr(0, 1), letter == '"');
    } else if (letter == '.') {
      if (++dots >= kMostKeyParts) return line;
    } else if (letter == '#') {
      at = std::min(text.find('\n', at), text.size()) - 1;
      dots = 0;
    } else if (!(std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_' ||
                 letter == '-' || letter == ' ' || letter == '\t')) {
      dots = 0;
      if (letter == '\n') ++line;
    }
  }
  return std::nullopt;
}

/// Reads the tables, and remembers the first mistake.
class SettingsReader {
 public:
  explicit SettingsReader(std::string_view file_name) : file_name_(file_name) {}

  base::Result<Settings> read(const toml::table& file) {
    Settings settings;
    allow_only(file, {"servers", "links", "location", "spots", "coupons"});

    const toml::table& servers = section(file.get("servers"), {"voice"});
    settings.voice_server = address(servers, "voice");
    if (!settings.voice_server.empty() && !settings.voice_server.ends_with('/')) {
      settings.voice_server += '/';
    }
    const toml::table& links = section(file.get("links"), {"product", "review"});
    settings.product_page = address(links, "product");
    settings.ReviewURL = address(links, "review");
    settings.position = coordinates(section(file.get("location"), {"latitude", "longitude"}));

    for (const auto& [name, node] : as_table(file.get("spots"))) {
      const toml::table& spot = section(&node, {"latitude", "longitude", "page"});
      settings.spots[number(name, kSpotCount)] = {coordinates(spot), address(spot, "page")};
    }
    for (const auto& [name, node] : as_table(file.get("coupons"))) {
      const toml::table& coupon = section(&node, {"page", "map"});
      settings.coupons[number(name, kCouponCount)] = {address(coupon, "page"),
                                                      address(coupon, "map")};
    }
    if (mistake_) return *mistake_;
    return settings;
  }

  base::Error fail(const toml::source_region& place, std::string_view message) {
    if (!mistake_) {
      mistake_ = {fmt::format("{}:{}: {}", file_name_, place.begin.line,
                              base::printable(message, kLongestShownReason))};
    }
    return *mistake_;
  }

 private:
  using Names = std::initializer_list<std::string_view>;

  void allow_only(const toml::table& table, Names names) {
    for (const auto& [name, node] : table) {
      if (std::ranges::find(names, name.str()) == names.end()) {
        fail(name.source(), fmt::format("there is no setting \"{}\" here", shown(name.str())));
      }
    }
  }

  const toml::table& as_table(const toml::node* node) {
    if (node && !node->is_table()) fail(node->source(), "this must be a [section]");
    return node && node->is_table() ? *node->as_table() : empty_;
  }

  const toml::table& section(const toml::node* node, Names names) {
    const toml::table& table = as_table(node);
    allow_only(table, names);
    return table;
  }

  int number(const toml::key& name, int count) {
    const int found = base::parse_int(name.str()).value_or(0);
    if (found < 1 || found > count) {
      fail(name.source(),
           fmt::format("\"{}\" must be a number from 1 to {}", shown(name.str()), count));
    }
    return found;
  }

  std::string address(const toml::table& table, std::string_view name) {
    const toml::node* node = table.get(name);
    if (!node) return {};
    const auto text = node->value<std::string>();
    if (text && (text->empty() || is_web_address(*text))) return *text;
    fail(node->source(), fmt::format("{} must be an http:// or https:// address, or \"\"", name));
    return {};
  }

  double degrees(const toml::table& table, std::string_view name, int limit) {
    const toml::node* node = table.get(name);
    const auto value = node ? node->value<double>() : std::nullopt;
    if (value && std::abs(*value) <= limit) return *value;
    fail(node ? node->source() : table.source(),
         fmt::format("{} must be a number from -{} to {}", name, limit, limit));
    return 0;
  }

  std::optional<Coordinates> coordinates(const toml::table& table) {
    if (!table.contains("latitude") && !table.contains("longitude")) return std::nullopt;
    return Coordinates{degrees(table, "latitude", 90), degrees(table, "longitude", 180)};
  }

  std::string_view file_name_;
  std::optional<base::Error> mistake_;
  const toml::table empty_;
};

template <typename T>
T numbered(const std::map<int, T>& settings, int number) {
  const auto found = settings.find(number);
  return found == settings.end() ? T{} : found->second;
}

}  // namespace

Settings::Spot Settings::spot(int number) const { return numbered(spots, number); }

Settings::Coupon Settings::coupon(int number) const { return numbered(coupons, number); }

base::Result<Settings> parse_settings(std::string_view text, std::string_view file_name) {
  SettingsReader reader(file_name);
  if (const auto line = line_of_too_deep_key(text)) {
    return base::Error{
        fmt::format("{}:{}: a key has more than {} parts", file_name, *line, kMostKeyParts)};
  }
  try {
    return reader.read(toml::parse(text));
  } catch (const toml::parse_error& error) {
    return reader.fail(error.source(), error.description());
  }
}

bool is_web_address(std::string_view address) {
  return (address.starts_with("http://") || address.starts_with("https://")) &&
         std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
}

}  // namespace tarnwick
