/*
 * Plays out a timed search for an opponent. Init draws the name straight away but keeps it in
 * NameLibrary behind a placeholder, then starts CountDown; when the count ends, AppearOpponent
 * picks the avatar and shows both. NameLibrary's statics carry the result on to the result panel.
 */
#include "versus/FindOpponentUI.h"

#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "versus/MatchRandom.h"
#include "versus/NameLibrary.h"
#include "versus/VersusCaptions.h"

void FindOpponentUI::Init(std::function<void()> onEnd) {
    action = std::move(onEnd);
    NameLibrary::BotName = NameLibrary::RandomName();
    // Clears the last opponent's picture; if no avatar can be drawn later, the placeholder stays
    // instead of the old face.
    NameLibrary::BotIcon.clear();
    if (txtPName)
        txtPName->text = GetShownPlayerName(engine::PlayerPrefs::GetString(PrefsKey::PLAYER_NAME, "NoName"));
    if (txtOName)
        txtOName->text = kUnknownName;
    DataManager* data = DataManager::GetInstance();
    if (iconPlayer && data)
        if (const AvatarItemInfo* avatar = data->GetAvatar())
            iconPlayer->sprite = avatar->icon;
    if (iconOpponent)
        iconOpponent->sprite = spriteOrigin;
    GetGameObject().SetActive(true);
    // A repeated Init must leave a single countdown, or `action` would run twice.
    StopAllCoroutines();
    searchSeconds_ = versus::RangeInt(versus::GetRandom(), 5, 9);
    StartCoroutine(CountDown(searchSeconds_));
}

void FindOpponentUI::AppearOpponent() {
    if (DataManager* data = DataManager::GetInstance())
        if (const AvatarItemInfo* avatar = data->GetRandomAvatar())
            NameLibrary::BotIcon = avatar->icon;
    if (iconOpponent && !NameLibrary::BotIcon.empty())
        iconOpponent->sprite = NameLibrary::BotIcon;
    if (txtOName)
        txtOName->text = NameLibrary::BotName;
}

// For 5 seconds the caption goes from 0 to 5, one step a second. The opponent appears as soon as 5
// is shown, and `action` runs kRevealSeconds later, 7 seconds after the start.
engine::Routine FindOpponentUI::CountDown(int32_t seconds) {
    if (txtTimer)
        txtTimer->text = "0";
    for (int32_t i = 0;; ++i) {
        if (i >= seconds) {
            AppearOpponent();
            co_await engine::WaitForSeconds(kRevealSeconds);
            if (action)
                action();
            co_return;
        }
        co_await engine::WaitForSeconds(1.0);
        if (txtTimer)
            txtTimer->text = std::to_string(i + 1);
    }
}
