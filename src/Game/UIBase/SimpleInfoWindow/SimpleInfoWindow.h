#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Game/UIBase/SimpleInfoWindow/CommonElements.h"

namespace Game {

// The one message window of the game: a title, a text, up to two answer buttons with their callbacks. This
// front builds the message and hands it to the window that shows it, its back end: the UI's scene window
// once there is one, and until then (and in headless runs) one that writes each message to the log.
class SimpleInfoWindow {
public:
    using Callback = std::function<void()>;

    // The look of a message (an icon, a picture); the UI's window defines the kinds.
    class IArgs {
    public:
        virtual ~IArgs() = default;
    };

    enum class IconType : int {
        Unset = 0,
        Credits = 1,
        Crystals = 2,
        Team = 3,
        AttackTeam = 4,
        DefenseTeam = 5,
        BoosterCharges = 6,
        Elixir = 7,
        Energy = 8,
        PetFragment = 9,
        Number = 10,
    };

    // The default look: an icon and a number, each optional.
    class DefaultArgs final : public IArgs {
    public:
        explicit DefaultArgs(std::optional<SimpleInfoWindow::IconType> iconType,
                             std::optional<int> number = std::nullopt)
            : IconType(iconType), Number(number)
        {
        }
        std::optional<SimpleInfoWindow::IconType> IconType;
        std::optional<int> Number;
    };

    // The congratulation look: a picture by its full sprite name.
    class CongratulationArgs final : public IArgs {
    public:
        explicit CongratulationArgs(std::string iconName) : IconName(std::move(iconName)) {}
        std::string IconName;
    };

    // One message; set once.
    struct Model {
        std::string Title;
        std::string Message;
        bool IsError = false;
        // Empty: the translated "yes".
        std::string YesText;
        // None: no yes button.
        Callback YesCallback;
        // Empty: the translated "no" with a no-callback, else "close".
        std::string NoText;
        Callback NoCallback;
        Callback PreHideCallback;
        std::shared_ptr<const IArgs> Args;
        CommonElements::ButtonSubType YesButtonSubType = CommonElements::ButtonSubType::Default;
        CommonElements::ButtonSubType NoButtonSubType = CommonElements::ButtonSubType::Default;
        bool IsShowBgFiller = true;
        std::any Object;
        bool BlockCancelButton = false;
    };

    // Shows (or queues) messages.
    class IBackend {
    public:
        virtual ~IBackend() = default;
        virtual void Show(std::shared_ptr<const Model> model) = 0;
        // A box is on screen.
        virtual bool IsShown() const = 0;
        // Presses the close of the box on screen (which closes unless the box refuses it).
        virtual void CloseButton_Clicked() = 0;
    };

    SimpleInfoWindow();

    void Display(std::string title, std::string message, bool isError, std::string yesText = {},
                 Callback yesCallback = {}, std::string noText = {}, Callback noCallback = {},
                 Callback preHideCallback = {}, std::shared_ptr<const IArgs> args = nullptr,
                 CommonElements::ButtonSubType yesButtonSubType = CommonElements::ButtonSubType::Default,
                 CommonElements::ButtonSubType noButtonSubType = CommonElements::ButtonSubType::Default,
                 bool isShowBgFiller = true, std::any obj = {}, bool blockCancelButton = false);

    // Returns the back end installed before; null puts the logging one back.
    std::shared_ptr<IBackend> SetBackend(std::shared_ptr<IBackend> backend);
    IBackend& Backend() const { return *backend; }
    bool IsShown() const { return backend->IsShown(); }
    void CloseButton_Clicked() { backend->CloseButton_Clicked(); }

private:
    std::shared_ptr<IBackend> backend;
};

// The headless window: every message goes to the log, an error message as the warning
// "SimpleInfoWindow -> Display Error, Title={0}, Message={1}"; no button is ever pressed.
class LoggingSimpleInfoWindowBackend final : public SimpleInfoWindow::IBackend {
public:
    void Show(std::shared_ptr<const SimpleInfoWindow::Model> model) override;
    // Nothing stays on screen.
    bool IsShown() const override { return false; }
    // kept-empty: CloseButton_Clicked of the logging window has no box to close.
    void CloseButton_Clicked() override {}
};

} // namespace Game
