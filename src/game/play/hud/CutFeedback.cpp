/*
 * Shows a short word at the judged position for each perfect cut, great cut or miss. Show takes
 * the next label of the ring, records where and when it appeared in the matching slot of live_,
 * and calls Update to place it. Update then moves and fades the active labels by their age and
 * hides them at the end of their life. An index must mean the same label in marks and live_.
 */
#include "play/hud/CutFeedback.h"

#include <algorithm>

#include "art/Palette.h"
#include "core/GameEventManager.h"
#include "engine/physics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/hud/PlayCaptions.h"
#include "play/node/Node.h"
#include "text/StringDictionary.h"

void CutFeedback::OnEnable() {
    GameEventManager::PlayerSlicePerfectEvent.AddListener(this, &CutFeedback::OnPerfect);
    GameEventManager::PlayerSliceGreatEvent.AddListener(this, &CutFeedback::OnGreat);
    GameEventManager::PlayerMissnodeEvent.AddListener(this, &CutFeedback::OnMiss);
}

void CutFeedback::OnDisable() {
    GameEventManager::PlayerSlicePerfectEvent.RemoveListener(this, &CutFeedback::OnPerfect);
    GameEventManager::PlayerSliceGreatEvent.RemoveListener(this, &CutFeedback::OnGreat);
    GameEventManager::PlayerMissnodeEvent.RemoveListener(this, &CutFeedback::OnMiss);
    // Update no longer runs once the component is disabled, so marks still showing would stay
    // frozen on the screen.
    for (engine::ui::Text* mark : marks)
        if (mark)
            mark->GetGameObject().SetActive(false);
}

void CutFeedback::OnPerfect(const int32_t&) {
    Show(Kind::Perfect);
}

void CutFeedback::OnGreat(const int32_t&) {
    Show(Kind::Great);
}

void CutFeedback::OnMiss() {
    Show(Kind::Miss);
}

void CutFeedback::Show(Kind kind) {
    const engine::Camera* camera = engine::Camera::GetMain();
    if (marks.empty() || camera == nullptr || canvas == nullptr)
        return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(Node::GetJudgedPosition());
    if (screen.z <= 0.0f)
        return;  // behind the camera: nothing to point at
    // The records are sized to the labels, so slot is a valid index in both. The early return on
    // empty marks also keeps the modulo below from dividing by zero.
    live_.resize(marks.size());
    const size_t slot = next_;
    next_ = (next_ + 1) % marks.size();
    engine::ui::Text* mark = marks[slot];
    // Screen pixels become canvas units by division: at a scale factor of 2, x = 960 becomes 480.
    // The lower bound prevents division by zero.
    const float scale = std::max(canvas->GetScaleFactor(), 1e-3f);
    live_[slot] = {{screen.x / scale, screen.y / scale}, engine::Time::GetTime()};
    engine::Color colour = kind == Kind::Perfect ? art::palette::kGood
                           : kind == Kind::Great ? art::palette::kAccent
                                                 : art::palette::kBad;
    colour.a = kStartAlpha;
    mark->color = colour;
    mark->text = kind == Kind::Perfect ? StringDictionary::STRING_020()
                 : kind == Kind::Great ? StringDictionary::STRING_021()
                                       : GetPlayCaption(PlayCaption::Miss);
    mark->GetGameObject().SetActive(true);
    // Places the label in this same call, so that it does not appear at the spot of its previous
    // use.
    Update();
}

void CutFeedback::Update() {
    const double now = engine::Time::GetTime();
    for (size_t i = 0; i < live_.size() && i < marks.size(); ++i) {
        engine::ui::Text* mark = marks[i];
        if (mark == nullptr || !mark->GetGameObject().IsActiveSelf())
            continue;
        // Age as a share of the life: 0.25 s after showing, t is 0.5.
        const float t = static_cast<float>((now - live_[i].shownAt) / kLifeSeconds);
        if (t >= 1.0f) {
            mark->GetGameObject().SetActive(false);
            continue;
        }
        // The square makes the fade slow at first and faster later. At t = 0.5 the alpha is 0.85 *
        // 0.75, about 0.64, while the label has risen 18 of its 36 units.
        mark->color.a = kStartAlpha * (1.0f - t * t);
        if (auto* rect = mark->GetGameObject().GetComponent<engine::ui::RectTransform>())
            rect->layout.anchoredPosition = {live_[i].at.x, live_[i].at.y + kRise * t};
    }
}
