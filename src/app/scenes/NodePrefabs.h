#pragma once
#include "play/node/NodeTemplates.h"

#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace app {

// The look and hit box every node template shares, built on `root`: tagged "Node", the hit box, and
// three children: "Face" (the skin, turned to `type`), "Shadow" and "Gift" (hidden).
struct NodeLook {
    engine::SpriteRenderer* face = nullptr;
    engine::Transform* shadow = nullptr;
    engine::GameObject* gift = nullptr;
};
NodeLook BuildNodeLook(engine::GameObject& root, TypeDirection type);

// The node templates of the play scene, one per direction a combo pattern can ask for (the eight
// directions, Bomb and All). Each root is tagged "Node" and carries the hit box, the Node and three
// children: "Face" (the skin, turned to the template's direction), "Shadow" and "Gift" (hidden).
std::vector<NodeTemplates::Template> MakeNodeTemplates();

}  // namespace app
