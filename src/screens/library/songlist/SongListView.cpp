/*
 * Builds the song list screen and its rows in code, as scene objects whose components get their
 * public fields filled while the parts are made. BuildMusicListPanel lays out the tabs, the mode
 * column, three lists and the own-music header, connects the buttons to the panel component and
 * returns it still hidden. Its last step stores factories on the panel, through which
 * BuildItemSong and BuildItemTitle make rows on demand. No state stays here after a build: the
 * panel and item components hold the pointers and use them to change what is shown.
 */
#include "library/songlist/SongListView.h"

#include <array>
#include <string>
#include <utility>

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "core/screens/LocalizedLabel.h"
#include "core/screens/ScreenTexts.h"
#include "engine/ui/Text.h"
#include "library/home/HomeCaptions.h"
#include "text/StringDictionary.h"
#include "library/songlist/ItemSongUI.h"
#include "library/songlist/ItemTitleUI.h"
#include "library/songlist/MusicListUI.h"
#include "library/songlist/SongListRules.h"

namespace songlist {

namespace {

using art::Box;
using engine::Color;
using engine::GameObject;
namespace palette = art::palette;
namespace fontsize = art::fontsize;
namespace ui = engine::ui;

constexpr float kMargin = 24.0f;
constexpr float kTabTop = kTopBarHeight + 16.0f;
constexpr float kTabHeight = 56.0f;
// The vertical positions are a chain measured from the top: the tabs start at 96 + 16 = 112 and
// the lists at 112 + 56 + 16 = 184. Changing the bar or tab height moves everything below it.
constexpr float kListTop = kTabTop + kTabHeight + 16.0f;
constexpr float kColumnWidth = 280.0f;
// 24 + 280 + 24 = 328, so the lists start one margin to the right of the mode column.
constexpr float kListLeft = kMargin + kColumnWidth + kMargin;
constexpr float kActionWidth = 190.0f;
constexpr float kActionHeight = 62.0f;
constexpr Color kGenreColour{1.0f, 0.0f, 1.0f};  // the genre's magenta
constexpr float kOwnMusicHeader = 96.0f;

// Total stars the modes ask for. The league lets in a player with four three-star songs; a battle
// asks for more play, as its stake comes back more often.
constexpr int32_t kPvpStars = 20;
constexpr int32_t kLeagueStars = 12;
constexpr engine::Vector2 kRequirementBadge{70.0f, 36.0f};
constexpr float kLabelShiftForBadge = 24.0f;

Color LevelColour(SongLevel level) {
    switch (level) {
        case SongLevel::Legend:
            return palette::kHot;
        case SongLevel::Hard:
            return palette::kWarn;
        case SongLevel::Normal:
            return palette::kAccent;
        // Easy lands here, and so would a level value outside the enum, so a row has an accent in
        // every case.
        default:
            return palette::kGood;
    }
}

// A rectangle inset from its parent's edges by the given amounts.
Box Inset(float left, float right, float top, float bottom) {
    Box box = Box::Fill();
    // On a stretched box the size is added to the parent's, so a negative value shrinks it. The
    // centre then moves by half the difference of opposite insets. With left 328, right 24 and a
    // parent 1280 wide, the width is 1280 - 352 = 928 and the centre moves right by 152, giving
    // edges at 328 and 1256.
    box.size = {-(left + right), -(top + bottom)};
    box.position = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    return box;
}

// A box `width` wide at `left` from the parent's left edge, centred vertically `y` from the middle.
Box FromLeft(float left, float y, float width, float height) {
    return Box::Anchored({0.0f, 0.5f}, {width, height}, {left, y});
}

// As FromLeft, pivoted at its own centre: what turns about that centre (the disk).
Box CentredFromLeft(float left, float y, float width, float height) {
    // With a central pivot the position names the centre, so half the width is added to keep
    // `left` meaning the left edge: left 30 and width 76 give x = 68.
    return Box{{0.0f, 0.5f}, {0.0f, 0.5f}, {left + width * 0.5f, y}, {width, height}, {0.5f, 0.5f}};
}

Box FromRight(float right, float y, float width, float height) {
    // `right` is a positive distance inwards; it is negated because x grows to the right.
    return Box::Anchored({1.0f, 0.5f}, {width, height}, {-right, y});
}

ui::Text* Label(GameObject* parent, const char* name, const Box& box, float size, Color colour,
                ui::TextAnchor align = ui::TextAnchor::MiddleLeft) {
    // Labels start blank. The caller either localizes them or hands them to a component that
    // writes the text.
    return art::MakeLabel(parent, name, box, "", size, colour, align);
}

// A house-style button whose label is the home caption `caption` in the current language.
art::ButtonParts MakeCaptionButton(GameObject* parent, const char* name, const Box& box, HomeCaption caption,
                                   art::ButtonStyle style = art::ButtonStyle::Primary, const char* icon = "") {
    art::ButtonParts parts = art::MakeButton(parent, name, box, GetHomeCaption(caption), style, icon);
    // The label is given the getter and not just the text, so the caption can be fetched again
    // when the language changes. `caption` is captured by value because the getter outlives this
    // call.
    Localize(parts.label, [caption] { return GetHomeCaption(caption); });
    return parts;
}

using art::MakeScrollView;
using art::ScrollParts;

Box RowBox() {
    // Stretched across the parent's width and hung from its top edge with a top pivot, so a row's
    // vertical position is the position of its top.
    return Box{{0, 1}, {1, 1}, {0, 0}, {0, kRowHeight}, {0.5f, 1}};
}

ItemTitleUI* BuildItemTitle(GameObject& parent) {
    GameObject* row = art::MakeRect(&parent, "ItemTitle", RowBox());
    auto* title = row->AddComponent<ItemTitleUI>();
    title->txtTitle = Label(row, "Title", Inset(24, 24, 0, 0), fontsize::kHeading, palette::kGold);
    title->goLock =
        &art::MakeImage(row, "Lock", FromRight(24, 0, 44, 44), palette::kTextDim, art::sprite::kLock)
             ->GetGameObject();
    return title;
}

}  // namespace

// The order of creation matters: the card comes first as the background, and the download progress
// comes after the action buttons it has to cover. Horizontal positions are fixed from the left for
// the texts and from the right for the buttons, so a narrower list closes the gap between the two
// groups.
ItemSongUI* BuildItemSong(GameObject& parent, SongLevel level) {
    const Color accent = LevelColour(level);
    GameObject* row = art::MakeRect(&parent, "ItemSong", RowBox());
    auto* item = row->AddComponent<ItemSongUI>();

    ui::Image* card = art::MakeCard(row, "Card", Box::Fill(), palette::kPanel);
    // Anchored to the left edge over the full height, then shortened by 24: in a row of 112 the
    // stripe is 88 high, leaving 12 above and below.
    ui::Image* stripe = art::MakeImage(row, "Stripe", Box{{0, 0}, {0, 1}, {6, 0}, {8, -24}, {0, 0.5f}},
                                       accent, art::sprite::kButton);
    item->fadeImages = {card, stripe};

    // The disk: the song's own cover inside a ring with a notch, so its turn shows while the song
    // is previewed.
    ui::Image* disk =
        art::MakeImage(row, "Disk", CentredFromLeft(30, 0, 76, 76), palette::kPanelRaised, art::sprite::kCircle);
    item->imgCover = art::MakeImage(&disk->GetGameObject(), "Cover", Box::Fill(5), palette::kText, "");
    art::MakeImage(&disk->GetGameObject(), "Ring", Box::Fill(4), accent, art::sprite::kRing);
    // The notch sits 27 above the disk's centre. Cover, ring and notch are children of the disk,
    // so turning that one object carries them all round.
    art::MakeImage(&disk->GetGameObject(), "Notch", Box::Centered({10, 10}, {0, 27}), accent,
                   art::sprite::kCircle);
    item->imgDisk = &disk->GetGameObject();

    item->txtTitle = Label(row, "Title", FromLeft(126, 18, 480, 42), fontsize::kBody + 2, palette::kText);
    item->txtDifficult = Label(row, "Difficulty", FromLeft(126, -22, 96, 30), fontsize::kSmall, accent);
    item->txtGenre = Label(row, "Genre", FromLeft(224, -22, 140, 30), fontsize::kSmall, kGenreColour);
    item->txtGenre->shrinkToFit = true;  // one line under the title in every language
    // These texts, with the card and stripe above, are the parts the item can fade; a new text
    // that should fade with the row has to be added here.
    item->fadeTexts = {item->txtTitle, item->txtDifficult, item->txtGenre};

    // Three stars: a dim outline each, the lit star over it; the best points after them.
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x = 372, 402 and 432, each 26 wide with a gap of 4. The genre before
        // them ends at 224 + 140 = 364 and the last star at 458, clear of the points at 472.
        const Box box = FromLeft(372 + 30.0f * i, -22, 26, 26);
        art::MakeImage(row, "StarSlot", box, {1, 1, 1, 0.22f}, art::sprite::kStarOutline);
        // Only the lit stars are handed over, from left to right, so index 0 is the leftmost. The
        // outlines are never switched and show through wherever a lit star is hidden.
        item->stars.push_back(
            &art::MakeImage(row, "Star", box, palette::kGold, art::sprite::kStar)->GetGameObject());
    }
    item->txtPoint = Label(row, "Points", FromLeft(472, -22, 140, 30), fontsize::kSmall, palette::kTextDim);

    // The offset steps over the right margin, the action button and a gap of 16: 24 + 190 + 16 =
    // 230 from the right edge.
    art::ButtonParts listen =
        art::MakeButton(row, "Listen", FromRight(kMargin + kActionWidth + 16, 0, 58, 58), "",
                        art::ButtonStyle::Icon, art::sprite::kMusic);
    listen.button->onClick.AddListener(item, &ItemSongUI::OnClickListen);

    // Play, download, gold unlock and video unlock all use this one rectangle, so with several
    // active they would lie on top of each other. The item receives each object separately so that
    // it can switch them.
    const Box action = FromRight(kMargin, 0, kActionWidth, kActionHeight);
    art::ButtonParts play =
        MakeCaptionButton(row, "Play", action, HomeCaption::SongPlay, art::ButtonStyle::Primary, art::sprite::kPlay);
    play.button->onClick.AddListener(item, &ItemSongUI::OnClickPlay);
    item->btnPlay = play.object;
    // Its download starts the play, and says so.
    art::ButtonParts download = MakeCaptionButton(row, "Download", action, HomeCaption::DownloadAndPlay,
                                                  art::ButtonStyle::Secondary, art::sprite::kDownload);
    download.button->onClick.AddListener(item, &ItemSongUI::OnClickDownload);
    item->btnDownload = download.object;
    // The gold unlock names its price.
    art::ButtonParts gold =
        art::MakeButton(row, "UnlockGold", action, "0", art::ButtonStyle::Gold, art::sprite::kCoin);
    // This label is not localized, since it holds a number. The item gets the label itself through
    // txtGoldUnlock, to replace the starting "0" with the price.
    gold.button->onClick.AddListener(item, &ItemSongUI::OnClickUnlockGold);
    item->txtGoldUnlock = gold.label;
    item->btnUnlockGold = gold.object;
    art::ButtonParts video = MakeCaptionButton(row, "UnlockVideo", action, HomeCaption::Unlock,
                                               art::ButtonStyle::Secondary, art::sprite::kVideo);
    video.button->onClick.AddListener(item, &ItemSongUI::UnlockByVideo);
    item->btnUnlockVideo = video.object;
    for (const art::ButtonParts* parts : {&play, &download, &gold, &video})
        if (parts->label)
            parts->label->fontSize = fontsize::kSmall + 3;
    // Has to follow the loop, which gives all four labels the larger size and would otherwise
    // overwrite this one.
    if (download.label)
        download.label->fontSize = fontsize::kSmall;
    // Under the action: what the play it leads into costs.
    GameObject* cost = art::MakeRect(row, "LifeCost", FromRight(kMargin, -45, kActionWidth, 22));
    art::MakeImage(cost, "Heart", Box::Anchored({0.5f, 0.5f}, {18, 18}, {-44, 0}), palette::kHot,
                   art::sprite::kHeart);
    Localize(art::MakeLabel(cost, "Label", Box::Anchored({0.5f, 0.5f}, {120, 22}, {24, 0}), "",
                            fontsize::kSmall - 5, palette::kTextDim, ui::TextAnchor::MiddleLeft),
             [] { return GetHomeCaption(HomeCaption::LifeCost); });
    // The strip is centred 45 below the middle and 22 high, so it covers 34 to 56 below. The
    // action button ends at 31 below and the row at 56, which leaves 3 units between them and none
    // to spare underneath.
    item->goLifeCost = cost;

    // The download's progress, over the action buttons while it runs.
    ui::Image* progress =
        art::MakeImage(row, "Downloading", action, palette::kPanelRaised, art::sprite::kButton);
    // Lets the progress cover receive presses itself, so the buttons underneath cannot be pressed
    // while a download runs.
    progress->raycastTarget = true;
    item->goDownloading = &progress->GetGameObject();
    item->txtProgressDownload = Label(item->goDownloading, "Progress", Box::Fill(), fontsize::kBody,
                                      palette::kAccent, ui::TextAnchor::MiddleCenter);
    item->txtProgressDownload->text = "0%";
    item->goDownloading->SetActive(false);

    ui::Image* badge = art::MakeImage(row, "New", Box::Anchored({0, 1}, {62, 26}, {14, -8}), palette::kHot,
                                      art::sprite::kButton);
    Localize(art::MakeLabel(&badge->GetGameObject(), "Label", Box::Fill(), "", 17, palette::kText),
             [] { return GetHomeCaption(HomeCaption::NewBadge); });
    item->imgNew = &badge->GetGameObject();
    item->imgNew->SetActive(false);
    return item;
}

MusicListUI* BuildMusicListPanel(GameObject* screens) {
    GameObject* root = art::MakeRect(screens, MusicListUI::kPanelName, Box::Fill());
    // Switched off before the component is added, so the panel does not wake while its fields are
    // still empty. It is not switched on again in this function.
    root->SetActive(false);
    // The backdrop takes presses that miss the controls, so they do not fall through to the screen
    // behind.
    art::MakeImage(root, "Backdrop", Box::Fill(), palette::kNight)->raycastTarget = true;
    art::MakeImage(root, "Glow", Box::Anchored({1, 0}, {900, 600}, {140, -160}),
                   {0.086f, 0.447f, 0.765f, 0.22f}, art::sprite::kGlow);
    auto* panel = root->AddComponent<MusicListUI>();
    // Has to be the height RowBox gives the rows, because the panel is told the size here and does
    // not set it in the templates.
    panel->rowHeight = kRowHeight;
    panel->rowGap = kRowGap;

    // Tabs across the top, under the bar: an active and an inactive look of each.
    static constexpr std::array<const char*, kTabCount> kTabNames = {
        "All", "My music", "Rock", "Piano", "EDM", "Pop", "Popular", "Traditional"};
    // Names, captions and the panel's tab numbers share one index, so the two arrays must keep the
    // same order. A count raised without a new name would leave a null pointer, which the string
    // concatenation below cannot take.
    static constexpr std::array<HomeCaption, kTabCount> kTabCaptions = {
        HomeCaption::TabAll, HomeCaption::TabMyMusic, HomeCaption::TabRock,    HomeCaption::TabPiano,
        HomeCaption::TabEdm, HomeCaption::TabPop,     HomeCaption::TabPopular, HomeCaption::TabTraditional};
    // Shares out the width between the two margins. With eight tabs a span is (1280 - 48) / 8 =
    // 154; each button is 10 narrower and starts 5 in, so the first begins at x = 29 and the
    // second at 183.
    const float tabSpan = (1280.0f - 2 * kMargin) / kTabCount;
    for (int32_t i = 0; i < kTabCount; ++i) {
        const Box box =
            Box::Anchored({0, 1}, {tabSpan - 10, kTabHeight}, {kMargin + 5 + tabSpan * i, -kTabTop});
        const std::string activeName = std::string("TabA") + kTabNames[i];
        const std::string inactiveName = std::string("TabIA") + kTabNames[i];
        art::ButtonParts active = MakeCaptionButton(root, activeName.c_str(), box, kTabCaptions[i]);
        art::ButtonParts inactive =
            MakeCaptionButton(root, inactiveName.c_str(), box, kTabCaptions[i], art::ButtonStyle::Secondary);
        if (active.label)
            active.label->fontSize = fontsize::kSmall + 2;
        if (inactive.label)
            inactive.label->fontSize = fontsize::kSmall + 2;
        // The index is copied into the handler, because the loop variable is gone by the time a
        // tab is pressed. The upload tab takes its own entry point instead of SelectTab.
        auto select = [panel, i] {
            if (i == static_cast<int32_t>(Tab::Upload))
                panel->OnSelectUpload();
            else
                panel->SelectTab(i);
        };
        // Both looks get the same handler, so pressing a tab that is already active selects it
        // again.
        active.button->onClick.AddListener(panel, select);
        inactive.button->onClick.AddListener(panel, select);
        // Pushed in loop order, so position i in both vectors belongs to tab i.
        panel->tabActive.push_back(active.object);
        panel->tabInactive.push_back(inactive.object);
    }

    // The mode column on the left.
    const auto column = [&](int index) {
        // Slots are 86 apart and 68 high, leaving 18 between buttons. The tops fall at 184, 270,
        // 356, 442 and 528.
        return Box::Anchored({0, 1}, {kColumnWidth, 68}, {kMargin, -(kListTop + 86.0f * index)});
    };
    art::ButtonParts home =
        MakeCaptionButton(root, "Home", column(0), HomeCaption::Back, art::ButtonStyle::Secondary, art::sprite::kBack);
    home.button->onClick.AddListener(panel, [panel] { panel->Back(); });
    art::ButtonParts endless = MakeCaptionButton(root, "Endless", column(1), HomeCaption::Endless,
                                               art::ButtonStyle::Primary, art::sprite::kReplay);
    endless.button->onClick.AddListener(panel, &MusicListUI::PlayEndless);
    panel->txtEndless = endless.label;
    art::ButtonParts battle = MakeCaptionButton(root, "Battle", column(2), HomeCaption::Battle,
                                              art::ButtonStyle::Secondary, art::sprite::kSword);
    battle.button->onClick.AddListener(panel, &MusicListUI::OnClickPvP);
    art::ButtonParts league = MakeCaptionButton(root, "League", column(3), HomeCaption::League,
                                              art::ButtonStyle::Secondary, art::sprite::kTrophy);
    league.button->onClick.AddListener(panel, &MusicListUI::OnClickChampionsLeague);
    art::ButtonParts update = MakeCaptionButton(root, "Update", column(4), HomeCaption::Update, art::ButtonStyle::Secondary,
                                              art::sprite::kDownload);
    update.button->onClick.AddListener(panel, &MusicListUI::OnClickUpdateResource);
    // What each mode asks for, on its button, so a player knows before pressing.
    panel->starRequirementPvp = kPvpStars;
    panel->starRequirementChampion = kLeagueStars;
    // The badges use the same constants the panel has just been given, so the number shown and the
    // panel's requirement change together.
    for (auto [button, stars] : {std::pair{&battle, kPvpStars}, std::pair{&league, kLeagueStars}}) {
        GameObject* badge = art::MakeRect(button->object, "StarRequirement",
                                          Box::Anchored({1, 0.5f}, kRequirementBadge, {-10, 0}));
        art::MakeImage(badge, "Back", Box::Fill(), {0, 0, 0, 0.3f}, art::sprite::kButton);
        art::MakeImage(badge, "Star", Box::Anchored({0, 0.5f}, {24, 24}, {8, 0}), palette::kGold, art::sprite::kStar);
        art::MakeLabel(badge, "Stars", Box::Anchored({1, 0.5f}, {40, 34}, {-8, 0}), std::to_string(stars),
                       fontsize::kSmall, palette::kGold, ui::TextAnchor::MiddleRight);
        // The caption moves left to leave the badge room.
        if (ui::RectTransform* rect = button->label ? art::GetRect(&button->label->GetGameObject()) : nullptr)
            rect->layout.anchoredPosition.x -= kLabelShiftForBadge;
    }

    // The three lists in the same place; the tabs show one at a time.
    const Box listBox = Inset(kListLeft, kMargin, kListTop, 20);
    // The field suffixes follow no visual order: the plain names are the main list, 2 is the
    // own-music list and 3 is the popular list. Each scroll view must be paired with its own
    // content.
    ScrollParts main = MakeScrollView(root, "MainList", listBox);
    panel->scrollRect = main.scroll;
    panel->tfParent = main.content;
    ScrollParts popular = MakeScrollView(root, "PopularList", listBox);
    panel->scrollRect3 = popular.scroll;
    panel->tfParent3 = popular.content;

    // The own-music list, under its notice and the two ways to add a song.
    GameObject* header = art::MakeRect(root, "OwnMusicHeader", Inset(kListLeft, kMargin, kListTop, 0));
    panel->goOwnMusicHeader = header;
    {
        // Replaces the stretched layout the header was created with, since it needs a fixed height
        // under the tabs. It now hangs from the top edge at 184 and is 96 - 12 = 84 high, so it
        // ends at 268. The own-music list starts at 184 + 96 = 280, which leaves a gap of 12.
        ui::RectTransform* rect = art::GetRect(header);
        rect->layout.anchorMin = {0, 1};
        rect->layout.anchorMax = {1, 1};
        rect->layout.pivot = {0.5f, 1};
        rect->layout.anchoredPosition = {(kListLeft - kMargin) * 0.5f, -kListTop};
        rect->layout.sizeDelta = {-(kListLeft + kMargin), kOwnMusicHeader - 12};
    }
    art::MakeCard(header, "Card", Box::Fill(), palette::kPanel);
    // The right inset of 300 keeps the notice clear of the add-song buttons, which reach 20 + 250
    // = 270 in from the right.
    panel->txtAlert = Label(header, "Notice", Inset(24, 300, 8, 8), fontsize::kSmall, palette::kTextDim);
    Localize(panel->txtAlert, [] { return StringDictionary::STRING_304(); });
    art::ButtonParts uploadVideo =
        MakeCaptionButton(header, "UploadVideo", FromRight(20, 0, 250, 60), HomeCaption::AddSong,
                          art::ButtonStyle::Primary, art::sprite::kVideo);
    uploadVideo.button->onClick.AddListener(panel, &MusicListUI::OnClickUploadVideo);
    panel->btnUploadVideo = uploadVideo.object;
    // Copied once while building. The label getter keeps this number, so a later change to
    // browserGold does not reach the button's text.
    const int32_t pickPrice = panel->browserGold;
    art::ButtonParts uploadCash = art::MakeButton(header, "UploadCash", FromRight(20, 0, 250, 60), "",
                                                  art::ButtonStyle::Gold, art::sprite::kCoin);
    Localize(uploadCash.label,
             [pickPrice] { return GetHomeCaption(HomeCaption::AddSong) + "  " + std::to_string(pickPrice); });
    uploadCash.button->onClick.AddListener(panel, &MusicListUI::OnClickUploadCash);
    // Shares its rectangle with the video button, so the panel holds both objects to choose
    // between them.
    panel->btnUploadCash = uploadCash.object;
    ScrollParts own =
        MakeScrollView(root, "OwnMusicList", Inset(kListLeft, kMargin, kListTop + kOwnMusicHeader, 20));
    panel->scrollRect2 = own.scroll;
    panel->tfParent2 = own.content;

    // Each factory fixes one difficulty and builds a new row on every call. They capture nothing,
    // so they stay valid for as long as the panel keeps them.
    panel->itemSongE = [](GameObject& parent) { return BuildItemSong(parent, SongLevel::Easy); };
    panel->itemSongN = [](GameObject& parent) { return BuildItemSong(parent, SongLevel::Normal); };
    panel->itemSongH = [](GameObject& parent) { return BuildItemSong(parent, SongLevel::Hard); };
    panel->itemSongL = [](GameObject& parent) { return BuildItemSong(parent, SongLevel::Legend); };
    panel->itemTitle = [](GameObject& parent) { return BuildItemTitle(parent); };
    return panel;
}

}  // namespace songlist
