/*
 * Scrolls the child transforms through a band of depth and fades their sprites by where they end
 * up.
 */
#include "chart/playfield/FloorScroll.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

float FloorScroll::Advance(float depth, float seconds) const {
    if (length <= 0.0f)
        return depth;
    // fmod keeps the sign of its dividend, so a child past nearDepth gives a negative remainder
    // that needs one length added. With the default values, depth 2.25 after 0.1 s gives -0.25,
    // then 59.75, and so depth 61.75.
    const float along = std::fmod(depth - speed * seconds - nearDepth, length);
    return nearDepth + (along < 0.0f ? along + length : along);
}

float FloorScroll::GetFade(float depth) const {
    if (length <= 0.0f)
        return 1.0f;
    const float t = std::clamp((depth - nearDepth) / length, 0.0f, 1.0f);
    // Squared, so halfway along the band only a quarter of the alpha is left.
    return (1.0f - t) * (1.0f - t);
}

void FloorScroll::Update() {
    const float seconds = engine::Time::GetDeltaTime();
    engine::Transform& transform = GetTransform();
    for (size_t i = 0; i < transform.GetChildCount(); ++i) {
        engine::Transform* child = transform.GetChild(i);
        engine::Vector3 p = child->GetLocalPosition();
        p.z = Advance(p.z, seconds);
        child->SetLocalPosition(p);
        if (auto* sprite = child->GetGameObject().GetComponent<engine::SpriteRenderer>())
            sprite->color = colour.WithAlpha(colour.a * GetFade(p.z));
    }
}
