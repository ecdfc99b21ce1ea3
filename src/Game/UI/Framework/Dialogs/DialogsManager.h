#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Dialogs/IDialogsWorld.h"

namespace Game {

class IAbstractDialog;
class Logger;

// Knows every dialog and keeps the stack of dialogs on screen, from the dialogs' own display events alone:
// a dialog that starts displaying goes on top, the dialogs it covers are minimised and restored when it
// leaves, the world's cameras are off while a dialog that hides the world is up. Every change of the stack
// is told on `DialogsRefreshed`.
class DialogsManager final : public ObjectSingleton<DialogsManager> {
public:
    DialogsManager();
    ~DialogsManager() override;

    void RegisterDialog(IAbstractDialog* dialog);
    // Off the registered list and, by the leaving steps, off the stack.
    void UnregisterDialog(IAbstractDialog* dialog);
    bool HasInRegisteredDialogs(const IAbstractDialog* dialog) const;
    // A dialog object going away: off both lists without calling into it or anything else.
    static void Forget(const IAbstractDialog& dialog);

    Engine::Observable<Engine::Unit> DialogsRefreshed() const { return dialogsRefreshedSubject.AsObservable(); }
    void FireDialogsRefreshed();

    Engine::Task<void> CloseCurrentDialog();
    void CloseAllDialogs();

    bool HasDisplayedDialogs() const;
    bool HasDisplayedDialogs(const std::function<bool(const IAbstractDialog&)>& extraCondition) const;
    int DisplayedDialogsCount() const;
    IAbstractDialog* TopDisplayedDialog() const;
    // The stack, bottom first.
    const std::vector<IAbstractDialog*>& CurrentDialogs() const { return currentDialogs; }

    // Installs the world's side; null puts the stand-in back. Returns the one replaced.
    std::shared_ptr<IDialogsWorld> SetWorld(std::shared_ptr<IDialogsWorld> value);
    IDialogsWorld& World() const { return *world; }

    void ClearSingleton() override;

private:
    struct Registration {
        IAbstractDialog* dialog;
        std::vector<Engine::Subscription> handlers;
        // Alive while the dialog is registered: a close that awaits the dialog's answer checks it afterwards.
        std::shared_ptr<int> token;
    };

    static Logger& ManagerLogger();
    static Engine::Task<void> HideIfAgreed(IAbstractDialog* dialog, std::weak_ptr<int> token);

    void OnDisabled();
    void OnDisplaying(IAbstractDialog& dialog);
    void OnDisplayed(IAbstractDialog& dialog);
    void OnHiding(IAbstractDialog& dialog);
    void OnHided(IAbstractDialog& dialog);
    void CoveringPass(IAbstractDialog& displayed);
    void Leave(IAbstractDialog& dialog);
    void RestorePass();
    void ApplyWorldCameraRule(const IAbstractDialog* excluded);
    void Signal() { dialogsRefreshedSubject.OnNext({}); }
    void Drop(const IAbstractDialog& dialog);

    std::vector<Registration> registeredDialogs;
    std::vector<IAbstractDialog*> currentDialogs;
    Engine::Subject<Engine::Unit> dialogsRefreshedSubject;
    std::shared_ptr<IDialogsWorld> world;
};

} // namespace Game
