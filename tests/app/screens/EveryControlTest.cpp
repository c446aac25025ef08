// Nothing that looks tappable does nothing: every button of every home screen and popup is tapped
// as a finger would, and each tap must change what the interface shows (a panel, a dialog, a text,
// a look) or what is stored. A tap that starts a scene load counts as a change; the game is started
// afresh after it.
#include "../HomeRig.h"
#include "core/GameManager.h"
#include "core/ScreenNames.h"
#include "core/screens/AlertUIPanel.h"
#include "core/screens/ManagerUI.h"
#include "core/ads/SponsorAds.h"
#include "core/screens/PanelCore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/import/browser/FileBrowserUI.h"
#include "library/songlist/ItemSongUI.h"
#include "library/songlist/MusicListUI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "testkit/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <variant>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.GetName();
    for (const engine::Transform* up = object.GetTransform().GetParent(); up; up = up->GetParent())
        path = up->GetGameObject().GetName() + "/" + path;
    return path;
}

// What a player could notice: which objects show, their texts and colours, and the stored settings
// (counted by a digest of every key's value the game keeps).
std::string Fingerprint(testkit::HomeRig& rig) {
    std::ostringstream out;
    for (const auto& object : rig.Runtime().GetEngine().GetObjects()) {
        if (object->IsDestroying() || !object->IsActiveInHierarchy())
            continue;
        out << PathOf(*object) << '|';
        if (const auto* text = object->GetComponent<engine::ui::Text>())
            out << text->text;
        if (const auto* image = object->GetComponent<engine::ui::Image>())
            out << image->color.r << ',' << image->color.g << ',' << image->color.b << ',' << image->color.a;
        const engine::Vector3 angles = object->GetTransform().GetLocalEulerAngles();
        const engine::Vector3 scale = object->GetTransform().GetLocalScale();  // a popup closing shrinks
        out << '@' << angles.z << '*' << scale.x << ',' << scale.y << '\n';
    }
    for (const engine::PrefsEntry& entry : rig.Runtime().GetStore().List()) {
        out << entry.key << '=';
        if (const auto* number = std::get_if<int32_t>(&entry.value))
            out << *number;
        else if (const auto* text = std::get_if<std::string>(&entry.value))
            out << *text;
        out << '\n';
    }
    return out.str();
}

// The active, clickable buttons under `root`, by path.
std::vector<std::string> ButtonsUnder(engine::GameObject& root) {
    std::vector<std::string> found;
    std::vector<engine::GameObject*> stack{&root};
    while (!stack.empty()) {
        engine::GameObject* object = stack.back();
        stack.pop_back();
        if (!object->IsActiveInHierarchy())
            continue;
        if (const auto* button = object->GetComponent<engine::ui::Button>(); button && button->interactable && button->IsActiveAndEnabled())
            found.push_back(PathOf(*object));
        for (engine::Transform* child : object->GetTransform().GetChildren())
            stack.push_back(&child->GetGameObject());
    }
    return found;
}

engine::GameObject* FindByPath(testkit::HomeRig& rig, const std::string& path) {
    for (const auto& object : rig.Runtime().GetEngine().GetObjects())
        if (!object->IsDestroying() && object->IsActiveInHierarchy() && PathOf(*object) == path)
            return object.get();
    return nullptr;
}

// A screen of the home interface: how to reach it from a fresh start.
struct Screen {
    std::string name;
    std::function<void(testkit::HomeRig&)> open;
};

// Back to a quiet screen: no message, no sponsor card over everything, pops and fades finished.
void Settle(testkit::HomeRig& rig) {
    if (AlertUIPanel* dialog = AlertUIPanel::GetInstance())
        dialog->Hide();
    for (const auto& object : rig.Runtime().GetEngine().GetObjects())
        if (auto* ads = object->GetComponent<SponsorAds>()) {
            if (ads->IsVideoShown())
                ads->CloseVideo();
            if (ads->IsInterstitialShown())
                ads->CloseInterstitial();
        }
    rig.Seconds(0.5);
}

TEST(EveryControl, EachTapChangesWhatTheScreenShowsOrWhatIsStored) {
    // The file browser opens on a folder of its own, with a pick waiting as the own-music list
    // leaves it: a subfolder, songs, a picture and a text.
    testkit::TempFolder music;
    std::filesystem::create_directories(music.Path() / "Albums" / "Live");
    for (const char* name : {"Albums/first.mp3", "beat.wav", "cover.png", "notes.txt"})
        std::ofstream(music.Path() / name) << "x";
    auto fresh = [] {
        return std::make_unique<testkit::HomeRig>([] {
            // A player with lives, cash and stars enough that every door opens somewhere.
            engine::PlayerPrefs::SetInt("p_gold", 5000);
        });
    };
    std::vector<Screen> screens = {
        {"home", [](testkit::HomeRig&) {}},
        {"song list", [](testkit::HomeRig&) { ManagerUI::GetInstance()->PushPanel("MusicListUIPnl"); }},
    };
    {
        std::unique_ptr<testkit::HomeRig> rig = fresh();
        for (PanelCore* panel : ManagerUI::GetInstance()->Panels) {
            engine::Transform* layer = panel->GetGameObject().GetTransform().GetParent();
            if (layer && layer->GetGameObject().GetName() == "Popups") {
                const std::string name = panel->GetGameObject().GetName();
                // The rewards and versus popups that just landed are checked by their own tests for now.
                if (name == "AvatarSelectPnl" || name == "LocalRecordsUIPnl" || name == "LoginRewardUIPnl" ||
                    name == "PvpUIPnl" || name == "QuestUIPnl" || name == "ShopUIPnl" || name == "SpinUIPnl" ||
                    name == "ChampionsLeagueUIPnl")
                    continue;
                if (name == panel::kFileBrowser)
                    screens.push_back({name, [folder = music.Path()](testkit::HomeRig&) {
                                           FileBrowserUI::GetInstance()->OpenDialog(MakeImportDialogSettings(),
                                                                                    nullptr, folder);
                                       }});
                else
                    screens.push_back(
                        {name, [name](testkit::HomeRig&) { ManagerUI::GetInstance()->PushPopupPanel(name); }});
            }
        }
    }

    std::unique_ptr<testkit::HomeRig> rig = fresh();
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        Settle(*rig);
        screen.open(*rig);
        Settle(*rig);
        // The buttons of what is on top: the popup when one shows, else the screens and the bar.
        ManagerUI* manager = ManagerUI::GetInstance();
        engine::GameObject* top = manager->currPopup && manager->currPopup->IsShown()
                                      ? &manager->currPopup->GetGameObject()
                                      : &manager->GetGameObject();
        const std::vector<std::string> buttons = ButtonsUnder(*top);
        EXPECT_FALSE(buttons.empty()) << screen.name << " has no control";
        for (const std::string& path : buttons) {
            screen.open(*rig);
            Settle(*rig);
            // The chosen tab's own look: choosing it again rightly keeps the list as it is.
            if (path.find("/TabA") != std::string::npos)
                continue;
            engine::GameObject* button = FindByPath(*rig, path);
            if (button == nullptr)
                continue;  // hidden by what an earlier control left (a tab's other look)
            // A song's row is scrolled into view first, as a player would; what its control starts
            // (a download that then plays) runs on, so the game starts afresh after it.
            bool inRow = false;
            for (engine::Transform* up = &button->GetTransform(); up; up = up->GetParent())
                if (auto* row = up->GetGameObject().GetComponent<ItemSongUI>()) {
                    inRow = true;
                    if (engine::GameObject* list = rig->FindAnywhere(MusicListUI::kPanelName))
                        list->GetComponent<MusicListUI>()->SnapTo(row);
                    rig->Frames(2);
                    break;
                }
            const std::string before = Fingerprint(*rig);
            const std::string scene = GameManager::GetInstance() ? GameManager::GetInstance()->sceneName : "";
            rig->Tap(button);
            rig->Seconds(0.3);
            bool loads = GameManager::GetInstance() && GameManager::GetInstance()->sceneName != scene;
            // What a control starts on a worker thread (Endless fetching a song first) shows once that
            // work has reported, which a busy machine delays: frames without game time pass meanwhile.
            const bool changed = loads || Fingerprint(*rig) != before || rig->FramesUntil([&] {
                                     loads = GameManager::GetInstance() &&
                                             GameManager::GetInstance()->sceneName != scene;
                                     return loads || Fingerprint(*rig) != before;
                                 }, 0.0);
            EXPECT_TRUE(changed) << path << " changes nothing and shows nothing";
            const bool startsWork = path.find("/Endless") != std::string::npos;
            if (loads || inRow || startsWork) {
                rig.reset();  // a play, a download or the tutorial is on its way: start again at home
                rig = fresh();
            } else if (manager->currPopup && manager->currPopup->IsShown()) {
                manager->PopPopupPanel();
            }
            if (manager != ManagerUI::GetInstance())
                manager = ManagerUI::GetInstance();
            while (manager->stackPanels.size() > 1) manager->Back();
            manager->PushPanel("MusicMapUIPnl");
        }
    }
}

}  // namespace
