#include "app/scenes/NodePrefabs.h"

#include "app/scenes/PlayfieldLayout.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "play/node/Node.h"

#include <string>

namespace app {
namespace {

// The template faces: straight directions use the sprite drawn pointing right, diagonals the one
// drawn pointing up-right, each turned (degrees about the view axis, counter-clockwise as the player
// sees it) to the template's own direction.
struct FaceArt {
    const char* sprite;
    float turn;
};

FaceArt GetFaceArt(TypeDirection type) {
    switch (type) {
        case TypeDirection::Right:
            return {"SprNodeRight", 0.0f};
        case TypeDirection::Up:
            return {"SprNodeRight", 90.0f};
        case TypeDirection::Left:
            return {"SprNodeRight", 180.0f};
        case TypeDirection::Down:
            return {"SprNodeRight", -90.0f};
        case TypeDirection::UpRight:
            return {"SprNodeUpRight", 0.0f};
        case TypeDirection::UpLeft:
            return {"SprNodeUpRight", 90.0f};
        case TypeDirection::DownLeft:
            return {"SprNodeUpRight", 180.0f};
        case TypeDirection::DownRight:
            return {"SprNodeUpRight", -90.0f};
        case TypeDirection::All:
            return {"SprNodeAll", 0.0f};
        default:
            return {"SprNodeBomb", 0.0f};
    }
}

engine::Prefab MakeNodePrefab(TypeDirection type) {
    return engine::Prefab("Node " + std::string(GetName(type)), [type](engine::GameObject& root) {
        root.SetTag("Node");
        auto* box = root.AddComponent<engine::BoxCollider>();
        box->size = playfield::kNodeHitBox;

        engine::GameObject* face = engine::GameObject::Create("Face", &root.GetTransform());
        const FaceArt art = GetFaceArt(type);
        auto* skin = face->AddComponent<engine::SpriteRenderer>();
        skin->sprite = art.sprite;
        face->GetTransform().SetLocalRotation(
            engine::Quaternion::AngleAxis(art.turn, engine::Vector3::Forward()));

        engine::GameObject* shadow = engine::GameObject::Create("Shadow", &root.GetTransform());
        shadow->AddComponent<engine::SpriteRenderer>()->sprite = "Shadow";

        engine::GameObject* gift = engine::GameObject::Create("Gift", &root.GetTransform());
        gift->AddComponent<engine::SpriteRenderer>()->sprite = "Gift";
        gift->SetActive(false);

        auto* node = root.AddComponent<Node>();
        node->type = type;
        node->skinNode = skin;
        node->imgShadow = &shadow->GetTransform();
        node->goGift = gift;
    });
}

}  // namespace

std::vector<NodeTemplates::Template> MakeNodeTemplates() {
    std::vector<NodeTemplates::Template> templates;
    for (int value = ToInt(TypeDirection::Up); value <= ToInt(TypeDirection::All); ++value) {
        const auto type = static_cast<TypeDirection>(value);
        templates.push_back({type, MakeNodePrefab(type)});
    }
    return templates;
}

}  // namespace app
