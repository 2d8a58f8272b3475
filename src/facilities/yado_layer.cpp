/*
 * Leads through a night at the inn, from the greeting and the offer to the farewell in the
 * morning, each step setting the handler for the next. The price is worked out from the town once,
 * at construction, so the offer, the check and the payment agree.
 */
#include "facilities/yado_layer.h"

#include "core/game.h"
#include "facilities/rules/services.h"

namespace tarnwick {
namespace {

constexpr engine::Seconds kFadeSeconds = 2;
/// As long as the lullaby.
constexpr engine::Seconds kNightSeconds = 8;

}  // namespace

YadoLayer::YadoLayer(engine::Node& parent, Game& game, int town)
    : FacilityLayer(parent, game, {.title = "obi_yado.png", .text_size = 25}),
      price_(inn_price(town)),
      curtain_(add<engine::Sprite>({engine::kScreenCentre, kCurtain}, "area1.jpg")) {
  curtain_.set_opacity(0);
}

void YadoLayer::yado_select() {
  begin_step();
  say(KeeperLine::kInnGreeting);
  on_touch([this] { offer_night(); });
}

void YadoLayer::offer_night() {
  say("night_offer", price_);
  ask([this] { PushYes(); }, [this] { PushNo(); });
}

void YadoLayer::PushYes() {
  // Exactly the price is enough. Nothing is taken here: the price is handed to yado once the
  // curtain has closed.
  if (common().GetGold() < price_) {
    say(KeeperLine::kNotEnoughMoney);
    on_touch([this] { close(); });
    return;
  }
  begin_step();
  say(KeeperLine::kRestWell);
  on_touch([this] { yado_anime(); });
}

void YadoLayer::PushNo() { say_goodbye(KeeperLine::kSeeYouLater); }

void YadoLayer::yado_anime() {
  begin_step();
  background().hide();
  // The rest happens behind the full curtain, so the move on the map is not seen. Two seconds of
  // fading, eight of night and two of fading make twelve before the morning greeting.
  curtain_.run(engine::fade_in(kFadeSeconds)
                   .then([this] { yado_set(); })
                   .then(engine::delay(kNightSeconds))
                   .then(engine::fade_out(kFadeSeconds))
                   .then([this] { greet_morning(); }));
}

void YadoLayer::yado_set() {
  play_jingle("se_yado.mp3");
  common().yado(price_);
  game().map.call(&MapHooks::yado_pos_set);
}

void YadoLayer::greet_morning() {
  // Undoes the hiding in yado_anime, so that the farewell has its background again.
  background().show();
  resume_music("yado");
  say_goodbye(KeeperLine::kGoodMorning);
}

}  // namespace tarnwick
