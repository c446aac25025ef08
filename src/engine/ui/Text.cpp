/*
 * Hands the text to the context's painter with its laid-out rectangle and world map, skipping
 * empty or fully transparent text.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextPainter.h"

namespace engine::ui {

void Text::Draw(const UiDrawContext& context) const {
    const RectTransform* rt = GetRectTransform();
    if (!rt || !context.textPainter || text.empty() || color.a <= 0.0f)
        return;
    context.textPainter->Paint(context.backend, *this, rt->GetRect(), rt->GetWorld(), context.mirrored);
}

}  // namespace engine::ui
