#pragma once
#include "engine/Engine.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldRenderer.h"

#include <memory>

namespace engine {

namespace ui {
class TextPainter;
class TextImagePainter;
}  // namespace ui

// Draws every frame, in the Render phase: clears to `clearColor`, sizes the main camera (the first
// active camera tagged "MainCamera", else the first active camera) and the UI to the backend, draws
// the world through that camera, then the UI canvases on top. It does not present: the window's loop
// does after the frame. Text is drawn by the painter set, else through the installed
// engine::TextRenderer, else not at all. Lives no longer than the engine, the backend and the sprites.
class SceneRenderer {
public:
    SceneRenderer(Engine& engine, RenderBackend& backend, const SpriteLibrary& sprites);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    Color clearColor{0.05f, 0.05f, 0.09f, 1.0f};
    // Off: the Render phase draws nothing (tools that capture one frame of a long run).
    bool enabled = true;
    void SetTextPainter(ui::TextPainter* painter) { textPainter_ = painter; }

    // One frame's drawing (the Render hook calls it).
    void RenderFrame();
    // How many times the world's cached layer of static things has been drawn.
    long GetStaticLayerDraws() const { return world_.GetStaticLayerDraws(); }

private:
    ui::TextPainter* GetTextPainter();

    Engine& engine_;
    RenderBackend& backend_;
    const SpriteLibrary& sprites_;
    ui::TextPainter* textPainter_ = nullptr;
    std::unique_ptr<ui::TextImagePainter> ownPainter_;  // over the installed text renderer
    WorldRenderer world_;
    Engine::HookId hook_ = 0;
};

}  // namespace engine
