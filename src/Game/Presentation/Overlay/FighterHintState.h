#pragma once

#include <memory>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Subsystems/Pools/ComponentPool.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Game::BattleLogic {
class State;
}

namespace Game::Presentation {

class FighterHintState;

namespace FighterHintStateTypes {

class Model {
public:
    Model() = default;
    // A missing state is an ArgumentNullException of "state".
    explicit Model(std::shared_ptr<const BattleLogic::State> state);

    static constexpr std::string_view StatePrefix = "state_";
    // A kind's name lower-cased, at-signs removed: the state's sprite name and the root of its keys.
    static std::string KindStrOf(std::string_view kindName);
    // The translation key of a state's name: the kind with "state_" in front, never twice.
    static std::string WithPrefix(const std::string& kindStr);

    std::shared_ptr<const BattleLogic::State> State;
    std::string KindStr() const;
    std::string KindStrWithPrefix() const { return WithPrefix(KindStr()); }
};

struct EventArgs {
    FighterHintState* Sender = nullptr;
};

} // namespace FighterHintStateTypes

// One state on a fighter's hint: its icon, tapped for its description.
class FighterHintState final : public AbstractView<FighterHintStateTypes::Model> {
public:
    using Model = FighterHintStateTypes::Model;
    using EventArgs = FighterHintStateTypes::EventArgs;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> icon;

    Engine::Event<FighterHintState&, const EventArgs&>& Clicked() { return clicked; }
    void ClearEvents() { clicked.Clear(); }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Elements::LatestSpriteRequest iconRequest;
    Engine::Subscription wiring;
    Engine::Event<FighterHintState&, const EventArgs&> clicked;
};

class FighterHintStatePool final : public Subsystems::Pools::ComponentPool<FighterHintState> {};

} // namespace Game::Presentation
