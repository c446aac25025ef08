#include "play/sound/SoundBank.h"

#include <array>
#include <future>
#include <memory>
#include <thread>

#include "engine/audio/ClipCache.h"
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
    // Made once per process, since every build gives the same samples, one clip after another on
    // one worker thread (more would take cores from the painting of the first frame's sprites), or
    // read from the clip cache that an earlier start filled. The first use of a sound waits for its
    // clip if it is not there yet.
    static const std::vector<std::shared_future<engine::AudioClipPtr>> making = [] {
        auto promises = std::make_shared<std::vector<std::promise<engine::AudioClipPtr>>>(kRecipes.size());
        std::vector<std::shared_future<engine::AudioClipPtr>> futures;
        futures.reserve(kRecipes.size());
        for (auto& promise : *promises) futures.push_back(promise.get_future().share());
        std::thread([promises] {
            for (size_t i = 0; i < kRecipes.size(); ++i) {
                const Recipe& recipe = kRecipes[i];
                (*promises)[i].set_value(engine::ClipCache::LoadOrMake(std::string(recipe.name), "", recipe.make));
            }
        }).detach();
        return futures;
    }();
    for (size_t i = 0; i < kRecipes.size(); ++i)
        engine::SoundLibrary::Register(std::string(kRecipes[i].name), making[i]);
}

void RegisterGameSounds() {
    SoundBank::RegisterAll();
}
