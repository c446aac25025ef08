#pragma once
#include "engine/audio/AudioClip.h"

// One function per sound of the game, each making its clip from nothing (44,100 Hz stereo, peak at
// most 0.9, starting and ending at 0). Same output on every call. SoundBank.cpp names them.
namespace sound {

// Slices of a blade through air (SliceSounds.cpp): the equipped slash sound plays one of these.
engine::AudioClipPtr MakeOriginalCut();      // clean, bright swish with a faint edge ring
engine::AudioClipPtr MakeOriginalCutDeep();  // lower, heavier swing with a body thump
engine::AudioClipPtr MakeSliceGlass();       // swish ending in a glassy chime
engine::AudioClipPtr MakeSliceThunder();     // a sharp crack with a short rumble
engine::AudioClipPtr MakeSliceBamboo();      // a fast whip and a hollow wooden knock
engine::AudioClipPtr MakeSliceAiry();        // a light, high flick
engine::AudioClipPtr MakeSliceDouble();      // two quick swishes, the second higher
engine::AudioClipPtr MakeSliceSteel();       // a long steel ring, like a drawn sword

// Hits and failures (ImpactSounds.cpp).
engine::AudioClipPtr MakeExplode();    // a bomb went off
engine::AudioClipPtr MakeMissCombo();  // a long combo broke
engine::AudioClipPtr MakeNoStar();     // the song ended without a star

// Rewards and praise (RewardSounds.cpp).
engine::AudioClipPtr MakeScoreUp();            // bright rising arpeggio
engine::AudioClipPtr MakeStarChime(int star);  // star 1..3, each higher and fuller
engine::AudioClipPtr MakeRewardTime();         // short fanfare
engine::AudioClipPtr MakeCoinDrop();           // coins falling and settling
engine::AudioClipPtr MakeLuckySpin();          // a wheel's ticker slowing down

// The end of a match (MatchSounds.cpp).
engine::AudioClipPtr MakeMatchWin();   // a climbing major call
engine::AudioClipPtr MakeMatchLose();  // a slow minor fall

// Interface and tutorial (InterfaceSounds.cpp).
engine::AudioClipPtr MakeWetClick();                 // a short, round button click
engine::AudioClipPtr MakeTutorialPrompt(int which);  // 1..3: hint, attention, well done

}  // namespace sound
