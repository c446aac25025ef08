/*
 * Draws a frame from a Render hook that stays registered for this object's lifetime: clear, world,
 * then UI, both sized from one reading of the backend. Without a camera the world is skipped, but
 * the clear and the UI still happen.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/physics/Camera.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/TextImagePainter.h"
#include "engine/ui/UiSystem.h"

namespace engine {

SceneRenderer::SceneRenderer(Engine& engine, RenderBackend& backend, const SpriteLibrary& sprites)
    : engine_(engine), backend_(backend), sprites_(sprites), world_(sprites) {
    hook_ = engine_.AddHook(FramePhase::Render, [this] {
        if (enabled)
            RenderFrame();
    });
}

SceneRenderer::~SceneRenderer() {
    // The hook captured `this`, so left registered it would call into a destroyed object.
    engine_.RemoveHook(hook_);
}

ui::TextPainter* SceneRenderer::GetTextPainter() {
    if (textPainter_)
        return textPainter_;
    TextRenderer* installed = TextRenderer::Get();
    if (!installed)
        return nullptr;
    // The cached painter is tied to one text renderer, so a different installed one needs a new
    // painter.
    if (!ownPainter_ || &ownPainter_->GetRenderer() != installed)
        ownPainter_ = std::make_unique<ui::TextImagePainter>(backend_, *installed);
    return ownPainter_.get();
}

void SceneRenderer::RenderFrame() {
    const int width = backend_.GetWidth();
    const int height = backend_.GetHeight();
    // A clip rectangle still set from earlier drawing would cut this frame too.
    backend_.SetClipRect(std::nullopt);
    backend_.Clear(clearColor);
    Camera* camera = Camera::GetMain();
    if (!camera)
        camera = engine_.FindObjectOfType<Camera>();
    if (camera) {
        camera->SetScreenSize(width, height);
        world_.Render(engine_, *camera, backend_, clearColor);
    }
    ui::UiSystem& ui = engine_.GetService<ui::UiSystem>();
    ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    ui.Draw(ui::UiDrawContext{backend_, &sprites_, GetTextPainter()});
}

}  // namespace engine
