#pragma once
#include "play/node/NodeTemplates.h"

#include <vector>

namespace app {

// The node templates of the play scene, one per direction a combo pattern can ask for (the eight
// directions, Bomb and All). Each root is tagged "Node" and carries the hit box, the Node and three
// children: "Face" (the skin, turned to the template's direction), "Shadow" and "Gift" (hidden).
std::vector<NodeTemplates::Template> MakeNodeTemplates();

}  // namespace app
