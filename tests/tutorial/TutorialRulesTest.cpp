// The tutorial's step outcomes and its script, as plain rules.
#include <gtest/gtest.h>

#include <set>

#include "tutorial/TutorialCaptions.h"
#include "tutorial/TutorialRules.h"

namespace {

using tutorial::StepOutcome;

// One row of the outcome table. nodesInPlay is the count before the node leaves play, and want is
// the outcome the rule must return for it.
struct OutcomeCase {
    bool sliced;  // else the node ran out of time
    bool bomb;
    int32_t nodesInPlay;
    StepOutcome want;
};

// Cutting and expiring mirror each other for the last node: a cut wins for a plain node and fails
// for a bomb, and running out of time does the reverse. While another node is still in play,
// either ending leaves the step Pending.
TEST(TutorialRules, AStepEndsAsItsOneNodeDoes) {
    const OutcomeCase cases[] = {
        {true, false, 1, StepOutcome::Success},   // a node cut
        {true, true, 1, StepOutcome::Failure},    // a bomb cut
        {false, false, 1, StepOutcome::Failure},  // a node let through
        {false, true, 1, StepOutcome::Success},   // a bomb left alone
        {true, false, 2, StepOutcome::Pending},   // one of two nodes cut
        {false, true, 2, StepOutcome::Pending},   // expiries count only for the last node
    };
    for (const OutcomeCase& c : cases) {
        // Both rules change the count they are given, so the call gets a copy and the row keeps
        // its starting number for the check below. With 2 in play, one cut leaves 1 and the step
        // goes on.
        int32_t inPlay = c.nodesInPlay;
        const StepOutcome got = c.sliced ? tutorial::OnStepNodeSliced(inPlay, c.bomb)
                                         : tutorial::OnStepNodeExpired(inPlay, c.bomb);
        EXPECT_EQ(got, c.want) << "sliced " << c.sliced << " bomb " << c.bomb << " in play " << c.nodesInPlay;
        EXPECT_EQ(inPlay, c.nodesInPlay - 1);
    }
}

TEST(TutorialRules, TheScriptTeachesEveryKindOfNodeOnce) {
    std::set<TypeDirection> straight, seen;
    bool guided = false;
    for (const tutorial::TutorialStep& step : tutorial::GetScript()) {
        // insert reports false in its second member when the type is already in the set, which is
        // how a repeated lesson shows up.
        EXPECT_TRUE(seen.insert(step.type).second) << "taught twice: " << GetName(step.type);
        guided = guided || step.isShowConverse;
    }
    for (TypeDirection type : {TypeDirection::Up, TypeDirection::Down, TypeDirection::Left, TypeDirection::Right,
                               TypeDirection::All, TypeDirection::Bomb})
        EXPECT_TRUE(seen.count(type)) << GetName(type);
    // Any one diagonal is enough, whereas the four straight directions, All and Bomb are each
    // required above.
    EXPECT_TRUE(seen.count(TypeDirection::UpRight) || seen.count(TypeDirection::UpLeft) ||
                seen.count(TypeDirection::DownLeft) || seen.count(TypeDirection::DownRight));
    // At least one step must ask for the conversation box; which one is left open.
    EXPECT_TRUE(guided);
    EXPECT_DOUBLE_EQ(tutorial::kLifeSeconds, 4.8);
}

// Several directions may share a number, as Left and All do with 1, so a hint cannot be turned
// back into a direction.
TEST(TutorialRules, HandHintsGoWithTheirDirections) {
    EXPECT_EQ(tutorial::GetHandHint(TypeDirection::Left), 1);
    EXPECT_EQ(tutorial::GetHandHint(TypeDirection::All), 1);
    EXPECT_EQ(tutorial::GetHandHint(TypeDirection::Right), 2);
    EXPECT_EQ(tutorial::GetHandHint(TypeDirection::Bomb), 3);
    EXPECT_EQ(tutorial::GetHandHint(TypeDirection::Up), 0);
    EXPECT_EQ(tutorial::GetHandHint(TypeDirection::UpRight), 0);
}

// The sixteen names listed here and English make the seventeen. Italian is not among them, so it
// stands for a language without captions.
TEST(TutorialCaptions, EveryCaptionHasAllSeventeenLanguagesAndFallsBackToEnglish) {
    const char* languages[] = {"Vietnamese", "ara", "Chinese", "Chinese (Traditional)", "German", "Hindi",
                               "Japanese", "Korean", "Malay", "French", "Portuguese", "Portuguese2",
                               "Russian", "SpanishLatin", "Spanish", "Thai"};
    for (TutorialCaption caption : kAllTutorialCaptions) {
        const std::string english = GetTutorialCaption(caption, "English");
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(GetTutorialCaption(caption, "Italian"), english);
        for (const char* language : languages)
            EXPECT_FALSE(GetTutorialCaption(caption, language).empty()) << language;
        // Being non-empty would also hold for the English fallback, so Thai is compared with the
        // English text as well.
        EXPECT_NE(GetTutorialCaption(caption, "Thai"), english);
    }
    EXPECT_EQ(GetTutorialCaption(TutorialCaption::SlideNow, "English"), "Slide it Now !!");
    EXPECT_EQ(GetTutorialCaption(TutorialCaption::PerfectSlide, "English"), "Perfect Slide !!!");
    EXPECT_EQ(GetTutorialCaption(TutorialCaption::VisualEffectHelp, "English"),
              "Next ! A visual effect help you knows perfect moments");
}

}  // namespace
