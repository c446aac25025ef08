/*
 * Paints the game's sprites on several threads at once and hands the results to the sprite
 * library. PaintGameSprites builds a list of painters, runs each as its own task and joins their
 * output in list order; RegisterGameSprites adds that output, or a list painted beforehand, and
 * returns how many adds succeeded.
 */
#include "art/GameSprites.h"

#include "art/images/Avatars.h"
#include "art/images/Icons.h"
#include "art/images/ItemIcons.h"
#include "art/images/NodeFaces.h"
#include "art/images/PlayImages.h"
#include "art/images/ThemeLooks.h"
#include "art/images/UiImages.h"
#include "engine/render/SpriteLibrary.h"

#include <functional>
#include <future>

namespace art {

images::SpriteList PaintGameSprites() {
    // Each painter is pure, so they run side by side; the list keeps the same order on every run.
    std::vector<std::function<void(images::SpriteList&)>> painters = {
        images::PaintUiSprites, images::PaintNodeParts, images::PaintPlaySprites, images::PaintAvatars};
    // Icons and item icons are each split into three parts, giving six tasks that can share the
    // work.
    for (int part = 0; part < 3; ++part) {
        painters.push_back([part](images::SpriteList& out) { images::PaintIcons(out, part, 3); });
        painters.push_back([part](images::SpriteList& out) { images::PaintItemIcons(out, part, 3); });
    }
    // The painter keeps a reference to the skin, so the skin list must outlive the tasks.
    for (const images::NodeSkinArt& skin : images::GetNodeSkinArt())
        painters.push_back([&skin](images::SpriteList& out) { images::PaintNodeSkin(skin, out); });
    for (const images::ThemeLook& look : images::GetThemeLooks())
        painters.push_back([&look](images::SpriteList& out) { images::PaintThemeSprites(look, out); });

    // Tasks refer to elements of painters, so that vector must not change from here until they
    // finish.
    std::vector<std::future<images::SpriteList>> running;
    for (const auto& paint : painters)
        running.push_back(std::async(std::launch::async, [&paint] {
            images::SpriteList part;
            paint(part);
            return part;
        }));
    images::SpriteList all;
    // get() waits for each task in turn and rethrows an exception its painter threw.
    for (auto& part : running)
        for (images::SpriteArt& art : part.get()) all.push_back(std::move(art));
    return all;
}

int RegisterGameSprites(engine::SpriteLibrary& library) {
    return RegisterGameSprites(library, PaintGameSprites());
}

int RegisterGameSprites(engine::SpriteLibrary& library, const images::SpriteList& painted) {
    int added = 0;
    for (const images::SpriteArt& art : painted)
        added += library.Add(art.name, art.image, art.worldSize, art.blend) ? 1 : 0;
    return added;
}

}  // namespace art
