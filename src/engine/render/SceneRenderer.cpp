#include "engine/render/SceneRenderer.h"

#include "engine/physics/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

SceneRenderer::SceneRenderer(Engine& engine, RenderBackend& backend, const SpriteLibrary& sprites)
    : engine_(engine), backend_(backend), sprites_(sprites), world_(sprites) {
    hook_ = engine_.AddHook(FramePhase::Render, [this] { RenderFrame(); });
}

SceneRenderer::~SceneRenderer() {
    engine_.RemoveHook(hook_);
}

void SceneRenderer::RenderFrame() {
    const int width = backend_.GetWidth();
    const int height = backend_.GetHeight();
    backend_.SetClipRect(std::nullopt);
    backend_.Clear(clearColor);
    Camera* camera = Camera::GetMain();
    if (!camera)
        camera = engine_.FindObjectOfType<Camera>();
    if (camera) {
        camera->SetScreenSize(width, height);
        world_.Render(engine_, *camera, backend_);
    }
    ui::UiSystem& ui = engine_.GetService<ui::UiSystem>();
    ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    ui.Draw(ui::UiDrawContext{backend_, &sprites_, textPainter_});
}

}  // namespace engine
