/*
 * Shows the finished frame first and only then checks the canvas's size, so a resize affects the
 * next frame and the current one goes out with matching pixels and dimensions. A zero size is
 * ignored and the old one kept.
 */
#include "platform/web/video/CanvasRenderBackend.h"

#include <emscripten/html5.h>

namespace platform::web {

extern "C" void tarvelle_canvas_present(const void* pixels, int width, int height);  // web/js/library_tarvelle.js

void CanvasRenderBackend::Present() {
    const engine::PixelImage& screen = GetScreen();
    tarvelle_canvas_present(screen.pixels.data(), screen.width, screen.height);
    int width = 0, height = 0;
    emscripten_get_canvas_element_size("#canvas", &width, &height);
    if (width > 0 && height > 0 && (width != screen.width || height != screen.height))
        ResizeScreen(width, height);
}

}  // namespace platform::web
