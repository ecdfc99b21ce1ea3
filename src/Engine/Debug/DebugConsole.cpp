/*
 * Collects log records in a fixed ring and shows them as one coloured label on an overlay. While
 * enabled, a log subscription feeds `Add`, and each change raises a version number. `LateUpdate`
 * compares that number with the one last shown and rebuilds the label's text only when they
 * differ. Showing and hiding switch the game object alone and leave the subscription as it is.
 */
#include "Engine/Debug/DebugConsole.h"

#include <stdexcept>

#include "Engine/Math/Color.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Text/TextMarkup.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Engine {

void DebugConsoleRecords::SetEnabled(bool value)
{
    if (value == IsEnabled()) return;
    if (!value) {
        subscription.Dispose();
        return;
    }
    // The callback holds a plain `this`, so the records must stay at one address while enabled.
    // Only records of the thread that enables them arrive.
    subscription = LogObservers::Observe(
        [this](LogType type, std::string_view message, std::string_view /*place*/) { Add(type, message); });
}

void DebugConsoleRecords::Add(LogType type, std::string_view message)
{
    // With 3 records from slot 0, the next goes to slot 3. With all 200 held and `first` at 0, it
    // overwrites slot 0 and `first` becomes 1, now the oldest.
    std::size_t slot = 0;
    if (count < Capacity) {
        slot = (first + count) % Capacity;
        ++count;
    } else {
        slot = first;
        first = (first + 1) % Capacity;
    }
    records[slot].type = type;
    records[slot].message.assign(message);
    ++version;
}

void DebugConsoleRecords::Clear()
{
    first = 0;
    count = 0;
    // Raised here too, so that a display notices the emptied list.
    ++version;
}

const DebugConsoleRecords::Record& DebugConsoleRecords::At(std::size_t index) const
{
    if (index >= count) throw std::out_of_range("DebugConsoleRecords::At");
    // With `first` at 1 in a full ring, index 0 is slot 1 and index 199 wraps to slot 0, the
    // newest.
    return records[(first + index) % Capacity];
}

std::string_view DebugConsoleRecords::ColorOf(LogType type)
{
    switch (type) {
    case LogType::Log:
        return "white";
    case LogType::Warning:
        return "yellow";
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
        return "red";
    }
    return "white";
}

std::string DebugConsoleRecords::Text() const
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const Record& record = At(i);
        if (i > 0) text += '\n';
        text.append("<color=").append(ColorOf(record.type)).append(">");
        text += TextMarkup::Escape(record.message);
        text.append("</color>");
    }
    return text;
}

DebugConsole& DebugConsole::Build(Scene& scene)
{
    GameObject& root = *scene.CreateGameObject("DebugConsole");
    root.SetActive(false);
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    auto* canvas = root.AddComponent<Canvas>();
    canvas->SetSortingOrder(Canvas::maxSortingOrder);
    auto* shade = root.AddComponent<Image>();
    shade->SetColor({0.0f, 0.0f, 0.0f, 0.7f});
    shade->SetRaycastTarget(false);

    GameObject& lines = *GameObject::Create("Lines", root.GetTransform());
    auto* linesRect = lines.AddComponent<RectTransform>();
    linesRect->SetAnchorMin({0.02f, 0.02f});
    linesRect->SetAnchorMax({0.98f, 0.98f});
    auto* label = lines.AddComponent<Engine::Text>();
    label->SetFontSize(18.0f);
    label->SetRichText(true);
    label->SetWordWrapping(true);
    // The newest record is the last line of the text, so aligning to the bottom keeps it at the
    // label's lower edge.
    label->SetVerticalAlignment(VerticalTextAlignment::Bottom);
    label->SetHorizontalAlignment(HorizontalTextAlignment::Left);
    label->SetRaycastTarget(false);

    auto* console = root.AddComponent<DebugConsole>();
    console->Bind(Ref<Engine::Text>(label));
    console->SetEnabled(true);
    return *console;
}

void DebugConsole::Show()
{
    GetGameObject().SetActive(true);
}

void DebugConsole::Hide()
{
    GetGameObject().SetActive(false);
}

bool DebugConsole::IsShown() const
{
    return GetGameObject().ActiveSelf();
}

void DebugConsole::LateUpdate()
{
    // `shownVersion` starts at the largest 64-bit value, so the first update writes the text even
    // at version 0.
    if (records.Version() == shownVersion) return;
    shownVersion = records.Version();
    if (Engine::Text* text = label.Get()) text->SetText(records.Text());
}

} // namespace Engine
