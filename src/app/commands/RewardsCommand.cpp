// tarvelle rewards daily | spin [--free] [--seed S] | quest collect ID | buy ITEMID | equip ITEMID [--json]
//
// Runs one operation of the economy on the data folder the way the player's tap does: the game's home
// interface is opened headless and the operation goes through the handler of the control a player
// would press (the daily reward's collect button, the spin buttons, a quest's collect button, a shop
// row's buy or equip button, an avatar tile). Prints what changed: cash, lives, items unlocked and
// items worn, and the message the game showed. A refused operation (nothing due, too little cash, a
// locked item) exits 1 with the game's message and changes nothing.
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/GameRuntime.h"
#include "app/commands/Commands.h"
#include "app/rewards/EconomySnapshot.h"
#include "chart/RandomSource.h"
#include "core/GameEventManager.h"
#include "core/screens/AlertUIPanel.h"
#include "core/screens/ColorMarkup.h"
#include "core/screens/ManagerUI.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "library/catalogue/DataManager.h"
#include "rewards/daily/LoginRewardUI.h"
#include "rewards/quests/ItemQuestUI.h"
#include "rewards/quests/QuestRules.h"
#include "rewards/quests/QuestUIPnl.h"
#include "rewards/shop/AvatarItemUI.h"
#include "rewards/shop/AvatarSelectPanel.h"
#include "rewards/shop/ShopCashItemUI.h"
#include "rewards/shop/ShopUIPanel.h"
#include "rewards/spin/SpinUI.h"

namespace app {
namespace {

// Covers a refused operation and a home interface that did not open alike; the text on stderr
// tells them apart.
constexpr int kRefused = 1;
constexpr double kFrame = 1.0 / 60.0;
// Counted in game time, not wall time: at kFrame a step, the wait for the wheel ends after about
// 900 frames.
constexpr double kSpinLimitSeconds = 15.0;

// One instance is shared by all the subcommands. `id` is a quest's id for `quest collect` and an
// item's id for `buy` and `equip`. Run treats an operation that is not daily, spin, quest or buy
// as equip.
struct RewardsOptions {
    std::string operation;  // daily, spin, quest, buy, equip
    bool free = false;
    std::optional<uint64_t> seed;
    int32_t id = 0;
    bool json = false;
};

// The home interface, opened headless on the data folder.
class HeadlessHome {
public:
    // Has to succeed before the other methods are used: they dereference the runtime, and
    // OpenPopup the ManagerUI instance, without a check of their own.
    bool Open(const GlobalOptions& options, std::string& error) {
        runtime_ = std::make_unique<GameRuntime>(clock_, platform::AudioBackend::Headless);
        if (!runtime_->Open(options, error))
            return false;
        runtime_->LoadFirstScene();
        // 90 frames are 1.5 seconds of game time, in which the first scene can start before its
        // two managers are looked for.
        Frames(90);
        if (!ManagerUI::GetInstance() || !DataManager::GetInstance()) {
            error = "the home interface did not start";
            return false;
        }
        // Whatever the start-up prompts said is not this operation's message.
        if (AlertUIPanel* dialog = AlertUIPanel::GetInstance())
            dialog->Hide();
        return true;
    }
    void Frames(int count) { runtime_->GetEngine().StepFrames(clock_, count, kFrame); }
    engine::Engine& GetEngine() { return runtime_->GetEngine(); }
    // Pushes the panel by name but finds it by type, so `name` and `Panel` must belong together.
    // The two frames in between let the pushed panel come up; null means that no such object
    // exists after them.
    template <class Panel>
    Panel* OpenPopup(const char* name) {
        ManagerUI::GetInstance()->PushPopupPanel(name);
        Frames(2);
        return GetEngine().FindObjectOfType<Panel>();
    }

private:
    // Declared before the runtime that is built on it: members are destroyed in reverse order, so
    // the clock outlives the runtime.
    engine::ManualClock clock_;
    std::unique_ptr<GameRuntime> runtime_;
};

// The message the dialog shows now, without its markup; empty when it is hidden.
std::string ShownMessage() {
    AlertUIPanel* dialog = AlertUIPanel::GetInstance();
    if (!dialog || !dialog->IsShown())
        return {};
    return ParseColorMarkup(dialog->GetContentMarkup()).text;
}

// Gives the first match in the engine's object order. Inactive objects and those being destroyed
// are passed over, so a tap cannot land on a row that is hidden or on its way out. The engine owns
// the row; use the pointer before stepping more frames.
template <class Row, class Match>
Row* FindRow(engine::Engine& engine, Match match) {
    for (const auto& object : engine.GetObjects())
        if (object->IsActiveInHierarchy() && !object->IsDestroying())
            if (Row* row = object->GetComponent<Row>(); row && match(*row))
                return row;
    return nullptr;
}

// The shop tab that lists `item`; nullopt for avatars, which have their own panel.
std::optional<int32_t> ShopTabOf(const EquipItemInfo& item) {
    if (item.key == StoredKey::EQUIP_FINGER_TRAIL)
        return ShopUIPanel::kTabFingerTrail;
    if (item.key == StoredKey::EQUIP_NODE_SKIN)
        return ShopUIPanel::kTabNodeSkin;
    if (item.key == StoredKey::EQUIP_THEME)
        return ShopUIPanel::kTabTheme;
    if (item.key == StoredKey::EQUIP_SLASH_SOUND)
        return ShopUIPanel::kTabSlashSound;
    // Any key without a line above ends here and is handled as an avatar: `buy` refuses it and
    // `equip` looks for it in the avatar panel. A new kind of shop item therefore needs its tab
    // added above.
    return std::nullopt;
}

// Null stands both for a shop that did not open and for a tab without the item; the callers report
// the two with the same words.
ShopCashItemUI* OpenShopRow(HeadlessHome& home, int32_t tab, int32_t id) {
    // The tab is announced before the panel is pushed, so the request is already out when
    // OpenPopup steps its two frames.
    GameEventManager::OnOpenShopEvent.Invoke(tab);
    if (!home.OpenPopup<ShopUIPanel>(ShopUIPanel::kPanelName))
        return nullptr;
    return FindRow<ShopCashItemUI>(home.GetEngine(), [id](const ShopCashItemUI& row) { return row.info && row.info->id == id; });
}

// Runs the operation; false with the reason in `refusal` when the game refused it.
bool Run(HeadlessHome& home, const RewardsOptions& options, ChangeDetails& details, std::string& refusal) {
    // The refusals below use the comma operator: `return refusal = text, false` stores the text
    // first and then returns false. `details` is filled by the spin alone.
    DataManager& data = *DataManager::GetInstance();
    if (options.operation == "daily") {
        auto* panel = home.OpenPopup<LoginRewardUI>(LoginRewardUI::kPanelName);
        if (!panel)
            return refusal = "the daily reward panel did not open", false;
        // Read before the tap, because a successful collect can itself end the state that made the
        // bonus due, and would then look like a refusal.
        const bool due = panel->IsAvailableBonus() && panel->selectedItem;
        // Pressed even when nothing is due: the handler's own message is what the refusal reports.
        panel->OnClickCollect();
        if (!due)
            return refusal = ShownMessage(), false;
        return true;
    }
    if (options.operation == "spin") {
        auto* panel = home.OpenPopup<SpinUI>(SpinUI::kPanelName);
        if (!panel)
            return refusal = "the lucky spin did not open", false;
        // The source is replaced before either button is pressed, so the draw can come from the
        // seed. Without --seed the panel keeps the source it has.
        if (options.seed)
            panel->SetRandomSource(std::make_unique<SeededRandom>(*options.seed));
        if (options.free) {
            if (!panel->CheckCountRewardSpinEachDay())
                return refusal = "no free spin is left today", false;
            panel->OnClickRewardSpin();
            // The rewarded video is taken as watched to its end.
            GameEventManager::OnRewardVideoSuccessEvent.Invoke();
        } else {
            panel->OnClickSpinByGold();
        }
        // A wheel in motion or a prize already drawn shows that the spin was accepted. With
        // neither, as when the handler turned down a paid spin, the dialog gives the reason.
        if (!panel->isSpinning && !panel->GetLastPrize())
            return refusal = ShownMessage(), false;
        for (double t = 0; panel->isSpinning && t < kSpinLimitSeconds; t += kFrame) home.Frames(1);
        home.Frames(2);
        // A spin without a prize or gift adds no details; the snapshots still show what changed.
        if (const std::optional<spin::Prize>& prize = panel->GetLastPrize(); prize && prize->gift) {
            char draw[16];
            // Two decimals, so a rate of 37.5 is printed as 37.50.
            std::snprintf(draw, sizeof draw, "%.2f", prize->rate);
            details.emplace_back("draw", draw);
            details.emplace_back("gift", prize->gift->nameGift);
            // Indexed by the numeric value of the prize's kind, with no range check: the order
            // must follow that enum, and a kind added there needs a word here.
            const char* kinds[] = {"plain", "new item", "owned item"};
            details.emplace_back("prize", kinds[static_cast<int>(prize->kind)]);
        }
        return true;
    }
    if (options.operation == "quest") {
        // Points into the data manager's own list and is read again after the tap, for the
        // progress text.
        const QuestInfo* quest = nullptr;
        for (const QuestInfo& each : data.GetGameData().quests)
            if (each.id == options.id)
                quest = &each;
        if (!quest)
            return refusal = "no quest has id " + std::to_string(options.id), false;
        // Taken before the tap for the same reason as `due` above.
        const bool collectable = quests::IsCollectable(*quest);
        // The result is not needed: if the panel did not open, the search below finds no row and
        // reports that.
        home.OpenPopup<QuestUIPnl>(QuestUIPnl::kPanelName);
        ItemQuestUI* row =
            FindRow<ItemQuestUI>(home.GetEngine(), [&](const ItemQuestUI& each) { return each.info.id == options.id; });
        if (!row)
            return refusal = "the quest panel did not list quest " + std::to_string(options.id), false;
        row->OnClickCollect();
        // Progress is added only for an unfinished quest; a finished one that cannot be collected
        // gets the game's message alone.
        if (!collectable)
            return refusal = ShownMessage() + (quests::IsFinish(*quest) ? "" : " (" + quests::GetProgress(*quest) + ")"), false;
        return true;
    }
    const EquipItemInfo* item = data.GetItemById(options.id);
    if (!item)
        return refusal = "no item has id " + std::to_string(options.id), false;
    const std::optional<int32_t> tab = ShopTabOf(*item);
    if (options.operation == "buy") {
        if (!tab)
            return refusal = item->title + " is an avatar: avatars are won, not sold", false;
        // Ruling out owned items here is what lets the check after OnClickBuy take an unlocked
        // item as proof of the purchase.
        if (item->IsUnlock())
            return refusal = item->title + " is owned already", false;
        ShopCashItemUI* row = OpenShopRow(home, *tab, item->id);
        if (!row)
            return refusal = "the shop did not list " + item->title, false;
        row->OnClickBuy();
        if (!item->IsUnlock())
            return refusal = ShownMessage(), false;
        return true;
    }
    // equip
    if (!item->IsUnlock())
        return refusal = item->title + " is locked", false;
    if (!tab) {
        home.OpenPopup<AvatarSelectPanel>(AvatarSelectPanel::kPanelName);
        AvatarItemUI* tile =
            FindRow<AvatarItemUI>(home.GetEngine(), [&](const AvatarItemUI& each) { return each.info && each.info->id == item->id; });
        if (!tile)
            return refusal = "the avatar panel did not list " + item->title, false;
        tile->OnSelectAvatar();
    } else if (ShopCashItemUI* row = OpenShopRow(home, *tab, item->id)) {
        row->OnClickEquip();
    } else {
        return refusal = "the shop did not list " + item->title, false;
    }
    home.Frames(2);
    return true;
}

int RunRewardsCommand(const GlobalOptions& global, const RewardsOptions& options) {
    engine::Log::SetQuiet(true);
    HeadlessHome home;
    std::string error;
    if (!home.Open(global, error)) {
        std::cerr << "tarvelle: rewards: " << error << "\n";
        return kRefused;
    }
    DataManager& data = *DataManager::GetInstance();
    // Taken after Open has stepped its frames, so what start-up changed is in both snapshots and
    // is not reported as the operation's doing.
    const EconomySnapshot before = TakeEconomySnapshot(data);
    std::string refusal;
    ChangeDetails details;
    const bool done = Run(home, options, details, refusal);
    const std::string message = done ? ShownMessage() : refusal;
    // Needed after a refusal too, since --json then still prints the change.
    const EconomySnapshot after = TakeEconomySnapshot(data);
    if (!done) {
        // The reason can be empty, because ShownMessage returns nothing while the dialog is
        // hidden. It goes to stderr, which leaves stdout to the JSON object.
        std::cerr << "tarvelle: rewards: " << (refusal.empty() ? "refused" : refusal) << "\n";
        if (options.json)
            std::cout << DescribeChangeJson(before, after, options.operation, details, message) << "\n";
        return kRefused;
    }
    std::cout << (options.json ? DescribeChangeJson(before, after, options.operation, details, message) + "\n"
                               : DescribeChangeText(before, after, details, message));
    return 0;
}

}  // namespace

// The callbacks and actions hold the options by shared pointer, so these outlive this function.
// `global` is held by reference and must live until the actions have run.
void AddRewardsCommand(CLI::App& app, const GlobalOptions& global, CommandActions& actions) {
    auto options = std::make_shared<RewardsOptions>();
    CLI::App* rewards = app.add_subcommand("rewards", "Collect, spin, buy and equip as a tap does, and print what changed");
    rewards->require_subcommand(1);
    rewards->add_flag("--json", options->json, "Print the change as one JSON object");
    // The same action serves every operation. Parsing runs the chosen subcommand's callback, which
    // sets `operation`, so the action may only be called after parsing.
    auto run = [&global, options] { return RunRewardsCommand(global, *options); };

    CLI::App* daily = rewards->add_subcommand("daily", "Collect today's daily login reward");
    daily->callback([options] { options->operation = "daily"; });
    actions.emplace_back(daily, run);

    // The price and the daily limit are fixed help text, not read from the game; a change of
    // either must be repeated here.
    CLI::App* spin = rewards->add_subcommand("spin", "Spin the lucky spin for 300 cash, or --free after a video");
    spin->add_flag("--free", options->free, "A free spin (at most three a day); the video counts as watched");
    spin->add_option("--seed", options->seed, "Seed of the draw, so the prize can be repeated");
    spin->callback([options] { options->operation = "spin"; });
    actions.emplace_back(spin, run);

    // Only a group, with no action of its own: `quest collect 3` runs with operation "quest" and
    // id 3.
    CLI::App* quest = rewards->add_subcommand("quest", "Quests");
    quest->require_subcommand(1);
    CLI::App* collect = quest->add_subcommand("collect", "Collect a finished quest's reward");
    collect->add_option("ID", options->id, "The quest's id")->required();
    collect->callback([options] { options->operation = "quest"; });
    actions.emplace_back(collect, run);

    CLI::App* buy = rewards->add_subcommand("buy", "Buy a locked item of the shop (it is worn at once)");
    buy->add_option("ITEMID", options->id, "The item's id")->required();
    buy->callback([options] { options->operation = "buy"; });
    actions.emplace_back(buy, run);

    CLI::App* equip = rewards->add_subcommand("equip", "Wear an owned item or avatar");
    equip->add_option("ITEMID", options->id, "The item's id")->required();
    equip->callback([options] { options->operation = "equip"; });
    actions.emplace_back(equip, run);

    // Bound to the same field as the flag on `rewards`, so `rewards --json daily` and `rewards
    // daily --json` do the same.
    for (CLI::App* sub : {daily, spin, collect, buy, equip}) sub->add_flag("--json", options->json, "Print the change as one JSON object");
}

}  // namespace app
