/*
 * Builds the opponent search popup, the league's knockout board, and the opponent display with its
 * result panels inside a play. The builders create and place objects and fill the public fields of
 * the components that drive them later. On the board, eight first places lead to four, then two,
 * then one, and the popups over it are built last so that they cover it. In a play, one enemy
 * component is shared by the display and both result panels. ConnectLeague gives the screen
 * manager a way to ask whether a league is running.
 */
#include "app/scenes/VersusUi.h"

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/screens/LocalizedLabel.h"
#include "core/screens/ManagerUI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/hud/GameUI.h"
#include "versus/ChampionLeagueData.h"
#include "versus/ChampionLeagueUIPanel.h"
#include "versus/ChampionShowEnemy.h"
#include "versus/ChampionUI.h"
#include "versus/EndPvpUI.h"
#include "versus/EnemyManager.h"
#include "versus/FindOpponentUI.h"
#include "versus/MainBoardUI.h"
#include "versus/PlayerPvPUI.h"
#include "versus/PvpUIPnl.h"
#include "versus/ShowupWinnerCL.h"
#include "versus/VersusCaptions.h"

#include <functional>
#include <string>
#include <utility>

namespace app {

using art::Box;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace palette = art::palette;
namespace fontsize = art::fontsize;
namespace sprite = art::sprite;
namespace ui = engine::ui;

namespace {

// PvP search card.
constexpr Vector2 kPvpCard{900, 520};
// How far each player's picture and name stand from the middle of the search card, one to the left
// and one to the right.
constexpr float kSideX = 260;
constexpr float kAvatarSize = 150;

// League board card and its bracket, in units of the card (origin at its centre).
constexpr Vector2 kBoardCard{1220, 680};
constexpr Vector2 kEntrant{236, 74};
// The columns are distances from the middle, used with a minus sign for the left half. At 460 a
// place 236 wide ends at 578, inside the card's 610.
constexpr float kColumnFirst = 460;
constexpr float kColumnSecond = 215;
constexpr float kColumnThird = 120;
// From the top down, 108 apart. Places 0 and 1 meet in one second round place, and so do places 2
// and 3.
constexpr float kRowsFirst[4] = {180, 72, -36, -144};
// Each row is midway between the two it is fed from: (180 + 72) / 2 = 126 and (-36 - 144) / 2 =
// -90. Recompute them, and kThirdY after them, when the first rows move.
constexpr float kRowsSecond[2] = {126, -90};
constexpr float kThirdY = 18;    // midway between the second round's two rows
constexpr float kFinalY = 196;   // above the second round's top row, clear of it
constexpr float kLineWidth = 6;

// Opponent display in the play, under the top-left block.
constexpr Vector2 kOpponentCard{330, 112};

// Result panel.
constexpr Vector2 kResultCard{1000, 560};
// Adds 40 below the centre. The two sides end at -210; on the taller card the round line starts at
// -220, while on the plain one it would start at -180 and run into them.
constexpr float kLeagueResultExtra = 80;

const Color kLineDim{1.0f, 1.0f, 1.0f, 0.14f};

// Ties a label to a caption: the component keeps the function and asks it for the text on each
// refresh. Target and source must be set before the first Refresh, which needs both. The label
// must not be null.
void Localize(ui::Text* label, VersusCaption caption) {
    auto* localized = label->GetGameObject().AddComponent<LocalizedLabel>();
    localized->target = label;
    localized->source = [caption] { return GetVersusCaption(caption); };
    localized->Refresh();
}

// Returns the label because alignment is not a parameter; callers that need another one set it
// afterwards.
ui::Text* MakeCaption(GameObject* parent, const std::string& name, const Box& box, VersusCaption caption,
                      float size, Color color = palette::kText) {
    ui::Text* label = art::MakeLabel(parent, name, box, GetVersusCaption(caption), size, color);
    Localize(label, caption);
    return label;
}

// A round avatar: a ring, the picture, and the picture's image returned.
ui::Image* MakeAvatar(GameObject* parent, const std::string& name, const Box& box) {
    GameObject* root = art::MakeRect(parent, name, box);
    art::MakeImage(root, "Back", Box::Fill(), palette::kPanelRaised, sprite::kCircle);
    // Inset by 8 so the ring drawn after it covers the picture's rim: a 150 avatar has a 134
    // picture. It starts with the placeholder frame until someone sets a real picture.
    ui::Image* picture = art::MakeImage(root, "Picture", Box::Fill(8), palette::kText, sprite::kAvatarFrame);
    art::MakeImage(root, "Ring", Box::Fill(), palette::kAccent, sprite::kRing);
    return picture;
}

// For level or upright lines only, as the image is not rotated: a slanted pair of points would
// give a filled block. The thickness is added to both sides, so a line reaches 3 past each end and
// two lines meeting at a corner leave no notch. From (-120, 55) to (-120, 159) it gives an image 6
// wide and 110 high.
GameObject* MakeLine(GameObject* parent, const std::string& name, Vector2 from, Vector2 to, Color color) {
    const Vector2 centre{(from.x + to.x) / 2, (from.y + to.y) / 2};
    const float width = std::abs(to.x - from.x) + kLineWidth;
    const float height = std::abs(to.y - from.y) + kLineWidth;
    return &art::MakeImage(parent, name, Box::Centered({width, height}, centre), color)->GetGameObject();
}

// The elbow from a place to the next: across, then up or down to the next place's row.
GameObject* MakeElbow(GameObject* parent, const std::string& name, Vector2 from, Vector2 to, Color color) {
    // Both legs hang under one object, so a single SetActive shows or hides the whole elbow.
    GameObject* elbow = art::MakeRect(parent, name, Box::Fill());
    MakeLine(elbow, "Across", from, {to.x, from.y}, color);
    MakeLine(elbow, "Along", {to.x, from.y}, to, color);
    return elbow;
}

}  // namespace

// ---- PvP

void BuildPvpPanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, PvpUIPnl::kPanelName, kPvpCard, "");
    Localize(popup.title, VersusCaption::Battle);
    auto* panel = popup.root->AddComponent<PvpUIPnl>();
    GameObject* card = popup.card;

    // The search part fills the card but does not hold the bet, which is a child of the card
    // itself and so stays visible if the search is hidden.
    GameObject* search = art::MakeRect(card, "FindOpponentUI", Box::Fill());
    auto* find = search->AddComponent<FindOpponentUI>();
    panel->findOpponentUI = find;
    // The same sprite the avatars start with, so the search can put the placeholder back.
    find->spriteOrigin = sprite::kAvatarFrame;
    find->iconPlayer = MakeAvatar(search, "PlayerIcon", Box::Centered({kAvatarSize, kAvatarSize}, {-kSideX, 40}));
    find->iconOpponent =
        MakeAvatar(search, "OpponentIcon", Box::Centered({kAvatarSize, kAvatarSize}, {kSideX, 40}));
    find->txtPName = art::MakeLabel(search, "PlayerName", Box::Centered({320, 44}, {-kSideX, -62}), "",
                                    fontsize::kHeading, palette::kText);
    find->txtOName = art::MakeLabel(search, "OpponentName", Box::Centered({320, 44}, {kSideX, -62}), "",
                                    fontsize::kHeading, palette::kText);
    MakeCaption(search, "Versus", Box::Centered({160, 80}, {0, 70}), VersusCaption::Versus, fontsize::kHuge, palette::kHot);
    find->txtTimer =
        art::MakeLabel(search, "Timer", Box::Centered({160, 60}, {0, -10}), "0", fontsize::kTitle, palette::kAccent);
    MakeCaption(search, "Searching", Box::Centered({760, 36}, {0, -130}), VersusCaption::FindingOpponent,
                fontsize::kBody, palette::kTextDim);

    GameObject* bet = art::MakeRect(card, "Bet", Box::Anchored({0.5f, 0}, {420, 60}, {0, 34}));
    art::MakeImage(bet, "Pill", Box::Fill(), palette::kPanelRaised, sprite::kButton);
    ui::Text* betCaption = MakeCaption(bet, "Caption", Box::Anchored({0, 0.5f}, {200, 44}, {24, 0}),
                                       VersusCaption::Bet, fontsize::kBody, palette::kTextDim);
    betCaption->alignment = ui::TextAnchor::MiddleLeft;
    art::MakeImage(bet, "Coin", Box::Anchored({1, 0.5f}, {36, 36}, {-130, 0}), palette::kGold, sprite::kCoin);
    // The amount here is only a starting text; the panel holds the label to replace it.
    panel->txtBet = art::MakeLabel(bet, "Amount", Box::Anchored({1, 0.5f}, {110, 44}, {-16, 0}), "100",
                                   fontsize::kHeading, palette::kGold, ui::TextAnchor::MiddleRight);
}

// ---- Champion League

namespace {

// One entrant's view, made by the board for each slot.
ChampionUI* MakeEntrantView(GameObject* parent) {
    // Centred on its parent with the size of a place, so it fits exactly over whichever place it
    // is put under.
    GameObject* root = art::MakeRect(parent, "Champion", Box::Centered(kEntrant));
    art::MakeImage(root, "Pill", Box::Fill(), palette::kPanelRaised, sprite::kButton);
    auto* view = root->AddComponent<ChampionUI>();
    view->none = sprite::kAvatarFrame;
    view->imgIcon = MakeAvatar(root, "Icon", Box::Anchored({0, 0.5f}, {60, 60}, {8, 0}));
    // Clear of the icon, which ends at 68: 88 narrower than the pill and moved 36 right, the name
    // runs from 80 to 228 of 236.
    view->txtName = art::MakeLabel(root, "Name", Box{{0, 0}, {1, 1}, {36, 0}, {-88, 0}, {0.5f, 0.5f}}, "",
                                   fontsize::kSmall, palette::kText);
    // Made last so that its dark layer and cross lie over the icon and the name. It is hidden
    // until the entrant is knocked out.
    ui::Image* lose = art::MakeImage(root, "Lose", Box::Fill(), {0.0f, 0.0f, 0.0f, 0.6f}, sprite::kButton);
    art::MakeImage(&lose->GetGameObject(), "Cross", Box::Anchored({1, 0.5f}, {30, 30}, {-14, 0}), palette::kBad,
                   sprite::kClose);
    view->goLose = &lose->GetGameObject();
    view->goLose->SetActive(false);
    return view;
}

// Only the faint background of a slot; the entrant's view is a separate object made by the board.
GameObject* MakePlace(GameObject* parent, const std::string& name, Vector2 at) {
    GameObject* place = art::MakeRect(parent, name, Box::Centered(kEntrant, at));
    art::MakeImage(place, "Slot", Box::Fill(), {1, 1, 1, 0.06f}, sprite::kButton);
    return place;
}

// Slots 0 to 3 run down the left side and 4 to 7 down the right, so slot 5 is at (460, 72).
Vector2 FirstAt(int32_t slot) {
    const float x = slot < 4 ? -kColumnFirst : kColumnFirst;
    return {x, kRowsFirst[slot % 4]};
}
// Pairs 0 and 1 are on the left, 2 and 3 on the right. A pair is a slot divided by 2: slots 6 and
// 7 lead to pair 3 at (215, -90).
Vector2 SecondAt(int32_t pair) {
    const float x = pair < 2 ? -kColumnSecond : kColumnSecond;
    return {x, kRowsSecond[pair % 2]};
}
// Half 0 takes pairs 0 and 1, half 1 takes pairs 2 and 3. Both halves share one row.
Vector2 ThirdAt(int32_t half) {
    return {half == 0 ? -kColumnThird : kColumnThird, kThirdY};
}

void BuildMatchUpPopup(MainBoardUI& board, GameObject* card) {
    ui::Image* back = art::MakeCard(card, "ChampionShowEnemy", Box::Centered({760, 400}), palette::kPanel);
    GameObject* popup = &back->GetGameObject();
    // As large as the board card, so it covers all of it and stops touches from reaching the
    // board. Keep the size equal to kBoardCard.
    art::MakeImage(popup, "Dim", Box::Centered({1220, 680}), palette::kDim)->raycastTarget = true;
    // The dim layer is a child of the first card and is drawn over it, so a second card of the
    // same size has to lie on top.
    art::MakeCard(popup, "Card", Box::Fill(), palette::kPanel);
    auto* show = popup->AddComponent<ChampionShowEnemy>();
    MakeCaption(popup, "Title", Box::TopBand(70, -10), VersusCaption::NextMatch, fontsize::kTitle);
    show->imgIconP = MakeAvatar(popup, "PlayerIcon", Box::Centered({140, 140}, {-200, 10}));
    show->imgIconO = MakeAvatar(popup, "OpponentIcon", Box::Centered({140, 140}, {200, 10}));
    show->txtNameP = art::MakeLabel(popup, "PlayerName", Box::Centered({300, 44}, {-200, -100}), "",
                                    fontsize::kHeading, palette::kText);
    show->txtNameO = art::MakeLabel(popup, "OpponentName", Box::Centered({300, 44}, {200, -100}), "",
                                    fontsize::kHeading, palette::kText);
    MakeCaption(popup, "Versus", Box::Centered({160, 90}, {0, 10}), VersusCaption::Versus, fontsize::kHuge, palette::kHot);
    // Hidden only after everything is in place; the board opens it through ShowEnemyUI.
    popup->SetActive(false);
    board.ShowEnemyUI = show;
}

void BuildWinnerPopup(MainBoardUI& board, ChampionLeagueUIPanel& panel, GameObject* card) {
    // Fills the card and draws nothing itself, so the dim layer and the body are siblings and one
    // card is enough here.
    GameObject* popup = art::MakeRect(card, "ShowupWinnerCL", Box::Fill());
    art::MakeImage(popup, "Dim", Box::Centered({1220, 680}), palette::kDim)->raycastTarget = true;
    GameObject* body = &art::MakeCard(popup, "Card", Box::Centered({620, 420}), palette::kPanel)->GetGameObject();
    auto* winner = popup->AddComponent<ShowupWinnerCL>();
    art::MakeImage(body, "Glow", Box::Centered({360, 300}, {0, 80}), {1.0f, 0.78f, 0.2f, 0.25f}, sprite::kGlow);
    art::MakeImage(body, "Trophy", Box::Centered({130, 130}, {0, 90}), palette::kGold, sprite::kTrophy);
    MakeCaption(body, "Title", Box::Centered({560, 56}, {0, -8}), VersusCaption::Champion, fontsize::kTitle,
                palette::kGold);
    winner->txtWinName = art::MakeLabel(body, "Name", Box::Centered({560, 50}, {0, -66}), "", fontsize::kHeading,
                                        palette::kText);
    art::ButtonParts ok = art::MakeButton(body, "OK", Box::Anchored({0.5f, 0}, {220, 70}, {0, 26}), "OK");
    // Takes the popup down first and then lets the panel finish the league. The panel is held by
    // reference, so it must outlive this button.
    ok.button->onClick.AddListener(winner, [winner, &panel] {
        winner->Close();
        panel.FinishCL();
    });
    popup->SetActive(false);
    board.winnerPopup = winner;
}

}  // namespace

void BuildLeaguePanel(const HomeUiLayers& layers) {
    art::PopupParts popup =
        art::MakePopup(layers.popups, ChampionLeagueUIPanel::kPanelName, kBoardCard, "");
    Localize(popup.title, VersusCaption::ChampionLeague);
    auto* panel = popup.root->AddComponent<ChampionLeagueUIPanel>();
    GameObject* card = popup.card;

    GameObject* boardObject = art::MakeRect(card, "MainBoard", Box::Fill());
    auto* board = boardObject->AddComponent<MainBoardUI>();
    panel->MainBoard = board;
    // The order of these layers is the drawing order: dim lines, bright copies over them, places
    // over both. The entrants' layer is made further down and so lies on top.
    GameObject* lines = art::MakeRect(boardObject, "Lines", Box::Fill());
    GameObject* marks = art::MakeRect(boardObject, "Advances", Box::Fill());
    GameObject* places = art::MakeRect(boardObject, "Places", Box::Fill());

    // The bracket: each place's way to the next, dim, with a bright copy shown as an entrant advances.
    for (int32_t slot = 0; slot < 8; ++slot) {
        const Vector2 from = FirstAt(slot), to = SecondAt(slot / 2);
        // Lines leave from the side that faces the middle: the right edge for the left half, the
        // left edge for the right half.
        const float edge = slot < 4 ? kEntrant.x / 2 : -kEntrant.x / 2;
        const Vector2 start{from.x + edge, from.y};
        // Enters the next place from above or below, whichever side the line comes from. Slot 0 at
        // (-460, 180) goes from (-342, 180) across to x = -215 and down to 163, the top edge of
        // its next place; slot 1 goes across at 72 and up to 89, the bottom edge.
        const Vector2 end{to.x, to.y + (from.y > to.y ? kEntrant.y / 2 : -kEntrant.y / 2)};
        MakeElbow(lines, "Line" + std::to_string(slot), start, end, kLineDim);
        // The same points as the dim line, so the bright copy covers it exactly. Only the copy is
        // stored, because the dim one never changes.
        board->animsFirst[size_t(slot)] = MakeElbow(marks, "First" + std::to_string(slot), start, end, palette::kAccent);
        board->placesFirst[size_t(slot)] = MakePlace(places, "First" + std::to_string(slot), from);
    }
    for (int32_t pair = 0; pair < 4; ++pair) {
        const Vector2 from = SecondAt(pair), to = ThirdAt(pair / 2);
        const float edge = pair < 2 ? kEntrant.x / 2 : -kEntrant.x / 2;
        // Here the line leaves from the middle of the top or bottom edge, not from the side. Pair
        // 0 at (-215, 126) starts at y = 89, goes across to x = -120 and down to 55; pair 1 starts
        // at -53 and goes up to -19.
        const Vector2 start{from.x + edge * 0.0f, from.y + (from.y > to.y ? -kEntrant.y / 2 : kEntrant.y / 2)};
        const Vector2 end{to.x, to.y + (from.y > to.y ? kEntrant.y / 2 : -kEntrant.y / 2)};
        MakeElbow(lines, "Line" + std::to_string(pair), start, end, kLineDim);
        board->animsSecond[size_t(pair)] = MakeElbow(marks, "Second" + std::to_string(pair), start, end, palette::kAccent);
        board->placesSecond[size_t(pair)] = MakePlace(places, "Second" + std::to_string(pair), from);
    }
    const Vector2 final{0, kFinalY};
    for (int32_t half = 0; half < 2; ++half) {
        const Vector2 from = ThirdAt(half);
        // The last step is straight up, so a single line does: for the left half from (-120, 55)
        // to (-120, 159), level with the bottom edge of the final place.
        const Vector2 start{from.x, from.y + kEntrant.y / 2};
        const Vector2 end{from.x, final.y - kEntrant.y / 2};
        MakeLine(lines, "Line" + std::to_string(half), start, end, kLineDim);
        board->animsThree[size_t(half)] =
            MakeLine(marks, "Three" + std::to_string(half), start, end, palette::kGold);
        board->placesThree[size_t(half)] = MakePlace(places, "Three" + std::to_string(half), from);
    }
    board->placeFinal = MakePlace(places, "Final", final);
    ui::Image* crown = art::MakeImage(boardObject, "Crown", Box::Centered({56, 56}, {0, kFinalY + 64}),
                                      palette::kGold, sprite::kTrophy);
    board->miniCrows.push_back(&crown->GetGameObject());
    // An empty layer for the entrants, made after the places and the crown so that the views are
    // drawn over them.
    board->placeParent = art::MakeRect(boardObject, "Entrants", Box::Fill());
    // A function and not a finished object, because the board needs a new view for each entrant,
    // under a parent of its choice.
    board->prefabChampion = [](GameObject* parent) { return MakeEntrantView(parent); };

    art::ButtonParts quit = art::MakeButton(card, "Quit", Box::Anchored({0, 0}, {200, 64}, {24, 22}),
                                            GetVersusCaption(VersusCaption::Quit), art::ButtonStyle::Danger);
    Localize(quit.label, VersusCaption::Quit);
    quit.button->onClick.AddListener(panel, &ChampionLeagueUIPanel::OnClickQuit);

    // Both popups come after the board and the Quit button, so their dim layers lie over these and
    // keep Quit from being pressed while one is open.
    BuildMatchUpPopup(*board, card);
    BuildWinnerPopup(*board, *panel, card);
    // Comes last, when the places, marks, popups and entrant builder it may rely on have all been
    // set.
    board->ClearData();
}

void ConnectLeague(ManagerUI& manager) {
    // Looks the league up on each call and captures nothing, so it may be connected before the
    // league data exists; until then the answer is no.
    manager.isLeagueInProgress = [] {
        ChampionLeagueData* league = ChampionLeagueData::GetInstance();
        return league && league->IsProcessing();
    };
}

// ---- In the play

namespace {

// The crown goes back through a reference because it belongs to the result panel and not to this
// side's view. The card and the labels are the same for both players.
PlayerPvPUI* MakeSide(GameObject* card, const std::string& name, float x, GameObject*& crown) {
    GameObject* side = art::MakeRect(card, name, Box::Centered({420, 380}, {x, -20}));
    art::MakeCard(side, "Back", Box::Fill(), palette::kPanelRaised);
    auto* view = side->AddComponent<PlayerPvPUI>();
    view->txtResult = art::MakeLabel(side, "Result", Box::TopBand(56, -10), "", fontsize::kTitle, palette::kAccent);
    view->imgIcon = MakeAvatar(side, "Icon", Box::Centered({110, 110}, {0, 56}));
    view->txtName = art::MakeLabel(side, "Name", Box::Centered({390, 40}, {0, -26}), "", fontsize::kHeading);
    view->txtPoint = art::MakeLabel(side, "Point", Box::Centered({390, 34}, {0, -70}), "", fontsize::kBody);
    view->txtComboCount =
        art::MakeLabel(side, "Combo", Box::Centered({390, 34}, {0, -106}), "", fontsize::kBody, palette::kTextDim);
    view->txtGold =
        art::MakeLabel(side, "Gold", Box::Centered({390, 40}, {0, -148}), "", fontsize::kHeading, palette::kGold);
    // Stands on the side's top edge, with 44 of its 70 above it. It starts hidden, so neither side
    // looks like the winner before the result is known.
    crown = &art::MakeImage(side, "Crown", Box::Anchored({0.5f, 1}, {70, 70}, {0, 44}), palette::kGold,
                            sprite::kTrophy)
                 ->GetGameObject();
    crown->SetActive(false);
    return view;
}

// Makes either result panel. The league's gets a round line and a countdown but no button; the
// plain one gets a Home button but no countdown. The fields of the other kind are not set here, so
// check which kind it is before using them.
GameObject* BuildResultPanel(GameUI& hud, GameObject* canvas, const std::string& name, bool league,
                             EnemyManager* enemy) {
    // The league's card is taller: its round and countdown lines sit under the two sides.
    const Vector2 card = league ? Vector2{kResultCard.x, kResultCard.y + kLeagueResultExtra} : kResultCard;
    art::PopupParts popup = art::MakePopup(canvas, name, card, "");
    Localize(popup.title, league ? VersusCaption::ChampionLeague : VersusCaption::Battle);
    auto* result = popup.root->AddComponent<EndPvpUI>();
    result->Enemy = enemy;
    // Goes together with the countdown below: without a Home button the league's panel has to move
    // on by itself.
    result->autoContinue = league;
    result->mainPlayerUI = MakeSide(popup.card, "Player", -240, result->goMainCrown);
    result->enemyUI = MakeSide(popup.card, "Opponent", 240, result->goEnemyCrown);
    // Made after both sides, since its box is 120 wide and they leave only 60 between them.
    MakeCaption(popup.card, "Versus", Box::Centered({120, 80}, {0, 0}), VersusCaption::Versus, fontsize::kTitle,
                palette::kHot);
    if (league) {
        result->txtRound = art::MakeLabel(popup.card, "Round", Box::Anchored({0.5f, 0}, {500, 40}, {0, 60}), "",
                                          fontsize::kHeading, palette::kAccent);
        GameObject* timer = art::MakeRect(popup.card, "Timer", Box::Anchored({0.5f, 0}, {600, 40}, {0, 16}));
        ui::Text* caption = MakeCaption(timer, "Caption", Box::Anchored({0.5f, 0.5f}, {400, 36}, {-40, 0}),
                                        VersusCaption::BackHomeIn, fontsize::kBody, palette::kTextDim);
        caption->alignment = ui::TextAnchor::MiddleRight;
        // The caption is aligned right and ends at 160, the number is aligned left and starts at
        // 172, so they read as one line however long the translation is.
        result->txtTimer = art::MakeLabel(timer, "Count", Box::Anchored({0.5f, 0.5f}, {80, 36}, {212, 0}), "",
                                          fontsize::kHeading, palette::kText, ui::TextAnchor::MiddleLeft);
    } else {
        art::ButtonParts home = art::MakeButton(popup.card, "Home", Box::Anchored({0.5f, 0}, {240, 66}, {0, 20}),
                                                GetVersusCaption(VersusCaption::Home), art::ButtonStyle::Primary,
                                                sprite::kHome);
        Localize(home.label, VersusCaption::Home);
        home.button->onClick.AddListener(&hud, &GameUI::OnClickHome);
    }
    return popup.root;
}

void BuildOpponentDisplay(EnemyManager& enemy, GameObject* root) {
    GameObject* display = art::MakeRect(root, "Opponent", Box::Anchored({0, 1}, kOpponentCard, {28, -150}));
    // Shown over the playfield: a swipe that starts on it still cuts.
    art::MakeCard(display, "Back", Box::Fill(), {0.118f, 0.129f, 0.224f, 0.78f})->raycastTarget = false;
    // From here on the enemy component gets its parts; it sits on the root and not on the display,
    // so hiding the display leaves the component running.
    enemy.goDisplay = display;
    enemy.imgIcon = MakeAvatar(display, "Icon", Box::Anchored({0, 0.5f}, {76, 76}, {14, 0}));
    enemy.txtName = art::MakeLabel(display, "Name", Box::Anchored({0, 1}, {220, 34}, {102, -10}), "",
                                   fontsize::kBody, palette::kText, ui::TextAnchor::MiddleLeft);
    enemy.txtPoint = art::MakeLabel(display, "Point", Box::Anchored({0, 1}, {220, 34}, {102, -44}), "0",
                                    fontsize::kHeading, palette::kText, ui::TextAnchor::MiddleLeft);
    enemy.txtComboCount = art::MakeLabel(display, "Combo", Box::Anchored({1, 0}, {90, 30}, {-12, 8}), "0",
                                         fontsize::kBody, palette::kHot, ui::TextAnchor::MiddleRight);
    // The three markers share one spot in the bottom row and start hidden, so showing one means
    // hiding the one before. The lambda returns the object, not the label, as that is what gets
    // switched.
    auto marker = [display](const std::string& name, const std::string& text, Color color) {
        ui::Text* label = art::MakeLabel(display, name, Box::Anchored({0, 0}, {160, 30}, {102, 6}), text,
                                         fontsize::kSmall, color, ui::TextAnchor::MiddleLeft);
        label->GetGameObject().SetActive(false);
        return &label->GetGameObject();
    };
    enemy.goPerfect = marker("Perfect", "Perfect", palette::kGood);
    enemy.goGreat = marker("Great", "Great", palette::kWarn);
    enemy.goMiss = marker("Miss", "Miss", palette::kBad);
}

}  // namespace

// Makes the enemy component first, because both result panels need it. The panels are also made
// after the display and under the same canvas, so they cover it. Both are built for every versus
// play, and the hud opens the one that fits.
void BuildVersusPlay(GameUI& hud, GameObject* canvas) {
    GameObject* root = art::MakeRect(canvas, "EnemyManager", Box::Fill());
    auto* enemy = root->AddComponent<EnemyManager>();
    BuildOpponentDisplay(*enemy, root);
    hud.goEndPvp = BuildResultPanel(hud, canvas, "EndPvpUI", false, enemy);
    hud.goEndChampion = BuildResultPanel(hud, canvas, "EndChampionUI", true, enemy);
}

}  // namespace app
