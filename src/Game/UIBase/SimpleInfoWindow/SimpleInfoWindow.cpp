/*
 * Packs the arguments of a message into a model and passes it to an exchangeable back end that
 * shows it. Display does no drawing and does not wait for an answer itself. The back end is set to
 * a logging one at construction and whenever null is given, so Display can call it without a
 * check.
 */
#include "Game/UIBase/SimpleInfoWindow/SimpleInfoWindow.h"

#include <fmt/format.h>

#include "Game/Utils/Logger.h"

namespace Game {

namespace {
const Logger& Log()
{
    static const Logger& logger = Logger::Create("SimpleInfoWindow");
    return logger;
}
} // namespace

SimpleInfoWindow::SimpleInfoWindow() : backend(std::make_shared<LoggingSimpleInfoWindowBackend>()) {}

void SimpleInfoWindow::Display(std::string title, std::string message, bool isError, std::string yesText,
                               Callback yesCallback, std::string noText, Callback noCallback, Callback preHideCallback,
                               std::shared_ptr<const IArgs> args, CommonElements::ButtonSubType yesButtonSubType,
                               CommonElements::ButtonSubType noButtonSubType, bool isShowBgFiller, std::any obj,
                               bool blockCancelButton)
{
    // Each call makes a new model with shared ownership, so a back end can keep it, callbacks
    // included, after Display has returned.
    auto model = std::make_shared<Model>();
    model->Title = std::move(title);
    model->Message = std::move(message);
    model->IsError = isError;
    model->YesText = std::move(yesText);
    model->YesCallback = std::move(yesCallback);
    model->NoText = std::move(noText);
    model->NoCallback = std::move(noCallback);
    model->PreHideCallback = std::move(preHideCallback);
    model->Args = std::move(args);
    model->YesButtonSubType = yesButtonSubType;
    model->NoButtonSubType = noButtonSubType;
    model->IsShowBgFiller = isShowBgFiller;
    model->Object = std::move(obj);
    model->BlockCancelButton = blockCancelButton;
    // The back end may replace itself while it shows the message.
    auto keep = backend;
    // The local pointer keeps the back end alive until Show returns, even if SetBackend lets go of
    // it meanwhile.
    keep->Show(std::move(model));
}

std::shared_ptr<SimpleInfoWindow::IBackend> SimpleInfoWindow::SetBackend(std::shared_ptr<IBackend> value)
{
    auto previous = std::move(backend);
    // Null brings back logging instead of leaving no back end. The previous one is returned, so a
    // caller can put it back later.
    backend = value ? std::move(value) : std::make_shared<LoggingSimpleInfoWindowBackend>();
    return previous;
}

// Writes only the title and message to the log, errors as warnings. It runs none of the callbacks,
// so with this back end neither yes nor no is ever answered.
void LoggingSimpleInfoWindowBackend::Show(std::shared_ptr<const SimpleInfoWindow::Model> model)
{
    if (model->IsError) {
        Log().LogWarning(
            fmt::format("SimpleInfoWindow -> Display Error, Title={0}, Message={1}", model->Title, model->Message));
    } else {
        Log().Log(fmt::format("SimpleInfoWindow -> Display, Title={0}, Message={1}", model->Title, model->Message));
    }
}

} // namespace Game
