#pragma once

class SliceOffsetCollector;
namespace engine {
class GameObject;
}

namespace app {

// The median-offset line and its apply button, just under the result panel's timing card.
void BuildCutTimingRow(engine::GameObject* timingCard, SliceOffsetCollector* collector);

}  // namespace app
