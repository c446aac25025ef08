#pragma once

class ItemReward;
class ProcessGiftUI;
namespace engine {
class GameObject;
class TweenAnimation;
namespace ui {
class Text;
}
}  // namespace engine

namespace app {

// The end-of-song reward item: a big glowing gem in the world where nodes are cut (SurfaceActiveItem
// places it), its collider tagged as a node so the ray tester reports fingers over it. Built inactive;
// GameUI shows it through StartReward. Give the result to GameUI::ItemBigSliceReward.
ItemReward* BuildRewardItem();

// The gift progress panel of the play screen, bottom-right of the HUD `canvas`: gift icon, a bar of
// the gift points, the count, and the gift offer (a pulsing "open" button) once the count is full.
struct GiftProgressObjects {
    ProcessGiftUI* process = nullptr;
    engine::GameObject* panel = nullptr;
    engine::ui::Text* count = nullptr;  // "3/10"
};
GiftProgressObjects BuildGiftProgress(engine::GameObject* canvas);

}  // namespace app
