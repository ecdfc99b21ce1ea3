/*
 * Shows one dungeon difficulty on a button and sends its whole model to observers when pressed.
 * SetModel stores the model and writes the labels, then Update rewrites the cooldown on each call
 * from the current time. The static text builders depend only on their arguments. A clone receives
 * the widget references but not the model, so it needs its own SetModel.
 */
#include "Game/Rooms/Dungeons/DungeonLevelButton.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"

namespace Game::Rooms::Dungeons {

namespace {

constexpr const char* CooldownPrefix = "Походы восстанновяться через: ";

} // namespace

std::string DungeonLevelButton::CaptionText(PDungeonDifficult difficult)
{
    switch (difficult) {
    case PDungeonDifficult_Easy:
        return "Easy";
    case PDungeonDifficult_Normal:
        return "Normal";
    case PDungeonDifficult_Hard:
        return "Hard";
    // A value outside the three named cases is shown as its number.
    default:
        return std::to_string(static_cast<int>(difficult));
    }
}

std::string DungeonLevelButton::NeedLevelText(int needLevel)
{
    return fmt::format("Требуеться уровень: {0}", needLevel);
}

std::string DungeonLevelButton::PrizeText(const Model& model)
{
    // With 5 prizes and 2 taken this gives 3; with 3 prizes and 4 taken the difference is -1 and 0
    // is shown.
    const int left = std::max(0, model.Difficult.prizes_size() - model.DungeonVisit.visitinfo().local_countgetprize());
    return fmt::format("Осталось ценных сокровищ: {0}", left);
}

std::string DungeonLevelButton::VisitedText(const Model& model)
{
    const int visits = model.Difficult.visits();
    const int left = std::max(0, visits - model.DungeonVisit.visitinfo().currentcountvisit());
    return fmt::format("Осталось походов: {0}/{1}", left, visits);
}

// With a cooldown of 7200, an entry at 1000 and `now` at 1100, 7100 seconds remain and the time
// reads "1:58:20". Fractions of a second are cut off and the parts are not padded, so five minutes
// and nine seconds read "0:5:9".
std::string DungeonLevelButton::CooldownText(const Model& model, double now)
{
    const PDungeonVisitsInfo& visit = model.DungeonVisit.visitinfo();
    if (visit.currentcountvisit() < 1) return {};
    // A visit already due (or a clock gone back past the entry) counts nothing down below zero.
    const double remaining = std::max(0.0, model.Difficult.visitscooldown() - (now - visit.lasttimeenter()));
    const auto seconds = static_cast<std::int64_t>(remaining) % 86400;
    return fmt::format("{0}{1}:{2}:{3}", CooldownPrefix, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void DungeonLevelButton::SetModel(Model newModel)
{
    currentModel = std::move(newModel);
    // Read from the stored copy, since `newModel` has been moved from.
    const Model& model = *currentModel;
    if (Engine::Text* text = caption.Get()) text->SetText(CaptionText(model.Difficult.difficult()));
    const User* user = UserHolder::User();
    // A level too low turns the visits label into the level requirement and hides the other two.
    // Without a user the button takes the ordinary layout.
    if (user && user->Level() < model.Difficult.needlevel()) {
        if (Engine::Text* text = prize.Get()) text->GetGameObject().SetActive(false);
        if (Engine::Text* text = cooldownText.Get()) text->GetGameObject().SetActive(false);
        if (Engine::Text* text = visited.Get()) text->SetText(NeedLevelText(model.Difficult.needlevel()));
        return;
    }
    if (Engine::Text* text = prize.Get()) {
        // Switched on again because an earlier model may have hidden the label for a level that
        // was too low.
        text->GetGameObject().SetActive(true);
        text->SetText(PrizeText(model));
    }
    if (Engine::Text* text = visited.Get()) text->SetText(VisitedText(model));
    if (Engine::Text* text = cooldownText.Get()) {
        text->GetGameObject().SetActive(true);
        // Stands only until the next Update, which writes the full time or, with no visit used, an
        // empty text.
        text->SetText(CooldownPrefix);
    }
}

void DungeonLevelButton::TouchButton()
{
    if (currentModel) difficultTouchEvent.OnNext(*currentModel);
}

void DungeonLevelButton::Start()
{
    // The listener captures a plain `this`, so the subscription is kept in `click` for OnDestroy
    // to dispose.
    if (Engine::Button* pressed = button.Get()) click = pressed->AddListener([this] { TouchButton(); });
}

void DungeonLevelButton::Update()
{
    Engine::Text* text = cooldownText.Get();
    if (!text || !currentModel) return;
    text->SetText(CooldownText(*currentModel, ModelTime::CalcNowUnixTime()));
}

void DungeonLevelButton::OnDestroy()
{
    click.Dispose();
}

// The copied references still point at the source's widgets until RemapReferences moves them to
// the clone's. Observers and the click subscription stay behind; the clone's own Start makes a new
// one.
Engine::Component* DungeonLevelButton::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<DungeonLevelButton>();
    copy->caption = caption;
    copy->prize = prize;
    copy->visited = visited;
    copy->cooldownText = cooldownText;
    copy->button = button;
    return copy;
}

void DungeonLevelButton::RemapReferences(const Engine::CloneMap& map)
{
    caption = map.Remap(caption);
    prize = map.Remap(prize);
    visited = map.Remap(visited);
    cooldownText = map.Remap(cooldownText);
    button = map.Remap(button);
}

} // namespace Game::Rooms::Dungeons
