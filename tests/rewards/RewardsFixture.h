#pragma once
// Stored settings in memory, a started catalogue, a settable local date and a hub recorder, for the
// rewards' rules and operations.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/time/WallClock.h"
#include "library/CatalogueFixture.h"
#include "library/catalogue/DataManager.h"
#include "rewards/days/RewardDay.h"

namespace rewards_test {

inline reward_day::LocalDate Date(int32_t year, int32_t month, int32_t day) {
    return {year, month, day};
}

// Sets the wall clock to that local date and hour (local time three hours ahead of UTC, so the
// local date is not simply the UTC one).
inline void SetLocal(engine::ManualWallClock& wall, int32_t year, int32_t month, int32_t day, int32_t hour = 12) {
    constexpr int64_t kOffset = 3 * 3600;
    wall.SetLocalOffset(kOffset);
    wall.SetUtc(engine::CalendarSeconds(year, month, day, hour) - kOffset);
}

class RewardsFixture : public catalogue_test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        SetLocal(wall, 2027, 1, 5);
        reward_day::SetClock(&wall);
    }
    void TearDown() override {
        reward_day::SetClock(nullptr);
        PrefsFixture::TearDown();
    }

    // A started catalogue over `data`; random picks follow `values` when given.
    DataManager& MakeData(GameDataScriptable data = catalogue_test::MakeValidCatalogue(),
                          std::vector<int32_t> values = {}) {
        catalogue = std::make_shared<const GameDataScriptable>(std::move(data));
        DataManager* manager =
            engine::GameObject::Create("DataManager")->AddComponent<DataManager>(catalogue, "1.0");
        if (!values.empty())
            manager->SetRandomSource(std::make_unique<catalogue_test::ScriptedRandom>(std::move(values)));
        engine.StepFrames(clock, 1);
        return *manager;
    }

    engine::ManualWallClock wall;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    std::shared_ptr<const GameDataScriptable> catalogue;
};

}  // namespace rewards_test
