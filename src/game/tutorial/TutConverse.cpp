/*
 * Switches the box's object on and off and passes the question and its answer to the controls.
 */
#include "tutorial/TutConverse.h"

#include "engine/scene/GameObject.h"
#include "tutorial/TutorialExit.h"

void TutConverse::ShowText(const std::string& content, std::function<void(bool)> action, bool isCancel) {
    GetGameObject().SetActive(true);
    controls.Show(content, std::move(action), isCancel);
}

void TutConverse::OnClickOK() {
    // Hidden before answering, because the action may call ShowText for a next line and hiding
    // afterwards would close it.
    GetGameObject().SetActive(false);
    controls.Answer(true);
}

void TutConverse::OnClickCancel() {
    GetGameObject().SetActive(false);
    controls.Answer(false);
}

void TutConverse::OnClickSkipTutorial() { tutorial::SkipNow(); }

bool TutConverse::IsShown() const { return GetGameObject().IsActiveInHierarchy(); }
