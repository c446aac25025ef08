/*
 * Passes requests from the song screens to whichever dialog, panel registry or download manager
 * exists at the moment of the call. Each singleton is looked up afresh, so no pointer to one is
 * kept between calls. The functions also lean on each other: the need-life alert confirms first
 * and then opens a popup, and a popup with no panel turns into an alert. The one piece of state is
 * the installed network check.
 */
#include "library/songlist/ScreenActions.h"

#include "core/screens/AlertUIPanel.h"
#include "core/screens/ManagerUI.h"
#include "library/home/HomeCaptions.h"
#include "engine/Log.h"
#include "library/download/SongDownloadManager.h"
#include "text/StringDictionary.h"

namespace songlist {

namespace {

// A function-local static is built on first use, so a check can be installed before this file's
// other code has run. The reference lets callers read or replace it.
std::function<bool()>& NetworkCheck() {
    static std::function<bool()> check;
    return check;
}

// An empty action stays empty instead of being wrapped, because calling an empty std::function
// throws.
std::function<void(bool)> OnOkOnly(std::function<void()> onOk) {
    if (!onOk)
        return nullptr;
    return [onOk = std::move(onOk)](bool ok) {
        if (ok)
            onOk();
    };
}

AlertUIPanel* Dialog(const std::string& message) {
    AlertUIPanel* dialog = AlertUIPanel::GetInstance();
    if (dialog == nullptr)
        engine::Log::Warning("No message dialog for: " + message);
    return dialog;
}

}  // namespace

void Alert(const std::string& message, std::function<void()> onOk) {
    if (AlertUIPanel* dialog = Dialog(message))
        dialog->ShowText(message, OnOkOnly(std::move(onOk)), false, "white");
}

void Confirm(const std::string& message, std::function<void()> onOk) {
    if (AlertUIPanel* dialog = Dialog(message))
        dialog->ShowText(message, OnOkOnly(std::move(onOk)), true, "white");
}

void AlertUnlock(const std::string& message, const std::string& icon, std::function<void()> onOk) {
    if (AlertUIPanel* dialog = Dialog(message))
        dialog->ShowAlertUnlock(message, OnOkOnly(std::move(onOk)), icon, false, "white");
}

void AlertNeedLife() {
    Confirm(StringDictionary::STRING_110(), [] { OpenPopup(kMoreLifePopup); });
}

void OpenPopup(const std::string& name) {
    if (ManagerUI* screens = ManagerUI::GetInstance()) {
        // A button whose panel this build does not have says so rather than doing nothing.
        if (screens->GetPanelByName(name) == nullptr)
            Alert(GetHomeCaption(HomeCaption::NotAvailable));
        else
            screens->PushPopupPanel(name);
    } else
        engine::Log::Warning("No panel registry to open " + name);
}

bool HasNetwork() {
    // An installed check decides alone; the store is not asked even when the answer is false.
    if (NetworkCheck())
        return NetworkCheck()();
    const SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    return downloads == nullptr || downloads->IsStoreReachable();
}

void SetNetworkCheck(std::function<bool()> check) {
    NetworkCheck() = std::move(check);
}

}  // namespace songlist
