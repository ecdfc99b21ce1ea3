/*
 * Shows a dialog's close or hide button according to its model and reports clicks on it. BuildAt
 * creates the objects and binds them, OnInitialization connects the button, and InternalRefresh
 * sets the text and icon from the current model. A click passes that same model on in OnClicked,
 * so a model has to be set before either a refresh or a click.
 */
#include "Game/UI/Framework/Panels/ClosePanel.h"

#include <fmt/format.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/Objects/GameObject.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace Game::ClosePanelTypes {

EventArgs::EventArgs(std::shared_ptr<const ClosePanelTypes::Model> model) : Model(std::move(model))
{
    // Tests the member, because the parameter has been moved from and is null by now whatever was
    // passed in.
    if (!Model) throw ArgumentNullException("model");
}

} // namespace Game::ClosePanelTypes

namespace Game {

namespace {

void Show(const Engine::Ref<Engine::Image>& icon, bool value)
{
    if (auto* image = icon.Get()) image->GetGameObject().SetActive(value);
}

} // namespace

void ClosePanel::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    if (auto* button = parts.button.Get()) buttonListener = button->AddListener([this] { Fire_Button_Clicked(); });
}

void ClosePanel::Fire_Button_Clicked()
{
    // Carries the model current at the moment of the click; without one the EventArgs constructor
    // throws and OnClicked is not raised.
    OnClicked(EventArgs(CurrentModel()));
}

void ClosePanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const auto& model = CurrentModel();
    if (!model) throw ArgumentNullException("model");
    const char* key = nullptr;
    // An Unset or unknown state throws before any element is touched, so the old text and icons
    // stay.
    switch (model->State) {
    case State::Close:
        key = "close";
        break;
    case State::Hide:
        key = "hide";
        break;
    default:
        throw InvalidOperationException(
            fmt::format("unexpected CurrentModel.State={0}", model->State == State::Unset ? "Unset" : "unknown"));
    }
    if (auto* text = parts.text.Get()) TextLabelExtension::SetTextFixedTranslated(*text, key);
    // At most one of the three matches; any other icon type turns them all off.
    Show(parts.crossIcon, model->IconType == IconType::Cross);
    Show(parts.upArrowIcon, model->IconType == IconType::UpArrow);
    Show(parts.downArrowIcon, model->IconType == IconType::DownArrow);
}

ClosePanel& ClosePanel::BuildAt(Engine::GameObject& dialog)
{
    using UiBuild::Child;
    using UiBuild::Fill;
    using UiBuild::Label;
    Engine::GameObject& object =
        Child(dialog, "ClosePanel", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0, 40}, {420, 100}});
    Engine::Image& face = Fill(object, "#8C3D3D", true);
    auto* button = object.AddComponent<Engine::Button>();
    button->SetTargetGraphic(&face);
    auto text = Label(Child(object, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-60, 0}}), 38, "#FFFFFF");
    auto icon = [&](const char* name, const char* color) {
        Engine::GameObject& mark = Child(object, name, {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {20, 0}, {50, 50}});
        return Engine::Ref<Engine::Image>(&Fill(mark, color));
    };
    auto* panel = object.AddComponent<ClosePanel>();
    // The values are matched to the parts by position, so the icons must stay in the order cross,
    // up, down. All three share one place and stay active until a refresh picks between them.
    panel->Bind({button, text, icon("Cross", "#FFFFFF"), icon("UpArrow", "#A5D6A7"), icon("DownArrow", "#90CAF9")});
    return *panel;
}

} // namespace Game
