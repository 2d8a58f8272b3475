/*
 * Sends save slots from the title screen to a web server and back, with a loopback server in place
 * of the real one. The fixture saves a game in slot 1; exchange() presses the button, lets the
 * requests finish and answers the alert's message. The tests then compare that message, the store
 * and the requests that the server recorded. A restore deletes the server's copy only after it has
 * succeeded, so the tests of refused restores look for GET requests alone.
 */
#include "title/backup_exchange.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/backup_document.h"
#include "core/common_data.h"
#include "core/keys.h"
#include "support/loopback_server.h"
#include "title_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::HasSubstr;
using Kind = BackupExchange::Kind;

class BackupExchangeTest : public TitleFixture {
 protected:
  // The server is a member and already runs when this body starts, so its address is known. The
  // game is saved at a place that a restore accepts, which the changed documents further down
  // start from.
  BackupExchangeTest() {
    player.settings.voice_server = server.address();
    player.new_game();
    store.set(key::story_flg, 4);
    // At the entry of Fish Harbor.
    store.set(key::lastmap, 3);
    store.set(key::start_pos, 150);
    store.set(key::posx, 888);
    store.set(key::posy, 1104);
    EXPECT_TRUE(Common_data(player.game()).data_save(1));
  }

  /// Answers the message of the alert that ends the exchange.
  std::string exchange(Kind kind, std::string_view number = {}) {
    // Alerts of an earlier exchange would otherwise be taken for this one's. If no alert comes,
    // at(0) throws and the test fails.
    player.device.alerts.clear();
    title().backup().number_box().set_text(number);
    title().backup().PushBackUP(kind);
    finish_requests();
    return player.device.alerts.at(0).message;
  }

  [[nodiscard]] int saved_gold() const { return store.get(key::in_slot(key::gold, 1)); }

  // The server's thread copies this for each request. It is declared before the server so that it
  // outlives that thread, and the tests change it only between exchanges, when no request is under
  // way.
  LoopbackServer::Reply reply;
  LoopbackServer server{[this](const auto&) { return reply; }};
};

TEST_F(BackupExchangeTest, SlotsTravelUnderTheirNumberAndLeaveTheServer) {
  // This press starts an upload that is still under way when exchange() presses again. The server
  // must see one request, not two.
  title().backup().PushBackUP(Kind::kUpload);
  const std::string message = exchange(Kind::kUpload);
  ASSERT_EQ(server.requests().size(), 1) << "the second press came while the first was under way";
  // The number runs from the first digit to the end of the message.
  const std::string number = message.substr(message.find_first_of("0123456789"));
  // The end of the upload's JSON, and after a "{" the whole body of the delete request.
  const std::string file = R"("fname":")" + number + R"(.json"})";
  // The server now hands out what was uploaded, as if it had stored it.
  reply.body = server.requests()[0].body;

  // Spoils the saved gold, so that 50 afterwards can only come from the restored document.
  store.set(key::in_slot(key::gold, 1), 7);
  EXPECT_THAT(exchange(Kind::kRestore, number), HasSubstr("complete"));
  EXPECT_EQ(saved_gold(), 50);
  EXPECT_EQ(title().backup().number_box().text(), "");
  // The order matters: the copy is deleted after it was fetched, since it is the player's only one
  // until the slot is written.
  EXPECT_THAT(server.requests(),
              ElementsAre(FieldsAre("POST", "/voice/kelpmoor/save.php", EndsWith(file)),
                          FieldsAre("GET", "/voice/kelpmoor/" + number + ".json", ""),
                          FieldsAre("POST", "/voice/kelpmoor/delete.php", "{" + file)));
}

TEST_F(BackupExchangeTest, AFailedRestoreKeepsTheSlotsAndTheServersCopy) {
  reply = {200, "<html>Down for maintenance</html>"};
  EXPECT_THAT(exchange(Kind::kRestore, "1"), HasSubstr("acquisition failed"));
  // The document is a good one, so the status alone must cause the refusal.
  reply = {404, write_backup_document(store, 1)};
  EXPECT_THAT(exchange(Kind::kRestore, "1"), HasSubstr("numbers are different"));
  // The same good document now arrives with status 200, and only the full disk stands in the way.
  // The slot must keep its old values although the download worked.
  reply.status = 200;
  player.disk.full = true;
  EXPECT_THAT(exchange(Kind::kRestore, "1"), HasSubstr("acquisition failed"));

  EXPECT_EQ(saved_gold(), 50);
  for (const auto& request : server.requests()) EXPECT_EQ(request.method, "GET");
}

TEST_F(BackupExchangeTest, ADocumentOutOfRangeOrWithoutAGameIsRefusedAndStaysOnTheServer) {
  // Each case starts from the slot as the fixture saved it and changes a few members, so the
  // refusal comes from those members and not from the rest.
  const auto document = nlohmann::json::parse(Common_data(player.game()).server_data_save(1));
  const auto changed = [&](std::initializer_list<std::pair<const char*, nlohmann::json>> members) {
    nlohmann::json copy = document;
    for (const auto& [name, value] : members) copy[name] = value;
    return copy.dump();
  };
  // Puts the player in the room of map 90 and varies only the place to go back to. The room's own
  // position stays the same in each case.
  const auto in_room_back_to = [&](int map, int entry, int x, int y) {
    return changed({{"lastmap_save1", 90},
                    {"start_pos_save1", 9000},
                    {"posx_save1", 552},
                    {"posy_save1", 1008},
                    {"gps_lastmap_save1", map},
                    {"gps_spos_save1", entry},
                    {"gps_posx_save1", x},
                    {"gps_posy_save1", y}});
  };
  // In the first case each number fits an int, but their sum of 4,000,000,000 is beyond
  // 2,147,483,647. The count in the second is that largest int itself, so adding one would
  // overflow.
  const std::pair<std::string, const char*> refusals[] = {
      {changed({{"pcmove_save1", 2e9}, {"amove_save1", 2e9}}), "cannot use"},
      {changed({{"pc_item_cnt_save1", 2147483647}}), "cannot use"},
      {changed({{"story_flg_save1", 98}}), "cannot use"},
      // Within the range of entries, but no map has it: Continue would refuse the slot.
      {changed({{"start_pos_save1", 4444}}), "cannot use"},
      // A map that is not the entry's, or none.
      {changed({{"lastmap_save1", 1}}), "cannot use"},
      {changed({{"lastmap_save1", 0}}), "cannot use"},
      // Within the range of positions, but beyond the map, on a wall, or between two tiles.
      {changed({{"posx_save1", 6144}, {"posy_save1", 6144}}), "cannot use"},
      {changed({{"posx_save1", 0}, {"posy_save1", 0}}), "cannot use"},
      {changed({{"posx_save1", 1320}, {"posy_save1", 1440}}), "cannot use"},
      {changed({{"posx_save1", 889}}), "cannot use"},
      // A floor tile walled in on every side; the staff roll, where nobody saves.
      {changed({{"story_flg_save1", 6},
                {"lastmap_save1", 1},
                {"start_pos_save1", 1},
                {"posx_save1", 1752},
                {"posy_save1", 3888}}),
       "cannot use"},
      {changed({{"lastmap_save1", 50},
                {"start_pos_save1", 5000},
                {"posx_save1", 744},
                {"posy_save1", 960}}),
       "cannot use"},
      // In the shrine room, whose way back leads to an entry that no dungeon has, off its map,
      // or to a map that the shrine button never leaves: the room itself, or the developer map.
      {in_room_back_to(102, 9000, 0, 0), "cannot use"},
      {in_room_back_to(3, 150, 6120, 6096), "cannot use"},
      {in_room_back_to(90, 9000, 552, 1008), "cannot use"},
      {in_room_back_to(99, 9900, 744, 960), "cannot use"},
      {write_backup_document(Store(), 1), "no saved game"},
  };
  // A refusal must leave the whole store as it was, not just slot 1, so it is compared after each
  // document.
  const StoreValues before = store.snapshot();
  for (const auto& [body, message] : refusals) {
    reply.body = body;
    EXPECT_THAT(exchange(Kind::kRestore, "1"), HasSubstr(message)) << body.substr(0, 60);
    EXPECT_TRUE(store.snapshot() == before);
  }
  // No POST means that no delete was sent, and the document can still be fetched later.
  for (const auto& request : server.requests()) EXPECT_EQ(request.method, "GET");
}

TEST_F(BackupExchangeTest, OnlyDigitsEnterAnAddress) {
  // The number becomes part of a path and of a JSON string, where "../" would lead to another
  // folder and a quote would end the string. The last entry is made of full-width digits, which
  // are not the ASCII ones.
  for (const char* typed : {"", "../data", "1\"}", "-1", "１２"}) {
    EXPECT_THAT(exchange(Kind::kRestore, typed), HasSubstr("numbers are different")) << typed;
  }
  // The refusal comes before anything is sent.
  EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(BackupExchangeTest, AnUploadSucceedsOnlyWithStatus200) {
  reply.status = 500;
  EXPECT_THAT(exchange(Kind::kUpload), HasSubstr("upload failed"));
  // Without a server address there is nowhere to send to, and the player gets the same message as
  // for a status of 500.
  player.settings.voice_server.clear();
  EXPECT_THAT(exchange(Kind::kUpload), HasSubstr("upload failed"));
}

TEST_F(BackupExchangeTest, TheScannerIsAskedUntilItHasANumber) {
  // Leaves one alert in the list, the upload's. The scanner has no number during the first wait
  // and gets one before the second.
  exchange(Kind::kUpload);
  player.wait(3);
  player.device.scanned_number = 4711;
  player.wait(3);
  // The upload's alert and a single one for the scanned number: waiting without a number adds
  // none, and the number is not reported twice.
  ASSERT_EQ(player.device.alerts.size(), 2);
  EXPECT_EQ(player.device.alerts.back().message, "番号4711");
  EXPECT_TRUE(title().backup().number_box().shown());
}

TEST_F(BackupExchangeTest, TheCounterTestWritesBackOneMore) {
  // A count of 7 is written back as 8. An answer that is no JSON counts as 0, so 1 is written.
  for (const auto& [answer, written] : {std::pair{R"({"count":7})", 8}, {"no JSON", 1}}) {
    reply.body = answer;
    title().backup().severtest();
    finish_requests();
    EXPECT_EQ(server.requests().back().body,
              R"({"count":)" + std::to_string(written) + R"(,"fname":"data.json"})");
  }
}

}  // namespace
}  // namespace tarnwick
