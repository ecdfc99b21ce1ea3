#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game {

class User;

namespace Dev {

// The developers' scene "Dev/PetDialogs": a scripted player (the first three shipped pets, three special
// cards, gold for one star) whose upgrades are answered in the scene itself (a star, and a level with it). It
// opens the collection at 0.1 s, the first pet at 0.2 s, and buys its next star at 0.3 s, so that a frame at
// 2.5 s shows the pet dialog with the level-up alert; an ability's panel opens at 3.5 s.
class PetDialogsShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/PetDialogs";
    static constexpr double collectionAt = 0.1;
    static constexpr double petAt = 0.2;
    static constexpr double upgradeAt = 0.3;
    static constexpr double abilityAt = 3.5;

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
    // The scripted player, from the shipped design tables.
    static std::shared_ptr<User> MakePlayer();

    Dialogs::CardsCollectionDialog* Collection() const { return collection.Get(); }
    Dialogs::CharacterInfoDialog* CharacterInfo() const { return characterInfo.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    friend class PetDialogsShowcaseBuilder;

    Engine::Ref<Dialogs::CardsCollectionDialog> collection;
    Engine::Ref<Dialogs::CharacterInfoDialog> characterInfo;
    std::shared_ptr<User> player;
    int step = 0;
};

} // namespace Dev
} // namespace Game
