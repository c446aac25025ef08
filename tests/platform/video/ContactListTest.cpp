#include "platform/video/ContactList.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using platform::ContactList;

namespace {

std::vector<std::pair<int64_t, float>> Polled(ContactList& contacts) {
    std::vector<engine::RawTouch> touching;
    contacts.Poll(touching);
    std::vector<std::pair<int64_t, float>> out;
    for (const engine::RawTouch& t : touching) out.emplace_back(t.id, t.position.x);
    return out;
}

using Seen = std::vector<std::pair<int64_t, float>>;

TEST(ContactListTest, QuickClicksReachOnePollAndLiftedContactsLeaveTheNext) {
    ContactList contacts;
    // Down and up between two polls: reported once, at the last place it was seen.
    contacts.Down(-1, {10, 0});
    contacts.Move(-1, {12, 0});
    contacts.Up(-1);
    contacts.Move(-1, {99, 0});  // after the lift: ignored
    EXPECT_EQ(Polled(contacts), (Seen{{-1, 12}}));
    EXPECT_EQ(Polled(contacts), Seen{});

    // Held across polls, in going-down order; lifted after a poll: gone at once.
    contacts.Down(7, {1, 0});
    contacts.Down(3, {2, 0});
    EXPECT_EQ(Polled(contacts), (Seen{{7, 1}, {3, 2}}));
    contacts.Move(3, {5, 0});
    contacts.Up(7);
    EXPECT_EQ(Polled(contacts), (Seen{{3, 5}}));
    // Moves of contacts never down do not make them.
    contacts.Move(42, {1, 0});
    EXPECT_FALSE(contacts.IsDown(42));
    // Losing focus lifts everything.
    contacts.Down(8, {4, 0});
    contacts.LiftAll();
    EXPECT_EQ(Polled(contacts), (Seen{{8, 4}}));
    EXPECT_EQ(Polled(contacts), Seen{});
    // Up and down again before a poll: it stays down.
    contacts.Down(1, {1, 0});
    contacts.Up(1);
    contacts.Down(1, {2, 0});
    EXPECT_EQ(Polled(contacts), (Seen{{1, 2}}));
    EXPECT_EQ(Polled(contacts), (Seen{{1, 2}}));
}

}  // namespace
