/*
 * Runs the dialog of active quests, from collecting its data to sending the player to a quest's
 * location. Display stores CreateModel as the model's source, and a refresh splits the quests into
 * the main one and the common ones, fills their views and sizes the scroll area. Help buttons in
 * those views end in Help, which works out a target location, hands it to the installed world
 * object and closes the dialog. Main and common subscriptions live in separate containers, because
 * the common ones are renewed at each refresh while the main one is made once.
 */
#include "Game/UI/Dialogs/Quests/QuestsDialog.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Profile/MarkHUDButtonAsViewedRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Protocol/MessageText.h"
#include "Game/UI/Dialogs/Quests/ReusedChildren.h"
#include "Game/UIBase/GlobalUIConstants/EnemyNames.h"
#include "Game/DesignDocuments/Quests/ProtoEntitiesExtensions.Quests.h"
#include "Game/Utils/Logger.h"

namespace Game::QuestViews {

namespace {

const Logger& logger = Logger::Create("QuestsDialog");

class AbsentQuestsDialogWorld final : public IQuestsDialogWorld {
public:
    void SetReturnTarget(const std::string& locationName, const std::string& questName) override
    {
        logger.LogWarning(fmt::format("stop because no room map yet: SetReturnTarget(locationName={0}, questName={1})",
                                      locationName, questName));
    }
};

// A quest whose definition is not found counts as not main.
bool IsMainQuest(const PQuest& quest)
{
    const PQuestInfo* info = GameControllers::Quests().GetQuestInfo(quest.kind());
    return info && info->mainquest();
}

// What the player is told when a help has nowhere to send them.
std::string UnknownPlaceMessage(const PQuest& quest, const HelpRequest& subTask)
{
    // Without a sub-task there is nothing to describe, so the message falls back to the quest's
    // kind. This test also has to come before the dereference below.
    if (!subTask) return "Message for " + quest.kind();
    const PTypeQuestSubTask& type = subTask->typesubtask();
    if (type.has_getitemsubtask()) {
        // Joins the room kinds with commas and no leading one: "a" and "b" become "a, b".
        std::string rooms;
        for (const std::string& room : subTask->roomkinds()) rooms += (rooms.empty() ? "" : ", ") + room;
        return fmt::format("Местонахождение <b>{0}</b> неизвестно, попробуйте найти {1}, и отобрать этот предмет",
                           type.getitemsubtask().itemkind(), "<b>" + rooms + "</b>");
    }
    if (type.has_killenemysubtask())
        return "Местонахождение <b>" + GlobalUIConstants::GetEnemyName(type.killenemysubtask().enemykind()) +
               "</b> неизвестно, попробуйте найти самостоятельно";
    return fmt::format("Message for {0}", Protocol::ToString(*subTask));
}

} // namespace

QuestsDialogWorld::QuestsDialogWorld() : world(std::make_shared<AbsentQuestsDialogWorld>()) {}

std::shared_ptr<IQuestsDialogWorld> QuestsDialogWorld::Set(std::shared_ptr<IQuestsDialogWorld> value)
{
    if (!value) value = std::make_shared<AbsentQuestsDialogWorld>();
    return std::exchange(Singleton().world, std::move(value));
}

std::span<const std::string> QuestsDialog::Tags() const
{
    static const std::array<std::string, 1> tags{"Quests"};
    return tags;
}

void QuestsDialog::Display()
{
    // Wires the main view once; a second subscription would run Help twice for one tap. The flag
    // is set even when no main view is bound, so Bind has to come before the first Display.
    if (!isInitialized) {
        isInitialized = true;
        if (auto* main = parts.mainQuest.Get()) {
            disposables.Add(main->OnHelp().Subscribe([this](const HelpRequest& subTask) {
                // The record is looked up at the tap, so this single subscription follows
                // whichever main quest the last refresh found.
                if (mainRecord) Help(*mainRecord, subTask);
            }));
            main->SetOnDebugComplete([this] { Hide(); });
        }
    }
    if (GameControllers::Quests().ActiveQuests().empty()) {
        logger.LogWarning("Cannot display QuestsDialog because there are no active quests");
        return;
    }
    // A function is stored and not a finished model, so the quests, stage and map are read when
    // the model is built.
    modelContainer.emplace([this] { return CreateModel(); });
    AbstractViewBase::Display(true);
}

QuestsDialog::Model QuestsDialog::CreateModel()
{
    IQuestsController& quests = GameControllers::Quests();
    Model model;
    model.Quests = quests.ActiveQuests();
    const Game::User* user = User();
    // With no user the stage is zero, which is not above 539, so the common quests stay hidden.
    const PStage stage = user ? user->Stage() : PStage{};
    bool policeActive = false;
    for (const PQuest& quest : model.Quests) policeActive = policeActive || quest.kind() == QuestTutorialPolice;
    if (stage == PStage_PoliceOrdersStart && policeActive && !model.Quests.empty()) {
        // During the police orders the dialog shows the orders that follow, not the quests in progress.
        const std::string first = model.Quests.front().kind();
        // first is a copy of the kind, because clear() destroys the quest it was read from.
        model.Quests.clear();
        for (const PQuestInfo& next : quests.NextQuest(first))
            model.Quests.push_back(ProtoEntitiesExtensions::Quest(next));
    }
    // The comparison is strict: stage 539 still hides the common quests and 540 shows them.
    model.ShowCommonQuests = stage > 539;
    model.CurrentMap = GameControllers::Rooms().CurrentMap();
    return model;
}

void QuestsDialog::SetCommonAlpha(float alpha)
{
    if (auto* group = parts.commonCanvasGroup.Get()) group->SetAlpha(alpha);
}

void QuestsDialog::InternalRefresh()
{
    BaseGameDialog::InternalRefresh();
    const Model& model = CurrentModel();
    // A fade still running would go on writing its own alpha over the value set on the next line.
    commonFade.reset();
    SetCommonAlpha(model.ShowCommonQuests ? 1.0f : 0.0f);

    // Points into model.Quests, and the first main quest in the list wins. The address is used
    // again below to keep this quest out of the common list.
    const PQuest* main = nullptr;
    for (const PQuest& quest : model.Quests)
        if (IsMainQuest(quest)) {
            main = &quest;
            break;
        }
    // Help taps arrive after this refresh, so they get a copy and not the pointer into the model.
    mainRecord = main ? std::optional<PQuest>(*main) : std::nullopt;

    // The fixed texts follow the language loaded at start-up, after the dialog was made.
    if (auto* label = parts.labelNoOrders.Get())
        if (auto* text = label->GetComponent<Engine::Text>())
            text->SetText(Translator::Singleton().Translate("quests_no_orders"));
    if (auto* title = parts.title.Get()) {
        title->SetText(Translator::Singleton().Translate("quests_dialog_title"));
        try {
            title->SetOutlineColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
            title->SetOutlineWidth(0.15f);
        } catch (const std::exception&) {
            // The outline is a look only; the title shows without one.
        }
    }

    QuestInfoView* mainView = parts.mainQuest.Get();
    if (mainView)
        mainView->SetModel(
            std::make_shared<const QuestInfoView::Model>(QuestInfoView::Model{mainRecord, 0, model.CurrentMap}));

    Engine::RectTransform* container = parts.commonQuestParent.Get();

    // The common panel starts 120 below the main view's lower edge. A main view at y -150 with
    // height 200 gives -150 - 200 - 120 = -470. The x offset is passed back unchanged, which keeps
    // the right margin.
    if (auto* bg = parts.commonQuestsBg.Get()) {
        float top = 0.0f;
        if (main && mainView)
            if (auto* rect = mainView->GetGameObject().GetComponent<Engine::RectTransform>())
                top = rect->AnchoredPosition().y - rect->GetRect().height - 120.0f;
        bg->SetOffsetMax({bg->OffsetMax().x, top});
    }

    bool anyCommon = false;
    for (const PQuest& quest : model.Quests) anyCommon = anyCommon || !IsMainQuest(quest);
    if (auto* label = parts.labelNoOrders.Get()) label->SetActive(!anyCommon);

    // Reused views would otherwise keep the handlers of the last refresh, and a tap would also ask
    // help for the quest they showed before.
    disposablesCommonQuests.Clear();
    IQuestsController& quests = GameControllers::Quests();
    std::vector<const PQuest*> common;
    for (const PQuest& quest : model.Quests)
        if (&quest != main && !quests.IsFakeQuest(quest)) common.push_back(&quest);
    // With no factory bound the count passed is 0, so the lambda that calls it has no view to
    // make.
    if (container) {
        // The views of the last refresh show the quests of this one; those left over go at once, so the scroll
        // height below counts only the ones shown.
        const std::vector<QuestInfoView*> views = ReusedChildren<QuestInfoView>::Take(
            container->GetGameObject().GetTransform(), parts.commonQuest ? common.size() : 0, nullptr,
            [this](Engine::Transform& at, std::size_t) { return parts.commonQuest(at); });
        int n = 0;
        for (std::size_t i = 0; i < views.size(); ++i) {
            QuestInfoView* view = views[i];
            if (!view) continue;
            // views[i] belongs to common[i], so a view that could not be made is skipped without
            // shifting the rest. n grows only for views that are shown, which keeps the numbers
            // given to them free of gaps.
            const PQuest& quest = *common[i];
            view->ShowPrize(false);
            view->SetOnDebugComplete([this] { Hide(); });
            view->SetModel(
                std::make_shared<const QuestInfoView::Model>(QuestInfoView::Model{quest, n, model.CurrentMap}));
            // quest is captured by value, because the model it refers to can be replaced while the
            // subscription is alive.
            disposablesCommonQuests.Add(
                view->OnHelp().Subscribe([this, quest](const HelpRequest& subTask) { Help(quest, subTask); }));
            ++n;
        }
    }

    if (container) {
        // The sum starts with the container's distance from its parent's top, then adds a height
        // and a spacing for each child. At y -10 with spacing 20, two children of 200 give 10 +
        // 220 + 220 = 450.
        float h = -container->AnchoredPosition().y;
        Engine::Transform& parent = container->GetGameObject().GetTransform();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (auto* rect = parent.GetChild(i)->GetGameObject().GetComponent<Engine::RectTransform>())
                h += rect->GetRect().height + parts.commonQuestSpacing;
        container->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, h);
        if (auto* content = parts.scrollContent.Get()) {
            const float bgTop = parts.commonQuestsBg ? parts.commonQuestsBg->OffsetMax().y : 0.0f;
            // The scrolled content also takes in the container's offset and the panel's top
            // offset. With the 450 above and a panel top of -470 this is 450 + 10 + 470 = 930.
            content->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                               h - container->AnchoredPosition().y - bgTop);
        }
    }
}

void QuestsDialog::PostDisplay(bool refresh)
{
    BaseGameDialog::PostDisplay(refresh);
    // The request goes out only while the user has something new in quests, and the dialog does
    // not wait for its result.
    if (const Game::User* user = User(); user && user->HasNewInQuests())
        GameServer::Singleton()
            .SendRequest(std::make_shared<MarkHUDButtonAsViewedRequest>(PHUDButtonType_Quests))
            .Forget();
}

void QuestsDialog::OnDestroyInternal()
{
    BaseGameDialog::OnDestroyInternal();
    commonFade.reset();
    disposables.Dispose();
    disposablesCommonQuests.Dispose();
}

std::vector<QuestInfoView*> QuestsDialog::CommonQuestViews() const
{
    std::vector<QuestInfoView*> views;
    if (auto* container = parts.commonQuestParent.Get()) {
        Engine::Transform& parent = container->GetGameObject().GetTransform();
        // Children that carry no QuestInfoView are passed over, so an index here may differ from
        // the child index.
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (auto* view = parent.GetChild(i)->GetGameObject().GetComponent<QuestInfoView>()) views.push_back(view);
    }
    return views;
}

void QuestsDialog::ShowCommonQuests(bool withAnim)
{
    // A fade-in already running stops: the new one starts from transparent.
    commonFade.reset();
    if (!withAnim) {
        SetCommonAlpha(1.0f);
        return;
    }
    SetCommonAlpha(0.0f);
    // The tween's callback holds its own Ref to the group and not the dialog, and skips the write
    // once the group is gone. From 0 to 1 at a rate of 0.8 the fade takes 1.25 seconds.
    Engine::Ref<Engine::CanvasGroup> group = parts.commonCanvasGroup;
    commonFade =
        Widgets::GroupTween::Start(GlobalTickableGroupIds::UI, 0.0f, 1.0f, commonQuestsFadeRate, [group](float alpha) {
            if (auto* alive = group.Get()) alive->SetAlpha(alpha);
        });
}

void QuestsDialog::HideCommonQuests()
{
    commonFade.reset();
    SetCommonAlpha(0.0f);
}

void QuestsDialog::Help(const PQuest& quest, const HelpRequest& subTask)
{
    // A tap while the dialog goes away would send the player twice.
    if (StateType() == AbstractViewStateType::Hiding || StateType() == AbstractViewStateType::Hided) {
        logger.LogWarning(fmt::format("stop because {0}={1}, quest {2}", "state", StateTypeString(), quest.kind()));
        return;
    }
    IQuestsController& quests = GameControllers::Quests();
    const PQuestInfo* found = quests.GetQuestInfo(quest.kind());
    // An unknown quest gets an empty definition, so its target can only come from the sub-task or
    // from a giver, and otherwise ends in the alert below.
    const PQuestInfo info = found ? *found : PQuestInfo();
    std::string target;
    // In this state the sub-task's own location is ignored, since the quest only has to be handed
    // in.
    if (quest.state() == PQuestState_ReturnToQuestGiver) {
        // The quest is handed in to its finisher, who may stand elsewhere than its giver.
        const std::string& finisher = info.questfinisher().empty() ? info.questgiver() : info.questfinisher();
        if (const auto giver = quests.GetGiver(finisher)) target = giver->location();
    } else {
        // The sub-task's location wins over the quest's: quest in "A" and sub-task in "B" gives
        // "B", while a sub-task without a location gives "A".
        target = info.location();
        if (subTask && !subTask->location().empty()) target = subTask->location();
    }
    if (target.empty()) {
        quests.ShowAlert(UnknownPlaceMessage(quest, subTask));
        PlayHide();
        return;
    }
    if (target != GameControllers::Rooms().CurrentMap()) {
        // The target is stored before the event is raised, so that a subscriber that travels at
        // once finds it in place. When the player is already on the target map neither happens and
        // the dialog just closes.
        QuestsDialogWorld::World().SetReturnTarget(target, quest.kind());
        returnToMapEvent.OnNext(Engine::Unit{});
    }
    PlayHide();
}

} // namespace Game::QuestViews
