#include "app/scenes/NodePrefabs.h"

#include "app/scenes/PlayfieldLayout.h"
#include "art/PlaySprites.h"
#include "art/images/NodeFaces.h"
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
// sees it) to the template's own direction. The template shows the first skin; a node takes the
// equipped skin's face when it starts.
struct FaceArt {
    std::string sprite;
    float turn;
};

std::string FirstSkinFace(const char* suffix) {
    return "nodes/" + art::images::GetNodeSkinArt().front().key + suffix;
}

FaceArt GetFaceArt(TypeDirection type) {
    switch (type) {
        case TypeDirection::Right:
            return {FirstSkinFace("_right"), 0.0f};
        case TypeDirection::Up:
            return {FirstSkinFace("_right"), 90.0f};
        case TypeDirection::Left:
            return {FirstSkinFace("_right"), 180.0f};
        case TypeDirection::Down:
            return {FirstSkinFace("_right"), -90.0f};
        case TypeDirection::UpRight:
            return {FirstSkinFace("_upright"), 0.0f};
        case TypeDirection::UpLeft:
            return {FirstSkinFace("_upright"), 90.0f};
        case TypeDirection::DownLeft:
            return {FirstSkinFace("_upright"), 180.0f};
        case TypeDirection::DownRight:
            return {FirstSkinFace("_upright"), -90.0f};
        case TypeDirection::All:
            return {FirstSkinFace("_all"), 0.0f};
        default:
            return {art::sprite::kNodeBomb, 0.0f};
    }
}

engine::Prefab MakeNodePrefab(TypeDirection type) {
    return engine::Prefab("Node " + std::string(GetName(type)), [type](engine::GameObject& root) {
        const NodeLook look = BuildNodeLook(root, type);
        auto* node = root.AddComponent<Node>();
        node->type = type;
        node->skinNode = look.face;
        node->imgShadow = look.shadow;
        node->goGift = look.gift;
    });
}

}  // namespace

NodeLook BuildNodeLook(engine::GameObject& root, TypeDirection type) {
    root.SetTag("Node");
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->size = playfield::kNodeHitBox;

    engine::GameObject* face = engine::GameObject::Create("Face", &root.GetTransform());
    const FaceArt faceArt = GetFaceArt(type);
    auto* skin = face->AddComponent<engine::SpriteRenderer>();
    skin->sprite = faceArt.sprite;
    face->GetTransform().SetLocalRotation(engine::Quaternion::AngleAxis(faceArt.turn, engine::Vector3::Forward()));

    // The shadow lies flat on the floor (the node holds it at the floor's height).
    engine::GameObject* shadow = engine::GameObject::Create("Shadow", &root.GetTransform());
    shadow->AddComponent<engine::SpriteRenderer>()->sprite = art::sprite::kNodeShadow;
    shadow->GetTransform().SetLocalRotation(engine::Quaternion::AngleAxis(90.0f, engine::Vector3::Right()));

    // The gift badge sits on the face's upper-right corner, a little nearer the player.
    engine::GameObject* gift = engine::GameObject::Create("Gift", &root.GetTransform());
    gift->AddComponent<engine::SpriteRenderer>()->sprite = art::sprite::kNodeGift;
    gift->GetTransform().SetLocalPosition({0.32f, 0.32f, -0.05f});
    gift->SetActive(false);
    return {skin, &shadow->GetTransform(), gift};
}

std::vector<NodeTemplates::Template> MakeNodeTemplates() {
    std::vector<NodeTemplates::Template> templates;
    for (int value = ToInt(TypeDirection::Up); value <= ToInt(TypeDirection::All); ++value) {
        const auto type = static_cast<TypeDirection>(value);
        templates.push_back({type, MakeNodePrefab(type)});
    }
    return templates;
}

}  // namespace app
