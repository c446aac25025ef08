/*
 * Maps a node's direction to one of the skin's asset names by grouping directions that share art.
 * The result points into the item, so it lives no longer than the item, and an empty asset name
 * still gives a non-null pointer.
 */
#include "library/catalogue/EquipmentKinds.h"

const std::string* NodeItemInfo::GetNodeSprite(TypeDirection direction) const {
    switch (direction) {
        case TypeDirection::Up:
        case TypeDirection::Down:
        case TypeDirection::Left:
        case TypeDirection::Right:
            return &SprNodeRight;
        case TypeDirection::UpLeft:
        case TypeDirection::UpRight:
        case TypeDirection::DownLeft:
        case TypeDirection::DownRight:
            return &SprNodeUpRight;
        case TypeDirection::All:
            return &SprNodeAll;
        default:
            return nullptr;
    }
}

const std::string* NodeItemInfo::GetBreakFx(TypeDirection direction) const {
    switch (direction) {
        case TypeDirection::Up:
        case TypeDirection::Down:
            return &FxVertical;
        case TypeDirection::Left:
        case TypeDirection::Right:
            return &FxHorizontal;
        // Opposite directions lie on one line and share an effect: UpRight and DownLeft here,
        // UpLeft and DownRight below.
        case TypeDirection::UpRight:
        case TypeDirection::DownLeft:
            return &FxCrossUpRight;
        case TypeDirection::UpLeft:
        case TypeDirection::DownRight:
        case TypeDirection::All:
            return &FxCrossUpLeft;
        default:
            return nullptr;
    }
}
