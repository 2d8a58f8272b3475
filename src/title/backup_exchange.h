// Moves the three save slots to another device: the old one uploads them under a random number,
// and the new one fetches them by that number. The title has no button for it yet.
#pragma once

#include <memory>
#include <string>

#include "core/game.h"
#include "engine/text_box.h"
#include "engine/timer.h"

namespace tarnwick {

/// Every outcome is told in an alert, and a failure leaves the slots as they were.
class BackupExchange : public engine::Node {
 public:
  enum class Kind { kUpload, kRestore };

  BackupExchange(engine::Node& parent, Game& game);

  /// Starts the code scanner and the upload, or the restore of the number in the box. Does nothing
  /// while an earlier one is under way.
  void PushBackUP(Kind kind);
  /// Shows the box in which the player types the number.
  void QR_End() { number_box_.show(); }
  [[nodiscard]] engine::TextBox& number_box() const { return number_box_; }

  /// Tests the server by raising its counter.
  void severtest();

 private:
  void upload();
  void restore();
  void request(Kind kind, const std::string& number, std::string_view file,
               std::optional<std::string> body);
  void SaveBkUpCallBack(Kind kind, const std::string& number, const HttpResponse& response);
  void finish_restore(const std::string& number, const HttpResponse& response);
  /// Asks the scanner; `QR_Check` takes its answer and, until that is a number, asks each second.
  void QR_Retry();
  void QR_Check(int number);
  void severtestCallBack(const HttpResponse& response);
  void send(std::string_view file, std::optional<std::string> body, Http::Answer answer = nullptr);
  void alert(std::string_view title, std::string_view message) const;

  Game& game_;
  engine::TextBox& number_box_;
  engine::Timer scanner_poll_{*this};
  bool in_flight_ = false;
  /// Expires with the title, which drops an answer that is still on its way.
  std::shared_ptr<void> alive_ = std::make_shared<char>();
};

}  // namespace tarnwick
