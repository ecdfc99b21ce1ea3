/*
 * Ties a view's life cycle to the dialog stack: initialization registers it, destruction
 * unregisters it, and in between the stack minimizes and restores it by switching its object off
 * and on. Placement and the checks for both requests are left to DialogPlacement. The defaults
 * suit a plain dialog, which agrees to close and takes part in minimizing.
 */
#pragma once

#include <span>
#include <string>

#include "Game/UI/Framework/Dialogs/DialogPlacement.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/Dialogs/IAbstractDialog.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game {

// A view that is a dialog: it joins the dialog stack when it initializes and leaves it when destroyed, comes
// on top of its siblings whenever it is activated, and carries out the stack's requests.
template <class TModel>
class AbstractDialog : public AbstractView<TModel>, public virtual IAbstractDialog {
public:
    // Runs even if OnDestroyInternal never did, so the manager is told of the dialog's end in
    // either case.
    ~AbstractDialog() override { DialogsManager::Forget(*this); }

    bool IsIgnoreMinimize() const override { return false; }
    bool IsDisableWorldRenderers() const override { return false; }
    Engine::Task<bool> HandleClickOnCommonBackButton() override { return Engine::Task<bool>::FromResult(true); }
    std::span<const std::string> Tags() const override { return {}; }

    void SetAsLastSibling() final { DialogPlacement::SetAsLastSibling(*this); }

    void Minimize() final
    {
        // A refused minimize leaves the dialog active as it is.
        if (!DialogPlacement::CheckMinimize(*this, IsIgnoreMinimize())) return;
        this->DeactivateObject();
    }

    void Restore() final
    {
        // The check decides only about the refresh, which comes before activation so that the
        // dialog appears with current content; the object is activated either way.
        if (DialogPlacement::CheckRestore(*this, IsIgnoreMinimize(), this->NeedRefresh_OnEnable_Minimized()))
            this->Refresh();
        this->ActivateObject();
    }

    // The distance is ignored: every index puts the dialog at its base position.
    void MoveFar(int farIndex) final
    {
        (void)farIndex;
        DialogPlacement::MoveToBase(*this);
    }
    void MoveToBase() final { DialogPlacement::MoveToBase(*this); }

protected:
    bool NeedRefresh_OnEnable_Minimized() const override { return true; }

    void OnInitialization(bool fromCreation) override
    {
        // The view is initialized first, so the manager receives a dialog whose base part is
        // ready.
        AbstractView<TModel>::OnInitialization(fromCreation);
        DialogsManager::Singleton().RegisterDialog(this);
    }

    void OnDestroyInternal() override
    {
        AbstractView<TModel>::OnDestroyInternal();
        // The manager may already be gone when the dialog is destroyed; then there is no stack to
        // leave.
        if (auto* manager = DialogsManager::TryGetSinglton()) manager->UnregisterDialog(this);
    }

    void ActivateObject() override
    {
        // Raised before it becomes active; Restore passes here too, so a restored dialog also
        // comes out on top.
        SetAsLastSibling();
        AbstractView<TModel>::ActivateObject();
    }
};

} // namespace Game
