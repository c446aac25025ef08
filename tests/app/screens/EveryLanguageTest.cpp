// Every screen drawn in every language: no label keeps its English caption where the language has
// its own. A label is compared with the same label drawn in English; one that reads the same and has
// letters in it fails, unless a caption table gives that very text in the language too ("OK" in
// German, "EDM" in French) or it is content (song titles, equipment names, languages' own names, the
// game's name).
#include "../HomeRig.h"
#include "app/scenes/GameUiBuilder.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/screens/AlertUIPanel.h"
#include "core/screens/ManagerUI.h"
#include "core/screens/PanelCore.h"
#include "core/screens/ScreenTexts.h"
#include "engine/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "library/home/HomeCaptions.h"
#include "library/songlist/MusicListUI.h"
#include "library/songlist/SongListRules.h"
#include "play/Health.h"
#include "play/hud/PlayCaptions.h"
#include "play/lives/LivesCaptions.h"
#include "rewards/medals/MedalCaptions.h"
#include "rewards/quests/QuestTitles.h"
#include "rewards/spin/SpinGiftNames.h"
#include "rewards/ui/RewardCaptions.h"
#include "text/StringDictionary.h"
#include "versus/VersusCaptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Labels = std::map<std::string, std::string>;  // object path → text

void SetLanguage(const std::string& name) {
    engine::Localization::GetInstance().SetCurrentLanguage(name);
    GameEventManager::ChangeLanguageEvent.Invoke();  // what the runtime raises on a change
}

// Every caption of every table, in the current language, always in the same order.
std::vector<std::string> AllCaptions() {
    std::vector<std::string> all;
    for (const StringDictionary::Row& row : StringDictionary::GetRows())
        all.push_back(StringDictionary::DetechLanguage(row.columns));
    for (PlayerRank rank : {PlayerRank::Noob, PlayerRank::Advance, PlayerRank::Veteran, PlayerRank::Master,
                            PlayerRank::Legend})
        all.push_back(GetRankName(rank));
    for (HomeCaption caption : kAllHomeCaptions)
        all.push_back(GetHomeCaption(caption));
    for (PlayCaption caption : kAllPlayCaptions)
        all.push_back(GetPlayCaption(caption));
    for (RewardCaption caption : kAllRewardCaptions)
        all.push_back(GetRewardCaption(caption));
    for (VersusCaption caption : kAllVersusCaptions)
        all.push_back(GetVersusCaption(caption));
    if (const DataManager* data = DataManager::GetInstance()) {
        for (const QuestInfo& quest : data->GetGameData().quests)
            all.push_back(GetQuestTitle(quest));
        for (const GiftSpinInfo& gift : data->GetGameData().gifts)
            all.push_back(GetSpinGiftName(gift));
    }
    // The other tables by their enumerators' values (a value past the end reads empty).
    for (int i = 0; i < 64; ++i) {
        all.push_back(GetScreenText(static_cast<ScreenText>(i)));
        all.push_back(GetLivesCaption(static_cast<LivesCaption>(i)));
        all.push_back(GetMedalCaption(static_cast<MedalCaption>(i)));
    }
    return all;
}

bool HasLetters(const std::string& text) {
    int letters = 0;
    for (unsigned char c : text)
        letters += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return letters >= 2;
}

void Collect(engine::GameObject& object, const std::string& path, Labels& out) {
    if (!object.IsActiveInHierarchy() || object.IsDestroying())
        return;
    const std::string here = path + "/" + object.GetName();
    if (auto* text = object.GetComponent<engine::ui::Text>(); text && !text->text.empty())
        out[here] = text->text;
    int index = 0;
    for (engine::Transform* child : object.GetTransform().GetChildren())
        Collect(child->GetGameObject(), here + "#" + std::to_string(index++), out);
}

class Checker {
public:
    explicit Checker(std::set<std::string> content) : content_(std::move(content)) {
        for (const std::string& language : engine::Localization::DefaultLanguages())
            content_.insert(GetLanguageOwnName(language));
        content_.insert(StringDictionary::STRING_051);
    }
    // Labels of one screen in English, then in every other language: fails on a label left English.
    void Check(const std::string& screen, const std::function<void()>& show,
               const std::function<Labels()>& read) {
        SetLanguage("English");
        const std::vector<std::string> englishCaptions = AllCaptions();
        show();
        const Labels english = read();
        EXPECT_FALSE(english.empty()) << screen << " shows no label";
        for (const std::string& language : engine::Localization::DefaultLanguages()) {
            if (StringDictionary::GetLanguageColumn(language) == 0)
                continue;
            SetLanguage(language);
            const std::vector<std::string> captions = AllCaptions();
            show();
            for (const auto& [path, text] : read()) {
                const auto same = english.find(path);
                if (same == english.end() || same->second != text || !HasLetters(text) || IsContent(text))
                    continue;
                // Captions the language writes as English does may make up the text, with numbers.
                std::vector<std::string> alike;
                for (size_t i = 0; i < captions.size(); ++i)
                    if (!captions[i].empty() && englishCaptions[i] == captions[i])
                        alike.push_back(captions[i]);
                // Longest first, so "Pop" does not eat into "Popular".
                std::sort(alike.begin(), alike.end(),
                          [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
                std::string rest = text;
                for (const std::string& caption : alike)
                    for (size_t at = rest.find(caption); at != std::string::npos; at = rest.find(caption))
                        rest.erase(at, caption.size());
                const bool tableSaysSo = !HasLetters(rest);
                EXPECT_TRUE(tableSaysSo) << screen << " in " << language << ": \"" << text << "\" at " << path;
            }
        }
        SetLanguage("English");
    }

private:
    bool IsContent(const std::string& text) const {
        for (const std::string& known : content_)
            if (!known.empty() && text.find(known) != std::string::npos)
                return true;
        return false;
    }
    std::set<std::string> content_;
};

// Content the catalogue names: song titles and the equipment's own names ("Neon Comet").
std::set<std::string> CatalogueNames() {
    std::set<std::string> names;
    if (DataManager* data = DataManager::GetInstance()) {
        for (const SongItemInfo* song : data->GetListSong())
            names.insert(songlist::TitleForDisplay(song->title));
        for (const EquipItemInfo* item : data->GetEquipments())
            names.insert(item->title);
    }
    return names;
}

TEST(EveryLanguage, HomeScreensPanelsAndDialogs) {
    // One own song, so the own-music list shows an entry with its buttons (its title has no letters).
    testkit::HomeRig rig([] {
        engine::PlayerPrefs::SetString(StoredKey::LOCAL_SONG_SAVE,
                                       R"([{"title":"2027","url":"file:///nowhere/2027.wav","point":0,"star":0}])");
    });
    ManagerUI* screens = ManagerUI::GetInstance();
    ASSERT_NE(screens, nullptr);
    engine::GameObject* root = &screens->GetGameObject();
    AlertUIPanel* dialog = AlertUIPanel::GetInstance();
    ASSERT_NE(dialog, nullptr);
    engine::GameObject* dialogRoot = &dialog->GetGameObject();
    dialog->Hide();  // a start-up prompt
    Checker checker(CatalogueNames());
    const auto readScreens = [&] {
        rig.Frames(2);  // drawn, and the labels of what was just shown settled
        Labels labels;
        Collect(*root, "", labels);
        return labels;
    };

    checker.Check("home", [&] { screens->PushPanel("MusicMapUIPnl"); }, readScreens);
    checker.Check("song list", [&] { screens->PushPanel("MusicListUIPnl"); }, readScreens);
    auto* songList = rig.FindAnywhere("MusicListUIPnl")->GetComponent<MusicListUI>();
    checker.Check("own music", [&] { songList->OnSelectUpload(); }, readScreens);
    screens->Back();
    // Every popup the interface registers, one at a time.
    for (PanelCore* panel : screens->Panels) {
        const std::string name = panel->GetGameObject().GetName();
        engine::Transform* layer = panel->GetGameObject().GetTransform().GetParent();
        if (layer == nullptr || layer->GetGameObject().GetName() != "Popups")
            continue;
        checker.Check(name, [&] { screens->PushPopupPanel(name); }, readScreens);
        screens->PopPopupPanel();
    }
    engine::GameObject* chooser = rig.FindAnywhere("SelectorCustomLevel");
    if (chooser == nullptr)
        for (const auto& object : rig.Runtime().GetEngine().GetObjects())
            if (object->GetName() == "SelectorCustomLevel")
                chooser = object.get();
    ASSERT_NE(chooser, nullptr);
    checker.Check("difficulty chooser", [&] { chooser->SetActive(true); }, [&] {
        rig.Frames(2);
        Labels labels;
        Collect(*chooser, "", labels);
        return labels;
    });
    chooser->SetActive(false);
    checker.Check(
        "message dialog",
        [&] { dialog->ShowText(StringDictionary::STRING_110(), nullptr, true, "white"); },
        [&] {
            rig.Frames(2);
            Labels labels;
            Collect(*dialogRoot, "", labels);
            return labels;
        });
}

TEST(EveryLanguage, PlayScreenAndItsPanels) {
    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = engine::PlayerPrefs::SetStore(store.get());
    engine::ManualClock clock;
    engine::Engine engine{clock};
    engine::GameObject* sessionObject = engine::GameObject::Create("GameManager");
    sessionObject->AddComponent<Health>();
    sessionObject->AddComponent<GameManager>();
    engine.StepFrames(clock, 1);
    app::GameUiObjects ui = app::BuildGameUi();
    engine.StepFrames(clock, 1);
    Checker checker({});
    const auto read = [&](engine::GameObject* panel) {
        return [&engine, &clock, panel] {
            engine.StepFrames(clock, 2);
            Labels labels;
            Collect(*panel, "", labels);
            return labels;
        };
    };
    checker.Check("HUD", [] {}, read(ui.canvas));
    // Each panel shown afresh in each language, as a play shows it.
    const auto reshow = [](engine::GameObject* panel) {
        return [panel] {
            panel->SetActive(false);
            panel->SetActive(true);
        };
    };
    checker.Check("pause", reshow(ui.pausePanel), read(ui.pausePanel));
    ui.pausePanel->SetActive(false);
    checker.Check("result", reshow(ui.endPanel), read(ui.endPanel));
    ui.endPanel->SetActive(false);
    checker.Check("game over", reshow(ui.gameOverPanel), read(ui.gameOverPanel));
    engine::Time::SetTimeScale(1.0f);
    engine::PlayerPrefs::SetStore(previous);
}

// The web page's notice to a phone held upright, which the page shows in the game's language.
TEST(EveryLanguage, PageNoticeToTurnThePhone) {
    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = engine::PlayerPrefs::SetStore(store.get());
    SetLanguage("English");
    const std::string english = GetScreenText(ScreenText::TurnPhone);
    EXPECT_EQ(english, "Turn your phone sideways to play");
    for (const std::string& language : engine::Localization::DefaultLanguages()) {
        if (StringDictionary::GetLanguageColumn(language) == 0)
            continue;
        SetLanguage(language);
        EXPECT_NE(GetScreenText(ScreenText::TurnPhone), english) << "the notice in " << language;
    }
    SetLanguage("English");
    engine::PlayerPrefs::SetStore(previous);
}

}  // namespace
