/*
 * Turns each Perfect or Great cut into a tick on a timing strip and fades it out. OnEnable reads
 * the setting once into shown_, and the listeners, Update and OnDisable all follow that copy. A
 * cut goes from its hub handler to Show, which fills the next slot of live_ and the image at the
 * same index in ticks; Update then works out each tick's opacity from its age until the slot is
 * free again.
 */
#include "play/hud/HitErrorMeter.h"

#include "art/Palette.h"
#include "chart/playfield/AnalysisClock.h"
#include "chart/playfield/IngameManager.h"
#include "core/GameEventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/hud/HitErrorMeterRules.h"

#include <algorithm>

void HitErrorMeter::OnEnable() {
    shown_ = hit_error_meter::IsOn();
    if (strip)
        strip->SetActive(shown_);
    if (!shown_)
        return;  // off: the strip stays hidden and hears nothing this play
    // The band is placed by its midpoint and width: edges at -40 and 60 canvas units give x = 10
    // and a width of 100.
    if (band) {
        const float left = hit_error_meter::GetTickPosition(hit_error_meter::kPerfectFirstFrame) * halfWidth;
        const float right = hit_error_meter::GetTickPosition(hit_error_meter::kPerfectEndFrame) * halfWidth;
        band->layout.anchoredPosition.x = (left + right) / 2.0f;
        band->layout.sizeDelta.x = right - left;
    }
    // One record per image, since Show uses the same slot number for both lists; ticks must not
    // grow while the strip is enabled.
    live_.assign(ticks.size(), Live{});
    for (engine::ui::Image* tick : ticks)
        if (tick)
            tick->GetGameObject().SetActive(false);
    GameEventManager::PlayerSlicePerfectEvent.AddListener(this, &HitErrorMeter::OnPerfect);
    GameEventManager::PlayerSliceGreatEvent.AddListener(this, &HitErrorMeter::OnGreat);
}

void HitErrorMeter::OnDisable() {
    if (!shown_)
        return;
    GameEventManager::PlayerSlicePerfectEvent.RemoveListener(this, &HitErrorMeter::OnPerfect);
    GameEventManager::PlayerSliceGreatEvent.RemoveListener(this, &HitErrorMeter::OnGreat);
    shown_ = false;
}

void HitErrorMeter::OnPerfect(const int32_t& index) {
    Show(index, true);
}

void HitErrorMeter::OnGreat(const int32_t& index) {
    Show(index, false);
}

void HitErrorMeter::Show(int32_t index, bool perfect) {
    AnalysisClock* source = clock;
    if (!source)
        if (IngameManager* playfield = IngameManager::GetInstance())
            source = playfield->GetAnalysisClock();
    if (!source || !source->GetLifetime().IsAlive() || ticks.empty())
        return;  // no clock: where the cut came is unknown, so no tick is guessed
    // A node's moment is the start of its frame, as the result panel's median counts it.
    const float position = hit_error_meter::GetTickPosition(source->GetExactFrame() - index);
    // The slot advances before the null check, so an empty entry in ticks still takes its turn.
    // With three ticks the slots run 0, 1, 2, 0, and a cut that finds no free slot replaces the
    // oldest tick.
    const size_t slot = next_;
    next_ = (next_ + 1) % ticks.size();
    // The count is raised before it is stored, so the first order is 1 and 0 stays free to mean an
    // unused slot.
    live_[slot] = {position, engine::Time::GetTime(), ++shownCount_};
    engine::ui::Image* tick = ticks[slot];
    if (!tick)
        return;
    tick->color = perfect ? art::palette::kGood : art::palette::kAccent;
    if (auto* rect = tick->GetGameObject().GetComponent<engine::ui::RectTransform>())
        rect->layout.anchoredPosition.x = position * halfWidth;
    tick->GetGameObject().SetActive(true);
    // The colour just assigned carries the palette's own alpha; this sets the tick's faded opacity
    // at once.
    Update();
}

void HitErrorMeter::Update() {
    if (!shown_)
        return;
    const double now = engine::Time::GetTime();
    for (size_t i = 0; i < live_.size() && i < ticks.size(); ++i) {
        engine::ui::Image* tick = ticks[i];
        if (live_[i].order == 0 || tick == nullptr)
            continue;
        const float alpha = hit_error_meter::GetTickAlpha(now - live_[i].shownAt);
        if (alpha <= 0.0f) {
            live_[i].order = 0;
            tick->GetGameObject().SetActive(false);
            continue;
        }
        tick->color.a = alpha;
    }
}

std::vector<HitErrorMeter::TickState> HitErrorMeter::GetLiveTicks() const {
    std::vector<const Live*> inUse;
    for (const Live& live : live_)
        if (live.order != 0)
            inUse.push_back(&live);
    // Slot order stops matching age once the ring wraps, so the records are sorted by their
    // running count.
    std::sort(inUse.begin(), inUse.end(), [](const Live* a, const Live* b) { return a->order < b->order; });
    const double now = engine::Time::GetTime();
    std::vector<TickState> states;
    for (const Live* live : inUse)
        states.push_back({live->position, hit_error_meter::GetTickAlpha(now - live->shownAt)});
    return states;
}
