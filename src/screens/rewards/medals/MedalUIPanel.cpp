/*
 * Shows the ranks as a stacked list built for the player's current star total. Enabling starts the
 * pop-in and creates the rows; disabling clears them, so each opening reflects the latest stars.
 * Close runs the shrink first and calls Hide only when it completes.
 */
#include "rewards/medals/MedalUIPanel.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rewards/medals/ItemMedalUI.h"
#include "rewards/medals/MedalRows.h"

#include <string>
#include <vector>

void MedalUIPanel::OnEnable() {
    if (tfMain) {
        engine::tween::Kill(*tfMain);
        tfMain->SetLocalScale({0, 0, 0});
        engine::tween::Scale(*tfMain, 1.0f, kPopSeconds);
    }
    Init();
}

void MedalUIPanel::OnDisable() {
    ClearItems();
}

void MedalUIPanel::Init() {
    const GameManager* session = GameManager::GetInstance();
    // Without a session or player info the panel still opens, ranked as for 0 stars.
    const int32_t totalStar = session && session->playerInfo ? session->playerInfo->GetTotalStar() : 0;
    const PlayerRank currRank = GetRankByTotalStar(totalStar);
    if (txtStars)
        txtStars->text = std::to_string(totalStar);
    for (PlayerRank rank : GetMedalRanks()) CreateItem(rank, currRank);
}

void MedalUIPanel::CreateItem(PlayerRank rank, PlayerRank currRank) {
    if (!tfParen)
        return;
    engine::GameObject* row = item.Instantiate({}, {}, tfParen);
    if (!row)
        return;
    row->GetTransform().SetLocalPosition({});
    if (auto* rect = row->GetComponent<engine::ui::RectTransform>())
        rect->layout.anchoredPosition.y = -rowPitch * static_cast<float>(itemCount_);
    ++itemCount_;
    row->SetActive(true);
    if (auto* ui = row->GetComponent<ItemMedalUI>())
        ui->Init(rank, currRank);
    else
        engine::Log::Error("MedalUIPanel: the row template has no ItemMedalUI");
}

void MedalUIPanel::Close() {
    if (!tfMain) {
        Hide();
        return;
    }
    // Stops a pop-in still under way, so that it does not work against the shrink.
    engine::tween::Kill(*tfMain);
    // The panel may be destroyed during the tween, so the callback checks the handle before it
    // touches `this`.
    const engine::ObjectHandle self = GetHandle();
    engine::tween::Scale(*tfMain, 0.0f, kPopSeconds).SetEase(engine::Ease::InFlash).OnComplete([this, self] {
        if (self.IsAlive())
            Hide();
    });
}

void MedalUIPanel::ClearItems() {
    // Reset even without a parent, so the next row made starts again at the top.
    itemCount_ = 0;
    if (!tfParen)
        return;
    const std::vector<engine::Transform*> rows = tfParen->GetChildren();
    for (engine::Transform* row : rows) engine::Destroy(&row->GetGameObject());
}
