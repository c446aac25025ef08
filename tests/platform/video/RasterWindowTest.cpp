// A window without a GPU draws with the engine's rasteriser and shows the frame through SDL's
// software renderer: what it shows must be what was drawn.
#include "engine/render/Draw2D.h"
#include "platform/video/RasterWindowBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

TEST(RasterWindowTest, PresentShowsTheDrawnFrame) {
    // SDL's software renderer over a memory surface stands in for the window's.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        platform::RasterWindowBackend backend(renderer);
        EXPECT_EQ(backend.GetWidth(), 40);
        EXPECT_EQ(backend.GetHeight(), 30);
        backend.Clear(Color(0, 0, 1));
        DrawRect(backend, {0, 0}, {20, 10}, Color(1, 0, 0));  // bottom-left, y up
        backend.Present();

        const auto pixel = [&](int x, int y) {  // rows from the top, as the surface holds them
            const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        EXPECT_EQ(pixel(5, 25), (std::array<int, 3>{255, 0, 0}));
        EXPECT_EQ(pixel(30, 25), (std::array<int, 3>{0, 0, 255}));
        EXPECT_EQ(pixel(5, 5), (std::array<int, 3>{0, 0, 255}));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
