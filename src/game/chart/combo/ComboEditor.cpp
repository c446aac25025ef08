/*
 * Files combo patterns with the ComboManager: the built-in set at Start, others through
 * AddNewCombo. It keeps no patterns itself, so without a manager it logs an error and files
 * nothing.
 */
#include "chart/combo/ComboEditor.h"

#include "chart/combo/BuiltInCombos.h"
#include "chart/combo/ComboManager.h"
#include "engine/Log.h"

void ComboEditor::AddNewCombo(SongLevel _level, const std::vector<Wave>& newCombo, bool isFast,
                              int32_t idGift) {
    if (ComboManager* manager = ComboManager::GetInstance()) {
        // The manager takes isFast ahead of the pattern, unlike this method.
        manager->AddNewCombo(_level, isFast, newCombo, idGift);
    } else {
        engine::Log::Error("ComboEditor: no ComboManager to file a pattern in.");
    }
}

void ComboEditor::Awake() {
    ClaimInstance(true);
}

void ComboEditor::Start() {
    ComboManager* manager = ComboManager::GetInstance();
    if (!manager) {
        engine::Log::Error("ComboEditor: no ComboManager; the built-in patterns are not filed.");
        return;
    }
    FileBuiltInCombos(manager->GetLibrary());
}
