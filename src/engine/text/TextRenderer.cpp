/*
 * Holds the one renderer pointer that Install replaces and Get hands out.
 */
#include "engine/text/TextRenderer.h"

namespace engine {

namespace {
TextRenderer* installed = nullptr;
}

TextRenderer* TextRenderer::Get() {
    return installed;
}

void TextRenderer::Install(TextRenderer* renderer) {
    installed = renderer;
}

}  // namespace engine
