#include "versus/PlayerPvPUI.h"

#include "art/Palette.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "text/GameExtend.h"
#include "versus/VersusCaptions.h"

void PlayerPvPUI::Init(const PlayerPvPInfo& info) {
    if (txtResult) {
        txtResult->text = GetVersusCaption(info.isWin ? VersusCaption::Win : VersusCaption::Lose);
        txtResult->color = info.isWin ? art::palette::kGood : art::palette::kBad;
    }
    if (txtName)
        txtName->text = GetShownPlayerName(info.name);
    if (txtPoint)
        txtPoint->text = GetVersusCaption(VersusCaption::PointsLabel) + GameExtend::ToMoney(info.point);
    if (txtComboCount)
        txtComboCount->text = GetVersusCaption(VersusCaption::ComboLabel) + GameExtend::ToMoney(info.maxCombo);
    if (txtGold) {
        // A league match stakes nothing of its own: no line rather than "+ 0".
        txtGold->GetGameObject().SetActive(info.gold != 0);
        txtGold->text = (info.isWin ? " + " : " - ") + GameExtend::ToMoney(info.gold);
    }
    if (imgIcon && !info.icon.empty())
        imgIcon->sprite = info.icon;
}
