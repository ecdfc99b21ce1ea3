#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Button.h"
#include "Game/Rooms/QuestTasks/QuestTask.h"
#include "Game/UI/Widgets/Common/GroupTween.h"

namespace Engine {
class ObjectTemplate;
class Transform;
} // namespace Engine

namespace Game::Rooms::GlobalMap {

// kept-name: QuestTasksContoller, spelled so on purpose.
// The global map's list of the player's active quests, one row each, the main quest first, the rows' backgrounds
// taking three colours in turn. A tap on a row reports its quest and hides the list; the list slides and grows
// in and out on the UI clock. It rebuilds itself when the quests change, from its start until it is destroyed.
class QuestTasksContoller final : public Engine::Component {
public:
    enum class AnimationType : int { Display = 0, Hide = 1 };

    void Refresh();
    void Display(bool withAnim);
    void Hide(bool withAnim);
    Engine::Event<const QuestTask::Model&>& OnQuestTap() { return tapQuestEvent; }
    // Raised at the start of every hide.
    Engine::Event<>& OnHide() { return hideEvent; }
    // None without rows; an index past them is out of range (ArgumentOutOfRangeException).
    QuestTask* GetTask(int i) const;
    int TaskCount() const { return static_cast<int>(questTasks.size()); }
    void QuestTap(const QuestTask::Model& model) { tapQuestEvent.Raise(model); }
    void Help(QuestTask& questTask, const QuestTask::Model& model);
    // kept-empty: SetSelectionQuest the list marks no quest of its own.
    void SetSelectionQuest(const std::string& questKind) { (void)questKind; }
    // Its click hides the list and opens the quests dialog.
    Engine::Button* BtMore() const { return btMore.Get(); }
    QuestTask* CurrentSelection() const { return currentSelecion.Get(); }

    std::shared_ptr<const Engine::ObjectTemplate> firstQuestTask;
    std::shared_ptr<const Engine::ObjectTemplate> simpleQuestTask;
    Engine::Ref<Engine::Transform> parentTasks;
    Engine::Color firstColor{1, 1, 1, 1};
    Engine::Color secondColor{1, 1, 1, 1};
    Engine::Color thirdColor{1, 1, 1, 1};
    Engine::Ref<Engine::Button> btMore;
    float duration = 0.1f;
    Engine::Vector2 displayPos{149, 335};
    Engine::Vector2 hidePos{332, 123};

protected:
    void Start() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Clear();
    void More();
    void StopAnimations();
    void Animate(AnimationType type, std::function<void()> onFinish);
    void Place(float scaleY, Engine::Vector2 position);

    std::vector<Engine::Ref<QuestTask>> questTasks;
    Engine::CompositeDisposable disposables;
    Engine::Ref<QuestTask> currentSelecion;
    Engine::Event<const QuestTask::Model&> tapQuestEvent;
    Engine::Event<> hideEvent;
    std::unique_ptr<Widgets::GroupTween> animDisposibleScale;
    std::unique_ptr<Widgets::GroupTween> animDisposibleMove;
    Engine::Subscription questsChanged;
    Engine::Subscription moreClicks;
};

} // namespace Game::Rooms::GlobalMap
