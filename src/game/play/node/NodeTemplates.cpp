/*
 * Turns a chart's spawn request into a running node: find the template, take an object from the
 * pool, hand the values to Node::Init. Either failure is logged and drops just that note, so the
 * chart goes on.
 */
#include "play/node/NodeTemplates.h"

#include "engine/Log.h"
#include "engine/pool/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "play/node/Node.h"

#include <string>

namespace {
constexpr engine::Color kNodeColor{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

// The result points into prefabNodes, so it must not be kept across a change to that list.
const engine::Prefab* NodeTemplates::FindTemplate(TypeDirection type) const {
    for (const Template& t : prefabNodes)
        if (t.type == type)
            return &t.prefab;
    return nullptr;
}

void NodeTemplates::SpawnNode(const NodeSpawn& spawn) {
    const engine::Prefab* prefab = FindTemplate(spawn.type);
    if (!prefab) {
        engine::Log::Error("No node template for direction " + std::string(GetName(spawn.type)) + " (" +
                           std::to_string(ToInt(spawn.type)) + "); node of frame " +
                           std::to_string(spawn.index) + " left out.");
        return;
    }
    engine::GameObject* object =
        engine::PoolManager::Pools("Nodes").Spawn(*prefab, spawn.position, engine::Quaternion::Identity());
    // Covers both a pool that gave no object and a template whose root lacks a Node.
    Node* node = object ? object->GetComponent<Node>() : nullptr;
    if (!node) {
        engine::Log::Error("The node template " + prefab->GetName() + " made no node");
        return;
    }
    node->Init(spawn.index, kNodeColor, spawn.speed, spawn.idLane, spawn.isGift, spawn.rank,
               static_cast<float>(spawn.strength), spawn.scaleFrequency);
}
