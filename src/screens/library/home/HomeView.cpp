/*
 * Builds the home interface as a tree of objects and wires its buttons to the components that act
 * on them. BuildHomeScreens makes a layer for the panels and one for the bar, then fills them in
 * an order set by the wiring: the top bar first, because the home panel's cash and rate buttons
 * call its MusicInfoUI, then the home panel, the song list, and the level chooser that the import
 * hookup takes. Widgets that a component changes later are stored in its fields, while most
 * captions go through Localize with a function that looks the text up.
 */
#include "library/home/HomeView.h"

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/screens/LocalizedLabel.h"
#include "core/screens/ScreenTexts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchRow.h"
#include "library/home/HomeCaptions.h"
#include "library/home/HomeMusic.h"
#include "library/home/MusicInfoUI.h"
#include "library/home/MusicMapUIPanel.h"
#include "library/import/ImportHookup.h"
#include "library/songlist/MusicListUI.h"
#include "library/songlist/SelectorCustomLevel.h"
#include "library/songlist/SongListView.h"
#include "play/lives/LifeDisplay.h"
#include "text/StringDictionary.h"

namespace home {

namespace {

using art::Box;
using engine::Color;
using engine::GameObject;
namespace palette = art::palette;
namespace fontsize = art::fontsize;
namespace ui = engine::ui;

constexpr float kBarHeight = songlist::kTopBarHeight;

// Keeps `label` (may be null) in the current language with the home caption `caption`.
void LocalizeHome(ui::Text* label, HomeCaption caption) {
    // The caption is captured by value, so the stored function does not depend on this call's
    // arguments.
    Localize(label, [caption] { return GetHomeCaption(caption); });
}

// A small red dot on a button's top-right: a reward waits.
GameObject* MakeMark(GameObject* button) {
    ui::Image* dot = art::MakeImage(button, "Mark", Box::Anchored({1, 1}, {20, 20}, {2, 2}), palette::kBad,
                                    art::sprite::kCircle);
    return &dot->GetGameObject();
}

// A chip of the bar: an icon and a value on a raised pill.
ui::Text* MakeChip(GameObject* bar, const char* name, float left, float width, const char* icon, Color tint) {
    ui::Image* chip = art::MakeImage(bar, name, Box::Anchored({0, 0.5f}, {width, 54}, {left, 0}),
                                     palette::kPanelRaised, art::sprite::kButton);
    art::MakeImage(&chip->GetGameObject(), "Icon", Box::Anchored({0, 0.5f}, {34, 34}, {12, 0}), tint, icon);
    // Stretched over the chip with 60 less width and a shift of 22, which leaves 52 free on the
    // left, just past the icon's right edge at 46, and 8 on the right.
    return art::MakeLabel(&chip->GetGameObject(), "Value",
                          Box{{0, 0}, {1, 1}, {22, 0}, {-60, 0}, {0.5f, 0.5f}}, "0", fontsize::kBody,
                          palette::kText, ui::TextAnchor::MiddleLeft);
}

// Adds the MusicInfoUI early and then hangs the widgets on it: clicks go to its methods, and the
// value texts, avatar face and reward marks go into its fields. Later siblings draw over earlier
// ones, so the band has to come before the controls.
MusicInfoUI* BuildTopBar(GameObject* screens) {
    GameObject* bar = art::MakeRect(screens, "MusicInfoUI", Box::TopBand(kBarHeight));
    art::MakeImage(bar, "Band", Box::Fill(), {0.082f, 0.09f, 0.165f, 0.97f});
    art::MakeImage(bar, "Edge", Box::BottomBand(3), {0.204f, 0.859f, 0.945f, 0.35f});
    auto* info = bar->AddComponent<MusicInfoUI>();
    info->bgClipMaking = MakeHomeMusic();
    // MakeHomeMusic runs here, but the battle music is handed over uncalled, so its work waits
    // until the component asks for it.
    info->makeBgPvpClip = MakeBattleMusic;

    // The player: avatar, rank title.
    art::ButtonParts avatar = art::MakeButton(bar, "Avatar", Box::Anchored({0, 0.5f}, {72, 72}, {20, 0}), "",
                                              art::ButtonStyle::Icon);
    avatar.background->color = palette::kPanelRaised;
    // The face sits 8 inside the button and the frame is made after it, so the frame draws over
    // the face.
    info->imgAvata =
        art::MakeImage(avatar.object, "Face", Box::Fill(8), {1, 1, 1, 1}, art::sprite::kCircle);
    art::MakeImage(avatar.object, "Frame", Box::Fill(0), palette::kGold, art::sprite::kAvatarFrame);
    avatar.button->onClick.AddListener(info, &MusicInfoUI::OnClickAvatar);
    // The rank title opens the medal panel.
    ui::Image* rank = art::MakeImage(bar, "RankButton", Box::Anchored({0, 0.5f}, {180, 64}, {100, 0}), {1, 1, 1, 0});
    // The image has alpha 0 and serves only as a press area; this flag is what lets the button on
    // it receive presses.
    rank->raycastTarget = true;
    rank->GetGameObject().AddComponent<ui::Button>()->onClick.AddListener(info, &MusicInfoUI::OnClickRank);
    LocalizeHome(art::MakeLabel(bar, "RankCaption", Box::Anchored({0, 0.5f}, {220, 26}, {106, 16}), "",
                                fontsize::kSmall - 4, palette::kTextDim, ui::TextAnchor::MiddleLeft),
                 HomeCaption::Rank);
    info->txtTitle = art::MakeLabel(bar, "Rank", Box::Anchored({0, 0.5f}, {220, 36}, {106, -10}), "",
                                    fontsize::kBody, palette::kGold, ui::TextAnchor::MiddleLeft);

    // Stars, cash (its plus earns cash with a video) and lives.
    info->txtTotalStar = MakeChip(bar, "Stars", 300, 140, art::sprite::kStar, palette::kGold);
    info->txtGold = MakeChip(bar, "Cash", 456, 200, art::sprite::kCoin, palette::kGold);
    // Covers 608 to 652, inside the right end of the cash chip, so it must be made after the chip
    // to be drawn over it.
    art::ButtonParts moreCash = art::MakeButton(bar, "FreeCash", Box::Anchored({0, 0.5f}, {44, 44}, {608, 0}),
                                                "+", art::ButtonStyle::Gold);
    moreCash.button->onClick.AddListener(info, &MusicInfoUI::OnClickRewardVideo);
    // The lives, with the time to the next one; pressing them opens the more-lives popup.
    MakeLifeDisplay(bar, Box::Anchored({0, 0.5f}, {150, 54}, {672, 0}));

    // The popups, from the right.
    struct Entry {
        const char* name;
        const char* icon;
    };
    // The order is tied to the switch below, which binds clicks by index: moving or adding an
    // entry means changing the cases, and the loop's count of 6, with it.
    const Entry entries[] = {{"Settings", art::sprite::kSettings},  {"Shop", art::sprite::kShop},
                             {"Leaderboard", art::sprite::kTrophy}, {"Quests", art::sprite::kQuest},
                             {"Spin", art::sprite::kStar},          {"DailyGift", art::sprite::kGift}};
    // 70 apart, further on a phone: a fingertip's square each (the bar's middle has room to spare on
    // the wide screens of phones held sideways).
    auto* row = bar->AddComponent<ui::TouchRow>();
    // Same pitch and direction as the boxes below; the two must change together.
    row->step = {-70.0f, 0.0f};
    for (int i = 0; i < 6; ++i) {
        // Offsets run leftwards from the bar's right edge: -20 for i = 0, -90 for i = 1, -370 for
        // i = 5. At 58 wide, neighbours stand 12 apart.
        const Box box = Box::Anchored({1, 0.5f}, {58, 58}, {-20.0f - 70.0f * i, 0});
        art::ButtonParts button =
            art::MakeButton(bar, entries[i].name, box, "", art::ButtonStyle::Icon, entries[i].icon);
        button.background->color = palette::kPanelRaised;
        button.icon->color = palette::kText;
        row->items.push_back(button.object->GetComponent<ui::RectTransform>());
        switch (i) {
            case 0:
                button.button->onClick.AddListener(info, &MusicInfoUI::OnClickSetting);
                break;
            case 1:
                button.button->onClick.AddListener(info, [info] { info->OnClickShop(0); });
                break;
            case 2:
                button.button->onClick.AddListener(info, &MusicInfoUI::OnClickLeaderBoard);
                break;
            case 3:
                button.button->onClick.AddListener(info, &MusicInfoUI::OnClickQuest);
                info->goAlertQuest = MakeMark(button.object);
                break;
            case 4:
                button.button->onClick.AddListener(info, &MusicInfoUI::OnClickSpin);
                break;
            case 5:
                button.button->onClick.AddListener(info, &MusicInfoUI::OnClickDailyGift);
                info->goAlertDailyLogin = MakeMark(button.object);
                break;
        }
    }
    return info;
}

// The cash and rate buttons here call info, the top bar's component, while the play button and the
// node call the panel itself. The backdrop, glows and rings must stay ahead of the title and
// buttons, or they would draw over them.
MusicMapUIPanel* BuildHomePanel(GameObject* screens, MusicInfoUI* info) {
    GameObject* root = art::MakeRect(screens, MusicMapUIPanel::kPanelName, Box::Fill());
    // Switched off before the component is added, so the panel is not live while its parts are
    // still being made.
    root->SetActive(false);
    // As a raycast target the backdrop takes presses that miss the controls, so they do not reach
    // what lies behind the panel.
    art::MakeImage(root, "Backdrop", Box::Fill(), palette::kNight)->raycastTarget = true;
    art::MakeImage(root, "GlowLeft", Box::Centered({1100, 760}, {-300, 40}), {0.204f, 0.859f, 0.945f, 0.16f},
                   art::sprite::kGlow);
    art::MakeImage(root, "GlowRight", Box::Centered({900, 700}, {380, -140}), {0.992f, 0.302f, 0.573f, 0.14f},
                   art::sprite::kGlow);
    // The lanes' rings, as the play shows them, behind the title.
    const float ringX = 330.0f;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Index 4 is row 1, column 1: the centre ring, which falls on (330, -20), where the
            // node is placed below. The outer columns stand at 212 and 448, the outer rows at 98
            // and -138.
            const bool lit = row * 3 + col == 4;
            art::MakeImage(root, "Lane",
                           Box::Centered({96, 96}, {ringX + 118.0f * (col - 1), -20.0f + 118.0f * (1 - row)}),
                           lit ? palette::kHot : Color{1, 1, 1, 0.16f}, art::sprite::kRing);
        }
    ui::Image* node =
        art::MakeImage(root, "Node", Box::Centered({64, 64}, {ringX, -20}), palette::kHot, art::sprite::kCircle);
    art::MakeImage(&node->GetGameObject(), "Arrow", Box::Centered({34, 34}), palette::kText, art::sprite::kPlay);

    auto* panel = root->AddComponent<MusicMapUIPanel>();
    // The pink node with its play mark looks like a play button, so it is one.
    node->raycastTarget = true;
    node->GetGameObject().AddComponent<ui::Button>()->onClick.AddListener(panel, &MusicMapUIPanel::OnClickPlay);
    panel->iconPvp = art::sprite::kSword;
    panel->iconCL = art::sprite::kTrophy;

    // Set once and not passed to Localize, so unlike the tagline the title does not follow a
    // language change.
    art::MakeLabel(root, "Title", Box::Anchored({0, 0.5f}, {600, 120}, {90, 110}),
                   StringDictionary::STRING_051, fontsize::kHuge * 1.2f, palette::kText,
                   ui::TextAnchor::MiddleLeft);
    LocalizeHome(art::MakeLabel(root, "Tagline", Box::Anchored({0, 0.5f}, {600, 40}, {96, 40}), "",
                                fontsize::kBody, palette::kTextDim, ui::TextAnchor::MiddleLeft),
                 HomeCaption::Tagline);

    art::ButtonParts play = art::MakeButton(root, "HomePlay", Box::Anchored({0, 0.5f}, {380, 104}, {90, -70}),
                                            GetHomeCaption(HomeCaption::Play), art::ButtonStyle::Primary,
                                            art::sprite::kPlay);
    LocalizeHome(play.label, HomeCaption::Play);
    // LocalizeHome accepts a missing label, but setting the font size needs one.
    if (play.label)
        play.label->fontSize = fontsize::kTitle;
    play.button->onClick.AddListener(panel, &MusicMapUIPanel::OnClickPlay);

    art::ButtonParts cash = art::MakeButton(root, "FreeCash", Box::Anchored({0, 0.5f}, {184, 60}, {90, -180}),
                                            GetHomeCaption(HomeCaption::FreeCash), art::ButtonStyle::Gold,
                                            art::sprite::kVideo);
    LocalizeHome(cash.label, HomeCaption::FreeCash);
    if (cash.label)
        cash.label->fontSize = fontsize::kSmall + 2;
    cash.button->onClick.AddListener(info, &MusicInfoUI::OnClickRewardVideo);
    art::ButtonParts rate = art::MakeButton(root, "RateUs", Box::Anchored({0, 0.5f}, {184, 60}, {286, -180}),
                                            GetScreenText(ScreenText::RateTitle), art::ButtonStyle::Secondary,
                                            art::sprite::kStar);
    Localize(rate.label, [] { return GetScreenText(ScreenText::RateTitle); });
    if (rate.label)
        rate.label->fontSize = fontsize::kSmall + 2;
    rate.button->onClick.AddListener(info, &MusicInfoUI::RateNow);

    return panel;
}

// The chooser's Watch button, under the levels, and the line that shows while the levels watch.
void BuildWatchButton(SelectorCustomLevel& chooser, GameObject* card) {
    art::ButtonParts watch = art::MakeButton(card, "Watch", Box::Anchored({0.5f, 0}, {250, 60}, {0, 22}),
                                             GetScreenText(ScreenText::Watch), art::ButtonStyle::Secondary,
                                             art::sprite::kVideo);
    Localize(watch.label, [] { return GetScreenText(ScreenText::Watch); });
    // The lambda holds the chooser by reference, so the chooser must live as long as the button;
    // both belong to the same popup.
    watch.button->onClick.AddListener(&chooser, [&chooser] { chooser.OnClickWatch(); });
    ui::Text* line = art::MakeLabel(card, "WatchLevel", Box::Anchored({0.5f, 1}, {560, 34}, {0, -74}),
                                    GetScreenText(ScreenText::WatchLevel), fontsize::kBody, palette::kAccent);
    Localize(line, [] { return GetScreenText(ScreenText::WatchLevel); });
    chooser.watchButton = watch.object;
    chooser.watchMark = &line->GetGameObject();
    chooser.watchMark->SetActive(false);
}

// The difficulty chooser shown before an imported song plays: one button per level.
SelectorCustomLevel* BuildLevelChooser(GameObject* parent) {
    art::PopupParts popup = art::MakePopup(parent, "SelectorCustomLevel", {640, 460}, "");
    // The popup is made with an empty title, so this call is what gives it its text.
    Localize(popup.title, [] { return GetScreenText(ScreenText::Difficulty); });
    auto* chooser = popup.root->AddComponent<SelectorCustomLevel>();
    struct Level {
        const char* name;
        ScreenText caption;
        int32_t value;  // what the button passes
        Color colour;
    };
    const Level levels[] = {{"Easy", ScreenText::LevelEasy, 1, palette::kGood},
                            {"Normal", ScreenText::LevelNormal, 2, palette::kAccent},
                            {"Hard", ScreenText::LevelHard, 3, palette::kWarn},
                            {"Legend", ScreenText::LevelLegend, 4, palette::kHot}};
    for (int i = 0; i < 4; ++i) {
        // Even indices go left and odd ones right, the first pair on the upper row: Easy at (-135,
        // 40), Normal at (135, 40), Hard at (-135, -56), Legend at (135, -56).
        const Box box = Box::Centered({250, 76}, {i % 2 == 0 ? -135.0f : 135.0f, i < 2 ? 40.0f : -56.0f});
        // Copied out because the lambda outlives this function, and with it the levels array;
        // value below is copied for the same reason.
        const ScreenText caption = levels[i].caption;
        art::ButtonParts button = art::MakeButton(popup.card, levels[i].name, box, GetScreenText(caption));
        Localize(button.label, [caption] { return GetScreenText(caption); });
        button.background->color = levels[i].colour;
        const int32_t value = levels[i].value;
        button.button->onClick.AddListener(chooser, [chooser, value] { chooser->OnClickCustomLevel(value); });
    }
    art::ButtonParts close = art::MakeButton(popup.card, "Close", Box::Anchored({1, 1}, {56, 56}, {-16, -16}),
                                             "", art::ButtonStyle::Icon, art::sprite::kClose);
    // Captures the root pointer alone, since popup is a local of this function. Switching the root
    // off hides the popup but keeps it for the next opening.
    close.button->onClick.AddListener(chooser, [root = popup.root] { root->SetActive(false); });
    BuildWatchButton(*chooser, popup.card);
    return chooser;
}

}  // namespace

HomeScreens BuildHomeScreens(GameObject* screens) {
    HomeScreens built;
    // The bar's component exists before the panels' buttons bind to it; it is created last so it
    // draws over them.
    GameObject* holder = art::MakeRect(screens, "HomeScreens", Box::Fill());
    GameObject* panels = art::MakeRect(holder, "Panels", Box::Fill());
    GameObject* barLayer = art::MakeRect(holder, "Bar", Box::Fill());
    built.topBar = BuildTopBar(barLayer);
    built.homePanel = BuildHomePanel(panels, built.topBar);
    built.songList = songlist::BuildMusicListPanel(panels);
    MusicListUI::FollowNewSongs(*built.songList);
    // Parented to the holder and made after both layers, so the popup lies over the bar as well as
    // the panels.
    built.levelChooser = BuildLevelChooser(holder);
    ConnectImport(*built.songList, built.levelChooser);
    return built;
}

}  // namespace home
