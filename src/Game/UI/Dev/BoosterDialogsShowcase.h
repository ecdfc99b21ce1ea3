#pragma once

#include <memory>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Dialogs/Progression/DailyTasksDialog.h"
#include "Game/UI/Dialogs/Progression/LevelupDialog.h"
#include "Game/UI/Dialogs/Progression/LevelupDialogV1.h"
#include "Game/UI/Dialogs/Progression/QuestItemDialog.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game {

class User;

namespace Dev {

// The developers' scene "Dev/BoosterDialogs": a scripted player with a booster of 5 cards (3 of them free) and 2
// charges, answered in the scene itself. The booster dialog opens at 0.1 s, the pack at 0.5 s, a card is tapped
// at 2.5 s, the rest open at 4 s and the pack is taken at 6.5 s; two level-ups wait meanwhile and show one after
// the other (closed at 8 s and 9.5 s). Then the track version of the level-up shows level 2 (10 s to 14 s), the
// player's three daily tasks (14 s, the finished one's reward taken at 15.5 s) and three quest items in turn
// (from 17.5 s, each picked up 1.5 s later).
class BoosterDialogsShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/BoosterDialogs";
    static constexpr const char* boosterKind = "cb_dev_charges";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
    static std::shared_ptr<User> MakePlayer();

    Dialogs::BoosterActivationDialog* Booster() const { return booster.Get(); }
    Dialogs::LevelupDialog* Levelup() const { return levelup.Get(); }
    Dialogs::v1::LevelupDialog* Track() const { return track.Get(); }
    Dialogs::DailyTasksDialog* Tasks() const { return tasks.Get(); }
    Dialogs::QuestItemDialog* Item() const { return item.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    friend class BoosterDialogsShowcaseBuilder;

    Engine::Ref<Dialogs::BoosterActivationDialog> booster;
    Engine::Ref<Dialogs::LevelupDialog> levelup;
    Engine::Ref<Dialogs::v1::LevelupDialog> track;
    Engine::Ref<Dialogs::DailyTasksDialog> tasks;
    Engine::Ref<Dialogs::QuestItemDialog> item;
    std::shared_ptr<User> player;
    int step = 0;
};

} // namespace Dev
} // namespace Game
