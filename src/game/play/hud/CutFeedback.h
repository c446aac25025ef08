#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

// The word at the cut: "Perfect" or "Great" where each node was cut and a short miss mark where an
// uncut node passed, in the player's language. Each mark is small and see-through, rises a little and
// fades within half a second, so it never hides the nodes that follow. The marks are a ring of labels
// made by the scene (reused oldest first) on a canvas that covers the screen.
class CutFeedback final : public engine::Component {
public:
    std::vector<engine::ui::Text*> marks;  // scene values: hidden labels on `canvas`
    engine::ui::Canvas* canvas = nullptr;

    static constexpr float kLifeSeconds = 0.5f;
    static constexpr float kRise = 36.0f;        // canvas units over the life
    static constexpr float kStartAlpha = 0.85f;  // never fully opaque

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class Kind { Perfect, Great, Miss };
    void OnPerfect(const int32_t& index);
    void OnGreat(const int32_t& index);
    void OnMiss();
    void Show(Kind kind);

    struct Live {
        engine::Vector2 at;  // canvas units from the bottom-left
        double shownAt = 0.0;
    };
    std::vector<Live> live_;
    size_t next_ = 0;
};
