#pragma once

// The names scenes and panels are known by: the scene manager loads a scene by its name, ManagerUI
// finds a panel by its object's name. Scene builders, the screens and the session take them from
// here, so a name is written once.
inline constexpr const char* kHomeScene = "Home";
inline constexpr const char* kInGameScene = "InGame";
inline constexpr const char* kTutorialScene = "TutorialScene";

namespace panel {

// Full-screen panels.
inline constexpr const char* kHome = "MusicMapUIPnl";  // opened at start and on every load of "Home"
inline constexpr const char* kMusicList = "MusicListUIPnl";
inline constexpr const char* kMedals = "MedalUIPnl";

// Popups.
inline constexpr const char* kLoading = "LoadingUIPnl";
inline constexpr const char* kMoreLife = "MoreLifeUIPnl";
inline constexpr const char* kSettings = "SettingUIPnl";
inline constexpr const char* kRate = "RateUIPnl";
inline constexpr const char* kInsertName = "InsertNamePanel";
inline constexpr const char* kFileBrowser = "FileBrowserUIPnl";
inline constexpr const char* kDownloading = "DownloadingUIPnl";
inline constexpr const char* kPvp = "PvpUIPnl";
inline constexpr const char* kLeague = "ChampionsLeagueUIPnl";
inline constexpr const char* kLoginReward = "LoginRewardUIPnl";
inline constexpr const char* kSpin = "SpinUIPnl";
inline constexpr const char* kQuest = "QuestUIPnl";
inline constexpr const char* kAvatarSelect = "AvatarSelectPnl";
inline constexpr const char* kShop = "ShopUIPnl";

}  // namespace panel
