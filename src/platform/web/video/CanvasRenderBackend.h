#pragma once
#include "engine/render/software/SoftwareRenderBackend.h"

namespace platform::web {

// Drawing in the browser: the engine's rasteriser draws each frame in memory and Present hands it to
// the page's canvas as 2D image data, copied 1:1 (the canvas's backing store is sized by the page, in
// web/js/page.js). The frame follows the canvas's size from one present to the next.
class CanvasRenderBackend final : public engine::SoftwareRenderBackend {
public:
    using SoftwareRenderBackend::SoftwareRenderBackend;

    void Present() override;
};

}  // namespace platform::web
