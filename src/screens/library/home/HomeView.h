#pragma once

namespace engine {
class GameObject;
}
class MusicInfoUI;
class MusicListUI;
class MusicMapUIPanel;
class SelectorCustomLevel;

// The home screen's look, built with the art widgets: the home panel, the song list panel and the
// top bar over both.
namespace home {

struct HomeScreens {
    MusicMapUIPanel* homePanel = nullptr;
    MusicListUI* songList = nullptr;
    MusicInfoUI* topBar = nullptr;
    SelectorCustomLevel* levelChooser = nullptr;  // before an imported song plays
};

// Under `screens` (the interface's layer of full-screen panels): the two panels, hidden until the
// registry pushes them, then the bar, drawn over them, and the difficulty chooser; the song list is
// connected to the own-music import.
HomeScreens BuildHomeScreens(engine::GameObject* screens);

}  // namespace home
