/*
 * Drives a loading screen through a list of phases with coroutines. DisplayAndRun checks its input
 * and hands the list to Internal_DisplayAndRun, which resets the state and awaits PerformPhases;
 * that loop shows a phase, awaits its action, pauses, asks its check and records the success. A
 * failure goes through ShowError, which arms the button and lowers the in-flight flag; the default
 * button then starts another run over the same list while the failed one waits for isAllCompleted.
 * Runs share the member lists, so a counter tells an older run that a newer one has the screen.
 */
#include "Game/Main/LoadingScreen.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/Utils/DummyReactiveProperty.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {
Logger& logger = Logger::Create<LoadingScreen>();

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

} // namespace

// However a run ends, it is no longer in flight; unless a newer run has begun meanwhile.
struct LoadingScreen::RunScope {
    LoadingScreen& screen;
    std::uint64_t run;
    // The first run is number 1, and `runs` holds the newest number. Say run 1 has failed and
    // still waits a frame for its icon when the player starts run 2: as run 1 ends, `runs` is 2,
    // so its destructor leaves the flag of run 2 raised.
    explicit RunScope(LoadingScreen& screen) : screen(screen), run(++screen.runs) { screen.isRunning = true; }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    ~RunScope()
    {
        if (screen.runs == run) screen.isRunning = false;
    }
};

std::string ToString(LoadingScreen::ErrorType type)
{
    switch (type) {
    case LoadingScreen::ErrorType::Other:
        return "Other";
    case LoadingScreen::ErrorType::NoInternet:
        return "NoInternet";
    }
    // A value outside the enumerators prints as its number.
    return std::to_string(static_cast<std::int32_t>(type));
}

LoadingScreen::Error::Error(ErrorType type, std::string message) : Type(type), Message(std::move(message)) {}

// Members are initialised in the order the class declares them, so `Message` reads the pointer
// before `Exception` moves it away. Declaring `Exception` ahead of `Message` would break this.
LoadingScreen::Error::Error(ErrorType type, std::exception_ptr exception)
    : Type(type), Message(Engine::ExceptionMessage(exception)), Exception(std::move(exception))
{
}

std::string LoadingScreen::Error::ToString() const
{
    return fmt::format("[Error: {0}={1}, {2}='{3}']", "Type", Game::ToString(Type), "Message", Message);
}

LoadingScreen::Phase::Phase(std::optional<std::string> text, ActionFunction action, ActionErrorFunction actionError,
                            ProgressProperty normalizedProgressRP, SubTextProperty subTextRP,
                            CustomTryAgainFunction getCustomTryAgainLogic)
    : ActionError(std::move(actionError)), NormalizedProgressRP(std::move(normalizedProgressRP)),
      SubTextRP(std::move(subTextRP)), GetCustomTryAgainLogic(std::move(getCustomTryAgainLogic))
{
    // The optional tells a missing text from an empty one: only the missing one is refused.
    if (!text) throw ArgumentNullException("text");
    if (!action) throw ArgumentNullException("action");
    Text = std::move(*text);
    Action = std::move(action);
    // Constant properties fill the gaps, so RefreshUI can subscribe to both without testing for
    // null.
    if (!NormalizedProgressRP) NormalizedProgressRP = std::make_shared<DummyReactiveProperty<float>>(DefaultProgress);
    if (!SubTextRP) SubTextRP = std::make_shared<DummyReactiveProperty<std::string>>(std::string());
}

std::string LoadingScreen::Phase::ToString() const
{
    return "[LoadingScreen.Phase: Text='" + Text + "']";
}

std::string LoadingScreen::PercentText(float normalizedProgress)
{
    // Held to 0..100 first: a stray value must not reach the conversion to a whole number.
    float percent = normalizedProgress * 100.0f;
    // Written as a negation so that NaN, which fails every comparison, also becomes 0. A progress
    // of 0.257 gives "25%", and 1.7 gives 170, held to "100%".
    if (!(percent >= 0.0f)) percent = 0.0f;
    if (percent > 100.0f) percent = 100.0f;
    return std::to_string(static_cast<int>(percent)) + "%";
}

// The coroutines keep this pointer in their frames, so the object stays alive until they have
// finished, even if the scene lets go of it during a wait.
std::shared_ptr<LoadingScreen> LoadingScreen::Self()
{
    return std::static_pointer_cast<LoadingScreen>(shared_from_this());
}

void LoadingScreen::OnDestroy()
{
    lifetime.Cancel();
}

// An ordinary function rather than a coroutine, so its checks throw straight at the caller and not
// through the task. They also come before the first change: a refused call leaves the texts on the
// screen as they were.
Engine::Task<> LoadingScreen::DisplayAndRun(std::vector<PhasePtr> phaseList, std::string tryAgainButtonTextIn,
                                            std::string earlyAccessTextIn)
{
    for (std::size_t i = 0; i < phaseList.size(); ++i) {
        if (!phaseList[i]) throw ArgumentNullException(fmt::format("phases[{0}]", i));
    }
    if (isRunning) throw InvalidOperationException("LoadingScreen.DisplayAndRun: a run is in flight");
    tryAgainButtonStr = std::move(tryAgainButtonTextIn);
    earlyAccessText->SetText(std::move(earlyAccessTextIn));
    if (earlyAccessTextPanel) earlyAccessTextPanel->SetActive(true);
    return Internal_DisplayAndRun(std::move(phaseList), std::nullopt);
}

void LoadingScreen::TryAgainButton_Clicked()
{
    if (isRunning) {
        logger.LogWarning("TryAgainButton_Clicked: stop because a run is in flight");
        return;
    }
    // Both lists are passed by value, so the new run has its own copies before Clear empties the
    // members. Its task is dropped; the caller's task from DisplayAndRun learns of success through
    // isAllCompleted.
    Internal_DisplayAndRun(phases, completedPhases).Forget();
}

void LoadingScreen::Clear()
{
    progressDisposable.Dispose();
    progressPhaseSubTextDisposable.Dispose();
    phases.clear();
    completedPhases.clear();
    // One before the first slot, because PerformPhases steps forward before it reads. The
    // in-flight flag and the run counter are left alone here, as they belong to the runs and not
    // to the display.
    curPhaseIndex = -1;
    isAllCompleted = false;
}

Engine::Task<> LoadingScreen::Internal_DisplayAndRun(std::vector<PhasePtr> phaseList,
                                                     std::optional<std::vector<PhasePtr>> completed)
{
    const auto self = Self();
    const Engine::CancellationToken token = lifetime.Token();
    logger.Log(fmt::format("DisplayAndRun begin, {0}={1}", "isTryAgain", BoolText(completed.has_value())));
    GetGameObject().SetActive(true);
    Clear();
    phases = std::move(phaseList);
    completedPhases = completed ? std::move(*completed) : std::vector<PhasePtr>(phases.size());
    // One slot for each phase, null until that phase succeeds. The resize keeps the indexing in
    // PerformPhases within range whatever list was handed in.
    completedPhases.resize(phases.size());

    bool isOk = false;
    {
        // The inner block ends the scope before the wait for a try-again below, which can last
        // through several later runs.
        const RunScope scope(*this);
        isOk = co_await PerformPhases(scope.run);
    }
    token.ThrowIfCancellationRequested();
    if (isOk) {
        GetGameObject().SetActive(false);
        // Must precede the next line: Clear resets isAllCompleted, so in the other order the
        // earlier, failed runs would go on waiting.
        Clear();
        isAllCompleted = true;
        logger.Log("DisplayAndRun isAllCompleted");
        co_return;
    }
    logger.Log("DisplayAndRun not ok, await isAllCompleted");
    // A failed run parks here while a later one does the work, which is how the single task given
    // to the caller lasts until the list has succeeded.
    co_await Engine::WaitUntil([this] { return isAllCompleted; }, token);
    logger.Log("DisplayAndRun not ok, await isAllCompleted end");
}

Engine::Task<bool> LoadingScreen::PerformPhases(std::uint64_t run)
{
    const auto self = Self();
    const Engine::CancellationToken token = lifetime.Token();
    logger.Log("PerformPhases begin");
    // The size is made signed before the subtraction. For an empty list the test is -1 < -1, so
    // the loop is skipped and the run completes; unsigned arithmetic would wrap to a huge number.
    while (curPhaseIndex < static_cast<int>(phases.size()) - 1) {
        ++curPhaseIndex;
        const int index = curPhaseIndex;
        const PhasePtr phase = phases[static_cast<std::size_t>(index)];
        logger.Log(fmt::format("curPhaseIndex={0}, phase={1}", index, phase->ToString()));
        RefreshUI(phase->Text, phase->NormalizedProgressRP, phase->SubTextRP);
        // With three phases of which the second failed, the slots hold the first phase and two
        // nulls. The next run shows the first phase's text, skips its action and does real work
        // again from slot 1.
        if (completedPhases[static_cast<std::size_t>(index)] == phase) {
            logger.Log(fmt::format("skip phase action, because already in completed, {0}={1}, {2}={3}", "curPhaseIndex",
                                   index, "phase", phase->ToString()));
            continue;
        }

        std::optional<Error> error;
        try {
            Engine::Task<> action = phase->Action();
            if (!action.IsValid()) throw InvalidOperationException("The phase's action gave no task");
            co_await action;
        } catch (...) {
            // C++ does not allow co_await in a handler, so the failure is carried out in `error`
            // and dealt with below.
            error.emplace(ErrorType::Other, std::current_exception());
        }
        // The action is not given the screen's token, so the screen may have gone while it ran.
        // Testing before the error is looked at ends such a run as cancelled instead of showing a
        // failure.
        token.ThrowIfCancellationRequested();
        if (error) {
            logger.LogException(error->Exception);
        } else {
            // The check is asked after the pause, so it sees the state as it is then. A phase
            // whose action threw gets neither pause nor check.
            co_await VisualDelay();
            error = CheckPhase(*phase);
        }

        if (error) {
            ShowError(index, *phase, *error);
            co_await RefreshErrorIcon(error->Type, run);
            co_return false;
        }
        // Recorded only once the check has passed; a phase whose action worked but whose check
        // failed will therefore run again.
        completedPhases[static_cast<std::size_t>(index)] = phase;
    }

    RefreshUI(std::string(AllPhasesCompletedText), std::make_shared<DummyReactiveProperty<float>>(1.0f),
              std::make_shared<DummyReactiveProperty<std::string>>(std::string()));
    co_await VisualDelay();
    co_return true;
}

std::optional<LoadingScreen::Error> LoadingScreen::CheckPhase(const Phase& phase)
{
    // Without a check, an action that ends without throwing counts as success.
    if (!phase.ActionError) return std::nullopt;
    try {
        return phase.ActionError();
    } catch (...) {
        Error error(ErrorType::Other, std::current_exception());
        logger.LogException(error.Exception);
        return error;
    }
}

void LoadingScreen::ShowError(int index, const Phase& phase, const Error& error)
{
    logger.LogWarning(fmt::format("{0}={1}, {2}='{3}', {4}={5}", "curPhaseIndex", index, "error", error.ToString(),
                                  "phase", phase.ToString()));
    progressPhaseErrorText->SetText(error.Message);

    // Stays empty when the phase has no such function, when the function returns nothing and when
    // it throws; all three lead to the default label and action.
    std::optional<CustomTryAgainLogic> custom;
    if (phase.GetCustomTryAgainLogic) {
        try {
            custom = phase.GetCustomTryAgainLogic();
        } catch (...) {
            // The default button still lets the player go on.
            logger.LogException(std::current_exception());
        }
    }
    tryAgainButtonText->SetText(custom ? custom->TryAgainButtonText : tryAgainButtonStr);
    std::function<void()> action;
    if (custom) {
        // The custom action takes the place of TryAgainButton_Clicked, so pressing the button
        // starts another run only if that action does so.
        action = custom->TryAgainButtonAction;
    } else {
        // Holds a Ref instead of a bare pointer, so a click that comes after the screen has gone
        // does nothing.
        action = [screen = Engine::Ref<LoadingScreen>(this)] {
            if (LoadingScreen* alive = screen.Get()) alive->TryAgainButton_Clicked();
        };
    }
    // The screen's own listener replaces its last one; listeners others added stay.
    tryAgainListener = tryAgainButton->AddListener(std::move(action));
    // From here the player may try again: this run has nothing left but the icon.
    isRunning = false;
    // Shown last, when its label and listener are in place and the lowered flag lets
    // TryAgainButton_Clicked through.
    tryAgainButton->GetGameObject().SetActive(true);
}

Engine::Task<> LoadingScreen::VisualDelay()
{
    // A fixed deadline on the same clock that the condition reads: a pause begun at 12.0 seconds
    // ends in the first frame at or after 12.1.
    const double until = Engine::Time::SinceStart() + VisualDelaySeconds;
    co_await Engine::WaitUntil([until] { return Engine::Time::SinceStart() >= until; }, lifetime.Token());
}

Engine::Task<> LoadingScreen::RefreshErrorIcon(ErrorType type, std::uint64_t run)
{
    // The next frame, once the error text has been laid out.
    co_await Engine::NextFrame(lifetime.Token());
    // A try-again pressed meanwhile shows its own phases: the icon is no longer this run's to show.
    if (runs != run) co_return;
    if (!noInternetErrorIcon) co_return;
    noInternetErrorIcon->GetGameObject().SetActive(type == ErrorType::NoInternet);
    if (type == ErrorType::NoInternet) PlaceErrorIcon();
}

void LoadingScreen::PlaceErrorIcon() const
{
    const Engine::Text* label = progressPhaseErrorText.Get();
    Engine::RectTransform* icon = noInternetErrorIcon->GetRectTransform();
    if (!label || !icon) return;
    const auto& characters = label->TextInfo().characters;
    if (characters.empty()) return;
    const Engine::Vector2 corner = characters.front().topLeft;
    // Label and icon may hang under different parents, so the corner goes from the label's space
    // to the world and from there into the space of the icon's parent.
    const Engine::Vector3 world = label->GetTransform().TransformPoint({corner.x, corner.y, 0.0f});
    const Engine::Transform* parent = icon->GetTransform().Parent();
    const Engine::Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    const Engine::Vector2 size = icon->GetRect().Size();
    // The x offset is subtracted and the y offset added. With factors (0.5, 0), an icon of 40 by
    // 40 and a corner at (100, 20), the icon goes to (80, 20), half its width to the left.
    icon->GetTransform().SetLocalPosition(
        {p.x - offsetFactor_NoInternetErrorIcon.x * size.x, p.y + offsetFactor_NoInternetErrorIcon.y * size.y, 0.0f});
}

void LoadingScreen::RefreshUI(const std::string& text, const ProgressProperty& progress, const SubTextProperty& subText)
{
    if (!progressbarFillerMask)
        throw NullReferenceException("Bad RefreshUI progressbarFillerMask is null. Phase = " + text);
    auto* fillerRect = progressbarFillerMask->GetComponent<Engine::RectTransform>();
    if (!fillerRect)
        throw NullReferenceException("Bad RefreshUI progressbarFillerMask.rectTransform is nulll Phase= " + text);

    // The former phase's subscription goes first, or its progress could still move the bar of the
    // new one.
    progressDisposable.Dispose();
    // The callback captures Refs and tests them on each value, since the property may outlive the
    // widgets. A value of 0.25 puts the filler's right anchor at a quarter of the bar and "25%" in
    // the label.
    progressDisposable = progress->Subscribe(
        [rect = Engine::Ref<Engine::RectTransform>(fillerRect), label = progressbarText](float value) {
            if (Engine::RectTransform* filler = rect.Get()) {
                Engine::Vector2 anchorMax = filler->AnchorMax();
                anchorMax.x = value;
                filler->SetAnchorMax(anchorMax);
            }
            if (Engine::Text* percent = label.Get()) percent->SetText(PercentText(value));
        });

    progressPhaseSubTextDisposable.Dispose();
    progressPhaseSubTextDisposable = subText->Subscribe([label = progressPhaseSubText](const std::string& value) {
        if (Engine::Text* sub = label.Get()) sub->SetText(value);
    });

    progressPhaseText->SetText(text);
    // From here on, whatever an earlier failure left on the screen is taken away: error text,
    // button and icon.
    progressPhaseErrorText->SetText(std::string());
    tryAgainButton->GetGameObject().SetActive(false);
    if (noInternetErrorIcon) noInternetErrorIcon->GetGameObject().SetActive(false);
}

} // namespace Game
