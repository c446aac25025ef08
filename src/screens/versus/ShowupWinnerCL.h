#pragma once
#include "engine/scene/Component.h"

struct ChampionInfo;
namespace engine::ui {
class Text;
}

// The league's winner popup; closing it ends the league.
class ShowupWinnerCL final : public engine::Component {
public:
    engine::ui::Text* txtWinName = nullptr;

    void Init(const ChampionInfo& champ);
    void Close();
};
