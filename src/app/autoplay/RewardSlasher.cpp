#include "app/autoplay/RewardSlasher.h"

#include "engine/Engine.h"
#include "engine/physics/Camera.h"
#include "engine/scene/GameObject.h"
#include "play/gift/ItemReward.h"

namespace app {
namespace {

// Contact ids of the slashes, apart from those of the play's swipes.
constexpr int64_t kFirstContact = 1 << 20;
// Half the slash's length across the item, in pixels of a 720-pixel-tall screen.
constexpr float kHalfReachPixels = 160.0f;

}  // namespace

void RewardSlasher::BeforeFrame(const engine::Engine& engine, const engine::Camera& camera) {
    const ItemReward* item = engine.FindObjectOfType<ItemReward>();
    const bool shown = item && item->GetGameObject().IsActiveInHierarchy();
    if (!shown) {
        if (contact_) {
            fingers_.Release(contact_);
            contact_ = 0;
        }
        return;
    }
    if (rest_ > 0) {
        --rest_;
        return;
    }
    const engine::Vector3 at = camera.WorldToScreenPoint(item->GetTransform().GetPosition());
    if (at.z <= 0)
        return;
    const float reach = kHalfReachPixels * static_cast<float>(camera.pixelHeight) / 720.0f;
    // Odd slashes run left to right, even ones back.
    const float direction = slashes_ % 2 == 0 ? 1.0f : -1.0f;
    if (step_ < kSlashFrames) {
        const float along = -1.0f + 2.0f * static_cast<float>(step_) / (kSlashFrames - 1);
        if (!contact_)
            contact_ = kFirstContact + slashes_;
        fingers_.Press(contact_, {at.x + direction * along * reach, at.y});
        ++step_;
        return;
    }
    fingers_.Release(contact_);
    contact_ = 0;
    step_ = 0;
    rest_ = kRestFrames;
    ++slashes_;
}

}  // namespace app
