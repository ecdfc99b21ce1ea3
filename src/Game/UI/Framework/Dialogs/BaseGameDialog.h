#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/ReadOnlyReactiveProperty.h"
#include "Engine/Reactive/Select.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Framework/Dialogs/AbstractDialog.h"
#include "Game/UI/Framework/Dialogs/DialogServices.h"
#include "Game/UI/Framework/Panels/ClosePanel.h"
#include "Game/UI/Framework/Panels/Values1Panel.h"
#include "Game/Net/Server/GameServer.h"

namespace Game {

// What almost every dialog of the game has: show and hide animations, a close panel, a camera state while
// it is shown, the player's resources and refreshes when the player's pets, skills or level change.
template <class TModel>
class BaseGameDialog : public AbstractDialog<TModel> {
    using Base = AbstractDialog<TModel>;

public:
    struct Settings {
        std::shared_ptr<IDialogTimeline> showPDH = nullptr;
        std::shared_ptr<IDialogTimeline> hidePDH = nullptr;
        std::optional<std::string> cameraState = std::nullopt;
        // kept-name: cameraAnimDuaration, spelled so on purpose.
        float cameraAnimDuaration = 0.3f;
        Engine::Ref<Values1Panel> userResourcesPanel = nullptr;
        Engine::Ref<ClosePanel> closePanel = nullptr;
    };

    // Before the dialog's first use.
    void Configure(Settings value) { settings = std::move(value); }

    bool HasShowAnim() const override { return settings.showPDH != nullptr; }
    bool HasHideAnim() const override { return settings.hidePDH != nullptr; }
    ClosePanel* GetClosePanel() const { return settings.closePanel.Get(); }
    Values1Panel* GetUserResourcesPanel() const { return settings.userResourcesPanel.Get(); }

    // The same as a tap on the close panel.
    void Fire_ClosePanel_Clicked()
    {
        if (auto* panel = settings.closePanel.Get()) panel->Fire_Button_Clicked();
    }

    // For the current display: each signal refreshes the dialog.
    void SubscribeForRefresh(const Engine::IObservable<Engine::Unit>& observable, std::string reason)
    {
        this->currentDisplayDisposables.Add(observable.Subscribe([this, reason](const Engine::Unit&) {
            DialogPlacement::DialogLogger().Log(
                fmt::format("Refresh dialog because '{0}', this={1}", reason, this->ToString()));
            this->Refresh();
        }));
    }

    bool IsClosePending() const { return isClosePending; }

protected:
    static Game::SimpleInfoWindow& InfoWindow() { return GameServer::Singleton().SimpleInfoWindow(); }
    static Game::User* User() { return UserHolder::User(); }

    // Shows the kind in the 3D preview on this dialog's behalf, or hides the preview if it is this dialog's.
    Engine::Task<> TryRefreshSimple3DView(bool display, std::string kind)
    {
        IDialogPreview& preview = DialogServices::Preview();
        if (display) return preview.Display(this, std::move(kind));
        preview.TryHide(this);
        return Engine::Task<>::CompletedTask();
    }

    virtual bool RefreshOnPetsChanged() const { return true; }
    virtual bool RefreshOnSkillsChanged() const { return true; }
    virtual bool RefreshOnUserLevelChanged() const { return false; }

    virtual void ClosePanel_Clicked(ClosePanel& sender, const ClosePanel::EventArgs& e)
    {
        (void)sender;
        (void)e;
        // A second tap while the first waits for the dialog's answer would hide twice.
        if (isClosePending) {
            DialogPlacement::DialogLogger().LogWarning(
                fmt::format("stop because {0}={1}, {2}", "isClosePending", "True", this->ToString()));
            return;
        }
        isClosePending = true;
        CloseSequence(Engine::Ref<BaseGameDialog>(this)).Forget();
    }

    virtual void PlayHide()
    {
        if (!HasHideAnim()) {
            DialogPlacement::DialogLogger().LogWarning(
                fmt::format("cannot PlayHide because {0}={1}, {2}", "hasHideAnim", "False", this->ToString()));
            this->Hide();
            return;
        }
        this->SetStateTypeToHiding();
        settings.hidePDH->Play();
    }

    virtual void PlayShow()
    {
        if (HasShowAnim()) settings.showPDH->Play();
    }

    virtual void RefreshClosePanel(ClosePanel::State state, ClosePanel::IconType iconType)
    {
        if (auto* panel = settings.closePanel.Get())
            panel->Display(std::make_shared<const ClosePanel::Model>(state, iconType));
    }

    // Once per display, however often it is displayed; the hiding takes it off again.
    void ApplyCameraState()
    {
        if (!settings.cameraState || isCameraStatePushed) return;
        isCameraStatePushed = true;
        DialogServices::CameraStates().MoveToNewState(*settings.cameraState, this, settings.cameraAnimDuaration);
    }

    void PopCameraState()
    {
        if (!isCameraStatePushed) return;
        isCameraStatePushed = false;
        DialogServices::CameraStates().PopState(settings.cameraAnimDuaration);
    }

    void OnInitialization(bool fromCreation) override
    {
        Base::OnInitialization(fromCreation);
        if (settings.showPDH) {
            // A show that stops after the dialog was hidden (the back key during the show) shows nothing.
            lifetime.push_back(settings.showPDH->Stopped().Subscribe([this](bool) {
                if (this->StateType() == AbstractViewStateType::Displaying) this->EnterDisplayed();
            }));
        }
        if (settings.hidePDH) {
            lifetime.push_back(settings.hidePDH->Stopped().Subscribe([this](bool) {
                if (this->StateType() == AbstractViewStateType::Hiding) this->Hide();
            }));
        }
        if (auto* panel = settings.closePanel.Get()) {
            lifetime.push_back(panel->Clicked().Subscribe(
                [this](ClosePanel& sender, const ClosePanel::EventArgs& e) { ClosePanel_Clicked(sender, e); }));
        }
        // Whichever way the dialog goes (its close panel, the back key, closing all, a plain Hide), the
        // camera state it pushed goes with it.
        lifetime.push_back(this->Hiding().Subscribe([this](IAbstractView&) { PopCameraState(); }));
    }

    void InternalRefresh() override
    {
        Base::InternalRefresh();
        if (settings.closePanel) RefreshClosePanel(ClosePanel::State::Close, ClosePanel::IconType::Cross);
        Game::User* user = User();
        if (!user) return;
        if (auto* panel = settings.userResourcesPanel.Get()) panel->Refresh(MakeResourcesModel(*user));
        auto& events = user->Events();
        this->currentDisplayDisposables.Add(events.PetsChanged().Subscribe([this](const SomeEventArgs&) {
            if (RefreshOnPetsChanged()) this->Refresh();
        }));
        this->currentDisplayDisposables.Add(events.SkillsChanged().Subscribe([this](const SomeEventArgs&) {
            if (RefreshOnSkillsChanged()) this->Refresh();
        }));
        this->currentDisplayDisposables.Add(events.LevelChanged().Subscribe([this](const int&) {
            if (RefreshOnUserLevelChanged()) this->Refresh();
        }));
    }

    void StopExecutableInternal() override
    {
        Base::StopExecutableInternal();
        // The resource texts follow the player's amounts for one display (or one refresh) only.
        resourceTexts.clear();
    }

    void PostDisplay(bool refresh) override
    {
        Base::PostDisplay(refresh);
        PlayShow();
        ApplyCameraState();
    }

    void SetStateTypeToDisplayed() override
    {
        if (!HasShowAnim()) this->EnterDisplayed();
    }

    std::span<IAbstractView* const> NearestChilds() const override
    {
        childViews.clear();
        if (auto* panel = settings.userResourcesPanel.Get()) childViews.push_back(panel);
        if (auto* panel = settings.closePanel.Get()) childViews.push_back(panel);
        return childViews;
    }

private:
    using TextProperty = Engine::ReadOnlyReactiveProperty<std::string>;

    Values1Panel::Model MakeResourcesModel(const Game::User& user)
    {
        resourceTexts.clear();
        auto text = [this](const Engine::IReadOnlyReactiveProperty<int>& amount) {
            auto property = std::make_shared<TextProperty>(
                Engine::Select(amount, [](const int& count) { return std::to_string(count); }),
                std::to_string(amount.Value()));
            resourceTexts.push_back(property);
            return property->AsObservable();
        };
        return Values1Panel::Model{Values1Panel::Value("rs_gold", text(user.CoinsRP())),
                                   Values1Panel::Value("rs_crystal", text(user.CrystalsRP())),
                                   Values1Panel::Value("rs_pet_fragment", text(user.PetFragmentRP()))};
    }

    static Engine::Task<void> CloseSequence(Engine::Ref<BaseGameDialog> dialog)
    {
        bool agreed = false;
        try {
            agreed = co_await dialog->HandleClickOnCommonBackButton();
        } catch (...) {
            if (auto* alive = dialog.Get()) alive->isClosePending = false;
            throw;
        }
        auto* alive = dialog.Get();
        if (!alive) co_return;
        alive->isClosePending = false;
        if (agreed) alive->PlayHide();
    }

    Settings settings;
    std::vector<Engine::Subscription> lifetime;
    std::vector<std::shared_ptr<TextProperty>> resourceTexts;
    mutable std::vector<IAbstractView*> childViews;
    bool isCameraStatePushed = false;
    bool isClosePending = false;
};

} // namespace Game
