#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game::DebugPanel {

struct UserSaveModel {
    std::string Name;
};

// One row of the developer panel's saves list: the save's name and a button that loads it.
class UserSave final : public AbstractView<UserSaveModel> {
public:
    using Model = UserSaveModel;
    struct EventArgs {
        const UserSave* Sender = nullptr;
    };
    using ClickHandler = std::function<void(const UserSave&, const EventArgs&)>;

    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Button> button;

    void AddButtonClicked(ClickHandler handler) { handlers.push_back(std::move(handler)); }
    void ClearEvents() { handlers.clear(); }
    // What a click of the button does.
    void RaiseButtonClicked();

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    void Awake() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::vector<ClickHandler> handlers;
    Engine::Subscription click;
};

} // namespace Game::DebugPanel
