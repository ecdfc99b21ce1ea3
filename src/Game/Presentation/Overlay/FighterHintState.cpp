/*
 * Shows one fighter state as an icon button and reports taps on it. The model refuses a null state
 * and turns the state's kind into a lower-case string, which gives the icon's name. A tap raises
 * clicked with the view itself, so subscribers read the state from its current model.
 */
#include "Game/Presentation/Overlay/FighterHintState.h"

#include <algorithm>
#include <cctype>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Battle/BattleLogic/StateKind.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Presentation {

namespace FighterHintStateTypes {

Model::Model(std::shared_ptr<const BattleLogic::State> state) : State(std::move(state))
{
    // Tests the member, not the parameter, which has been moved from and is null by now.
    if (!State) throw ArgumentNullException("state");
}

// Drops each '@' and lowers the rest, so "@Fire" becomes "fire".
std::string Model::KindStrOf(std::string_view kindName)
{
    std::string kind;
    kind.reserve(kindName.size());
    for (const char c : kindName) {
        if (c == '@') continue;
        // The cast to unsigned char matters: tolower is undefined for other negative values than
        // EOF.
        kind.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return kind;
}

// Adds the prefix only once, so a string that already has it can be passed in again.
std::string Model::WithPrefix(const std::string& kindStr)
{
    if (kindStr.starts_with(StatePrefix)) return kindStr;
    return std::string(StatePrefix) + kindStr;
}

std::string Model::KindStr() const
{
    return State ? KindStrOf(BattleLogic::StateKindName(State->Kind)) : std::string();
}

} // namespace FighterHintStateTypes

void FighterHintState::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    if (Engine::Button* face = button.Get()) {
        Engine::Ref<FighterHintState> self(this);
        wiring = face->AddListener([self] {
            if (FighterHintState* alive = self.Get()) alive->clicked.Raise(*alive, EventArgs{alive});
        });
    }
}

void FighterHintState::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const std::string kind = CurrentModel().KindStr();
    // An empty kind starts no load and leaves the icon as it was.
    if (!kind.empty()) iconRequest.Load(GlobalUIConstants::GetStateIconName(kind), icon);
}

// The button listener is not copied; OnInitialization adds one for each view.
Engine::Component* FighterHintState::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<FighterHintState>();
    copy->button = button;
    copy->icon = icon;
    return copy;
}

void FighterHintState::RemapReferences(const Engine::CloneMap& map)
{
    button = map.Remap(button);
    icon = map.Remap(icon);
}

} // namespace Game::Presentation
