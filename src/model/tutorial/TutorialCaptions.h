#pragma once
#include <string>

// Captions of the tutorial scene that the text table has no key for, in its seventeen languages:
// the current language, else English. The table's own tutorial rows (STRING_060 to STRING_070)
// and the play screen's pause captions are read from where they are, not repeated here.
enum class TutorialCaption {
    SkipTutorial,      // the pause panel's skip button
    VisualEffectHelp,  // the guided node, stopped before its timing ring
    SlideNow,          // the guided node, stopped at its perfect moment
    PerfectSlide,      // after the guided cut
    HintUp,            // the line over each step: what to do with its node
    HintDown,
    HintLeft,
    HintRight,
    HintUpRight,
    HintAll,
    HintBomb,
};

std::string GetTutorialCaption(TutorialCaption caption);
// The same for a language name of the text table, for checks of the table.
std::string GetTutorialCaption(TutorialCaption caption, const std::string& languageName);

inline constexpr TutorialCaption kAllTutorialCaptions[] = {
    TutorialCaption::SkipTutorial, TutorialCaption::VisualEffectHelp, TutorialCaption::SlideNow,
    TutorialCaption::PerfectSlide, TutorialCaption::HintUp,           TutorialCaption::HintDown,
    TutorialCaption::HintLeft,     TutorialCaption::HintRight,        TutorialCaption::HintUpRight,
    TutorialCaption::HintAll,      TutorialCaption::HintBomb,
};
