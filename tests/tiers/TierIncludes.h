#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tiers {

// Reads every #include "..." of the .h and .cpp files under a source folder laid out in tiers
// (engine/, platform/, model/, game/, screens/, app/) and returns one line per include that breaks
// the order, as "src/model/play/Foo.cpp:12: ...". Allowed: app -> anything; screens -> game, model;
// game -> model; each -> itself and engine; platform -> engine. model, game and screens are include
// roots of their own, so naming a header through its tier folder ("model/play/...") is reported,
// and so is one header path in two tiers, where an include would mean whichever root comes first.
std::vector<std::string> FindTierProblems(const std::filesystem::path& sourceRoot);

}  // namespace tiers
