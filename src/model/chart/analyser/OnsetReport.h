#pragma once
#include "chart/analysis/Onset.h"

// Kinds of onset the service reports. The detector has one broadband detection function, so every
// onset is of the one kind; the type travels with each report so listeners can tell kinds apart if a
// detector with several bands ever reports them.
enum class OnsetType { Broadband = 0 };
