// Sound through SDL2_mixer. Without a sound device the game runs silent.
#pragma once

#include <memory>

#include "platform/audio.h"

namespace engine {
class Assets;
}

namespace tarnwick {

[[nodiscard]] std::unique_ptr<Audio> make_mixer_audio(engine::Assets& assets);

}  // namespace tarnwick
