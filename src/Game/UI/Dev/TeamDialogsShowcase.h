#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/UI/Dialogs/Battle/BattleCardsDialog.h"
#include "Game/UI/Dialogs/Battle/BattleResultDialog.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game {

class User;

namespace Dev {

// The developers' scene "Dev/TeamDialogs": a scripted player with six pets (two of them hurt), three special
// cards and 300 elixir, its requests answered by nothing. The battle team opens on its pets at 0.1 s, switches to
// the special cards at 3 s and closes at 6 s; then an arena win's result (a shared maximum, "+12", "01:15") shows.
class TeamDialogsShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/TeamDialogs";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
    static std::shared_ptr<User> MakePlayer();

    Dialogs::BattleCardsDialog* Team() const { return team.Get(); }
    Dialogs::BattleResultDialog* Result() const { return result.Get(); }

protected:
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    friend class TeamDialogsShowcaseBuilder;

    Engine::Ref<Dialogs::BattleCardsDialog> team;
    Engine::Ref<Dialogs::BattleResultDialog> result;
    std::shared_ptr<User> player;
    int step = 0;
};

} // namespace Dev
} // namespace Game
