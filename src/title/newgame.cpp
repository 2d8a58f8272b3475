/*
 * Runs the title scene as a set of pages of which `turn_to` shows one at a time: language,
 * download question and download, menu, then the new game question or the slots. The constructor
 * builds just the language page; `PushLanguage` builds the others, whose pointers in `pages_` are
 * null until then. The menu entry pushed is kept in `choice_`, which `PushLoad` reads once a slot
 * is picked. Both ways into a game write their flags to the store, flush it and wait out a short
 * pause before `Common_data` sets up or loads the game.
 */
#include "title/newgame.h"

#include "core/common.h"
#include "core/common_data.h"
#include "core/keys.h"
#include "core/new_game.h"
#include "core/save_slots.h"
#include "core/sounds.h"
#include "core/texts.h"
#include "core/ui/slot_row.h"
#include "core/ui/widgets.h"
#include "title/backup_exchange.h"
#include "title/voice_download.h"

namespace tarnwick {
namespace {

using engine::Sprite;

constexpr int kTitleFontSize = 26;

constexpr engine::Seconds kSplashFadeTime = 3.1;
constexpr engine::Seconds kNewGamePause = 0.2;
constexpr engine::Seconds kLoadPause = 0.5;
constexpr engine::Fade kOpeningFade{2};

constexpr engine::Vec2 kPanelPosition{360, 668};
constexpr float kButtonGap = 30;
constexpr float kMenuGap = 50;
constexpr int kFirstSlotY = 1100;
// Rows run downwards from the first: slot 1 lies at y 1100, slot 2 at 900, slot 3 at 700.
constexpr int kSlotPitch = 200;
constexpr ui::SlotRow::Lettering kSlotLettering{.left = -160, .level_size = 20};

}  // namespace

void alert_damaged_game(Game& game, Culprit culprit) {
  const Store& store = game.store;
  const std::string message =
      culprit == Culprit::kSavedGame
          ? in_language(store, "This saved game is damaged and cannot be loaded.",
                        "このセーブデータは壊れているため、読み込めません。")
          : in_language(store,
                        "Some of the game's files are damaged. Please reinstall the game; your "
                        "saved games will be kept.",
                        "ゲームのファイルの一部が壊れています。\n"
                        "ゲームを再インストールしてください。\nセーブデータは消えません。");
  game.platform.device.Alert_Set(in_language(store, "Error", "エラー"), message);
}

// The scenery and the heading are made hidden and stay so until the splash has fully faded in. The
// splash is added after them, so it is the splash that starts the rest of the title.
Newgame::Newgame(Game& game) : Scene(game.director), game_(game) {
  game.store.set(key::msize, kTitleFontSize);
  game.store.flush();
  VersionUp::version_check(game.store);

  scenery_ = &ui::add_hidden<Sprite>(*this, engine::kScreenCentre, "title_back.jpg");
  heading_ = &ui::add_hidden(*this);
  heading_->add<Sprite>({360, 1010}, "title_logo.png");
  build_language_page();
  backup_ = &add<BackupExchange>({0, 0, /*z=*/1}, game);
  play_splash();
}

engine::Node& Newgame::add_page(std::string_view panel) {
  Node& page = ui::add_hidden(*this);
  page.add<Sprite>(kPanelPosition, panel);
  return page;
}

void Newgame::build_language_page() {
  pages_.language = &add_page("title_waku1.png");
  auto& languages = pages_.language->add<engine::Menu>({360, 620}, kButtonGap);
  ui::add_button(languages, "lang_jp", [this] { PushLanguage(false); });
  ui::add_button(languages, "lang_eng", [this] { PushLanguage(true); });
}

void Newgame::build_download_pages() {
  // Finishing, skipping and declining the download all end in `Voice_DL_End`, so each leads to the
  // menu.
  pages_.download = &ui::add_hidden<VoiceDownload>(*this, {}, game_, [this] { Voice_DL_End(); });
  pages_.download_question = &add_page("title_waku2.png");
  ui::add_yes_no(*pages_.download_question, {360, 680}, kButtonGap,
                 [this](bool yes) { PushYesNo(yes); });
}

void Newgame::build_menu_pages() {
  pages_.menu = &add_page("title_waku5.png");
  auto& choices = pages_.menu->add<engine::Menu>({360, 608}, kMenuGap);
  ui::add_button(choices, "title_newgame", [this] { PushSelect(Choice::kNewGame); });
  ui::add_button(choices, "title_continue", [this] { PushSelect(Choice::kContinue); });

  pages_.starting = &add_page("title_waku8.png");
  pages_.new_game_question = &add_page("title_waku6.png");
  ui::add_yes_no(*pages_.new_game_question, {360, 630}, kButtonGap,
                 [this](bool yes) { PushYesNo(yes); });
}

void Newgame::build_slot_page() {
  pages_.slots = &ui::add_hidden(*this);
  for (int slot = 1; slot <= kSaveSlots; ++slot) {
    // The page's tree holds the rows; `slot_rows_` only points at them, so that `Save_Visible` can
    // refresh them.
    slot_rows_.push_back(&pages_.slots->add<ui::SlotRow>(
        {360, kFirstSlotY - (slot - 1) * kSlotPitch}, game_.store, game_.router, slot,
        kSlotLettering, [this, slot] { PushLoad(slot); }));
  }
  ui::add_button(*pages_.slots, {130, 55}, "btn_modoru", [this] { modoru(); });
}

// Fading in and out takes 3.1 s each, so the language page appears after about 6.2 s.
void Newgame::play_splash() {
  auto& splash = add<Sprite>(engine::kScreenCentre, "splash.png");
  splash.set_opacity(0);
  // The splash dissolves into the title's own scenery rather than into black.
  splash.run(engine::fade_in(kSplashFadeTime)
                 .then([this] {
                   scenery_->show();
                   heading_->show();
                 })
                 .then(engine::fade_out(kSplashFadeTime))
                 .then([this, &splash] { splash_end(splash); }));
}

void Newgame::splash_end(Node& splash) {
  splash.remove();
  heading_->add<Sprite>({360, 1230}, "obi_title0.png");
  turn_to(pages_.language);
}

// A null `page` leaves no page up and hides the heading too, while the scenery stays. `page_` is
// also what `PushYesNo` goes by, so pages must be changed here and not by showing a node directly.
void Newgame::turn_to(Node* page) {
  if (page_) page_->hide();
  page_ = page;
  if (page_) page_->show();
  // The slots take the heading's room, and it stays away while one of them loads.
  heading_->set_visible(page_ && page_ != pages_.slots);
}

void Newgame::click() const { Common(game_).se_select(sound::kButton); }

// Each call would add another set of pages and slot rows. One choice is enough: the language page
// is hidden afterwards and no button leads back to it.
void Newgame::PushLanguage(bool english) {
  click();
  game_.store.set(key::english, english ? 1 : 0);
  game_.store.flush();
  // A button finds its picture when it is made, so the other pages wait for the language.
  build_download_pages();
  build_menu_pages();
  build_slot_page();
  // Can be asked only now, because the download page counts its missing packs when it is built.
  turn_to(pages_.download->worth_offering() ? pages_.download_question : pages_.menu);
}

void Newgame::PushYesNo(bool yes) {
  click();
  // Two questions share this handler, and the page showing tells them apart. The menu therefore
  // has to be left through `turn_to` before either can be answered.
  if (page_ == pages_.download_question) {
    if (!yes) return Voice_DL_End();
    turn_to(pages_.download);
    pages_.download->start();
  } else if (yes) {
    begin_new_game(0);
  } else {
    turn_to(pages_.menu);
  }
}

void Newgame::PushSelect(Choice choice) {
  click();
  // Continue and New Game Plus open the same slot page; this is what later separates them.
  choice_ = choice;
  if (choice == Choice::kNewGame) return turn_to(pages_.new_game_question);
  Save_Visible();
}

void Newgame::Save_Visible() {
  // The rows are brought up to date at each showing, including the return after a load that
  // failed.
  for (ui::SlotRow* row : slot_rows_) row->refresh();
  turn_to(pages_.slots);
}

void Newgame::modoru() {
  click();
  turn_to(pages_.menu);
}

void Newgame::PushLoad(int slot) {
  click();
  // The state is looked up at the push and not taken from what the row shows. Whatever is not
  // playable gets the refusal sound; only the two damaged states add an alert.
  const Common_data::SlotState state = Common_data(game_).slot_state(slot);
  if (state != Common_data::SlotState::kPlayable) {
    Common(game_).se_select(sound::kRefusal);
    // The slot stays as it is: another version of the game, or the player, may mend it, and a
    // mended installation shows it.
    if (state == Common_data::SlotState::kDamaged) alert_damaged_game(game_, Culprit::kSavedGame);
    if (state == Common_data::SlotState::kInstallationDamaged) {
      alert_damaged_game(game_, Culprit::kInstallation);
    }
    return;
  }
  if (choice_ == Choice::kNewGamePlus) {
    // The slot is not loaded here: its number goes into `key::newgameplus`, and the game starts as
    // a new one.
    begin_new_game(slot);
  } else {
    begin_load(slot);
  }
}

void Newgame::begin_new_game(int carried_slot) {
  game_.store.set(key::newgameplus, carried_slot);
  game_.store.flush();
  // The starting page has no buttons, so the question cannot be answered a second time during the
  // pause.
  turn_to(pages_.starting);
  after(kNewGamePause, [this] { game_start(); });
}

void Newgame::game_start() {
  Common_data(game_).newgame_dataset();
  // Written after `newgame_dataset`, so the opening entry stands whatever that call puts there.
  game_.store.set(key::start_pos, kOpeningEntry);
  game_.store.flush();
  game_.router.go(SceneId::kTown, kOpeningFade);
}

void Newgame::begin_load(int slot) {
  // The last game may have ended in the middle of a battle, a menu or a chest.
  Store& store = game_.store;
  for (const auto& flow : {key::event_battle, key::battle_flg, key::area, key::takara_battle,
                           key::menu, key::gold_hidden}) {
    store.set(flow, 0);
  }
  store.set(key::takara_check, false);
  store.flush();
  // Takes the slots away, so that no second slot can be pushed in the half second before
  // `load_end`.
  turn_to(nullptr);
  after(kLoadPause, [this, slot] { load_end(slot); });
}

void Newgame::load_end(int slot) {
  // A load that works needs nothing more from the title. One that fails brings the slots back,
  // since `begin_load` left no page showing.
  if (!Common_data(game_).data_load(slot)) Save_Visible();
}

}  // namespace tarnwick
