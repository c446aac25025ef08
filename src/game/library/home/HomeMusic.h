#pragma once
#include "engine/audio/AudioClip.h"

// The home screen's two music loops, synthesized once per process on first use: a calm loop for
// browsing and a driving one while a battle is being prepared. Each loops seamlessly (a whole
// number of bars, the tail's release folded back onto the start).
namespace home {

engine::AudioClipPtr GetHomeMusicClip();
engine::AudioClipPtr GetBattleMusicClip();

}  // namespace home
