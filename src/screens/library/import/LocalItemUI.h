#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "library/import/LocalItemInfo.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
class SelectorCustomLevel;

// One entry of the own-music list: the song's title (shown up to its first zero byte), its best
// points, the song's own audio offset with its -10 and +10 ms buttons (library/import/
// LocalSongOffset.h), and the play button that opens the difficulty chooser. It hears UpdatePointLocalSongEvent
// from its creation on and refreshes its points when the event names its url.
class LocalItemUI : public engine::Component {
public:
    ~LocalItemUI() override;

    // Scene values.
    engine::ui::Text* title = nullptr;
    engine::ui::Text* point = nullptr;
    engine::ui::Text* offset = nullptr;  // "+10 ms"
    std::vector<engine::GameObject*> stars;
    SelectorCustomLevel* selector = nullptr;  // none: the play starts at the session's difficulty

    LocalItemInfo info;

    void Init(const LocalItemInfo& newInfo);
    // Opens the difficulty chooser with the action that raises PlayMyMusicEvent(url), then
    // PlayMyMusicEvent2(title).
    void OnClickPlay();
    // Moves this song's offset by `stepMs` and shows it.
    void StepOffset(int32_t stepMs);

protected:
    void Awake() override;

private:
    void OnUpdatePoint(const std::string& url);
    bool subscribed_ = false;
};

// Builds an entry under `parent` (a row of the song list's own-music view, 1232 × 120 units) and
// initialises it with `song`.
LocalItemUI* MakeLocalItemUI(engine::GameObject& parent, const LocalItemInfo& song,
                             SelectorCustomLevel* selector);
