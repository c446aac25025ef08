/*
 * Fills one side of a match result from a PlayerPvPInfo; a widget left null is skipped, so a
 * layout may leave some out.
 */
#include "versus/PlayerPvPUI.h"

#include "art/Palette.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "text/GameExtend.h"

void PlayerPvPUI::Init(const PlayerPvPInfo& info) {
    if (txtResult) {
        txtResult->text = info.isWin ? "WIN" : "LOSE";
        txtResult->color = info.isWin ? art::palette::kGood : art::palette::kBad;
    }
    if (txtName)
        txtName->text = info.name;
    if (txtPoint)
        txtPoint->text = "Point : " + GameExtend::ToMoney(info.point);
    if (txtComboCount)
        txtComboCount->text = "Combo : " + GameExtend::ToMoney(info.maxCombo);
    if (txtGold) {
        // A league match stakes nothing of its own: no line rather than "+ 0".
        txtGold->GetGameObject().SetActive(info.gold != 0);
        // The sign follows isWin, not the amount: 250 on a lost match is shown after " - ".
        txtGold->text = (info.isWin ? " + " : " - ") + GameExtend::ToMoney(info.gold);
    }
    // With an empty icon the image keeps the sprite it already has.
    if (imgIcon && !info.icon.empty())
        imgIcon->sprite = info.icon;
}
