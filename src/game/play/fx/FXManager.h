#pragma once
#include "core/GameTypes.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Singleton.h"
#include "play/node/NodeEffects.h"

#include <functional>
#include <vector>

class NodeItemInfo;

// One slice effect: the template shown when a node of direction `type` is cut.
struct FXSlideInfo {
    engine::Prefab fxMain;
    TypeDirection type = TypeDirection::None;
};

// The effect templates of slicing, for the whole run (a persistent singleton): a slice effect per
// direction, the node-appear effect and the timing ring. It is the nodes' NodeEffects source while
// it lives. On every scene load it takes the slice effects of the node skin equipped then, so a new
// skin shows from the next scene on.
class FXManager : public engine::Singleton<FXManager>, public NodeEffects {
public:
    static FXManager* GetInstance() { return instance; }
    ~FXManager() override;

    std::vector<FXSlideInfo> fxSlices;
    engine::Prefab fxLoadingPerfect;  // root carries FxPerfectLoading
    engine::Prefab goFxAppearNode;

    // Where the equipped skin comes from; the catalogue's DataManager unless replaced (tests).
    std::function<const NodeItemInfo*()> equippedSkin;

    engine::Prefab GetFxSlice(TypeDirection type) const override;
    engine::Prefab GetFxAppearNode() const override { return goFxAppearNode; }
    engine::Prefab GetFxPerfectLoading() const override { return fxLoadingPerfect; }
    engine::Prefab GetGoFxAppearNode() const { return goFxAppearNode; }
    engine::Prefab GetGoFxPerfectLoading() const { return fxLoadingPerfect; }

    // Sets each record of direction Up..All (Bomb excepted) to the skin's template for it, found by
    // name in the PrefabLibrary. A name with no template leaves the record as it was (logged).
    static void ApplyNodeSkin(std::vector<FXSlideInfo>& slices, const NodeItemInfo& skin);

    // Reads the equipped skin and applies it (what every scene load does).
    void RefreshFromSkin();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};
