/*
 * Builds one row of the own-music list and keeps it in step with its song. MakeLocalItemUI lays
 * out the widgets, wires the buttons to the row's component and ends with Init, which copies the
 * song into `info` and fills the widgets from it. The handlers then work from `info`, whose url is
 * the key to both the stored score and the stored offset. Widget pointers may be null, and each is
 * tested before it is written.
 */
#include "library/import/LocalItemUI.h"

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/GameEventManager.h"
#include "core/TimingOffsets.h"
#include "core/screens/LocalizedLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/home/HomeCaptions.h"
#include "library/import/HandleJson.h"
#include "library/import/LocalSongOffset.h"
#include "library/import/MusicImporter.h"
#include "library/import/TagText.h"
#include "library/songlist/SelectorCustomLevel.h"
#include "text/GameExtend.h"

namespace {

constexpr int kStarCount = 3;
constexpr float kRowHeight = 120.0f;

}  // namespace

LocalItemUI::~LocalItemUI() {
    if (subscribed_)
        GameEventManager::UpdatePointLocalSongEvent.RemoveListener(this, &LocalItemUI::OnUpdatePoint);
}

void LocalItemUI::Awake() {
    GameEventManager::UpdatePointLocalSongEvent.AddListener(this, &LocalItemUI::OnUpdatePoint);
    subscribed_ = true;
}

// The event carries only the url, so the points are read again from the stored scores;
// `info.point` keeps the value given to Init.
void LocalItemUI::OnUpdatePoint(const std::string& url) {
    if (url == info.url && point)
        point->text = GameExtend::ToMoney(HandleJson::GetScoreByPath(url));
}

void LocalItemUI::Init(const LocalItemInfo& newInfo) {
    info = newInfo;
    if (title)
        title->text = std::string(GetDisplayText(info.title));
    if (point)
        point->text = GameExtend::ToMoney(info.point);
    // The offset is not part of the song's record: it is looked up by url, so `info` must be set
    // first.
    if (offset)
        offset->text = timing_offsets::FormatOffsetMs(local_song_offset::GetMs(info.url));
    GetGameObject().SetActive(true);
    // Lights the first `info.star` stars: with 2, indices 0 and 1 are shown and index 2 is hidden.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i])
            stars[i]->SetActive(static_cast<int32_t>(i) < info.star);
}

void LocalItemUI::OnClickPlay() {
    // Both actions hold copies of the url and title and no pointer to this row, so the chooser can
    // run them later, whatever has become of the row.
    auto play = [url = info.url, songTitle = info.title] {
        GameEventManager::PlayMyMusicEvent.Invoke(url);
        GameEventManager::PlayMyMusicEvent2.Invoke(songTitle);
    };
    auto watch = [url = info.url, songTitle = info.title] {
        if (MusicImporter* importer = MusicImporter::GetInstance())
            importer->WatchLocalSong(url, songTitle);
    };
    // Without a chooser the song starts directly and the watch action is dropped.
    if (selector)
        selector->Init(play, watch);
    else
        play();
}

// The label is read back from the store instead of showing the computed sum, so it shows the value
// SetMs kept. From 0, two presses of +10 ask for 10 and then 20.
void LocalItemUI::StepOffset(int32_t stepMs) {
    local_song_offset::SetMs(info.url, local_song_offset::GetMs(info.url) + stepMs);
    if (offset)
        offset->text = timing_offsets::FormatOffsetMs(local_song_offset::GetMs(info.url));
}

LocalItemUI* MakeLocalItemUI(engine::GameObject& parent, const LocalItemInfo& song,
                             SelectorCustomLevel* selector) {
    namespace palette = art::palette;
    art::Box box;
    // Anchored along the parent's top edge and stretched across it, so size.x is a difference from
    // the parent's width (24 units narrower) while size.y is the real height.
    box.anchorMin = {0.0f, 1.0f};
    box.anchorMax = {1.0f, 1.0f};
    box.pivot = {0.5f, 1.0f};
    box.size = {-24.0f, kRowHeight};
    engine::ui::Image* card = art::MakeCard(&parent, "LocalItem", box, palette::kPanelRaised);
    engine::GameObject* row = &card->GetGameObject();
    auto* item = row->AddComponent<LocalItemUI>();
    item->selector = selector;
    art::MakeImage(row, "Icon", art::Box::Anchored({0.0f, 0.5f}, {64.0f, 64.0f}, {28.0f, 0.0f}),
                   palette::kAccent, art::sprite::kMusic);
    item->title =
        art::MakeLabel(row, "Title", art::Box::Anchored({0.0f, 0.5f}, {700.0f, 50.0f}, {116.0f, 18.0f}), "",
                       art::fontsize::kHeading, palette::kText, engine::ui::TextAnchor::MiddleLeft);
    item->point =
        art::MakeLabel(row, "Point", art::Box::Anchored({0.0f, 0.5f}, {400.0f, 40.0f}, {116.0f, -26.0f}), "",
                       art::fontsize::kBody, palette::kGold, engine::ui::TextAnchor::MiddleLeft);
    // The song's offset on the points' line, left of the play button: its caption, -10, the value, +10.
    engine::ui::Text* caption =
        art::MakeLabel(row, "OffsetCaption", art::Box::Anchored({1.0f, 0.5f}, {200.0f, 40.0f}, {-456.0f, -26.0f}),
                       GetHomeCaption(HomeCaption::SongOffset), art::fontsize::kSmall, palette::kTextDim,
                       engine::ui::TextAnchor::MiddleRight);
    Localize(caption, [] { return GetHomeCaption(HomeCaption::SongOffset); });
    item->offset =
        art::MakeLabel(row, "Offset", art::Box::Anchored({1.0f, 0.5f}, {86.0f, 40.0f}, {-302.0f, -26.0f}), "",
                       art::fontsize::kSmall, palette::kText);
    // Its unit follows the language; the value is the entry's own, read when shown.
    Localize(item->offset, [item] { return timing_offsets::FormatOffsetMs(local_song_offset::GetMs(item->info.url)); });
    // One button per direction: the minus step goes left of the value at -302, the plus step right
    // of it. to_string already writes the minus sign, so only the plus is added by hand.
    for (const int32_t stepMs : {-local_song_offset::kStepMs, local_song_offset::kStepMs}) {
        const float x = stepMs < 0 ? -390.0f : -236.0f;
        art::ButtonParts step = art::MakeButton(
            row, "Offset " + std::to_string(stepMs), art::Box::Anchored({1.0f, 0.5f}, {60.0f, 42.0f}, {x, -26.0f}),
            (stepMs > 0 ? "+" : "") + std::to_string(stepMs), art::ButtonStyle::Secondary);
        if (step.label)
            step.label->fontSize = art::fontsize::kSmall;
        step.button->onClick.AddListener(item, [item, stepMs] { item->StepOffset(stepMs); });
    }
    // Placed left to right at x = -352, -306 and -260. Init lights stars by index, so the order of
    // the push_back calls decides that they fill from the left.
    for (int i = 0; i < kStarCount; ++i) {
        engine::ui::Image* star = art::MakeImage(
            row, "Star",
            art::Box::Anchored({1.0f, 0.5f}, {40.0f, 40.0f}, {-260.0f - 46.0f * float(2 - i), 0.0f}),
            palette::kGold, art::sprite::kStar);
        item->stars.push_back(&star->GetGameObject());
    }
    art::ButtonParts play =
        art::MakeButton(row, "Play", art::Box::Anchored({1.0f, 0.5f}, {200.0f, 76.0f}, {-24.0f, 0.0f}),
                        GetHomeCaption(HomeCaption::SongPlay), art::ButtonStyle::Primary, art::sprite::kPlay);
    Localize(play.label, [] { return GetHomeCaption(HomeCaption::SongPlay); });
    play.button->onClick.AddListener(item, &LocalItemUI::OnClickPlay);
    // Init comes last because it fills only the widgets already assigned to the item.
    item->Init(song);
    return item;
}
