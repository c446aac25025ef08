/*
 * Builds the shop, avatar and records popups of the home interface under the popup layer. Each
 * builder makes the popup frame, adds the panel component to its root, and hands that component
 * pointers to the labels, lists and marks it will drive. Items, tiles and rows are not made here:
 * the panel gets a prefab that wraps one of the item builders, along with the pitch to lay them
 * out by. Clicks go to the panel or to the item's own component, so the builders keep no state.
 */
#include "app/scenes/RewardsUi.h"

#include "app/scenes/RewardPanelParts.h"
#include "art/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rewards/records/LocalRecordsPanel.h"
#include "rewards/shop/AvatarItemUI.h"
#include "rewards/shop/AvatarSelectPanel.h"
#include "rewards/shop/ShopCashItemUI.h"
#include "rewards/shop/ShopUIPanel.h"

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

// Shop, in canvas units of the card.
constexpr Vector2 kShopCard{1180, 640};
constexpr Vector2 kShopItem{204, 330};
// From one item's left edge to the next: items 204 wide stand 18 apart.
constexpr float kShopPitch = 222;
constexpr int kShopColumns = 5;
// The top edge of the list, measured up from the card's centre. The tabs, centred at 210 and 56
// high, reach down to 182, which leaves 32 between them and the items.
constexpr float kShopListTop = 150;
constexpr Vector2 kShopTab{200, 56};
constexpr float kShopTabsY = 210;

// Avatars.
constexpr Vector2 kAvatarCard{1100, 620};
constexpr Vector2 kAvatarTile{96, 96};
// Leaves 10 between tiles. The ring of the avatar in use reaches 4 past its tile, so even two
// rings side by side would not touch.
constexpr Vector2 kAvatarPitch{106, 106};
constexpr int kAvatarColumns = 7;

// Records.
constexpr Vector2 kRecordsCard{900, 620};
constexpr Vector2 kRecordsList{820, 400};
constexpr float kRecordRow = 52;

// Runs once for each item made from the prefab, so the listeners bind to that item's own row
// component. Icon, title and price are left blank for the row to fill.
void BuildShopItem(GameObject& root) {
    PinTopLeft(root, kShopItem);
    auto* row = root.AddComponent<ShopCashItemUI>();
    art::MakeImage(&root, "Card", Box::Fill(), palette::kPanelRaised, sprite::kPanel);
    art::MakeImage(&root, "Glow", Box::Centered({200, 200}, {0, 60}), {0.204f, 0.859f, 0.945f, 0.12f}, sprite::kGlow);
    row->icon = art::MakeImage(&root, "Icon", Box::Centered({130, 130}, {0, 60}), {1, 1, 1, 1});
    row->txtTitle = art::MakeLabel(&root, "Title", Box::Centered({190, 40}, {0, -36}), "", fontsize::kSmall + 2,
                                   palette::kText);
    // Buy, Equip and Used share this same box at the bottom of the item, so only one of them may
    // be visible at a time. All three are left active here; the row component holds a pointer to
    // each to switch them.
    art::ButtonParts buy = art::MakeButton(&root, "Buy", Box::Anchored({0.5f, 0}, {170, 56}, {0, 22}), " ",
                                           art::ButtonStyle::Gold, sprite::kCoin);
    row->btnBuy = buy.button;
    row->txtPrice = buy.label;
    buy.button->onClick.AddListener(row, &ShopCashItemUI::OnClickBuy);
    art::ButtonParts equip = art::MakeButton(&root, "Equip", Box::Anchored({0.5f, 0}, {170, 56}, {0, 22}), " ",
                                             art::ButtonStyle::Primary);
    Localize(equip.label, RewardCaption::Equip);
    row->btnEquip = equip.button;
    equip.button->onClick.AddListener(row, &ShopCashItemUI::OnClickEquip);
    // A plain rect and not a button: an item already in use has nothing to press.
    GameObject* used = art::MakeRect(&root, "Used", Box::Anchored({0.5f, 0}, {170, 56}, {0, 22}));
    art::MakeImage(used, "Pill", Box::Fill(), {0.365f, 0.882f, 0.494f, 0.18f}, sprite::kButton);
    art::MakeImage(used, "Check", Box::Anchored({0, 0.5f}, {28, 28}, {14, 0}), palette::kGood, sprite::kCheck);
    // The box is 40 narrower than the pill and shifted 18 to the right, so the text area runs from
    // 38 to 168 of the 170 and makes room for the check mark.
    Localize(art::MakeLabel(used, "Label", Box{{0, 0}, {1, 1}, {18, 0}, {-40, 0}, {0.5f, 0.5f}}, "", fontsize::kSmall,
                            palette::kGood),
             RewardCaption::InUse);
    row->btnUsed = used;
}

void BuildAvatarTile(GameObject& root) {
    PinTopLeft(root, kAvatarTile);
    auto* tile = root.AddComponent<AvatarItemUI>();
    tile->opacityLock = 0.35f;
    ui::Image* back = art::MakeImage(&root, "Back", Box::Fill(), palette::kPanelRaised, sprite::kCircle);
    // The button sits on the root, which has no image of its own, so this circle has to catch the
    // touches for it.
    back->raycastTarget = true;
    auto* button = root.AddComponent<ui::Button>();
    button->onClick.AddListener(tile, &AvatarItemUI::OnSelectAvatar);
    tile->icon = art::MakeImage(&root, "Icon", Box::Fill(6), {1, 1, 1, 1});
    // A negative inset makes the ring larger than the tile by 4 on each side, so it frames the
    // avatar instead of covering its rim.
    ui::Image* used = art::MakeImage(&root, "Used", Box::Fill(-4), palette::kGold, sprite::kRing);
    tile->goUsed = &used->GetGameObject();
    GameObject* lock = art::MakeRect(&root, "Lock", Box::Fill());
    // Badge and lock are both measured from the tile's bottom right corner. Their different
    // offsets make up for their sizes: 34 wide at 2 and 22 wide at -4 both have their centre 15
    // inside the edge.
    art::MakeImage(lock, "Badge", Box::Anchored({1, 0}, {34, 34}, {2, -2}), palette::kNight, sprite::kCircle);
    art::MakeImage(lock, "Icon", Box::Anchored({1, 0}, {22, 22}, {-4, 4}), palette::kTextDim, sprite::kLock);
    tile->goLock = lock;
}

// The row has no component and hands out no pointers, so the code that fills it can reach the
// labels only through the object tree. Keep the child names and their order in step with that
// code.
void BuildRecordRow(GameObject& root) {
    // Rows are 6 lower than the pitch the panel gets, which is the gap between them: 46 high every
    // 52.
    PinTopStretch(root, kRecordRow - 6);
    art::MakeImage(&root, "Card", Box::Fill(), palette::kPanelRaised, sprite::kPanel);
    art::MakeLabel(&root, "Rank", Box::Anchored({0, 0.5f}, {60, 40}, {10, 0}), "", fontsize::kBody, palette::kAccent);
    art::MakeLabel(&root, "Title", Box::Anchored({0, 0.5f}, {400, 40}, {80, 0}), "", fontsize::kBody, palette::kText,
                   ui::TextAnchor::MiddleLeft);
    // Placed from the right edge like the points, so both columns stay put when the row's width
    // changes. It ends 190 from the edge, and the points begin at 184.
    art::MakeLabel(&root, "Opponent", Box::Anchored({1, 0.5f}, {170, 40}, {-190, 0}), "", fontsize::kSmall,
                   palette::kTextDim, ui::TextAnchor::MiddleRight);
    art::MakeLabel(&root, "Points", Box::Anchored({1, 0.5f}, {170, 40}, {-14, 0}), "", fontsize::kBody, palette::kGold,
                   ui::TextAnchor::MiddleRight);
}

}  // namespace

void BuildShopPanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, ShopUIPanel::kPanelName, kShopCard, "");
    Localize(popup.title, RewardCaption::Shop);
    auto* panel = popup.root->AddComponent<ShopUIPanel>();
    GameObject* card = popup.card;

    // The cash, top left.
    ui::Image* cash = art::MakeImage(card, "Cash", Box::Anchored({0, 1}, {210, 54}, {24, -22}), palette::kPanelRaised,
                                     sprite::kButton);
    art::MakeImage(&cash->GetGameObject(), "Coin", Box::Anchored({0, 0.5f}, {32, 32}, {12, 0}), palette::kGold, sprite::kCoin);
    // Starts 48 from the pill's left edge, just past the coin, which ends at 44: the box is 56
    // narrower than the pill, 28 on each side, and then moves 20 to the right.
    panel->txtGold = art::MakeLabel(&cash->GetGameObject(), "Value", Box{{0, 0}, {1, 1}, {20, 0}, {-56, 0}, {0.5f, 0.5f}},
                                    "", fontsize::kBody, palette::kGold, ui::TextAnchor::MiddleLeft);

    // One tab per kind; the slash sounds have a tab of their own.
    struct Tab {
        const char* name;
        RewardCaption caption;
        int32_t index;
        // Points at the panel's own field, so the loop below can store each tab's mark without a
        // branch per tab.
        engine::GameObject** mark;
    };
    const Tab tabs[] = {{"TabTrails", RewardCaption::Trails, ShopUIPanel::kTabFingerTrail, &panel->goFingerTrail},
                        {"TabSkins", RewardCaption::Skins, ShopUIPanel::kTabNodeSkin, &panel->goSkinA},
                        {"TabThemes", RewardCaption::Themes, ShopUIPanel::kTabTheme, &panel->goTheme},
                        {"TabSounds", RewardCaption::Sounds, ShopUIPanel::kTabSlashSound, &panel->goSlashSound}};
    // Centres four tabs on the card: with a step of 216 their centres fall at -324, -108, 108 and
    // 324. The 1.5 is half of the three steps between them, so it must change along with the
    // number of tabs.
    const float firstTabX = -(kShopTab.x + 16) * 1.5f;
    for (int i = 0; i < 4; ++i) {
        const Tab& tab = tabs[i];
        art::ButtonParts button = art::MakeButton(card, tab.name, Box::Centered(kShopTab, {firstTabX + (kShopTab.x + 16) * i, kShopTabsY}),
                                                  " ", art::ButtonStyle::Secondary);
        Localize(button.label, tab.caption);
        // Copied out for the click handler, because the tabs array is gone once this function
        // returns.
        const int32_t index = tab.index;
        button.button->onClick.AddListener(panel, [panel, index] { panel->OpenList(index); });
        ui::Image* mark = art::MakeImage(button.object, "Selected", Box::Fill(-3), palette::kAccent, sprite::kPanelOutline);
        // All the marks start hidden, so no tab looks selected until the panel turns one on.
        mark->GetGameObject().SetActive(false);
        *tab.mark = &mark->GetGameObject();
    }
    // Five items take four pitches and one item width: 4 * 222 + 204 = 1092, which leaves 44 on
    // each side of the 1180 card.
    const float listWidth = kShopPitch * (kShopColumns - 1) + kShopItem.x;
    // The pivot is at the top middle, so the position gives the list's top edge and the items hang
    // down from it.
    GameObject* list = art::MakeRect(card, "List", Box{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, kShopListTop}, {listWidth, kShopItem.y}, {0.5f, 1}});
    panel->listParent = &list->GetTransform();
    panel->prefabCashItem = engine::Prefab("ShopCashItem", BuildShopItem);
    panel->rowPitch = kShopPitch;
    MakeCloseButton(card).button->onClick.AddListener(panel, [panel] { panel->Hide(); });
}

void BuildAvatarPanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, AvatarSelectPanel::kPanelName, kAvatarCard, "");
    Localize(popup.title, RewardCaption::Avatars);
    auto* panel = popup.root->AddComponent<AvatarSelectPanel>();
    GameObject* card = popup.card;

    // The profile, on the left.
    GameObject* profile = art::MakeRect(card, "Profile", Box::Anchored({0, 0.5f}, {280, 460}, {30, -20}));
    art::MakeImage(profile, "Back", Box::Fill(), palette::kPanelRaised, sprite::kPanel);
    // Ring and picture share a centre 116 below the top: 28 + 88 for the ring, 36 + 80 for the
    // picture. The ring therefore shows 8 all round; resize or move them together.
    art::MakeImage(profile, "Ring", Box::Anchored({0.5f, 1}, {176, 176}, {0, -28}), palette::kGold, sprite::kRing);
    panel->imgAvata = art::MakeImage(profile, "Avatar", Box::Anchored({0.5f, 1}, {160, 160}, {0, -36}), {1, 1, 1, 1});
    panel->txtName = art::MakeLabel(profile, "Name", Box::Anchored({0.5f, 1}, {260, 44}, {0, -222}), "", fontsize::kHeading,
                                    palette::kText);
    GameObject* stars = art::MakeRect(profile, "Stars", Box::Anchored({0.5f, 1}, {200, 44}, {0, -274}));
    art::MakeImage(stars, "Star", Box::Anchored({0, 0.5f}, {36, 36}, {40, 0}), palette::kGold, sprite::kStar);
    // Covers the right half of the 200 wide row, moved 14 left, so the number starts at 86, 10
    // after the star.
    panel->txtCount = art::MakeLabel(stars, "Count", Box{{0.5f, 0}, {1, 1}, {-14, 0}, {0, 0}, {0.5f, 0.5f}}, "",
                                     fontsize::kHeading, palette::kGold, ui::TextAnchor::MiddleLeft);
    art::ButtonParts rename = art::MakeButton(profile, "ChangeName", Box::Anchored({0.5f, 0}, {230, 56}, {0, 30}), " ",
                                              art::ButtonStyle::Secondary);
    if (rename.label)
        rename.label->fontSize = fontsize::kSmall;
    Localize(rename.label, RewardCaption::ChangeName);
    rename.button->onClick.AddListener(panel, &AvatarSelectPanel::OnClickChangeName);

    // The grid, on the right.
    const float gridWidth = kAvatarPitch.x * (kAvatarColumns - 1) + kAvatarTile.x;
    art::ScrollParts grid = art::MakeScrollView(card, "Grid", Box::Anchored({1, 0.5f}, {gridWidth + 20, 440}, {-40, -20}));
    panel->parent = &grid.content->GetTransform();
    panel->scrollRect = grid.scroll;
    panel->prefabAvatar = engine::Prefab("AvatarItem", BuildAvatarTile);
    panel->columns = kAvatarColumns;
    panel->tilePitch = kAvatarPitch;
    if (auto* rect = grid.content->GetComponent<ui::RectTransform>())
        rect->layout.anchoredPosition.x = 10;
    MakeCloseButton(card).button->onClick.AddListener(panel, [panel] { panel->Hide(); });
}

void BuildLocalRecordsPanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, LocalRecordsPanel::kPanelName, kRecordsCard, "");
    Localize(popup.title, RewardCaption::Records);
    auto* panel = popup.root->AddComponent<LocalRecordsPanel>();
    GameObject* card = popup.card;
    art::ScrollParts list = art::MakeScrollView(card, "List", Box::Centered(kRecordsList, {0, 10}));
    panel->tfParen = &list.content->GetTransform();
    // The row height is not passed on, only the pitch below; both come from the same constant.
    panel->prefabRow = engine::Prefab("RecordRow", BuildRecordRow);
    panel->rowPitch = kRecordRow;
    // Takes the place of the rows when there are none. It lies over the list and is left active
    // here, so the panel has to switch it through goEmpty.
    ui::Text* empty = art::MakeLabel(card, "Empty", Box::Centered({760, 40}, {0, 40}), "", fontsize::kBody, palette::kTextDim);
    Localize(empty, RewardCaption::NoRecords);
    panel->goEmpty = &empty->GetGameObject();
    GameObject* total = art::MakeRect(card, "Total", Box::Anchored({0.5f, 0}, {760, 56}, {0, 26}));
    art::MakeImage(total, "Back", Box::Fill(), palette::kPanelRaised, sprite::kButton);
    // Caption and value each take half of the pill, 20 narrower and moved 20 inwards or outwards,
    // so that the caption starts 30 from the left end and the value stops 30 from the right end.
    Localize(art::MakeLabel(total, "Caption", Box{{0, 0}, {0.5f, 1}, {20, 0}, {-20, 0}, {0.5f, 0.5f}}, "", fontsize::kBody,
                            palette::kTextDim, ui::TextAnchor::MiddleLeft),
             RewardCaption::Total);
    panel->txtTotal = art::MakeLabel(total, "Value", Box{{0.5f, 0}, {1, 1}, {-20, 0}, {-20, 0}, {0.5f, 0.5f}}, "",
                                     fontsize::kHeading, palette::kGold, ui::TextAnchor::MiddleRight);
    MakeCloseButton(card).button->onClick.AddListener(panel, [panel] { panel->Hide(); });
}

}  // namespace app
