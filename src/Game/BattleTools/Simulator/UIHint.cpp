#include "Game/BattleTools/Simulator/UIHint.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Game::BattleSimulator {

namespace {

// Destroys every child of the line but its template; the line's own count, not its neighbour's, so lines that
// got out of step are still emptied.
void ClearLine(Engine::Transform* line)
{
    if (!line) return;
    for (std::size_t i = line->ChildCount(); i > 1; --i) {
        Engine::GameObject& cell = line->GetChild(i - 1)->GetGameObject();
        cell.GetTransform().SetParent(nullptr);
        Engine::GameObject::Destroy(&cell);
    }
}

// The text of the line's i-th cell, made from the template for every cell after the first.
void WriteCell(Engine::Transform& line, std::size_t index, const std::string& text)
{
    if (line.ChildCount() == 0) return;
    Engine::GameObject* cell = &line.GetChild(0)->GetGameObject();
    if (index > 0) cell = &Engine::ObjectCloner::Clone(*cell, &line);
    if (auto* label = cell->GetComponentInChildren<Engine::Text>(true)) label->SetText(text);
}

} // namespace

void UIHint::Start()
{
    ListenToClicks();
}

// The pop-up starts hidden, so its start may come only after the first display, which must hide at a click
// already.
void UIHint::ListenToClicks()
{
    if (listening) return;
    listening = true;
    if (auto* button = GetGameObject().GetComponent<Engine::Button>())
        hideWhenClick = button->AddListener([this] { Hide(); });
}

void UIHint::OnDestroy()
{
    hideWhenClick.Dispose();
}

void UIHint::Clear()
{
    ClearLine(valueLine.Get());
    ClearLine(countLine.Get());
}

void UIHint::Display(const Histogram& histogram)
{
    ListenToClicks();
    Clear();
    std::vector<Histogram::Entry> entries = histogram.Entries();
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (valueLine) WriteCell(*valueLine, i, std::to_string(entries[i].first));
        if (countLine) WriteCell(*countLine, i, std::to_string(entries[i].second));
    }
    GetGameObject().SetActive(true);
}

void UIHint::Hide()
{
    GetGameObject().SetActive(false);
}

Engine::Component* UIHint::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<UIHint>();
    copy->valueLine = valueLine;
    copy->countLine = countLine;
    return copy;
}

void UIHint::RemapReferences(const Engine::CloneMap& map)
{
    valueLine = map.Remap(valueLine);
    countLine = map.Remap(countLine);
}

} // namespace Game::BattleSimulator
