/*
 * Shows found quest items one at a time over an animated background. The holder's Init subscribes
 * to the player model; each event goes through Display into the base class's queue, and
 * InternalRefresh paints whatever ShownItem returns. A click on the close button moves on to the
 * next item or hides the dialog. Update drives the background separately, and a part whose ref is
 * empty is skipped throughout.
 */
#include "Game/UI/Dialogs/Progression/QuestItemDialog.h"

#include <utility>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

const Logger& ItemLogger()
{
    static const Logger& logger = Logger::Create("QuestItemDialog");
    return logger;
}

void SetTranslated(const Engine::Ref<Engine::Text>& label, std::string_view key)
{
    if (auto* text = label.Get()) TextLabelExtension::SetTextFixedTranslated(*text, key, "");
}

// Half of the strip's travel: it runs from -540 to 540, 1080 units in all.
constexpr float StripEnd = 540.0f;

} // namespace

namespace QuestItemDialogTypes {

ItemModel::ItemModel(std::string kind, int count) : Kind(std::move(kind)), Count(count)
{
    // Tests the member, because the parameter has already been moved from.
    if (Kind.empty()) throw ArgumentNullException("kind");
}

std::string IconName(const std::string& kind)
{
    const auto first = kind.find('_');
    if (first == std::string::npos) {
        // The icon is named after two parts; one part is all there is.
        ItemLogger().LogWarning("the quest item kind='" + kind + "' has no '_': its icon is named after all of it");
        return kind + ".quests.ui";
    }
    // Searching past the first '_' finds the end of the second part: "map_old_3" gives
    // "map_old.quests.ui". With no second '_' substr takes the whole kind, so "map_old" gives the
    // same.
    const auto second = kind.find('_', first + 1);
    return kind.substr(0, second) + ".quests.ui";
}

float NextStripX(float x, float velocityX)
{
    const float moved = x + velocityX;
    // Any overshoot is dropped: 539.5 moved by 1 lands on -540, not -539.5.
    return moved >= StripEnd ? -StripEnd : moved;
}

} // namespace QuestItemDialogTypes

void QuestItemDialog::Display(const std::string& itemKind, int count)
{
    InternalDisplay(ItemModel(itemKind, count), true);
}

Engine::Vector2 QuestItemDialog::BgDigitsImagePos() const
{
    const auto* strip = parts.bgDigitsImage.Get();
    return strip ? strip->AnchoredPosition() : Engine::Vector2{};
}

void QuestItemDialog::SetBgDigitsImagePos(Engine::Vector2 value)
{
    if (auto* strip = parts.bgDigitsImage.Get()) strip->SetAnchoredPosition(value);
}

void QuestItemDialog::OnInitialization(bool fromCreation)
{
    QueueGameDialog::OnInitialization(fromCreation);
    // Drops the earlier listener first; with two of them, one click would advance the queue twice.
    wiring.clear();
    if (auto* button = parts.closeButton.Get())
        wiring.push_back(button->AddListener([this] { CloseButton_Clicked(); }));
}

void QuestItemDialog::InternalRefresh()
{
    QueueGameDialog::InternalRefresh();
    // Null when the queue has no current item; the parts then keep what they last showed.
    const ItemModel* item = ShownItem();
    if (!item) return;
    SetTranslated(parts.closeButtonText, "pick_up");
    SetTranslated(parts.titleText, "found_item");
    SetTranslated(parts.itemNameText, item->Kind);
    icon.Load(QuestItemDialogTypes::IconName(item->Kind), parts.itemIcon);
    // A single item shows no counter, though its text is still written below.
    if (auto* counter = parts.counterContainer.Get()) counter->SetActive(item->Count > 1);
    if (auto* text = parts.counterItemText.Get()) text->SetTextFixed(std::to_string(item->Count));
}

// Velocities are added once per call without scaling by elapsed time, so the defaults move the
// strip 1 unit and turn the circles 1 degree per frame, in opposite directions.
void QuestItemDialog::Update()
{
    QueueGameDialog::Update();
    if (!IsActiveInHierarchy()) return;
    Engine::Vector2 at = BgDigitsImagePos();
    at.x = QuestItemDialogTypes::NextStripX(at.x, parts.bgDigitsVelocity.x);
    at.y += parts.bgDigitsVelocity.y;
    SetBgDigitsImagePos(at);
    auto turn = [](const Engine::Ref<Engine::Transform>& ring, Engine::Vector3 velocity) {
        if (auto* alive = ring.Get()) {
            const Engine::Vector3 angles = alive->LocalEulerAngles();
            alive->SetLocalEulerAngles({angles.x + velocity.x, angles.y + velocity.y, angles.z + velocity.z});
        }
    };
    turn(parts.circle1, parts.circle1Velocity);
    turn(parts.circle2, parts.circle2Velocity);
}

void QuestItemDialog::OnDestroyInternal()
{
    // The listener captures this, so it is released before the base class tears down.
    wiring.clear();
    QueueGameDialog::OnDestroyInternal();
}

void QuestItemDialogSingleton::Init()
{
    // Asked with none in the scenes, the holder would make an empty one of its own.
    if (!HasComponent() &&
        Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<QuestItemDialogSingleton>().empty()) {
        ItemLogger().LogWarning("stop because no quest item dialog in the scenes");
        return;
    }
    QuestItemDialogSingleton& holder = Singleton();
    // Happens before the user check, so without a user the old subscription ends and no new one
    // starts; Init has to run again once there is a user.
    holder.itemAdded.Dispose();
    if (Game::User* user = UserHolder::User())
        holder.itemAdded = user->Events().SubscribeAddQuestItem([](auto&, const AddQuestItemEventArgs& e) {
            // An empty kind would make ItemModel throw inside the event, and a count below 1
            // leaves nothing to show.
            if (e.Kind.empty() || e.Count < 1) return;
            Component().Display(e.Kind, e.Count);
        });
}

} // namespace Game::Dialogs
