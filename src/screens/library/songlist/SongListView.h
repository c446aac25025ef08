#pragma once
#include "core/GameTypes.h"

namespace engine {
class GameObject;
}
class ItemSongUI;
class MusicListUI;

// The song list's look: the full-screen panel with its tabs, mode buttons and three scroll views,
// and the entry templates, built with the art widgets.
namespace songlist {

// Under `screens` (the interface's layer of full-screen panels); hidden until pushed.
MusicListUI* BuildMusicListPanel(engine::GameObject* screens);

// One song entry (a row card) under `parent`, coloured for its difficulty.
ItemSongUI* BuildItemSong(engine::GameObject& parent, SongLevel level);

// Canvas units of the layout, shared with the panel's tests.
inline constexpr float kTopBarHeight = 96.0f;
inline constexpr float kRowHeight = 112.0f;
inline constexpr float kRowGap = 12.0f;

}  // namespace songlist
