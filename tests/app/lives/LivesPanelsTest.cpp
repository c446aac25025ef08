/*
 * Drives the more-lives popup, the lives chip and the medal popup, and checks their texts, colours
 * and visibility against the stored lives, gold and stars. Each fixture is also the rig, so a test
 * writes the stored state first, then shows a panel or makes a chip, then steps frames before
 * reading it. Two clocks are at work: the wall clock, set by hand, decides what a countdown says,
 * while stepped frames give the panels the running time in which they redraw.
 */
#include "app/lives/LivesPanelsRig.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "play/lives/LifeDisplay.h"
#include "play/lives/LifeUIPanel.h"
#include "rewards/medals/ItemMedalUI.h"
#include "text/StringDictionary.h"

#include <gtest/gtest.h>

namespace {

using testkit::LivesPanelsRig;
using SD = StringDictionary;

// GoogleTest builds a new fixture for each test, so the in-memory store, engine and panels start
// afresh and nothing leaks between tests.
class MoreLifePanelTest : public ::testing::Test, public LivesPanelsRig {
protected:
    void Open() {
        moreLife->Show();
        Frames(1);
    }
};

TEST_F(MoreLifePanelTest, BuyingFiveLivesForCash) {
    struct Case {
        const char* name;
        int32_t lives, gold;
        int32_t livesAfter, goldAfter;
        std::string message;
        bool panelOpen;
    };
    // The price is 500: 650 gold leaves 150, and 4 lives become 5 rather than 9. 500 against 499
    // pins the comparison, since the exact price must still buy.
    const Case cases[] = {
        {"4 lives: capped at 5, full price taken", 4, 650, 5, 150, "Buy Success + 5 Life !", false},
        {"0 lives, exactly the price", 0, 500, 5, 0, "Buy Success + 5 Life !", false},
        {"short of cash", 2, 499, 2, 499, SD::STRING_107(), false},
        {"full: nothing taken, stays open", 5, 10000, 5, 10000, SD::STRING_115(), true},
    };
    // The cases share one rig, so each must set both lives and gold before opening.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLives(c.lives);
        SetGold(c.gold);
        Open();
        EXPECT_EQ(moreLife->txtCash->text, "500");
        moreLife->OnClickCash();
        Frames(1);
        EXPECT_EQ(GetLives(), c.livesAfter);
        EXPECT_EQ(GetGold(), c.goldAfter);
        EXPECT_TRUE(IsAlertShown());
        EXPECT_EQ(GetAlertText(), c.message);
        EXPECT_EQ(moreLife->IsShown(), c.panelOpen);
        // A dialog or panel left open here would let the next case's shown checks pass on stale
        // state.
        alert->OnClickOK();
        moreLife->Hide();
    }
}

TEST_F(MoreLifePanelTest, AWatchedVideoGivesTwoLivesAndASkippedOneNothing) {
    SetLives(1);
    fakeAds.ready = false;
    Open();
    EXPECT_FALSE(moreLife->btnVidReward->interactable);
    moreLife->Hide();

    fakeAds.ready = true;
    fakeAds.completes = false;
    Open();
    EXPECT_TRUE(moreLife->btnVidReward->interactable);
    moreLife->OnClickVideo();
    // The fake reports the outcome inside the show call, so the results can be read without
    // stepping a frame.
    EXPECT_EQ(fakeAds.shows, 1);
    EXPECT_EQ(GetLives(), 1);
    EXPECT_FALSE(IsAlertShown());
    EXPECT_TRUE(moreLife->IsShown());

    // Showing a video uses it up in the fake, so it has to be made ready again before the second
    // click.
    fakeAds.ready = true;
    fakeAds.completes = true;
    moreLife->OnClickVideo();
    EXPECT_EQ(GetLives(), 3);
    EXPECT_EQ(GetAlertText(), " + 2 Life !");
    EXPECT_FALSE(moreLife->IsShown());

    // Closed, the panel no longer hears the reply: another caller's video pays it nothing.
    fakeAds.ready = true;
    ads->ShowVideoReward();
    EXPECT_EQ(GetLives(), 3);
}

TEST_F(MoreLifePanelTest, NoVideoOrFullLives) {
    SetLives(2);
    fakeAds.ready = true;
    Open();
    fakeAds.ready = false;  // gone while the panel is open
    moreLife->OnClickVideo();
    EXPECT_EQ(GetAlertText(), SD::STRING_082());
    EXPECT_TRUE(moreLife->IsShown());  // until the message is closed
    // Closing the message is what closes the panel, so the order of these checks matters.
    alert->OnClickOK();
    EXPECT_FALSE(moreLife->IsShown());
    EXPECT_EQ(fakeAds.shows, 0);

    SetLives(5);
    fakeAds.ready = true;
    Open();
    moreLife->OnClickVideo();
    EXPECT_EQ(GetAlertText(), SD::STRING_115());
    // A video was ready this time, so a count of 0 shows that full lives are checked before one is
    // played.
    EXPECT_EQ(fakeAds.shows, 0);
    EXPECT_EQ(GetLives(), 5);
}

TEST_F(MoreLifePanelTest, HeartsAndCountdownFollowTheLivesClock) {
    SetLives(3);
    // From 12:00:00 to 12:04:28 is 268 seconds; the expected 05 : 32 is 332 more, which makes 600
    // seconds for a life.
    health->SetStartTimeCounter(kNoon);
    wall.Set(15, 12, 4, 28);
    Open();
    EXPECT_EQ(moreLife->txtNextLife->text, "Next life in");
    EXPECT_EQ(moreLife->txtTimer->text, "05 : 32");
    ASSERT_EQ(moreLife->hearts.size(), 5u);
    // With 3 lives, indexes 0 to 2 are held and 3 is the first missing one. Comparing with heart 0
    // avoids fixing a colour here.
    EXPECT_EQ(moreLife->hearts[2]->color, moreLife->hearts[0]->color);
    EXPECT_NE(moreLife->hearts[3]->color, moreLife->hearts[0]->color);

    wall.Set(15, 12, 4, 29);  // redrawn within a quarter second of real time
    Frames(20);
    EXPECT_EQ(moreLife->txtTimer->text, "05 : 31");

    SetLives(5);
    moreLife->RefreshLives();
    EXPECT_EQ(moreLife->txtNextLife->text, SD::STRING_115());
    EXPECT_EQ(moreLife->txtTimer->text, "");
    EXPECT_EQ(moreLife->hearts[4]->color, moreLife->hearts[0]->color);
}

class LifeDisplayTest : public ::testing::Test, public LivesPanelsRig {};

TEST_F(LifeDisplayTest, FollowsTheLivesCounterUntilDestroyed) {
    SetLives(2);
    // Counted before the chip exists, so an equal count after its removal proves that it took its
    // own listener away.
    const size_t listenersBefore = GameEventManager::CounterLifeEvent.ListenerCount();
    engine::GameObject* chip = MakeLifeDisplay(canvas, art::Box::Centered({140, 54}));
    Frames(1);
    auto* display = chip->GetComponent<LifeUIPanel>();
    EXPECT_EQ(display->txtLife->text, "2/5");
    EXPECT_TRUE(display->display->IsActiveSelf());  // read at once, before the counter's first check

    // The store still holds 2 lives. No frame is stepped between these events and the checks, so
    // the texts can only come from the events.
    GameEventManager::CounterLifeEvent.Invoke("5/5");
    GameEventManager::ActiveCounterTimerEvent.Invoke(false);
    EXPECT_EQ(display->txtLife->text, "5/5");
    EXPECT_FALSE(display->display->IsActiveSelf());
    GameEventManager::CounterTimeEvent.Invoke("09 : 59");
    GameEventManager::ActiveCounterTimerEvent.Invoke(true);
    EXPECT_EQ(display->txtTimer->text, "09 : 59");
    EXPECT_TRUE(display->display->IsActiveSelf());

    engine::Destroy(chip);
    Frames(1);
    EXPECT_EQ(GameEventManager::CounterLifeEvent.ListenerCount(), listenersBefore);
}

// The top bar's chip reads the lives clock between the counter's checks: it ticks every second as
// the popup does and hides once the pool is full.
TEST_F(LifeDisplayTest, TicksWithTheLivesClockAndHidesWhenFull) {
    SetLives(3);
    health->SetStartTimeCounter(kNoon);
    wall.Set(15, 12, 4, 28);
    engine::GameObject* chip = MakeLifeDisplay(canvas, art::Box::Centered({140, 54}));
    Frames(1);
    auto* display = chip->GetComponent<LifeUIPanel>();
    EXPECT_EQ(display->txtTimer->text, "05 : 32");
    wall.Set(15, 12, 4, 29);
    // Twenty frames are about a third of a second, enough for a redraw; one frame might not be.
    Frames(20);
    EXPECT_EQ(display->txtTimer->text, "05 : 31");
    EXPECT_TRUE(display->display->IsActiveSelf());
    SetLives(5);
    // No event is sent by hand here; the chip has to pick up the stored 5 within these frames.
    Frames(20);
    EXPECT_EQ(display->txtLife->text, "5/5");
    EXPECT_FALSE(display->display->IsActiveSelf());
}

class MedalPanelTest : public ::testing::Test, public LivesPanelsRig {
protected:
    // The rows under the panel, top to bottom: text, with " <" on the row that has the arrow.
    std::vector<std::string> GetRows() const {
        std::vector<std::string> rows;
        for (engine::Transform* child : medals->tfParen->GetChildren()) {
            // Rows on their way out may still hang under the parent and would be counted beside
            // the new ones.
            if (child->GetGameObject().IsDestroying())
                continue;
            const auto* row = child->GetGameObject().GetComponent<ItemMedalUI>();
            rows.push_back(row->txtContent->text + (row->goArrow->IsActiveSelf() ? " <" : ""));
        }
        return rows;
    }
};

TEST_F(MedalPanelTest, FiveRowsWithTheArrowOnTheCurrentRankRebuiltOnEachOpening) {
    using Rows = std::vector<std::string>;
    // The star counts sit on the edges of the ranks: 69 stays with Veteran, 70 is already Master.
    // The rig gives at most 3 stars a song, so 110 is 36 songs with 3 and one with 2.
    const std::pair<int32_t, Rows> cases[] = {
        {9, {"Noob 0 <", "Advance 10", "Veteran 40", "Master 70", "Legend 110"}},
        {10, {"Noob 0", "Advance 10 <", "Veteran 40", "Master 70", "Legend 110"}},
        {69, {"Noob 0", "Advance 10", "Veteran 40 <", "Master 70", "Legend 110"}},
        {70, {"Noob 0", "Advance 10", "Veteran 40", "Master 70 <", "Legend 110"}},
        {110, {"Noob 0", "Advance 10", "Veteran 40", "Master 70", "Legend 110 <"}},
    };
    for (const auto& [stars, rows] : cases) {
        SCOPED_TRACE(stars);
        SetStars(stars);
        medals->Show();
        Frames(1);
        EXPECT_EQ(GetRows(), rows);
        medals->Hide();
        // The frame lets the removal of the rows finish before the children are counted.
        Frames(1);
        EXPECT_EQ(medals->tfParen->GetChildCount(), 0u);
    }
}

TEST_F(MedalPanelTest, ClosePopsTheBodyAwayThenHides) {
    medals->Show();
    Frames(30);  // 0.5 s: popped in
    EXPECT_FLOAT_EQ(medals->tfMain->GetLocalScale().x, 1.0f);
    medals->Close();
    Frames(30);
    EXPECT_FALSE(medals->IsShown());
    medals->Show();
    Frames(1);
    EXPECT_LT(medals->tfMain->GetLocalScale().x, 0.2f);  // grows again from nothing
    // Five again, not ten: the rows of the first opening are gone.
    EXPECT_EQ(GetRows().size(), 5u);
}

}  // namespace
