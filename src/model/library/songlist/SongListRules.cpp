/*
 * Turns song, player and button values into what the song list shows or allows: tab settings, the
 * popular list, entry texts and controls, and whether a battle or league may be entered. The
 * functions keep no state of their own and only report a decision, so the caller must act on it.
 * The switches answer an unlisted value with a default, such as the All tab or the Easy level.
 */
#include "library/songlist/SongListRules.h"

#include <algorithm>
#include <cmath>

#include "library/catalogue/SongItemInfo.h"
#include "text/StringDictionary.h"

namespace songlist {

TabInfo GetTabInfo(int32_t index) {
    switch (static_cast<Tab>(index)) {
        case Tab::Upload:
            return {ListView::OwnMusic, false, MusicGenal::ALL, "CLICK_TAB_ALL"};
        case Tab::Rock:
            return {ListView::Main, true, MusicGenal::Rock, "CLICK_TAB_ROCK"};
        case Tab::Piano:
            return {ListView::Main, true, MusicGenal::Piano, "CLICK_TAB_PIANO"};
        case Tab::EDM:
            return {ListView::Main, true, MusicGenal::EDM, "CLICK_TAB_EDM"};
        case Tab::Pop:
            return {ListView::Main, true, MusicGenal::Pop, "CLICK_TAB_POP"};
        case Tab::Popular:
            return {ListView::Popular, false, MusicGenal::ALL, "CLICK_TAB_POPULAR"};
        case Tab::Traditional:
            return {ListView::Main, true, MusicGenal::Traditional, "CLICK_TAB_TRADITIONAL"};
        case Tab::All:
            break;
    }
    // All and any unknown index leave the switch and share this result, with an empty event name.
    return {ListView::Main, true, MusicGenal::ALL, {}};
}

SongList PopularSongs(const SongList& songs) {
    SongList popular;
    // Null entries are dropped here, which is what lets the sort below dereference each pointer.
    // Points 3, 0, 1, 3 give 1, 3, 3, with the earlier 3 first.
    std::copy_if(songs.begin(), songs.end(), std::back_inserter(popular),
                 [](const SongItemInfo* song) { return song != nullptr && song->pointPopular > 0; });
    std::stable_sort(popular.begin(), popular.end(), [](const SongItemInfo* a, const SongItemInfo* b) {
        return a->pointPopular < b->pointPopular;
    });
    return popular;
}

ItemTemplate TemplateForLevel(SongLevel level) {
    switch (level) {
        case SongLevel::Legend:
            return ItemTemplate::Legend;
        case SongLevel::Hard:
            return ItemTemplate::Hard;
        case SongLevel::Normal:
            return ItemTemplate::Normal;
        default:
            return ItemTemplate::Easy;
    }
}

std::string TitleForDisplay(std::string_view title) {
    // Walk back over four code points: a continuation byte (10xxxxxx) belongs to the one before it.
    size_t end = title.size();
    // A title of exactly four code points becomes empty, while a shorter one reaches 0 early and
    // comes back whole. "Été.mp3" takes nine bytes; the loop stops at byte 5 and leaves "Été".
    for (int points = 0; points < 4; ++points) {
        if (end == 0)
            return std::string(title);
        --end;
        while (end > 0 && (static_cast<unsigned char>(title[end]) & 0xC0) == 0x80) --end;
    }
    return std::string(title.substr(0, end));
}

std::string DifficultyText(SongLevel level, MusicGenal genre) {
    return std::string(GetName(level)) + "        <color=#ff00ffff>" + std::string(GetName(genre)) +
           "</color>";
}

std::string ProgressText(int64_t bytesTransferred, int64_t totalBytes) {
    if (totalBytes <= 0 || bytesTransferred <= 0)
        return "0%";
    // Dividing as doubles keeps the fraction: 2 of 3 gives 66.7, shown as "67%". If more arrives
    // than announced, such as 120 of 100, the cap below holds it at "100%".
    const double percent =
        std::round(static_cast<double>(bytesTransferred) / static_cast<double>(totalBytes) * 100.0);
    return std::to_string(static_cast<int>(std::min(percent, 100.0))) + "%";
}

ItemControls ComputeItemControls(bool unlocked, UnlockType unlockType, bool downloaded, bool audioInAssets) {
    ItemControls controls;
    controls.unlockGold = !unlocked && unlockType == UnlockType::Gold;
    controls.unlockVideo = !unlocked && unlockType == UnlockType::Video;
    // Audio in the assets shows play even on a locked song; CanPlay still refuses the press until
    // it is unlocked. For an unlocked song exactly one of play and download shows.
    controls.play = (unlocked && downloaded) || audioInAssets;
    controls.download = unlocked && !downloaded && !audioInAssets;
    controls.goldPrice = !unlocked;
    return controls;
}

// The order decides which answer a player with several failings gets: with no lives and 50 gold,
// this returns NeedLife. Meeting a requirement exactly passes.
EntryCheck CheckPvpEntry(const EntryFacts& facts, int32_t starRequirement) {
    if (!facts.network)
        return EntryCheck::NoNetwork;
    if (facts.totalStars < starRequirement)
        return EntryCheck::NotEnoughStars;
    if (facts.needsName)
        return EntryCheck::NeedName;
    if (facts.lives < kPvpLives)
        return EntryCheck::NeedLife;
    if (facts.gold < kVersusGold)
        return EntryCheck::NeedGold;
    return EntryCheck::Open;
}

// Gold is checked before lives here, so that same player gets NeedGold; with 100 gold and one life
// it is NeedLife.
EntryCheck CheckLeagueEntry(const EntryFacts& facts, int32_t starRequirement) {
    if (!facts.network)
        return EntryCheck::NoNetwork;
    if (facts.totalStars < starRequirement)
        return EntryCheck::NotEnoughStars;
    if (facts.needsName)
        return EntryCheck::NeedName;
    if (facts.gold < kVersusGold)
        return EntryCheck::NeedGold;
    if (facts.lives < kLeagueLives)
        return EntryCheck::NeedLife;
    return EntryCheck::Open;
}

// A button value of 1 has no case of its own and reaches Easy through the default.
CustomLevel CustomLevelFromButton(int32_t level) {
    switch (level) {
        case 2:
            return CustomLevel::Normal;
        case 3:
            return CustomLevel::Hard;
        case 4:
            return CustomLevel::Legend;
        default:
            return CustomLevel::Easy;
    }
}

std::string SectionTitle(TitleSongList title) {
    switch (title) {
        case TitleSongList::Advance:
            return StringDictionary::STRING_301();
        case TitleSongList::Veteran:
            return StringDictionary::STRING_302();
        case TitleSongList::Exper:
            return StringDictionary::STRING_303();
        default:
            return StringDictionary::STRING_300();
    }
}

}  // namespace songlist
