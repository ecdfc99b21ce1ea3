#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game {
class User;
namespace Dialogs {
class CharactersConversationDialog;
class OLDPatrolApplySupplyDialog;
class PatrolApplySupplyDialog;
class ShopDialog;
class UserInfoDialog;
} // namespace Dialogs
} // namespace Game

namespace Game::Rooms::Dev {

// The developers' scene "Dev/ShopProfile": a scripted player (the team dialogs' player, at the shop's stage,
// with an untaken daily chest and three supplies), its requests answered by nothing. The shop opens on its
// supplies; keys 1 to 6 switch its tabs, P opens the profile, S the patrol supply dialog with 30 elixir, E with
// 30 energy, O and L the older supply dialog (which nothing in the game opens) with 30 elixir or energy, C the
// conversation sample.
class ShopProfileShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/ShopProfile";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
    static std::shared_ptr<User> MakePlayer();

    Dialogs::ShopDialog* Shop() const;
    Dialogs::UserInfoDialog* Profile() const;
    Dialogs::PatrolApplySupplyDialog* Supply() const;
    Dialogs::OLDPatrolApplySupplyDialog* OldSupply() const;
    Dialogs::CharactersConversationDialog* Conversation() const;

protected:
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    friend class ShopProfileShowcaseBuilder;

    Engine::Ref<Dialogs::ShopDialog> shop;
    Engine::Ref<Dialogs::UserInfoDialog> profile;
    Engine::Ref<Dialogs::PatrolApplySupplyDialog> supply;
    Engine::Ref<Dialogs::OLDPatrolApplySupplyDialog> oldSupply;
    Engine::Ref<Dialogs::CharactersConversationDialog> conversation;
    std::shared_ptr<User> player;
    bool opened = false;
};

} // namespace Game::Rooms::Dev
