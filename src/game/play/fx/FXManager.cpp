/*
 * Holds the slice effect templates and offers them to the nodes through NodeEffects. The instance
 * that wins the singleton claim registers itself as the current source in Awake; its scene-loaded
 * listener then has RefreshFromSkin rewrite fxSlices through ApplyNodeSkin.
 */
#include "play/fx/FXManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/scene/PrefabLibrary.h"
#include "library/catalogue/DataManager.h"
#include "library/catalogue/EquipmentKinds.h"

// The first record with the direction wins; with none, the caller gets an empty Prefab.
engine::Prefab FXManager::GetFxSlice(TypeDirection type) const {
    for (const FXSlideInfo& slice : fxSlices)
        if (slice.type == type)
            return slice.fxMain;
    return {};
}

void FXManager::ApplyNodeSkin(std::vector<FXSlideInfo>& slices, const NodeItemInfo& skin) {
    for (FXSlideInfo& slice : slices) {
        const auto value = static_cast<int32_t>(slice.type);
        if (value < 1 || value > 10 || slice.type == TypeDirection::Bomb)
            continue;
        const std::string* name = skin.GetBreakFx(slice.type);
        if (!name)
            continue;
        const engine::Prefab& found = engine::PrefabLibrary::Find(*name);
        if (!found.IsValid()) {
            engine::Log::Error("Slice effect \"" + *name + "\" of skin \"" + skin.title +
                               "\" is not a template");
            continue;
        }
        slice.fxMain = found;
    }
}

void FXManager::RefreshFromSkin() {
    const NodeItemInfo* skin = nullptr;
    // A replaced source is final: if it returns null, DataManager is not asked and the effects
    // stay as they are.
    if (equippedSkin)
        skin = equippedSkin();
    else if (DataManager* data = DataManager::GetInstance())
        skin = data->GetNodeSkin();
    if (skin)
        ApplyNodeSkin(fxSlices, *skin);
}

void FXManager::Awake() {
    // An instance that loses the claim must not take over as the nodes' source.
    if (!ClaimInstance(/*persistent=*/true))
        return;
    NodeEffects::SetCurrent(this);
}

void FXManager::OnEnable() {
    // The flag is not reset on disable, so enabling again does not add a second listener that
    // would apply the skin twice per load.
    if (instance != this || listening_)
        return;
    // The listener lives as long as this component; it acts only while the manager is enabled.
    listening_ = true;
    engine::Engine::Current().GetSceneManager().AddSceneLoadedListener(*this, [this](engine::Scene&) {
        if (IsActiveAndEnabled())
            RefreshFromSkin();
    });
}

FXManager::~FXManager() {
    // The comparison leaves a source set by someone else in place, and makes it harmless that
    // OnDestroy does the same.
    if (NodeEffects::GetCurrent() == this)
        NodeEffects::SetCurrent(nullptr);
}

void FXManager::OnDestroy() {
    if (NodeEffects::GetCurrent() == this)
        NodeEffects::SetCurrent(nullptr);
}
