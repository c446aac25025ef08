// The list-view half of GameExtend, apart from the formatting.
#include "engine/ui/ScrollRect.h"
#include "text/GameExtend.h"

void GameExtend::ScrollToTop(engine::ui::ScrollRect& scrollRect) {
    scrollRect.SetNormalizedPosition({0.0f, 1.0f});
}

void GameExtend::ScrollToBottom(engine::ui::ScrollRect& scrollRect) {
    scrollRect.SetNormalizedPosition({0.0f, 0.0f});
}
