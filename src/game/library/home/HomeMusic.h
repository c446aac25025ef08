#pragma once
#include <future>

#include "engine/audio/AudioClip.h"

// The home screen's two music loops: a calm loop for browsing and a driving one while a battle is
// being prepared. Each loops seamlessly (a whole number of bars, the tail's release folded back onto
// the start). Synthesizing one takes a few hundred milliseconds of one core, so neither is made on
// the way to the first frame: the first request starts it on worker threads (once per process) and
// the home screen plays it once it is ready.
namespace home {

std::shared_future<engine::AudioClipPtr> MakeHomeMusic();
std::shared_future<engine::AudioClipPtr> MakeBattleMusic();

}  // namespace home
