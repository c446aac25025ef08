#include "core/ProgressReset.h"

#include "core/PlayerExperienceData.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/import/HandleJson.h"

void ResetProgress() {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    // The models below cache what the store held; everything else reads the store on each use.
    HandleJson::Forget();
    if (PlayerExperienceData* history = PlayerExperienceData::GetInstance())
        history->Forget();
    engine::Log::Info("Every stored setting was deleted");
}
