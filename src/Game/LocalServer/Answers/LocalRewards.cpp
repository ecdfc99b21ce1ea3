/*
 * Turns one reward into events while keeping the answer's context in step. For each counted kind
 * of reward it first works out how much the answer has granted already, then adds this reward to
 * the context, and last asks the reward for its events with that earlier amount. Bottles take the
 * other way round: the context receives the bottle from the finished events.
 */
#include "Game/LocalServer/Answers/LocalRewards.h"

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/Booster/RewardCard.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Utils/Exceptions.h"

namespace Game::LocalRewards {

std::vector<PProtoEvent> ProtoEvents(LocalAnswerContext& context, const RewardCard& reward)
{
    const User& user = context.User();
    const PRewardCard& data = reward.ProtoData();
    std::int64_t prevValue = 0;
    switch (data.type()) {
    case PRewardCard::Resource:
        prevValue = context.ResourceGranted(data.kind());
        context.AddResource(data.kind(), data.value());
        break;
    case PRewardCard::OnyraCard: {
        const auto skill = user.GetSkill(data.kind());
        // The context's count includes the cards the model holds, so the model's part is taken
        // off: 25 in the context and 10 in the model give 15 granted earlier. A skill the player
        // lacks counts as 0.
        prevValue = static_cast<std::int64_t>(context.SkillCards(data.kind())) - (skill ? skill->Cards() : 0);
        // Only the first reward of an unowned skill notes it as added; a second one in the same
        // answer finds it in the context and adds cards.
        if (!skill && !context.HasSkill(data.kind()))
            context.NoteSkillAdded(data.kind(), data.value());
        else
            context.AddSkillCards(data.kind(), data.value());
        break;
    }
    case PRewardCard::PetSlot: {
        const auto pet = user.GetPet(data.kind());
        const auto slot = pet ? pet->GetSlot(data.value()) : nullptr;
        if (!slot)
            throw KeyNotFoundException(
                fmt::format("Not found slot {} of pet '{}' for a pet slot reward", data.value(), data.kind()));
        prevValue = static_cast<std::int64_t>(context.PetSlotCards(data.kind(), data.value())) - slot->Cards();
        context.AddPetSlotCards(data.kind(), data.value(), data.extravalue());
        break;
    }
    case PRewardCard::Elixir:
    case PRewardCard::Energy: {
        const auto type = data.type() == PRewardCard::Elixir ? PBottleType_Elixir : PBottleType_EnergyCrystal;
        const int modelValue =
            type == PBottleType_Elixir ? user.ElixirBottle().CurrentValue() : user.EnergyCrystalBottle().CurrentValue();
        prevValue = static_cast<std::int64_t>(context.BottleValue(type)) - modelValue;
        // Called for its check alone; the context's bottle is set from the events below.
        LocalAnswerContext::CheckedCount(static_cast<std::int64_t>(context.BottleValue(type)) + data.value(), "bottle");
        break;
    }
    default:
        break;
    }
    auto events = reward.LocalProtoEvents(user, LocalAnswerContext::CheckedCount(prevValue, "prevValue"));
    for (const auto& event : events)
        if (event.has_bottlechangedprotoevent()) context.SetBottle(event.bottlechangedprotoevent().bottle());
    return events;
}

} // namespace Game::LocalRewards
