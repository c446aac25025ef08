#pragma once
#include "art/images/SpriteArt.h"

#include <string>
#include <vector>

// The node faces. Every skin has three: a straight face drawn pointing right (turned by the node
// to Up, Left and Down), a diagonal face drawn pointing up-right (turned to the other diagonals)
// and the All face, which has no direction (a ring round a dot). The arrow is a white notched
// chevron on every skin so a direction reads by shape alone; the bomb is a spiked mine, dark with a
// red core, shared by every skin.
namespace art::images {

inline constexpr int kNodeFacePixels = 192;
inline constexpr float kNodeFaceWorldSize = 0.95f;  // scene units; a lane cell is 1.2 × 1.0

enum class NodeMark { Straight, Diagonal, All };

// One skin's look; the sprite names are the catalogue's (`SprNodeRight`, `SprNodeUpRight`,
// `SprNodeAll`), prefixed by "nodes/" and the skin's key.
struct NodeSkinArt {
    std::string key;  // "prism": sprites "nodes/prism_right", "nodes/prism_upright", "nodes/prism_all"
    int style;        // which body painter (NodeFaces.cpp)
};

const std::vector<NodeSkinArt>& GetNodeSkinArt();

engine::RgbaImage PaintNodeFace(const NodeSkinArt& skin, NodeMark mark, int size = kNodeFacePixels);
engine::RgbaImage PaintBomb(int size = kNodeFacePixels);
engine::RgbaImage PaintNodeShadow();
engine::RgbaImage PaintNodeGift();

// One skin's three faces; the bomb, the shadow and the gift badge; or all of them.
void PaintNodeSkin(const NodeSkinArt& skin, SpriteList& out);
void PaintNodeParts(SpriteList& out);
void PaintNodeSprites(SpriteList& out);

}  // namespace art::images
