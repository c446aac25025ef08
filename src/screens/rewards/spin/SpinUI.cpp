/*
 * Runs the lucky spin from payment to prize. A paid click or a finished video leads to Spin, which
 * draws the prize first and then only animates towards it; the last card's tween calls
 * OnPrizeArrived, which pays and announces it. isSpinning spans that whole time and blocks further
 * spins and closing. The prize, the filler cards and any later spin draw from the same random
 * source, so the order of draws matters for a seeded run.
 */
#include "rewards/spin/SpinUI.h"

#include <algorithm>
#include <random>
#include <string>

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/ads/AdsManager.h"
#include "core/screens/AlertUIPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "library/songlist/ScreenActions.h"
#include "play/fx/SoundManager.h"
#include "rewards/spin/GiftSpinUI.h"
#include "rewards/ui/RewardCaptions.h"
#include "text/StringDictionary.h"

namespace {

constexpr float kPopSeconds = 0.35f;
constexpr float kPopDelay = 0.1f;

// The span owns nothing: the catalogue's list must stay in place while it is used. Without a
// catalogue it is empty, which callers check for.
std::span<const GiftSpinInfo> Gifts() {
    const DataManager* data = DataManager::GetInstance();
    if (!data)
        return {};
    return data->GetListItemSpin();
}

void PlaySound(std::string_view name) {
    if (SoundManager* sounds = SoundManager::GetInstance())
        sounds->OnPlaySound(name);
}

engine::ui::RectTransform* RectOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

// Keeps a source that was set before Awake. Spin uses random_ without a null test, so one must
// exist by then.
void SpinUI::Awake() {
    if (!random_)
        random_ = std::make_unique<SeededRandom>(std::random_device{}());
}

// A null source is ignored, so the current one stays in use.
void SpinUI::SetRandomSource(std::unique_ptr<RandomSource> random) {
    if (random)
        random_ = std::move(random);
}

void SpinUI::OnEnable() {
    // The free spins of a new day, also when the game has run past midnight.
    spin::CheckDay();
    const std::span<const GiftSpinInfo> gifts = Gifts();
    if (showGift) {
        showGift->GetGameObject().SetActive(!gifts.empty());
        // The idle card shows the last gift of the list, and is hidden when there are none.
        if (!gifts.empty())
            showGift->Init(gifts.back());
    }
    if (txtGold && txtGold->GetGameObject().GetTransform().GetParent())
        txtGold->GetGameObject().GetTransform().GetParent()->GetGameObject().SetActive(false);
    RefreshRewardButton();
    Anim();
}

void SpinUI::Anim() {
    if (tfLogo) {
        // Earlier tweens are stopped first, or reopening the panel quickly would leave two of them
        // driving one transform.
        engine::tween::Kill(*tfLogo);
        tfLogo->SetLocalRotation({});
        engine::tween::PunchScale(*tfLogo, {0.12f, 0.12f, 0}, 0.8f, 4);
    }
    if (tfBody) {
        engine::tween::Kill(*tfBody);
        tfBody->SetLocalScale({0, 0, 0});
        // The body stays at scale 0 for 0.1 seconds, then grows for 0.35, so it is full size after
        // 0.45.
        engine::tween::Scale(*tfBody, 1.0f, kPopSeconds).SetDelay(kPopDelay).SetEase(engine::Ease::OutBack);
    }
}

bool SpinUI::CheckCountRewardSpinEachDay() const {
    return spin::CheckCountRewardSpinEachDay();
}

void SpinUI::RefreshRewardButton() {
    AdsManager* ads = AdsManager::GetInstance();
    // The button needs both a free spin left today and a video ready to play.
    SetButtonReward(CheckCountRewardSpinEachDay() && ads && ads->CheckVideoReward());
    if (txtFreeSpins)
        txtFreeSpins->text = GetRewardCaption(RewardCaption::FreeSpinsLeft) + ": " +
                             std::to_string(std::max(0, spin::kFreeSpinsPerDay - spin::GetFreeSpinsUsed())) + " / " +
                             std::to_string(spin::kFreeSpinsPerDay);
}

void SpinUI::SetButtonReward(bool isActive) {
    if (btnReward)
        btnReward->GetGameObject().SetActive(isActive);
}

void SpinUI::OnClickSpinByGold() {
    if (isSpinning)
        return;
    // The price is taken before anything starts; on failure the player gets a message and no spin
    // begins.
    if (!spin::TakeSpinPrice()) {
        songlist::Alert(StringDictionary::STRING_106());
        return;
    }
    Spin();
}

void SpinUI::OnClickRewardSpin() {
    if (isSpinning)
        return;
    ViewVideo();
}

void SpinUI::ViewVideo() {
    // A free spin is only offered while some are left today.
    if (!CheckCountRewardSpinEachDay())
        return;
    if (AdsManager* ads = AdsManager::GetInstance())
        ads->ShowVideoRewardTo(this, &SpinUI::OnVideoRewardSuccess);
}

void SpinUI::OnVideoRewardSuccess() {
    // Tested again because time has passed since the video was asked for: a paid spin may be
    // running, or the day's free spins may be used up.
    if (isSpinning || !CheckCountRewardSpinEachDay())
        return;
    // Counted before the refresh, so that the label and button already reflect this spin.
    spin::CountFreeSpin();
    RefreshRewardButton();
    Spin();
}

void SpinUI::Close() {
    // Closing mid-spin would destroy the card whose arrival pays the prize. The back key comes
    // through here as well.
    if (isSpinning)
        return;
    ClearItem();
    Hide();
}

void SpinUI::ClearItem() {
    cardsMade_ = 0;
    if (!tfParent)
        return;
    // Works on its own copy of the child list, so destroying cards can't disturb the loop.
    const std::vector<engine::Transform*> cards = tfParent->GetChildren();
    for (engine::Transform* card : cards) engine::Destroy(&card->GetGameObject());
}

engine::GameObject* SpinUI::MakeCard(size_t index) {
    if (!tfParent)
        return nullptr;
    engine::GameObject* card = gift.Instantiate({}, {}, tfParent);
    if (!card)
        return nullptr;
    ++cardsMade_;
    card->GetTransform().SetLocalPosition({});
    if (auto* rect = RectOf(card))
        rect->layout.anchoredPosition = startPos;
    card->SetActive(true);
    const std::span<const GiftSpinInfo> gifts = Gifts();
    // An index past the end of the gifts leaves the card as the prefab made it.
    if (auto* ui = card->GetComponent<GiftSpinUI>(); ui && index < gifts.size())
        ui->Init(gifts[index]);
    return card;
}

void SpinUI::Spin() {
    GameManager::LogAnalyticsEvent("ROLL_SPIN");
    PlaySound("luckyspin");
    if (showGift)
        showGift->GetGameObject().SetActive(false);
    isSpinning = true;
    if (txtGold && txtGold->GetGameObject().GetTransform().GetParent())
        txtGold->GetGameObject().GetTransform().GetParent()->GetGameObject().SetActive(false);
    ClearItem();

    const std::span<const GiftSpinInfo> gifts = Gifts();
    // Drawn before any card exists, so the animation has no say in the result.
    prize_ = spin::DrawPrize(gifts, DataManager::GetInstance(), *random_);
    // This also guards the code below: roundSpin under 2 would make half zero and divide by it,
    // and an empty gift list has no index to draw.
    if (roundSpin < 2 || gifts.empty()) {
        // No cards to watch: the prize is paid at once.
        OnPrizeArrived();
        return;
    }
    // Cards start half a step apart, so two are usually moving at once. With 8 cards in 2 seconds,
    // half is 4 and step 0.5: card i starts at 0.25 * i, and the last starts at 1.75 and arrives
    // at 2.25. An odd roundSpin loses one card: 7 gives 6.
    const int32_t half = roundSpin / 2;
    const int32_t count = 2 * half;
    const float step = timeSpin / static_cast<float>(half);
    const engine::ObjectHandle self = GetHandle();
    for (int32_t i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // Filler cards are random and for show; the last one must match the drawn prize.
        const size_t shown = last ? prize_->giftIndex : static_cast<size_t>(random_->Range(0, int32_t(gifts.size()) - 1));
        engine::GameObject* card = MakeCard(shown);
        engine::ui::RectTransform* rect = RectOf(card);
        if (!rect)
            continue;
        // MakeCard has filled this card with a gift; a won item replaces that picture.
        if (last && prize_->item)
            if (auto* ui = card->GetComponent<GiftSpinUI>())
                ui->Init(*prize_->item);
        const engine::Vector2 target = last ? finishPos : endPos;
        auto get = [rect] { return engine::Vector3{rect->layout.anchoredPosition.x, rect->layout.anchoredPosition.y, 0}; };
        auto set = [rect](engine::Vector3 v) { rect->layout.anchoredPosition = {v.x, v.y}; };
        engine::Tween move = engine::tween::To(*card, get, set, {target.x, target.y, 0}, step);
        move.SetDelay(step * static_cast<float>(i) * 0.5f).SetEase(engine::Ease::Flash);
        const engine::ObjectHandle cardHandle = card->GetHandle();
        if (last) {
            // The handle is tested before the panel is used, as the panel may be destroyed while
            // the card still moves.
            move.OnComplete([this, self] {
                if (self.IsAlive())
                    OnPrizeArrived();
            });
        } else {
            // A filler card removes itself on arrival. The prize card stays visible until the next
            // ClearItem.
            move.OnComplete([card, cardHandle] {
                if (cardHandle.IsAlive())
                    engine::Destroy(card);
            });
        }
    }
}

void SpinUI::OnPrizeArrived() {
    if (!prize_)
        return;
    const spin::Prize prize = *prize_;
    PlaySound("coindrop");
    spin::PayPrize(prize);
    if (txtGold && (prize.cash > 0 || prize.lives > 0)) {
        // The label has room for one gain, and cash goes first: 500 cash with 2 lives shows
        // "+500".
        txtGold->text = prize.cash > 0 ? "+" + std::to_string(prize.cash) : "+" + std::to_string(prize.lives);
        if (engine::Transform* parent = txtGold->GetGameObject().GetTransform().GetParent())
            parent->GetGameObject().SetActive(true);
    }
    // Ends the spin before any dialog, so the early return below can't leave the panel locked.
    SetEndSpin();
    AlertUIPanel* dialog = AlertUIPanel::GetInstance();
    if (prize.kind == spin::PrizeKind::NewItem && prize.item) {
        GameManager::LogAnalyticsEvent("ROLL_NEW_ITEM");
        if (!dialog)
            return;
        const EquipItemInfo* item = prize.item;
        // Two dialogs in a row: the first announces the item, and its callback opens a second that
        // asks whether to wear it. The callbacks capture the item and not this panel, so they
        // still work once the panel is gone, but the item must stay in the catalogue. Both
        // managers are looked up again because the answer comes later.
        dialog->ShowAlertUnlock(StringDictionary::STRING_501() + " " + item->title,
                                [item](bool) {
                                    AlertUIPanel* again = AlertUIPanel::GetInstance();
                                    if (!again)
                                        return;
                                    again->ShowAlertUnlock(StringDictionary::STRING_502(),
                                                           [item](bool yes) {
                                                               DataManager* data = DataManager::GetInstance();
                                                               // Any answer but yes leaves the equipment as it is.
                                                               if (yes && data)
                                                                   data->EquipItemById(item->id);
                                                           },
                                                           item->icon, true, "white");
                                },
                                item->icon, false, "white");
    } else if (prize.kind == spin::PrizeKind::Override && prize.item) {
        songlist::Alert(StringDictionary::STRING_120() + "\"" + prize.item->title + "\"" +
                        StringDictionary::STRING_121() + std::to_string(prize.cash) + StringDictionary::STRING_103());
        GameManager::LogAnalyticsEvent("ROLL_OVERRIDE_ITEM");
    }
}

void SpinUI::SetEndSpin() {
    isSpinning = false;
    // Refreshed here too, since a video may have become ready or unavailable during the spin.
    RefreshRewardButton();
}
