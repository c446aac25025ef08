/*
 * Builds the three reward popups: quests, daily rewards and the lucky spin. Each panel builder
 * makes a popup in the popups layer, adds the panel's component to the popup's root and fills in
 * that component's pointers, sizes and prefabs, then connects the buttons to it. The row, cell and
 * gift card builders dress a bare root the same way and are wrapped in prefabs that the panels
 * keep. Text and pictures that depend on the reward are left blank here, while fixed captions go
 * through Localize so that they follow the language. A pointer left unset here leaves the
 * component without that part.
 */
#include "app/scenes/RewardsUi.h"

#include "app/scenes/RewardPanelParts.h"
#include "art/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "rewards/daily/ItemLoginRewardUI.h"
#include "rewards/daily/LoginRewardUI.h"
#include "rewards/quests/ItemQuestUI.h"
#include "rewards/quests/QuestUIPnl.h"
#include "rewards/spin/GiftSpinUI.h"
#include "rewards/spin/SpinUI.h"

namespace app {

using art::Box;
using engine::GameObject;
using engine::Vector2;
namespace palette = art::palette;
namespace fontsize = art::fontsize;
namespace sprite = art::sprite;
namespace ui = engine::ui;
using namespace reward_parts;

namespace {

// Quests, in canvas units of the card.
constexpr Vector2 kQuestCard{1040, 640};
constexpr Vector2 kQuestList{980, 520};
// The list is 520 high and centred 36 below the card's middle, so it runs from 224 down to -296 in
// a card that reaches 320 each way: 96 units stay free above for the title and 24 below.
constexpr float kQuestListY = -36;
constexpr float kQuestRowHeight = 96;
// From the top of one row to the top of the next: 104 less the row's 96 leaves a gap of 8. Change
// the two together or rows will touch.
constexpr float kQuestRowPitch = 104;

// Daily rewards.
constexpr Vector2 kDailyCard{820, 600};
constexpr Vector2 kDailyCell{160, 162};
// From one cell's left edge to the next: 176 less the cell's 160 leaves a gap of 16.
constexpr float kDailyPitch = 176;
constexpr float kDailyRow1Y = 168;  // the top of each row of cells, from the card's centre
// The first row's cells end at 168 - 162 = 6, so a top at -10 gives the same gap of 16 between
// rows as between columns.
constexpr float kDailyRow2Y = -10;

// Lucky spin.
constexpr Vector2 kSpinCard{900, 600};
constexpr Vector2 kSpinWindow{760, 250};
// The window spans 165 down to -85 around the card's centre; the gain plate below it has its top
// at -94, so moving or growing the window by more than 9 makes them overlap.
constexpr float kSpinWindowY = 40;
constexpr Vector2 kGiftCard{170, 220};

// Dresses one quest row. The width comes from the parent, so the parts on the left hang from the
// left edge and the progress and reward from the right edge, and only the space between them
// changes with the list's width.
void BuildQuestRow(GameObject& root) {
    PinTopStretch(root, kQuestRowHeight);
    auto* row = root.AddComponent<ItemQuestUI>();
    art::MakeImage(&root, "Card", Box::Fill(), palette::kPanelRaised, sprite::kPanel);
    row->imgIcon = art::MakeImage(&root, "Icon", Box::Anchored({0, 0.5f}, {64, 64}, {18, 0}), {1, 1, 1, 1});
    // Title and line on the left, progress in the middle, reward and its button on the right.
    row->txtTitle = art::MakeLabel(&root, "Title", Box{{0, 0.5f}, {0, 0.5f}, {100, 22}, {470, 34}, {0, 0.5f}}, "",
                                   fontsize::kBody, palette::kGold, ui::TextAnchor::MiddleLeft);
    row->txtContent = art::MakeLabel(&root, "Content", Box{{0, 0.5f}, {0, 0.5f}, {100, -18}, {470, 48}, {0, 0.5f}},
                                     "", fontsize::kSmall - 2, palette::kText, ui::TextAnchor::MiddleLeft);
    row->txtProgress = art::MakeLabel(&root, "ProgressText", Box::Anchored({1, 0.5f}, {200, 30}, {-216, 14}), "",
                                      fontsize::kSmall, palette::kTextDim);
    // Same width and same offset from the right edge as the progress text, so the bar lines up
    // under it.
    row->progressFill = art::MakeFillBar(&root, "Progress", Box::Anchored({1, 0.5f}, {200, 14}, {-216, -16}),
                                         palette::kAccent);
    art::MakeImage(&root, "Coin", Box::Anchored({1, 0.5f}, {28, 28}, {-160, 20}), palette::kGold, sprite::kCoin);
    row->txtGoldReward = art::MakeLabel(&root, "Reward", Box::Anchored({1, 0.5f}, {130, 30}, {-24, 20}), "",
                                        fontsize::kBody, palette::kGold, ui::TextAnchor::MiddleLeft);
    art::ButtonParts collect = art::MakeButton(&root, "Collect", Box::Anchored({1, 0.5f}, {176, 42}, {-14, -20}), " ",
                                               art::ButtonStyle::Gold);
    // Localize copes with a missing label by itself, but this direct access needs its own check.
    if (collect.label)
        collect.label->fontSize = fontsize::kSmall;
    Localize(collect.label, RewardCaption::Collect);
    row->btnCollect = collect.button;
    collect.button->onClick.AddListener(row, &ItemQuestUI::OnClickCollect);
    // Takes exactly the Collect button's rectangle and comes after it, so it covers the button
    // whenever both are on. Neither is switched off here; the row holds both pointers for that.
    GameObject* done = art::MakeRect(&root, "Taked", Box::Anchored({1, 0.5f}, {176, 42}, {-14, -20}));
    art::MakeImage(done, "Check", Box::Anchored({0, 0.5f}, {30, 30}, {10, 0}), palette::kGood, sprite::kCheck);
    // Stretched over the parent, 44 narrower and moved 22 to the right: in a width of 176 the
    // label runs from 44 to 176, which keeps the left end free for the check mark.
    Localize(art::MakeLabel(done, "Label", Box{{0, 0}, {1, 1}, {22, 0}, {-44, 0}, {0.5f, 0.5f}}, "",
                            fontsize::kSmall, palette::kGood),
             RewardCaption::Done);
    row->imgTaked = done;
}

// Dresses one day's cell, the whole of which is a button. The size is fixed and the pivot is the
// top-left corner, so a cell is placed by its distance from the row's left edge.
void BuildDailyCell(GameObject& root) {
    PinTopLeft(root, kDailyCell);
    auto* cell = root.AddComponent<ItemLoginRewardUI>();
    ui::Image* card = art::MakeImage(&root, "Card", Box::Fill(), palette::kPanelRaised, sprite::kPanel);
    // The root carries the button but no image of its own, so the full-size card has to be what
    // the finger hits.
    card->raycastTarget = true;
    auto* button = root.AddComponent<ui::Button>();
    button->onClick.AddListener(cell, &ItemLoginRewardUI::OnClickThis);
    cell->btnMine = button;
    ui::Image* highlight = art::MakeImage(&root, "HighLight", Box::Fill(-4), palette::kAccent, sprite::kPanelOutline);
    cell->goHighLight = &highlight->GetGameObject();
    cell->txtTitle = art::MakeLabel(&root, "Title", Box::Anchored({0.5f, 1}, {150, 36}, {0, -8}), "",
                                    fontsize::kSmall, palette::kTextDim);
    cell->imgIcon = art::MakeImage(&root, "Icon", Box::Centered({72, 72}, {0, 6}), {1, 1, 1, 1});
    art::MakeImage(&root, "Coin", Box::Anchored({0.5f, 0}, {24, 24}, {-54, 14}), palette::kGold, sprite::kCoin);
    cell->txtNumber = art::MakeLabel(&root, "Number", Box::Anchored({0.5f, 0}, {104, 34}, {10, 9}), "",
                                     fontsize::kBody, palette::kGold);
    // Made last so that it lies over the icon and the amount. The dim layer is partly transparent,
    // which leaves the reward readable, and the check mark follows it so as not to be dimmed
    // itself.
    GameObject* picked = art::MakeRect(&root, "Picked", Box::Fill());
    art::MakeImage(picked, "Dim", Box::Fill(), {0.03f, 0.04f, 0.08f, 0.62f}, sprite::kPanel);
    art::MakeImage(picked, "Check", Box::Centered({64, 64}), palette::kGood, sprite::kCheck);
    cell->goPicked = picked;
}

// Dresses one gift card for the spin window. Unlike the other two templates it sets only a size
// and leaves the anchors and pivot at their defaults, since the cards are placed around the
// window's centre and not from a corner.
void BuildGiftCard(GameObject& root) {
    auto* rect = root.AddComponent<ui::RectTransform>();
    rect->layout.sizeDelta = kGiftCard;
    auto* card = root.AddComponent<GiftSpinUI>();
    art::MakeImage(&root, "Card", Box::Fill(), palette::kPanelRaised, sprite::kPanel);
    art::MakeImage(&root, "Edge", Box::Fill(-3), {1.0f, 0.78f, 0.2f, 0.5f}, sprite::kPanelOutline);
    card->imgIcon = art::MakeImage(&root, "Icon", Box::Centered({96, 96}, {0, 24}), {1, 1, 1, 1});
    card->txtName = art::MakeLabel(&root, "Name", Box::Anchored({0.5f, 0}, {160, 30}, {0, 46}), "", fontsize::kSmall,
                                   palette::kText);
    card->txtGold = art::MakeLabel(&root, "Gold", Box::Anchored({0.5f, 0}, {160, 34}, {0, 10}), "", fontsize::kBody,
                                   palette::kGold);
}

}  // namespace

void BuildQuestPanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, QuestUIPnl::kPanelName, kQuestCard, "");
    Localize(popup.title, RewardCaption::Quests);
    auto* panel = popup.root->AddComponent<QuestUIPnl>();
    art::ScrollParts list = art::MakeScrollView(popup.card, "List", Box::Centered(kQuestList, {0, kQuestListY}));
    // Rows belong under the scroll view's content, not the view itself, or they would not move
    // with it.
    panel->tfParen = &list.content->GetTransform();
    panel->prefabItem = engine::Prefab("ItemQuest", BuildQuestRow);
    panel->rowPitch = kQuestRowPitch;
    MakeCloseButton(popup.card).button->onClick.AddListener(panel, [panel] { panel->Hide(); });
}

void BuildLoginRewardPanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, LoginRewardUI::kPanelName, kDailyCard, "");
    Localize(popup.title, RewardCaption::DailyRewards);
    auto* panel = popup.root->AddComponent<LoginRewardUI>();
    GameObject* card = popup.card;
    panel->tfMain = &card->GetTransform();
    // A row of n cells is n - 1 pitches plus one cell wide. The second row is sized for three: 2 ×
    // 176 + 160 = 512, with cells at 0, 176 and 352 from its left edge. More cells than that would
    // run past the row and look off centre.
    const float row1Width = kDailyPitch * (LoginRewardUI::kFirstRowCount - 1) + kDailyCell.x;
    const float row2Width = kDailyPitch * 2 + kDailyCell.x;
    // The pivot in the middle of the top edge makes the row hang down from its Y constant and stay
    // centred on the card whatever its width.
    GameObject* row1 = art::MakeRect(card, "Row1", Box{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, kDailyRow1Y}, {row1Width, kDailyCell.y}, {0.5f, 1}});
    GameObject* row2 = art::MakeRect(card, "Row2", Box{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, kDailyRow2Y}, {row2Width, kDailyCell.y}, {0.5f, 1}});
    panel->tfParen = &row1->GetTransform();
    panel->tfParen2 = &row2->GetTransform();
    panel->prefabItem = engine::Prefab("ItemLoginReward", BuildDailyCell);
    panel->rowPitch = kDailyPitch;

    // The two buttons are 250 wide and stand 140 to either side of the middle, which leaves 30
    // between them. The panel gets both pointers as well as their clicks.
    art::ButtonParts collect = art::MakeButton(card, "Collect", Box::Anchored({0.5f, 0}, {250, 70}, {-140, 30}), " ",
                                               art::ButtonStyle::Primary, sprite::kGift);
    Localize(collect.label, RewardCaption::Collect);
    collect.button->onClick.AddListener(panel, &LoginRewardUI::OnClickCollect);
    panel->btnCollect = collect.button;
    art::ButtonParts doubled = art::MakeButton(card, "CollectX2", Box::Anchored({0.5f, 0}, {250, 70}, {140, 30}), " ",
                                               art::ButtonStyle::Gold, sprite::kVideo);
    Localize(doubled.label, RewardCaption::CollectDouble);
    doubled.button->onClick.AddListener(panel, &LoginRewardUI::OnClickCollectBonus);
    panel->btnX2 = doubled.button;
    MakeCloseButton(card).button->onClick.AddListener(panel, [panel] { panel->Hide(); });
}

void BuildSpinPanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, SpinUI::kPanelName, kSpinCard, "");
    Localize(popup.title, RewardCaption::LuckySpin);
    auto* panel = popup.root->AddComponent<SpinUI>();
    GameObject* card = popup.card;
    panel->tfBody = &card->GetTransform();
    ui::Image* logo = art::MakeImage(card, "Logo", Box::Anchored({0, 1}, {56, 56}, {24, -20}), palette::kGold, sprite::kStar);
    panel->tfLogo = &logo->GetGameObject().GetTransform();

    ui::Image* window = art::MakeImage(card, "Window", Box::Centered(kSpinWindow, {0, kSpinWindowY}),
                                       {0.03f, 0.04f, 0.08f, 0.7f}, sprite::kPanel);
    GameObject* windowObject = &window->GetGameObject();
    // Clips what lies inside the window, so cards can wait and leave beyond its edges without
    // showing on the rest of the popup.
    windowObject->AddComponent<ui::RectMask>();
    // The still card and the passing cards have separate parents of the same size, so one group
    // can be shown or cleared without touching the other.
    GameObject* idle = art::MakeRect(windowObject, "Idle", Box::Fill());
    engine::Prefab giftCard("GiftSpin", BuildGiftCard);
    GameObject* shown = giftCard.Instantiate({}, {}, &idle->GetTransform());
    // Set once the card has its parent, so that zero means the middle of the window.
    shown->GetTransform().SetLocalPosition({});
    panel->showGift = shown->GetComponent<GiftSpinUI>();
    GameObject* cards = art::MakeRect(windowObject, "Cards", Box::Fill());
    panel->tfParent = &cards->GetTransform();
    panel->gift = giftCard;
    // Half the window plus a full card: 380 + 170 = 550. A card centred there has its near edge at
    // 465, which is 85 past the window's edge, so it is fully hidden at both ends of its run from
    // right to left. The finish position is the centre, where the still card also stands.
    const float travel = kSpinWindow.x / 2 + kGiftCard.x;
    panel->startPos = {travel, 0};
    panel->endPos = {-travel, 0};
    panel->finishPos = {0, 0};

    ui::Image* gain = art::MakeImage(card, "Gain", Box::Centered({200, 48}, {0, -118}), palette::kPanelRaised, sprite::kButton);
    art::MakeImage(&gain->GetGameObject(), "Coin", Box::Anchored({0, 0.5f}, {28, 28}, {16, 0}), palette::kGold, sprite::kCoin);
    panel->txtGold = art::MakeLabel(&gain->GetGameObject(), "Value", Box::Fill(), "", fontsize::kBody, palette::kGold);

    art::ButtonParts paid = art::MakeButton(card, "SpinGold", Box::Anchored({0.5f, 0}, {270, 74}, {-150, 64}), " ",
                                            art::ButtonStyle::Gold, sprite::kCoin);
    // The price is joined on inside the source function, so it is still there after the caption is
    // refreshed in another language. The 300 is only text: nothing here passes it to SpinUI, so
    // editing it changes what the button says and not what a spin costs.
    Localize(paid.label, [] { return GetRewardCaption(RewardCaption::Spin) + "  300"; });
    paid.button->onClick.AddListener(panel, &SpinUI::OnClickSpinByGold);
    art::ButtonParts free = art::MakeButton(card, "SpinFree", Box::Anchored({0.5f, 0}, {270, 74}, {150, 64}), " ",
                                            art::ButtonStyle::Primary, sprite::kVideo);
    Localize(free.label, RewardCaption::FreeSpin);
    free.button->onClick.AddListener(panel, &SpinUI::OnClickRewardSpin);
    // Of the two spin buttons only the free one is handed to the panel; the paid one is reached
    // through its click alone.
    panel->btnReward = free.button;
    panel->txtFreeSpins = art::MakeLabel(card, "FreeSpins", Box::Anchored({0.5f, 0}, {600, 30}, {0, 20}), "",
                                         fontsize::kSmall, palette::kTextDim);
    // Goes through SpinUI::Close, where the other two popups call Hide directly.
    MakeCloseButton(card).button->onClick.AddListener(panel, &SpinUI::Close);
}

}  // namespace app
