#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Game {

// A screen that runs an ordered list of loading phases one after another. It shows the current phase's text, a
// progress bar of that phase alone with its percentage, an optional sub-text and, when a phase fails, the error
// with a try-again button. The try-again runs the same list again and skips every phase that has succeeded, so
// finished work (sign-in, server initialisation, downloads) is not repeated. It knows nothing of what the phases
// do.
//
// A phase fails through its error check, or by throwing from its action or its check: the exception becomes an
// error of kind `Other` (logged at exception level) and the try-again runs that phase again, so a throwing phase
// never leaves the player on a screen without a way on.
//
// The screen's waits end when its component is destroyed (the scene goes in a restart): the runs then end as
// cancelled, quietly.
class LoadingScreen final : public Engine::Component {
public:
    enum class ErrorType : std::int32_t { Other = 0, NoInternet = 1 };

    class Error {
    public:
        Error(ErrorType type, std::string message);
        // The message is the exception's.
        Error(ErrorType type, std::exception_ptr exception);

        ErrorType Type;
        std::string Message;
        std::exception_ptr Exception;

        // "[Error: Type=NoInternet, Message='...']"
        std::string ToString() const;
    };

    // A button label and action that replace the default try-again for one failure.
    struct CustomTryAgainLogic {
        std::string TryAgainButtonText;
        std::function<void()> TryAgainButtonAction;
    };

    using ProgressProperty = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<float>>;
    using SubTextProperty = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<std::string>>;

    // One step of a run. A run tells phases apart by object: keep each phase in one shared object and give the
    // try-again the same objects.
    class Phase {
    public:
        using ActionFunction = std::function<Engine::Task<>()>;
        using ActionErrorFunction = std::function<std::optional<Error>()>;
        using CustomTryAgainFunction = std::function<std::optional<CustomTryAgainLogic>()>;

        static constexpr float DefaultProgress = 0.133f;

        // `text` and `action` are required (ArgumentNullException naming "text" or "action"). Without a progress
        // the bar stands at a constant 0.133; without a sub-text it stays empty.
        Phase(std::optional<std::string> text, ActionFunction action, ActionErrorFunction actionError = {},
              ProgressProperty normalizedProgressRP = nullptr, SubTextProperty subTextRP = nullptr,
              CustomTryAgainFunction getCustomTryAgainLogic = {});

        std::string Text;
        ActionFunction Action;
        // Asked after the action; an error ends the run.
        ActionErrorFunction ActionError;
        ProgressProperty NormalizedProgressRP;
        SubTextProperty SubTextRP;
        CustomTryAgainFunction GetCustomTryAgainLogic;

        // "[LoadingScreen.Phase: Text='...']"
        std::string ToString() const;
    };
    using PhasePtr = std::shared_ptr<const Phase>;

    static constexpr std::string_view AllPhasesCompletedText = "All phases completed";
    // The pause after each phase, in frame time, so that every phase can be seen.
    static constexpr double VisualDelaySeconds = 0.1;

    // Scene settings.
    // The progress bar's filler, a rectangular mask over the full bar: its rect transform's right anchor shows the
    // progress.
    Engine::Ref<Engine::RectMask> progressbarFillerMask;
    Engine::Ref<Engine::Text> progressbarText;
    Engine::Ref<Engine::Text> progressPhaseText;
    Engine::Ref<Engine::Text> progressPhaseSubText;
    Engine::Ref<Engine::Text> progressPhaseErrorText;
    Engine::Ref<Engine::Button> tryAgainButton;
    Engine::Subscription tryAgainListener;
    Engine::Ref<Engine::Text> tryAgainButtonText;
    // Shown only for a `NoInternet` error, placed by the first character of the error text once that is laid out.
    Engine::Ref<Engine::Image> noInternetErrorIcon;
    // The icon's offset from the error text, in icon widths and heights.
    Engine::Vector2 offsetFactor_NoInternetErrorIcon{0.5f, 0.0f};
    Engine::Ref<Engine::GameObject> earlyAccessTextPanel;
    Engine::Ref<Engine::Text> earlyAccessText;

    // Shows the screen and runs the phases; completes once every phase has succeeded, after as many try-agains
    // as it takes. The list is read once, here. An empty entry fails with ArgumentNullException, and a call
    // while a run is in flight with InvalidOperationException, both at the call.
    Engine::Task<> DisplayAndRun(std::vector<PhasePtr> phases, std::string tryAgainButtonText,
                                 std::string earlyAccessText);
    // The same for any other sequence of phases (a lazily built one, say), read once into a list first.
    template <class Sequence>
    requires(!std::is_same_v<std::remove_cvref_t<Sequence>, std::vector<PhasePtr>>) Engine::Task<> DisplayAndRun(
        Sequence&& phaseSequence, std::string tryAgainButtonText, std::string earlyAccessText)
    {
        std::vector<PhasePtr> list;
        for (auto&& phase : phaseSequence) list.push_back(phase);
        return DisplayAndRun(std::move(list), std::move(tryAgainButtonText), std::move(earlyAccessText));
    }
    // The default try-again: runs the list again, skipping the phases that have succeeded. Starts nothing while a
    // run is in flight (before it has shown its failure).
    void TryAgainButton_Clicked();
    // Drops the display's subscriptions and forgets the list, the completed phases and the completion.
    void Clear();

    int CurPhaseIndex() const { return curPhaseIndex; }
    bool IsAllCompleted() const { return isAllCompleted; }
    bool IsRunning() const { return isRunning; }
    // The phases of the current list that have succeeded, by slot (empty slots for the others).
    const std::vector<PhasePtr>& CompletedPhases() const { return completedPhases; }

    // "13%": the progress times 100, cut toward zero (outside 0 to 1 held to it).
    static std::string PercentText(float normalizedProgress);

protected:
    void OnDestroy() override;

private:
    Engine::Task<> Internal_DisplayAndRun(std::vector<PhasePtr> phases, std::optional<std::vector<PhasePtr>> completed);
    struct RunScope;

    Engine::Task<bool> PerformPhases(std::uint64_t run);
    Engine::Task<> VisualDelay();
    Engine::Task<> RefreshErrorIcon(ErrorType type, std::uint64_t run);
    // Puts the icon `offsetFactor_NoInternetErrorIcon` icon sizes off the top-left corner of the error text's first
    // character; leaves it where it is when the text shows no character.
    void PlaceErrorIcon() const;
    void RefreshUI(const std::string& text, const ProgressProperty& progress, const SubTextProperty& subText);
    // The phase's failure, if any: its error check, or what it threw.
    static std::optional<Error> CheckPhase(const Phase& phase);
    void ShowError(int index, const Phase& phase, const Error& error);
    std::shared_ptr<LoadingScreen> Self();

    std::vector<PhasePtr> phases;
    std::vector<PhasePtr> completedPhases;
    int curPhaseIndex = -1;
    bool isAllCompleted = false;
    // A run is in flight from its start until it has shown its failure or completed.
    bool isRunning = false;
    // Runs begun, so that a run can tell whether a newer one has taken over the screen.
    std::uint64_t runs = 0;
    Engine::Subscription progressDisposable;
    Engine::Subscription progressPhaseSubTextDisposable;
    std::string tryAgainButtonStr;
    // Cancelled when the component goes: every wait of the screen ends with it.
    Engine::CancellationTokenSource lifetime;
};

std::string ToString(LoadingScreen::ErrorType type);

} // namespace Game
