#pragma once
#include <string>

#include "core/GameTypes.h"
#include "core/PrefsKey.h"
#include "library/catalogue/ShopItemInfo.h"

// The five kinds of equipment. Each fixes its stored-key stem when constructed. The art fields name
// assets (templates, sprites, clips) that the view resolves.

class FingerTrailShopInfo : public EquipItemInfo {
public:
    FingerTrailShopInfo() : EquipItemInfo(StoredKey::EQUIP_FINGER_TRAIL) {}
    std::string prefab;   // line-drawing template of the trail behind the finger
    std::string fxTrail;  // particle effect that rides on the finger's tip
};

class ThemeInfo : public EquipItemInfo {
public:
    ThemeInfo() : EquipItemInfo(StoredKey::EQUIP_THEME) {}
    std::string prefabTheme;  // playfield theme template; carries the theme's node shadow sprite
};

class SlashSoundInfo : public EquipItemInfo {
public:
    SlashSoundInfo() : EquipItemInfo(StoredKey::EQUIP_SLASH_SOUND) {}
    std::string clip;                      // audio clip asset
    std::string nameClip = "originalcut";  // sound name the sound library plays
};

class AvatarItemInfo : public EquipItemInfo {
public:
    AvatarItemInfo() : EquipItemInfo(StoredKey::EQUIP_AVATAR_ITEM) {}
};

// Sprites by node direction: SprNodeRight for Up, Down, Left, Right; SprNodeUpRight for the four
// diagonals; SprNodeAll for All. Break effects: FxVertical for Up and Down, FxHorizontal for Left and
// Right, FxCrossUpRight for UpRight and DownLeft, FxCrossUpLeft for UpLeft, DownRight and All; a bomb
// takes none.
class NodeItemInfo : public EquipItemInfo {
public:
    NodeItemInfo() : EquipItemInfo(StoredKey::EQUIP_NODE_SKIN) {}
    std::string SprNodeAll;
    std::string SprNodeRight;
    std::string SprNodeUpRight;
    std::string FxHorizontal;
    std::string FxVertical;
    std::string FxCrossUpLeft;
    std::string FxCrossUpRight;

    // The face sprite for a node of `direction`; nullptr for a bomb (it keeps its template's face)
    // and for a value that is no node direction.
    const std::string* GetNodeSprite(TypeDirection direction) const;
    // The break effect for a node of `direction`; nullptr for a bomb and for no direction.
    const std::string* GetBreakFx(TypeDirection direction) const;
};
