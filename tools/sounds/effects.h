#pragma once

#include <vector>

namespace zandrel {

// The nine effects, mono at the synth rate, each faded at both ends with its peak at −1.5 dBFS.
std::vector<float> EnemyShotSound();
std::vector<float> PlayerHitSound();
std::vector<float> EnemyDestroyedSound();
std::vector<float> GameLostSound();
std::vector<float> PlayerShotSound();
std::vector<float> AmmunitionSound();
std::vector<float> EnergySound();
std::vector<float> BonusSound();
std::vector<float> FanfareSound();

}  // namespace zandrel
