/*
 * Stores tween recipes under names and plays them on the owning object. Start runs a recipe and
 * keeps the returned handle, which is how later calls tell whether the animation is running and
 * how they stop it. Rewind is the other half of a restart: it stops the tween and puts the saved
 * pose back before Start runs the recipe again.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/scene/GameObject.h"

namespace engine {

void TweenAnimation::Add(std::string id, Recipe recipe, std::function<void()> rewind) {
    if (Animation* existing = Find(id)) {
        // Without the kill the old tween would go on moving the object with no handle left to stop
        // it. The saved pose is dropped too, so the new animation takes its own when first played.
        existing->running.Kill();
        *existing = Animation{std::move(id), std::move(recipe), std::move(rewind), std::nullopt, {}};
        return;
    }
    animations_.push_back(Animation{std::move(id), std::move(recipe), std::move(rewind), std::nullopt, {}});
}

bool TweenAnimation::Has(std::string_view id) const {
    return Find(id) != nullptr;
}

TweenAnimation::Animation* TweenAnimation::Find(std::string_view id) {
    for (Animation& a : animations_)
        if (a.id == id)
            return &a;
    return nullptr;
}

const TweenAnimation::Animation* TweenAnimation::Find(std::string_view id) const {
    for (const Animation& a : animations_)
        if (a.id == id)
            return &a;
    return nullptr;
}

void TweenAnimation::Start(Animation& animation) {
    if (!animation.recipe)
        return;
    // Taken once, before the recipe can touch the object. Later plays keep it, so a restart from
    // mid-animation still returns to the first pose.
    if (!animation.start) {
        const Transform& t = GetTransform();
        animation.start = StartPose{t.GetLocalPosition(), t.GetLocalRotation(), t.GetLocalScale()};
    }
    animation.running = animation.recipe(GetGameObject());
}

void TweenAnimation::Rewind(Animation& animation) {
    // The tween has to stop first, or its next step would overwrite the restored values.
    animation.running.Kill();
    // Before the first play there is no pose to restore, but the custom rewind still runs.
    if (animation.start) {
        Transform& t = GetTransform();
        t.SetLocalPosition(animation.start->position);
        t.SetLocalRotation(animation.start->rotation);
        t.SetLocalScale(animation.start->scale);
    }
    if (animation.rewind)
        animation.rewind();
}

void TweenAnimation::Play(std::string_view id) {
    // An animation that has finished counts as not running, so it plays again, from the current
    // values since nothing rewinds it here.
    if (Animation* a = Find(id); a && !a->running.IsActive())
        Start(*a);
}

void TweenAnimation::Play() {
    for (Animation& a : animations_)
        if (!a.running.IsActive())
            Start(a);
}

void TweenAnimation::Restart(std::string_view id) {
    if (Animation* a = Find(id)) {
        Rewind(*a);
        Start(*a);
    }
}

void TweenAnimation::Restart() {
    // All rewinds come before any start because the animations share one transform: a later rewind
    // would otherwise undo what an earlier recipe had set, and first poses are taken from the
    // rewound object.
    for (Animation& a : animations_) Rewind(a);
    for (Animation& a : animations_) Start(a);
}

void TweenAnimation::Complete() {
    for (Animation& a : animations_) a.running.Complete();
}

void TweenAnimation::Kill() {
    for (Animation& a : animations_) a.running.Kill();
}

bool TweenAnimation::IsPlaying(std::string_view id) const {
    const Animation* a = Find(id);
    return a && a->running.IsActive();
}

bool TweenAnimation::IsPlaying() const {
    for (const Animation& a : animations_)
        if (a.running.IsActive())
            return true;
    return false;
}

void TweenAnimation::OnEnable() {
    if (autoPlay)
        Restart();
}

void TweenAnimation::OnDisable() {
    // Killing leaves completion callbacks unrun, so disabling the object does not look like a
    // finished animation.
    Kill();
}

}  // namespace engine
