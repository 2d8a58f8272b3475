// Stand-ins for the machine, which remember what the game asked of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/store.h"

namespace drive {

struct MemoryDisk final : tarnwick::StoreDisk {
  base::Status write(const tarnwick::StoreValues& changes, Sync sync) override {
    if (full) return base::Error{"the disk is full"};
    for (const auto& [name, value] : changes) content[name] = value;
    if (sync == Sync::kNow && on_sync) on_sync(changes);
    return base::kOk;
  }

  tarnwick::StoreValues content;
  bool full = false;
  /// Hears each write that is to outlive a power cut, such as a save, once it has been written.
  std::function<void(const tarnwick::StoreValues& changes)> on_sync;
};

/// Plays nothing, but looks every sound up so that a missing one is noticed.
struct RecordingAudio final : tarnwick::Audio {
  explicit RecordingAudio(engine::Assets& sounds) : assets(sounds) {}

  void play_music(std::string_view name) override {
    std::ignore = assets.sound(name);
    music = name;
    ++music_starts;
  }
  void stop_music() override { music.clear(); }
  void set_music_volume(float volume) override { music_volume = volume; }
  void SeSelect(std::string_view name, float volume) override {
    std::ignore = assets.sound(name);
    effects.emplace_back(name);
    effect_volume = volume;
  }
  void VoiceSelect(const std::string& path, float /*volume*/) override { voice = path; }
  void stop_voice() override { voice.clear(); }

  engine::Assets& assets;
  std::string music;  ///< Empty when none plays, like `voice`.
  std::string voice;
  std::vector<std::string> effects;
  int music_starts = 0;
  float music_volume = 1;
  float effect_volume = 1;
};

struct FakeDevice final : tarnwick::Device {
  struct Alert {
    std::string title;
    std::string message;
  };

  void Alert_Set(std::string_view title, std::string_view message) override {
    alerts.push_back({std::string(title), std::string(message)});
  }
  void appOpenURL(std::string_view address) override {
    if (tarnwick::is_web_address(address)) opened_pages.emplace_back(address);
  }
  std::optional<tarnwick::Coordinates> GPSCheck() override { return position; }
  std::tm local_time() override { return time; }
  int QRCheck() override { return scanned_number; }

  std::vector<Alert> alerts;
  std::vector<std::string> opened_pages;
  std::optional<tarnwick::Coordinates> position;
  std::tm time{.tm_min = 5, .tm_hour = 9, .tm_mday = 21, .tm_mon = 6, .tm_year = 126};
  int scanned_number = 0;
};

}  // namespace drive
