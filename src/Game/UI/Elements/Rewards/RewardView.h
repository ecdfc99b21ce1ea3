#pragma once

#include <string>
#include <string_view>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UIBase/ViewModels/RewardModel.h"

namespace Game::Elements {

// The sprite of a quest item: the first two underscore-separated parts of its kind, in the quests atlas
// ("qi_bone_big" shows "qi_bone.quests.ui"). The quests use the same rule.
std::string IconForQuestItems(std::string_view itemKind);

class RewardView;
struct RewardEventArgs {
    RewardView* Sender = nullptr;
};

// One prize tile of the battle result: the prize's icon and "name\nx{count}"; a tap raises Clicked.
class RewardView final : public AbstractView<Reward::Model> {
public:
    using Model = Reward::Model;
    static constexpr const char* chestIcon = "sund2.common.ui";

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> nameText;

    Engine::Event<const RewardEventArgs&>& Clicked() { return clicked; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::CompositeDisposable wiring;
    Engine::Event<const RewardEventArgs&> clicked;
    LatestSpriteRequest request;
};

} // namespace Game::Elements
