#include "play/sound/SoundBank.h"

#include <array>

#include "engine/audio/SoundLibrary.h"
#include "play/sound/SoundRecipes.h"

namespace {

struct Recipe {
    std::string_view name;
    engine::AudioClipPtr (*make)();
};

// Which clip each name plays. The slash sounds of the catalogue name the first eight.
constexpr std::array<Recipe, 24> kRecipes = {{
    {"originalcut", sound::MakeOriginalCut},
    {"originalcutdeep", sound::MakeOriginalCutDeep},
    {"tiengchemeffect", sound::MakeSliceGlass},
    {"tiengchemeffect2", sound::MakeSliceThunder},
    {"tiengchemeffect3", sound::MakeSliceBamboo},
    {"tiengchemeffect4", sound::MakeSliceAiry},
    {"tiengchemeffect5", sound::MakeSliceDouble},
    {"tiengchemeffect6", sound::MakeSliceSteel},
    {"explode", sound::MakeExplode},
    {"missCombo", sound::MakeMissCombo},
    {"NoStar", sound::MakeNoStar},
    {"ScoreUp", sound::MakeScoreUp},
    {"getstar_01", [] { return sound::MakeStarChime(1); }},
    {"getstar_02", [] { return sound::MakeStarChime(2); }},
    {"getstar_03", [] { return sound::MakeStarChime(3); }},
    {"RewardTime", sound::MakeRewardTime},
    {"coindrop", sound::MakeCoinDrop},
    {"luckyspin", sound::MakeLuckySpin},
    {"winpvp", sound::MakeMatchWin},
    {"losepvp", sound::MakeMatchLose},
    {"wetClick", sound::MakeWetClick},
    {"tutSound", [] { return sound::MakeTutorialPrompt(1); }},
    {"tutSound2", [] { return sound::MakeTutorialPrompt(2); }},
    {"tutSound3", [] { return sound::MakeTutorialPrompt(3); }},
}};

}  // namespace

std::vector<std::string_view> SoundBank::GetNames() {
    std::vector<std::string_view> names;
    names.reserve(kRecipes.size());
    for (const Recipe& recipe : kRecipes) names.push_back(recipe.name);
    return names;
}

std::vector<SoundBank::NamedClip> SoundBank::Build() {
    std::vector<NamedClip> clips;
    clips.reserve(kRecipes.size());
    for (const Recipe& recipe : kRecipes) clips.push_back({recipe.name, recipe.make()});
    return clips;
}

void SoundBank::RegisterAll() {
    for (NamedClip& named : Build())
        engine::SoundLibrary::Register(std::string(named.name), std::move(named.clip));
}

void RegisterGameSounds() {
    SoundBank::RegisterAll();
}
