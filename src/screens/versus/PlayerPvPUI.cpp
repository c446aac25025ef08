#include "versus/PlayerPvPUI.h"

#include "art/Palette.h"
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
    if (txtGold)
        txtGold->text = (info.isWin ? " + " : " - ") + GameExtend::ToMoney(info.gold);
    if (imgIcon && !info.icon.empty())
        imgIcon->sprite = info.icon;
}
