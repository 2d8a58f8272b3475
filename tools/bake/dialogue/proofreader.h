// Finds the pages that the message window or the voice packs could not deliver as written.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "bake/report.h"
#include "scripts/library.h"

namespace bake {

/// Each speaker's voice ids rise with the steps of a conversation. A suffixed id ("p1273-1") goes
/// on with a line begun earlier, and a clip that serves several steps (always with the same
/// words, which the proofreader sees to) stands outside the order.
void check_voice_order(const tarnwick::Conversation& conversation, Report& report);

class Proofreader {
 public:
  /// Throws when the typeface cannot be opened.
  Proofreader(const std::string& typeface_file, Report& report);
  ~Proofreader();

  /// Checks the page's form, its fit in the window and that the typeface has its glyphs. The
  /// map's number sets how long a Japanese line may be.
  void read(tarnwick::Script script, int map, const tarnwick::Step& step);
  /// Checks that the pages read so far do not repeat themselves.
  void check_variety();

 private:
  class Typeface;

  void check_fit(const base::Line& place, std::string_view line);
  void check_marks(const tarnwick::Step& step);
  void check_voice(const tarnwick::Step& step);

  std::unique_ptr<Typeface> typeface_;
  Report& report_;
  std::map<std::string, std::string> clip_texts_;  ///< The Japanese text of each voice id.
  size_t long_pages_ = 0;
  std::set<std::string> long_japanese_;
  std::set<std::string> long_english_;
};

}  // namespace bake
