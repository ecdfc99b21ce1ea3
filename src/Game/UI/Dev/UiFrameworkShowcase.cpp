/*
 * Runs a scripted tour of the UI framework: a formatted description, a hints demo, a queue of
 * message boxes and rounds of floating messages. The friend builder creates the objects once and
 * gives the component Refs to the box and to one hidden view per skin. From then on Update
 * compares the time since start with the fixed moments in the header and calls DisplayMessages,
 * Answer and FlyMessages when they are due. Messages are queued through GameServer's window; the
 * component's own Ref to the box serves only for pressing its button.
 */
#include "Game/UI/Dev/UiFrameworkShowcase.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Descriptions/UIDescriptionsManager.h"
#include "Game/UI/Dev/UiFrameworkHintsDemo.h"
#include "Game/UI/Framework/BackKey/BackButtonHandler.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessagesSettings.h"
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"
#include "Game/UI/Framework/MessageBox/SimpleInfoWindowBuild.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIColors.h"
#include "Game/Utils/Logger.h"

namespace Game::Dev {

namespace {

using UiBuild::Child;
using UiBuild::Fill;
using UiBuild::Label;
using UiBuild::Place;
using H = Engine::HorizontalTextAlignment;
using V = Engine::VerticalTextAlignment;

Logger& ShowcaseLogger()
{
    static Logger& logger = Logger::Create("UiFrameworkShowcase");
    return logger;
}

// A message's target: a point along a zigzag across the lower part of the screen, one per skin, clear of the
// box and of the screen's edges.
Engine::Vector2 TargetOf(std::size_t index, std::size_t count)
{
    // With 7 skins the step is 0.12, so x runs from 0.14 to 0.86 while y alternates between 0.2
    // and 0.26; a single skin gets step 0, which avoids dividing by zero.
    const float step = count > 1 ? 0.72f / static_cast<float>(count - 1) : 0.0f;
    return {0.14f + step * static_cast<float>(index), index % 2 == 0 ? 0.2f : 0.26f};
}

} // namespace

class UiFrameworkShowcaseBuilder {
public:
    static void Build(Engine::Scene& scene)
    {
        // The language is set first because BuildDescription formats its text during the build.
        Translator::Singleton().Init(Translator::LangRU);
        UiBuild::EventSystem(scene);
        Engine::GameObject& root = UiBuild::RootCanvas(scene, "UiFramework");
        Fill(root, "#16202A");
        auto* showcase = root.AddComponent<UiFrameworkShowcase>();
        Label(Child(root, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 100}}), 60, "#E8D9A8")
            ->SetText("UI framework");
        BuildDescription(root);
        UiFrameworkHintsDemo::Build(root);
        BuildFlyingMessages(scene, *showcase);

        SceneSimpleInfoWindow& box = SimpleInfoWindowBuild::Build(scene);
        box.Install();
        showcase->box = &box;
        BackButtonHandler::Singleton().Init();
    }

private:
    static void BuildDescription(Engine::GameObject& root)
    {
        Engine::GameObject& panel =
            Child(root, "Description", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -180}, {960, 260}});
        Fill(panel, "#22303C");
        auto label = Label(Child(panel, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-40, -40}}), 38, "#FFFFFF", H::Left,
                           V::Middle);
        AbilityUIDescription record;
        // The position in this list is the number in the placeholder: EXP_0 in the text takes the
        // first entry and EXP_1 the second.
        record.Expressions = {"12 * 1.5#!", "0.25#%"};
        // The lookup returns an empty optional for every name, which is enough here as both
        // expressions are made of plain numbers.
        const UIDescriptionsManager::Context context(
            "bite", 1, [](std::string_view, int) { return std::optional<BattleCommon::VariadicValue>(); }, {});
        label->SetText(UIDescriptionsManager::Singleton().GetFormattedDescription(
            context, "__PET_un_dog__ применяет __AB_bite__: __EXP_0__ урона и шанс __EXP_1__ оглушить цель.", &record));
    }

    static void BuildFlyingMessages(Engine::Scene& scene, UiFrameworkShowcase& showcase)
    {
        Engine::GameObject& root = *scene.CreateGameObject("FlyingMessages");
        root.AddComponent<Engine::RectTransform>();
        auto* canvas = root.AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(10);
        root.AddComponent<Engine::CanvasScaler>();
        root.AddComponent<FlyingMessagesCanvas>()->Bind(canvas);
        root.AddComponent<FlyingMessagesCanvasSingleton>();
        // Sized from the same skin bank that FlyMessages reads, so view i is paired with skin i.
        const std::size_t count = FlyingMessagesManagerSettings::Singleton().SkinsBank().Skins().size();
        for (std::size_t i = 0; i < count; ++i) {
            Engine::GameObject& object =
                Child(root, fmt::format("FlyingMessage{}", i), Place{{}, {}, {0.5f, 0.5f}, {}, {360, 90}});
            object.AddComponent<Engine::CanvasGroup>();
            auto label = Label(Child(object, "Text"), 40, "#FFFFFF");
            auto* view = object.AddComponent<FlyingMessageView>();
            view->Bind(label);
            object.SetActive(false);
            showcase.views.emplace_back(view);
        }
    }
};

const std::vector<std::string>& UiFrameworkShowcase::MessageTexts()
{
    // FlyMessages wraps around this list, so with more than seven skins the eighth shows the first
    // text again.
    static const std::vector<std::string> texts = {"-125", "-80",       "-320!",        "-410!",
                                                   "+60",  "Оглушение", "Новый уровень"};
    return texts;
}

void UiFrameworkShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &UiFrameworkShowcase::Build);
}

void UiFrameworkShowcase::Build(Engine::Scene& scene)
{
    UiFrameworkShowcaseBuilder::Build(scene);
}

void UiFrameworkShowcase::Update()
{
    const double now = Engine::Time::SinceStart();
    // Display comes before the answers, so a first frame as late as 1.0 s still queues the
    // messages and then answers one of them in the same pass.
    if (!displayed && now >= displayAt) {
        displayed = true;
        DisplayMessages();
    }
    // The count is tested first because it indexes the three answer times; at most one answer is
    // given per frame.
    if (answered < 3 && now >= answersAt[answered]) Answer();
    // Rounds are due at 0.5, 1.5, 2.5 s and so on; after a stall until 2.6 s the three missed ones
    // start on three successive frames.
    if (now >= firstMessagesAt + rounds) {
        ++rounds;
        FlyMessages();
    }
}

void UiFrameworkShowcase::DisplayMessages()
{
    using Args = SimpleInfoWindow;
    SimpleInfoWindow& window = GameServer::Singleton().SimpleInfoWindow();
    // Makes a button handler that logs its text; the pointer it captures is to a literal, so it is
    // still good when the button is pressed later.
    const auto answer = [](const char* what) { return [what] { ShowcaseLogger().Log(what); }; };
    window.Display("Кристаллы", "В сундуке <color=#40C4FF>25 кристаллов</color>.", false, "Забрать",
                   answer("the crystals are taken"), {}, {}, {},
                   std::make_shared<Args::DefaultArgs>(Args::IconType::Crystals));
    window.Display("Рейтинг арены", "Вы поднялись в таблице арены.", false, {}, answer("the rank is seen"), "Позже",
                   answer("later"), {}, std::make_shared<Args::DefaultArgs>(Args::IconType::Number, 250));
    // Another player's name is theirs to choose: it shows as written, tags and all.
    window.Display("Подарок", "Подарок от " + Engine::Text::Escape("<b>xX_Slayer_Xx</b>") + "!", false, "Спасибо",
                   answer("thanked"), {}, {}, {},
                   std::make_shared<Args::CongratulationArgs>("rs_crystals_icon.common.ui"));
    // Fourth in line: the script gives only three answers, so it does not press this one's button.
    window.Display("<color=red>Ошибка</color>", "Сервер не ответил. Попробуйте позже.", true, "Повторить",
                   answer("retry"));
}

void UiFrameworkShowcase::Answer()
{
    // Counted before the checks, so a moment with no open box uses up its answer instead of being
    // retried each frame.
    ++answered;
    SceneSimpleInfoWindow* shown = box.Get();
    if (!shown || !shown->CurrentCommonElements()) return;
    Engine::Button* yes = shown->CurrentCommonElements()
                              ->GetButtons(CommonElements::ButtonType::Yes, CommonElements::ButtonSubType::Default)
                              .cur.Button.Get();
    if (yes && yes->GetGameObject().ActiveSelf()) yes->Click();
}

void UiFrameworkShowcase::FlyMessages()
{
    const FlyingMessagesManagerSettings& settings = FlyingMessagesManagerSettings::Singleton();
    const std::vector<const FlyingMessageSkin*> skins = settings.SkinsBank().Skins();
    const auto& presets = settings.EmitterSettingsBank();
    // The manager's conversion: reference pixels per second into viewport units per second.
    const float speed = presets.Damage().Speed() / static_cast<float>(settings.ReferenceScreenResolution().y);
    TickableManager::Group& group = TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::UI);
    // Stops at the shorter list, so a bank whose size has changed since the build cannot lead past
    // the end of either.
    for (std::size_t i = 0; i < views.size() && i < skins.size(); ++i) {
        FlyingMessageView* view = views[i].Get();
        if (!view) continue;
        const Engine::Vector2 target = TargetOf(i, skins.size());
        // The target is copied into its callback, which may be called after this loop has ended.
        view->Display(
            group, this, [target] { return target; }, [] { return true; }, MessageTexts()[i % MessageTexts().size()],
            speed, {0.0f, 0.0f}, *skins[i]);
    }
}

Engine::Component* UiFrameworkShowcase::CopyTo(Engine::GameObject& target) const
{
    // A copy starts from default fields: no box, no views and the script at its beginning.
    return target.AddComponent<UiFrameworkShowcase>();
}

} // namespace Game::Dev
