/*
 * Builds a card's progress bar data and renders a bar as text. The maximum and the final-level
 * flag are chosen once, when the bar is made, so after a level-up a new bar has to be built.
 */
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

#include <fmt/format.h>

#include "Game/Model/CardEntities/BaseCard.h"
#include "Game/Utils/Logger.h"

namespace Game::SimpleProgressbarView {

namespace {
Logger& logger = Logger::Create("SimpleProgressbarView.Model");

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}
} // namespace

Model Model::CreateFromCard(const std::shared_ptr<const BaseCard>& card)
{
    if (!card) {
        logger.LogError("card is null, stub will be used");
        return Model(0, 0, true, std::string());
    }
    const bool isFullMax = card->IsMaxLevel();
    // Aliases of the card: the bar keeps the card it reads alive.
    CurMaxProgress::IntRP cards(card, &card->CardsRP());
    CurMaxProgress::IntRP max;
    if (isFullMax) {
        // Sharing one property keeps the bar full as the count moves: 7 cards read as 7 over 7, 8
        // as 8 over 8.
        max = cards;
    } else if (const PUpgradeCost* cost = card->GetUpgradeCost()) {
        // With 12 cards and a cost of 20 the bar reads 12 over 20, and UpgradePossible turns true
        // once the live count reaches 20.
        max = std::make_shared<Engine::ReactiveProperty<int>>(cost->cards());
    } else {
        logger.LogWarning(fmt::format("no upgrade cost below the maximum level, MaxCards is used, kind={0}, level={1}",
                                      card->Kind(), card->Level()));
        max = std::make_shared<Engine::ReactiveProperty<int>>(card->MaxCards());
    }
    return Model(std::move(cards), std::move(max), std::make_shared<Engine::ReactiveProperty<bool>>(isFullMax),
                 std::string());
}

std::string Model::ToString() const
{
    return fmt::format("[SimpleProgressbarView.Model, Progress={0}, IsFullMax={1}, OverrideDefaultFillerSprite={2}, "
                       "UpgradePossible={3}]",
                       Progress.ToString(), BoolText(IsFullMax()), OverrideDefaultFillerSprite,
                       BoolText(UpgradePossible()));
}

} // namespace Game::SimpleProgressbarView
