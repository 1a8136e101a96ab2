#include "SoundTable.h"

#include "SoundEffects.h"

namespace assetgen {

std::vector<Sound> soundTable() {
    return {
        {"sounds/btn_click.wav", buttonClick},
        {"sounds/coin.wav", coinCollect},
        {"sounds/unit_deploy.wav", unitDeploy},
        {"sounds/bomb_attack.wav", explosion},
    };
}

}  // namespace assetgen
