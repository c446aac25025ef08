/*
 * Holds one process-wide pointer that Install overwrites and Get returns, null until set.
 */
#include "engine/render/ScreenCapture.h"

namespace engine {

namespace {
ScreenCapture* installed = nullptr;
}

ScreenCapture* ScreenCapture::Get() {
    return installed;
}

void ScreenCapture::Install(ScreenCapture* capture) {
    installed = capture;
}

}  // namespace engine
