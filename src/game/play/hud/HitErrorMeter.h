#pragma once
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

class AnalysisClock;
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

// The play screen's live timing strip, shown when the player has turned it on in settings
// (play/hud/HitErrorMeterRules.h): a tick for every judged cut at its offset from the node's moment,
// early to the left and late to the right of the centre line, over the Perfect band; each tick fades
// out within a few seconds, so the strip shows how the last cuts came. The ticks are a ring of images
// made by the scene, reused oldest first.
class HitErrorMeter final : public engine::Component {
public:
    AnalysisClock* clock = nullptr;             // none: the play scene marker's clock at the cut
    engine::GameObject* strip = nullptr;        // what is drawn; shown only while the setting is on
    engine::ui::RectTransform* band = nullptr;  // the Perfect band, laid out when enabled
    std::vector<engine::ui::Image*> ticks;      // hidden images on the strip
    float halfWidth = 200.0f;                   // canvas units from the centre line to either end

    bool IsShown() const { return shown_; }
    // The ticks in use, newest last, for tests: each one's position in −1..1 and its opacity.
    struct TickState {
        float position = 0.0f;
        float alpha = 0.0f;
    };
    std::vector<TickState> GetLiveTicks() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPerfect(const int32_t& index);
    void OnGreat(const int32_t& index);
    void Show(int32_t index, bool perfect);

    struct Live {
        float position = 0.0f;
        double shownAt = 0.0;
        uint64_t order = 0;  // 0: not in use
    };
    std::vector<Live> live_;
    size_t next_ = 0;
    uint64_t shownCount_ = 0;
    bool shown_ = false;
};
