/*
 * Turns the events of registered dialogs into a stack and keeps the dialogs beneath the top in
 * step with it. Displaying pushes a dialog and Displayed covers those below; Hiding or Hided,
 * depending on the hide animation, takes it off and restores them. Those calls and the refresh
 * signal run outside code that may change the stack again, so the loops index the live list
 * instead of holding iterators. Dialogs are held as raw pointers, so each must be unregistered or
 * forgotten before it is destroyed.
 */
#include "Game/UI/Framework/Dialogs/DialogsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/UI/Framework/Dialogs/IAbstractDialog.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

void EraseLast(std::vector<IAbstractDialog*>& dialogs, const IAbstractDialog* dialog)
{
    auto found = std::find(dialogs.rbegin(), dialogs.rend(), dialog);
    // The base of a reverse iterator lies one past its element, hence the extra step: for {A, B}
    // with B found, std::next(found).base() points at B. A dialog that is not in the list changes
    // nothing.
    if (found != dialogs.rend()) dialogs.erase(std::next(found).base());
}

} // namespace

DialogsManager::DialogsManager() : world(std::make_shared<AbsentDialogsWorld>())
{
    // Capacity only, not a limit: both lists may grow past it.
    registeredDialogs.reserve(100);
    currentDialogs.reserve(10);
}

DialogsManager::~DialogsManager() = default;

Logger& DialogsManager::ManagerLogger()
{
    static Logger& logger = Logger::Create<DialogsManager>();
    return logger;
}

std::shared_ptr<IDialogsWorld> DialogsManager::SetWorld(std::shared_ptr<IDialogsWorld> value)
{
    if (!value) value = std::make_shared<AbsentDialogsWorld>();
    // The new world is not told the current camera flag here; it gets it with the next call of
    // ApplyWorldCameraRule.
    return std::exchange(world, std::move(value));
}

void DialogsManager::RegisterDialog(IAbstractDialog* dialog)
{
    if (!dialog) throw ArgumentNullException("dialog");
    // A second registration would subscribe the handlers twice and run each step twice per event.
    if (HasInRegisteredDialogs(dialog)) {
        ManagerLogger().LogWarning(fmt::format("stop because {0} already contains {1}:{2}", "registeredDialogs",
                                               "dialog", dialog->ToString()));
        return;
    }
    // The int is never read. CloseCurrentDialog takes a weak pointer to it, which expires once
    // this registration is erased.
    Registration registration{dialog, {}, std::make_shared<int>(0)};
    registration.handlers.push_back(dialog->Enabled().Subscribe([](IAbstractView&) {}));
    // The handlers capture raw pointers to the manager or the dialog, so they must not outlive the
    // registration that holds their subscriptions.
    registration.handlers.push_back(dialog->Disabled().Subscribe([this](IAbstractView&) { OnDisabled(); }));
    registration.handlers.push_back(
        dialog->Displaying().Subscribe([this, dialog](IAbstractView&) { OnDisplaying(*dialog); }));
    registration.handlers.push_back(
        dialog->Displayed().Subscribe([this, dialog](IAbstractView&) { OnDisplayed(*dialog); }));
    registration.handlers.push_back(dialog->Hiding().Subscribe([this, dialog](IAbstractView&) { OnHiding(*dialog); }));
    registration.handlers.push_back(dialog->Hided().Subscribe([this, dialog](IAbstractView&) { OnHided(*dialog); }));
    registeredDialogs.push_back(std::move(registration));
}

void DialogsManager::UnregisterDialog(IAbstractDialog* dialog)
{
    if (!dialog) throw ArgumentNullException("dialog");
    auto found = std::find_if(registeredDialogs.rbegin(), registeredDialogs.rend(),
                              [dialog](const Registration& r) { return r.dialog == dialog; });
    if (found == registeredDialogs.rend()) {
        ManagerLogger().LogWarning(
            fmt::format("stop because Invalid {0}:{1}, {2}={3}", "index", -1, "dialog", dialog->ToString()));
        return;
    }
    // Erased before the dialog leaves the stack, so its token has already expired when the restore
    // callbacks run.
    registeredDialogs.erase(std::next(found).base());
    // A dialog that goes while on the stack must not stay there for the back key to call into.
    Leave(*dialog);
}

void DialogsManager::Forget(const IAbstractDialog& dialog)
{
    if (auto* manager = TryGetSinglton()) manager->Drop(dialog);
}

// Compares addresses only, so the dialog may be half destroyed. Unlike Leave, it runs no restore
// pass and sends no signal.
void DialogsManager::Drop(const IAbstractDialog& dialog)
{
    std::erase_if(registeredDialogs, [&dialog](const Registration& r) { return r.dialog == &dialog; });
    std::erase(currentDialogs, &dialog);
}

bool DialogsManager::HasInRegisteredDialogs(const IAbstractDialog* dialog) const
{
    return std::any_of(registeredDialogs.begin(), registeredDialogs.end(),
                       [dialog](const Registration& r) { return r.dialog == dialog; });
}

void DialogsManager::FireDialogsRefreshed()
{
    Signal();
}

void DialogsManager::OnDisabled()
{
    ApplyWorldCameraRule(nullptr);
}

void DialogsManager::OnDisplaying(IAbstractDialog& dialog)
{
    world->HideAllSpeeches();
    // Erasing first keeps a dialog on the stack at most once: displaying A again on {A, B} gives
    // {B, A}.
    std::erase(currentDialogs, &dialog);
    currentDialogs.push_back(&dialog);
    Signal();
}

void DialogsManager::OnDisplayed(IAbstractDialog& dialog)
{
    CoveringPass(dialog);
    ApplyWorldCameraRule(nullptr);
}

void DialogsManager::OnHiding(IAbstractDialog& dialog)
{
    if (dialog.HasHideAnim()) {
        Leave(dialog);
        // Comes after Leave, so the closing dialog ends up last among its siblings whatever the
        // restore callbacks did.
        dialog.SetAsLastSibling();
    }
    // The hiding dialog may still be active. Leaving it out lets the cameras return now, unless
    // another active dialog keeps them off.
    ApplyWorldCameraRule(&dialog);
}

void DialogsManager::OnHided(IAbstractDialog& dialog)
{
    if (!dialog.HasHideAnim()) Leave(dialog);
}

// Walks down from the entry below the top. With {A, B, C} all visible and C overlayable, B gets
// MoveFar(2) and the pass stops, leaving A alone. Under a dialog that is not overlayable, the
// lower one is minimised and the walk goes on.
void DialogsManager::CoveringPass(IAbstractDialog& displayed)
{
    // Minimise and MoveFar run the dialogs' callbacks, which may change the stack: the bounds are read anew at
    // every step.
    for (int i = static_cast<int>(currentDialogs.size()) - 2; i >= 0; --i) {
        // Keeps i + 1 a valid index: if i is 2 and a callback has left two entries, it becomes 0;
        // with one entry left it becomes -1 and the loop ends.
        i = std::min(i, static_cast<int>(currentDialogs.size()) - 2);
        if (i < 0) break;
        IAbstractDialog* under = currentDialogs[static_cast<std::size_t>(i)];
        IAbstractDialog* above = currentDialogs[static_cast<std::size_t>(i) + 1];
        if (above->IsOverlayable() && above->IsVisibleState()) {
            under->MoveFar(DisplayedDialogsCount() - 1);
            break;
        }
        // The displayed dialog can lie below the top when another began displaying in the
        // meantime; its own pass must not minimise it.
        if (under != &displayed && under != above) {
            if (under->IsMinimized()) break;
            under->Minimize();
        }
    }
    Signal();
}

void DialogsManager::Leave(IAbstractDialog& dialog)
{
    // Leaving twice is harmless: the second call neither restores nor signals.
    if (std::find(currentDialogs.begin(), currentDialogs.end(), &dialog) == currentDialogs.end()) return;
    EraseLast(currentDialogs, &dialog);
    RestorePass();
    Signal();
}

// Restores the top, then keeps going down while the dialog just handled is overlayable. With {A,
// B, C} and only C overlayable, C and B are restored and A stays as it is.
void DialogsManager::RestorePass()
{
    if (currentDialogs.empty()) return;
    IAbstractDialog* top = currentDialogs.back();
    top->Restore();
    // Restore may have put another dialog on top or emptied the stack, so the top is compared
    // again first.
    if (!currentDialogs.empty() && currentDialogs.back() == top) top->MoveToBase();
    // Restore runs the dialogs' callbacks, which may change the stack: the bounds are read anew at every step.
    for (int i = static_cast<int>(currentDialogs.size()) - 1; i >= 0;) {
        i = std::min(i, static_cast<int>(currentDialogs.size()) - 1);
        if (i < 0 || !currentDialogs[static_cast<std::size_t>(i)]->IsOverlayable()) break;
        --i;
        if (i >= 0) currentDialogs[static_cast<std::size_t>(i)]->Restore();
    }
}

void DialogsManager::ApplyWorldCameraRule(const IAbstractDialog* excluded)
{
    // Looks at the registered dialogs, not the stack, because a dialog that has left the stack can
    // still be active while its hide animation plays.
    const bool disabled =
        std::any_of(registeredDialogs.begin(), registeredDialogs.end(), [excluded](const Registration& r) {
            return r.dialog != excluded && r.dialog->IsActiveSelf() && r.dialog->IsDisableWorldRenderers();
        });
    world->SetWorldRenderersEnabled(!disabled);
}

Engine::Task<void> DialogsManager::CloseCurrentDialog()
{
    if (currentDialogs.empty()) return Engine::Task<void>::CompletedTask();
    IAbstractDialog* top = currentDialogs.back();
    auto found = std::find_if(registeredDialogs.begin(), registeredDialogs.end(),
                              [top](const Registration& r) { return r.dialog == top; });
    // A top dialog without a registration gives an empty token, which counts as expired, so
    // HideIfAgreed returns without asking it.
    std::weak_ptr<int> token = found == registeredDialogs.end() ? std::weak_ptr<int>() : found->token;
    return HideIfAgreed(top, std::move(token));
}

// Static and with its arguments by value, so that the suspended coroutine needs neither the
// manager nor its lists.
Engine::Task<void> DialogsManager::HideIfAgreed(IAbstractDialog* dialog, std::weak_ptr<int> token)
{
    if (token.expired()) co_return;
    const bool agreed = co_await dialog->HandleClickOnCommonBackButton();
    // The dialog may have been destroyed while it answered.
    if (agreed && !token.expired()) dialog->Hide();
}

void DialogsManager::CloseAllDialogs()
{
    // A copy, top first, because Hide changes the stack while the loop runs.
    const std::vector<IAbstractDialog*> snapshot(currentDialogs.rbegin(), currentDialogs.rend());
    for (IAbstractDialog* dialog : snapshot) {
        // An earlier Hide may have removed this dialog, so the address is looked up before it is
        // used.
        if (HasInRegisteredDialogs(dialog)) dialog->Hide();
    }
}

bool DialogsManager::HasDisplayedDialogs() const
{
    return std::any_of(currentDialogs.begin(), currentDialogs.end(),
                       [](const IAbstractDialog* d) { return d->IsVisibleState(); });
}

bool DialogsManager::HasDisplayedDialogs(const std::function<bool(const IAbstractDialog&)>& extraCondition) const
{
    // The condition is called for visible dialogs only, and the search stops at the first match.
    return std::any_of(currentDialogs.begin(), currentDialogs.end(),
                       [&](const IAbstractDialog* d) { return d->IsVisibleState() && extraCondition(*d); });
}

int DialogsManager::DisplayedDialogsCount() const
{
    return static_cast<int>(std::count_if(currentDialogs.begin(), currentDialogs.end(),
                                          [](const IAbstractDialog* d) { return d->IsVisibleState(); }));
}

IAbstractDialog* DialogsManager::TopDisplayedDialog() const
{
    for (auto it = currentDialogs.rbegin(); it != currentDialogs.rend(); ++it) {
        if ((*it)->IsVisibleState()) return *it;
    }
    return nullptr;
}

void DialogsManager::ClearSingleton()
{
    // Every registered dialog, shown or not, lets go of this manager: none of them may call into it again.
    registeredDialogs.clear();
    currentDialogs.clear();
    ObjectSingleton<DialogsManager>::ClearSingleton();
}

} // namespace Game
