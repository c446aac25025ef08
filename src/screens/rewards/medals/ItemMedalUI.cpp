/*
 * Styles one medal row from two comparisons of its rank with the player's: equality places the
 * arrow and the accent card, while "at or below" decides text, medal and mark. Init sets both
 * outcomes each time, so a row can be initialised again for another rank.
 */
#include "rewards/medals/ItemMedalUI.h"

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/medals/MedalRows.h"

namespace {

constexpr engine::Color kLocked{1.0f, 1.0f, 1.0f, 0.22f};

engine::Color Faded(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void ItemMedalUI::Init(PlayerRank rank, PlayerRank currRank) {
    const bool current = IsCurrentRank(rank, currRank);
    // The current rank counts as reached: for a Veteran player, Noob, Advance and Veteran get the
    // check, Master and Legend the lock.
    const bool reached = IsRankReached(rank, currRank);
    if (txtContent) {
        txtContent->text = GetMedalRowText(rank);
        txtContent->color = reached ? art::palette::kText : art::palette::kTextDim;
    }
    if (goArrow)
        goArrow->SetActive(current);
    if (background)
        background->color = current ? Faded(art::palette::kAccentDeep, 0.9f) : art::palette::kPanelRaised;
    if (medal)
        medal->color = reached ? GetMedalColor(rank) : kLocked;
    if (mark) {
        mark->sprite = reached ? art::sprite::kCheck : art::sprite::kLock;
        mark->color = reached ? art::palette::kGood : kLocked;
    }
}
