/*
 * Builds records for regenerating values and special cards. OnyraCard fills its energy through
 * PRegenerableValue_Regen, so a new card carries the model time of its creation even when its
 * energy is 0.
 */
#include "Game/Model/CardEntities/ProtoEntitiesExtensions.CardEntities.h"

#include "Game/Model/User/ModelTime.h"

namespace Game::ProtoEntitiesExtensions {

::PRegenerableValue PRegenerableValue_Regen(std::int32_t value)
{
    ::PRegenerableValue result;
    result.set_value(value);
    result.set_valuechangedtime(ModelTime::Singleton().Now().Value());
    result.set_valuemode(PRegenerableValueMode_Regen);
    return result;
}

::PBaseCard OnyraCard(std::string kind, std::int32_t level, std::int32_t cards, std::int32_t energy)
{
    ::PBaseCard card;
    card.set_type(PBaseCardType_OnyraCard);
    card.set_kind(std::move(kind));
    card.set_level(level);
    card.set_cards(cards);
    *card.mutable_energy() = PRegenerableValue_Regen(energy);
    return card;
}

} // namespace Game::ProtoEntitiesExtensions
