/*
 * Turns star totals and stored progress into decisions without storing anything itself. The rank
 * functions walk the thresholds from the highest down, so the first match wins. PlanStartup fills
 * a StartupPlan from one StartupFacts snapshot: the rating prompt is decided first, then a
 * tutorial offer may end the plan early, and otherwise announcements, bonus lives and first
 * rewards pile up in alerts. GetShownAlert takes the one message that stays on screen from the end
 * of that list.
 */
#include "library/home/HomeRules.h"

#include "text/StringDictionary.h"

namespace home {

std::string CheckRankName(int32_t stars) {
    if (stars >= kRankTopStars)
        return {};
    if (stars >= kRankSuperStarStars)
        return StringDictionary::STRING_303();
    if (stars >= kRankProfessionStars)
        return StringDictionary::STRING_302();
    if (stars >= kRankAmateurStars)
        return StringDictionary::STRING_301();
    return StringDictionary::STRING_300();
}

// Tests the same thresholds as CheckRankName, and the two must change together so title and goal
// agree: 45 stars gives STRING_302 with a goal of 70, and 70 stars gives STRING_303 with a goal of
// allStars.
int32_t CheckNextRankNum(int32_t stars, int32_t allStars) {
    if (stars >= kRankTopStars)
        return 0;
    if (stars >= kRankSuperStarStars)
        return allStars;
    if (stars >= kRankProfessionStars)
        return kRankSuperStarStars;
    if (stars >= kRankAmateurStars)
        return kRankProfessionStars;
    return kRankAmateurStars;
}

std::optional<StartupAlert> StartupPlan::GetShownAlert() const {
    if (alerts.empty())
        return std::nullopt;
    return alerts.back();
}

StartupPlan PlanStartup(const StartupFacts& facts) {
    StartupPlan plan;

    // The rating prompt: once after 3 songs, once after 10, then on every visit at each multiple of 30.
    if (!facts.rated) {
        const int32_t n = facts.finishSongCount;
        if (n == 3 && facts.rewardCount == 0) {
            plan.openRatePanel = true;
            plan.newRewardCount = 1;
        } else if (n == 10 && facts.rewardCount == 1) {
            plan.openRatePanel = true;
            plan.newRewardCount = 2;
        } else if (n != 0 && n % 30 == 0) {
            // newRewardCount stays unset, so the stored stage does not move and the prompt comes
            // back at 30, 60 and so on. The n != 0 test is needed because 0 % 30 is 0 too.
            plan.openRatePanel = true;
        }
    }

    // While the tutorial is offered, its offer is the one message: the announcements, bonus lives and
    // first rewards wait (nothing of theirs is written) and come, in their order, once it is done.
    if (facts.tutorialAvailable) {
        plan.offerTutorial = true;
        plan.alerts.push_back(StartupAlert::TutorialOffer);
        return plan;
    }

    // The star checks are independent, so several can pass in one visit: 40 stars with nothing
    // announced or given yet sets all four flags and queues four alerts, the last being
    // BonusLives.
    if (!facts.pvpAnnounced && facts.totalStars >= kPvpAnnounceStars) {
        plan.announcePvp = true;
        plan.alerts.push_back(StartupAlert::NewBattleMode);
    }
    if (!facts.leagueAnnounced && facts.totalStars >= kLeagueAnnounceStars) {
        plan.announceLeague = true;
        plan.alerts.push_back(StartupAlert::NewChampionsLeague);
    }
    if (facts.firstBonusLifePending && facts.totalStars >= kFirstBonusLifeStars) {
        plan.giveFirstBonusLives = true;
        plan.alerts.push_back(StartupAlert::BonusLives);
    }
    if (facts.secondBonusLifePending && facts.totalStars >= kSecondBonusLifeStars) {
        plan.giveSecondBonusLives = true;
        plan.alerts.push_back(StartupAlert::BonusLives);
    }
    if (facts.finishSongCount == 1 && facts.firstPlayItem <= 0) {
        plan.newFirstPlayItem = 1;
        plan.alerts.push_back(StartupAlert::NewFingerTrail);
    } else if (facts.finishSongCount == 2 && facts.firstPlayItem <= 1) {
        plan.newFirstPlayItem = 2;
        plan.alerts.push_back(StartupAlert::NewTheme);
    }
    return plan;
}

}  // namespace home
