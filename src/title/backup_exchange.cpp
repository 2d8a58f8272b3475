/*
 * Uploads the saved game under a random number, or fetches one by the number in the box and loads
 * it. `PushBackUP` starts a transfer, `request` marks it as under way, and `SaveBkUpCallBack`
 * clears the mark and tells the outcome. The code scanner runs beside this on a timer and does not
 * wait for the transfer. All traffic goes through `send`, which drops an answer once the scene is
 * leaving.
 */
#include "title/backup_exchange.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "core/common_data.h"
#include "core/ui/widgets.h"
#include "engine/scene.h"
#include "title/server.h"

namespace tarnwick {
namespace {

constexpr int kBackupNumbers = 99'999'999;
constexpr size_t kMostDigits = 8;
/// A document is about 70 kB.
constexpr size_t kLargestAnswer = size_t{1} << 20;
constexpr engine::Seconds kScannerPollTime = 1;

constexpr std::string_view kDone = "完了";
constexpr std::string_view kError = "エラー";
constexpr std::string_view kWrongNumber = "番号が違います。\nThe numbers are different.";

/// Only such a text may become part of an address or of JSON.
bool is_backup_number(std::string_view text) {
  // Signs, spaces and full-width digits fail as well, since only the ten ASCII digits pass.
  return !text.empty() && text.size() <= kMostDigits &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

engine::TextBox::Options number_box_options() {
  return {.size = {400, 60},
          .picture = "menu_setu_win.png",
          .style = {.size = 30},
          .placeholder = "番号 / Number",
          .max_characters = kMostDigits};
}

}  // namespace

BackupExchange::BackupExchange(engine::Node& parent, Game& game)
    : Node(parent),
      game_(game),
      number_box_(ui::add_hidden<engine::TextBox>(*this, {360, 420}, number_box_options())) {}

void BackupExchange::PushBackUP(Kind kind) {
  if (in_flight_) return;
  number_box_.hide();
  game_.platform.device.QRStart();
  QR_Retry();
  if (kind == Kind::kUpload) {
    upload();
  } else {
    restore();
  }
}

void BackupExchange::upload() {
  const int number = game_.random.below(kBackupNumbers);
  request(Kind::kUpload, std::to_string(number), "save.php",
          Common_data(game_).server_data_save(number));
}

void BackupExchange::restore() {
  const std::string number = number_box_.text();
  // This returns before `request`, so `in_flight_` stays false and the next press is accepted.
  if (!is_backup_number(number)) return alert(kError, kWrongNumber);
  // The typed text is used as it stands: "42" asks for 42.json, but "00000042" asks for a
  // different file. `upload` writes its number without leading zeros, so it has to be typed that
  // way.
  request(Kind::kRestore, number, number + ".json", std::nullopt);
}

void BackupExchange::request(Kind kind, const std::string& number, std::string_view file,
                             std::optional<std::string> body) {
  // Must be set before `send`. With no server set, the answer arrives inside that call and clears
  // the flag; setting it afterwards would leave it true and block every later press.
  in_flight_ = true;
  send(file, std::move(body), [this, kind, number](const HttpResponse& response) {
    SaveBkUpCallBack(kind, number, response);
  });
}

void BackupExchange::SaveBkUpCallBack(Kind kind, const std::string& number,
                                      const HttpResponse& response) {
  // Cleared before the outcome is looked at, so that another try is possible after a failure too.
  in_flight_ = false;
  if (kind == Kind::kRestore) return finish_restore(number, response);
  if (!response.ok())
    return alert(kError, "データのアップロードに失敗しました。\nData upload failed.");
  alert(kDone, "この番号を控えて機種変更時に入力してください。\n番号：" + number);
}

void BackupExchange::finish_restore(const std::string& number, const HttpResponse& response) {
  using Refusal = BackupRestore::Refusal;
  // An answer that came but is not ok is told as a wrong number. If none came at all, the refusal
  // below becomes kUnreadable and the alert speaks of failed acquisition instead.
  if (response.received && !response.ok()) return alert(kError, kWrongNumber);
  const Refusal refusal = response.received
                              ? Common_data(game_).server_data_load(response.body).refusal
                              : Refusal::kUnreadable;
  // The server keeps its copy of a refused document, for a game that can take it.
  switch (refusal) {
    case Refusal::kNone:
      break;
    case Refusal::kOutOfRange:
      return alert(kError,
                   "このデータには使えない値があるため、移行しませんでした。\n"
                   "The backup holds values that the game cannot use. Nothing was changed.");
    case Refusal::kInstallationDamaged:
      return alert(kError,
                   "ゲームのファイルの一部が壊れているため、移行しませんでした。\n"
                   "ゲームを再インストールしてください。\n"
                   "Some of the game's files are damaged. Nothing was changed. Please reinstall "
                   "the game.");
    case Refusal::kNoSavedGame:
      return alert(kError,
                   "このデータにはセーブデータがないため、移行しませんでした。\n"
                   "The backup holds no saved game. Nothing was changed.");
    case Refusal::kUnreadable:
    case Refusal::kNotWritten:
      return alert(kError, "データの取得に失敗しました。\nData acquisition failed.");
  }
  // Only now that the slots are on the disk may the server's copy go.
  send("delete.php", fmt::format(R"({{"fname":"{}.json"}})", number));
  // The deletion is sent without a handler, so its outcome does not change what the player is
  // told.
  number_box_.set_text("");
  alert(kDone, "データの移行が完了しました。\nData migration is complete.");
}

void BackupExchange::QR_Retry() {
  // Drops a poll still waiting from an earlier press, so that two chains of polls do not run side
  // by side.
  scanner_poll_.stop();
  QR_Check(game_.platform.device.QRCheck());
}

void BackupExchange::QR_Check(int number) {
  base::log_debug("QR_Check {}", number);
  if (number == 0) return scanner_poll_.once(kScannerPollTime, [this] { QR_Retry(); });
  // The scanned number is only shown in the alert. It is not put in the box, which appears so that
  // the player can type it.
  QR_End();
  alert(kDone, fmt::format("番号{}", number));
}

void BackupExchange::severtest() {
  send("data.json", std::nullopt,
       [this](const HttpResponse& response) { severtestCallBack(response); });
}

void BackupExchange::severtestCallBack(const HttpResponse& response) {
  if (!response.ok()) return;
  // With exceptions off, text that is not JSON gives a discarded value, for which `contains` is
  // false. The count then starts again: 0 + 1 = 1.
  const auto counter = nlohmann::json::parse(response.body, nullptr, /*allow_exceptions=*/false);
  const bool counted = counter.contains("count") && counter["count"].is_number_integer();
  // `1LL` widens the sum, so that adding to the largest int does not overflow.
  const long long next = (counted ? counter["count"].get<int>() : 0) + 1LL;
  base::log_debug("cou {}", next);
  send("save.php", fmt::format(R"({{"count":{},"fname":"data.json"}})", next));
}

void BackupExchange::send(std::string_view file, std::optional<std::string> body,
                          Http::Answer answer) {
  // Both ways out below go through this wrapper, so the check for a leaving scene holds for the
  // immediate answer as well. `answer` is empty when the caller does not care for the outcome.
  auto unless_left = [this, answer = std::move(answer)](HttpResponse response) {
    if (answer && !scene().leaving()) answer(std::move(response));
  };
  const std::string& server = game_.platform.settings.voice_server;
  if (server.empty()) return unless_left({.error = "no server is set"});
  game_.platform.http.send({.address = server_address(server, file),
                            .body = std::move(body),
                            .max_answer_bytes = kLargestAnswer},
                           alive_, std::move(unless_left));
}

void BackupExchange::alert(std::string_view title, std::string_view message) const {
  game_.platform.device.Alert_Set(title, message);
}

}  // namespace tarnwick
