/*
 * Turns one booster card of the game model into the view model shown by the activation dialog. Map
 * decides between open and closed, BackSide names the back picture, and ConvertFrontSide hands the
 * reward to a converter chosen by its type. The pet, ability and special-card converters look the
 * card up among the player's own pets and skills, so the outcome depends on the user at the moment
 * of the call and must be mapped again to follow later changes. Converters may throw on a reward
 * they cannot place; Map catches that and puts in the stub front.
 */
#include "Game/UI/Elements/Boosters/BoosterCardToViewModelMapper.Map.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Game/GameData/ProtoEntitiesExtensions.Data.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Booster/BoosterCard.h"
#include "Game/Model/Booster/RewardCard.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/PetSlotUtils.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Protocol/MessageText.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BoosterCardToViewModelMapper {

namespace {

using namespace Elements;
using FrontSide = std::shared_ptr<const IBoosterCardFrontSideModel>;
using Hint = CommonHintTypes::DefaultArgs;

std::string Translate(std::string_view key)
{
    return Translator::Singleton().Translate(key);
}

// Gives null when no user is present. Callers read null as a card the player does not have and go
// on with an empty icon.
std::shared_ptr<Pet> PlayerPet(const std::string& kind)
{
    const User* user = UserHolder::User();
    return user ? user->GetPet(kind) : nullptr;
}

std::shared_ptr<Skill> PlayerSkill(const std::string& kind)
{
    const User* user = UserHolder::User();
    return user ? user->GetSkill(kind) : nullptr;
}

void WarnNoCard(const BoosterCard& source)
{
    logger().LogWarning(fmt::format("No pet, a stub will be used, card id:{0} kind:{1}", source.Id(), source.Kind()));
}

// Accepts null, so callers can pass the raw pointer of a slot or skill that was not found and get
// no notification mark. The check is made without a resource context.
bool IsShowNotification(const BaseCard* card)
{
    return card && card->IsUpgradePossible().Type() == BaseCard::UpgradeResultType::Success;
}

// A kind "gold" gives the hint the translation keys "gold" and "gold_desc". The count text is the
// plain reward value.
FrontSide ConvertToResourceContent(const PRewardCard& reward)
{
    const auto& icons = ProtoEntitiesExtensions::KindIconResourcesDict();
    const auto found = icons.find(reward.kind());
    std::optional<std::string> countIcon;
    // An unlisted kind leaves countIcon without a value, which is distinct from an empty icon
    // name. The card is still built.
    if (found != icons.end()) {
        countIcon = found->second;
    } else {
        logger().LogWarning(fmt::format("No count icon for the resource kind '{0}', none is shown", reward.kind()));
    }
    return std::make_shared<ResourceBoosterCardFrontSideTypes::Model>(
        reward.kind(), RewardCard(reward).View().Icon, std::move(countIcon), std::to_string(reward.value()),
        Hint(Translate(reward.kind()), Translate(reward.kind() + "_desc")));
}

// The count text is the prefix joined to the value, so an elixir reward of 5 reads "el:5". No icon
// names are given here.
FrontSide ConvertToBottleContent(const PRewardCard& reward, const char* kind, const char* prefix)
{
    return std::make_shared<ResourceBoosterCardFrontSideTypes::Model>(
        kind, std::string(), std::string(), prefix + std::to_string(reward.value()), Hint(kind, kind));
}

FrontSide ConvertToPetContent(const PRewardCard& reward, const BoosterCard& source)
{
    // ConvertFrontSide calls this for PetSlot rewards only; the check guards the reading of
    // extravalue as a count against other callers.
    if (reward.type() != PRewardCard::PetSlot) {
        throw ArgumentException(fmt::format("Unexpected rewardCard type, rewardCard={0}, source={1}",
                                            Protocol::ToString(reward), source.ToString()));
    }
    // For slot rewards value holds the slot id, so the number of cards travels in extravalue.
    const int count = reward.extravalue();
    const std::shared_ptr<Pet> pet = PlayerPet(reward.kind());
    std::string icon;
    std::string kind;
    if (pet) {
        kind = pet->Kind();
        icon = GlobalUIConstants::GetCharacterAvatarName_Normal(kind);
    } else {
        WarnNoCard(source);
    }
    // The test of pet comes first in the notification argument because StarsSlot can be called on
    // an existing pet only.
    return std::make_shared<PetStarBoosterCardFrontSideTypes::Model>(
        GetName(PBaseCardType_Star, kind, count), std::move(icon), pet && IsShowNotification(pet->StarsSlot().get()),
        Hint(Translate(kind), Translate("star_card")));
}

// Builds the front for an active or passive ability. With the pet at hand, the slot id from the
// reward is resolved to a slot, the slot to its list, and the list entry to the ability kind that
// names the icon and the card. Without the pet, those names stay empty and the type stays Ability.
FrontSide ConvertToAbilityContent(const PRewardCard& reward, const BoosterCard& source)
{
    const int count = reward.extravalue();
    const std::shared_ptr<Pet> pet = PlayerPet(reward.kind());
    std::shared_ptr<PetSlot> slot;
    bool passive = false;
    std::string icon;
    std::string abilityKind;
    std::string characterKind;
    PBaseCardType cardType = PBaseCardType_Ability;
    if (pet) {
        slot = pet->GetSlot(reward.value());
        const std::vector<std::shared_ptr<PetSlot>> passives = pet->PassiveSlots();
        // The passive list is searched first, and the outcome selects the list in which the index
        // is then sought. A slot found second among the passives gives passive = true and index 1.
        passive = slot && std::find(passives.begin(), passives.end(), slot) != passives.end();
        const std::vector<std::shared_ptr<PetSlot>> slots = passive ? passives : pet->AbilitySlots();
        const auto at = std::find(slots.begin(), slots.end(), slot);
        // The index is -1 both for a slot id the pet does not have and for a slot that is in
        // neither list. Either way the exception below leads to the stub front in Map.
        const int index = slot && at != slots.end() ? static_cast<int>(at - slots.begin()) : -1;
        if (index < 0) {
            throw ArgumentException(fmt::format("Invalid {0}={1}, {2}={3}, {4}={5}", "slotIndex", index, "petSlot",
                                                slot ? slot->ToString() : std::string(), "petFromCard",
                                                pet->ToString()));
        }
        abilityKind = slots[static_cast<std::size_t>(index)]->Kind();
        if (abilityKind.empty()) throw ArgumentException("Not found ability by slotIndex:" + std::to_string(index));
        characterKind = pet->Kind();
        icon = GlobalUIConstants::GetAbilityIconName(characterKind, abilityKind, !passive);
        cardType = passive ? PBaseCardType_Passive : PBaseCardType_Ability;
    } else {
        WarnNoCard(source);
    }
    // The owner named in the description falls back to the reward's kind, so the hint still tells
    // whose ability it is when the player lacks the pet.
    std::string desc = Translate(passive ? "passive_card" : "ability_card") + "\n" +
                       ProtoEntitiesExtensions::Get_UsedByGuard_Desc(pet ? characterKind : reward.kind());
    // The slot is null without a pet, which IsShowNotification turns into false. The card name
    // carries the count, while the hint title is made without one.
    return std::make_shared<PetSkillBoosterCardFrontSideTypes::Model>(
        GetName(cardType, abilityKind, count), std::move(icon),
        GlobalUIConstants::GetCharacterAvatarName_Normal(characterKind), IsShowNotification(slot.get()),
        Hint(GetName(cardType, abilityKind, std::nullopt), std::move(desc)));
}

// Here the count is in value, unlike the slot rewards, which keep it in extravalue. The hint title
// uses the reward's kind, so it does not depend on the player having the skill.
FrontSide ConvertToOnyraCardContent(const PRewardCard& reward, const BoosterCard& source)
{
    const std::shared_ptr<Skill> skill = PlayerSkill(reward.kind());
    const int count = reward.value();
    std::string icon;
    std::string kind;
    if (skill) {
        kind = skill->Kind();
        icon = GlobalUIConstants::GetSkillIconName(kind);
    } else {
        WarnNoCard(source);
    }
    return std::make_shared<OnyraSkillBoosterCardFrontSideTypes::Model>(
        GetName(PBaseCardType_OnyraCard, kind, count), std::move(icon), IsShowNotification(skill.get()),
        Hint(Translate(reward.kind()), Translate("onyra_card") + "\n" + Translate("used_by_hero")));
}

// Exceptions of the converters pass through to Map. A type without a case is logged and gets the
// stub at once, without throwing.
FrontSide ConvertFrontSide(const PRewardCard& reward, const BoosterCard& source)
{
    switch (reward.type()) {
    case PRewardCard::Resource:
        return ConvertToResourceContent(reward);
    case PRewardCard::OnyraCard:
        return ConvertToOnyraCardContent(reward, source);
    case PRewardCard::PetSlot:
        // All slot rewards share one type, so the slot id in value tells star cards from ability
        // cards.
        return PetSlotUtils::GetCardTypeBySlotId(reward.value()) == PBaseCardType_Star
                   ? ConvertToPetContent(reward, source)
                   : ConvertToAbilityContent(reward, source);
    case PRewardCard::Elixir:
        return ConvertToBottleContent(reward, "elixir", "el:");
    case PRewardCard::Energy:
        return ConvertToBottleContent(reward, "energy", "en:");
    default:
        logger().LogError(fmt::format("Unexpected reward card type, a stub will be used, card id:{0} kind:{1}",
                                      source.Id(), source.Kind()));
        return CreateContentStub();
    }
}

BoosterCardBackSideTypes::Model BackSide(const BoosterCard& source)
{
    // A card without a back of its own or of its kind reads as an empty back name.
    const std::string shirt = source.Shirt().value_or(std::string());
    // A name starting with "un_" is shown as that character's avatar; others get the booster atlas
    // suffix, so "ca_gold" becomes "ca_gold.boosters.ui", the very string BoosterCardBackSide
    // holds as goldIcon.
    return BoosterCardBackSideTypes::Model(
        shirt.starts_with("un_") ? GlobalUIConstants::GetCharacterAvatarName_Normal(shirt) : shirt + ".boosters.ui");
}

} // namespace

// The fixed texts and the alert icon do not depend on the card, so this can replace the front of a
// card whose data is unusable.
std::shared_ptr<const IBoosterCardFrontSideModel> CreateContentStub()
{
    return std::make_shared<ResourceBoosterCardFrontSideTypes::Model>("stub", StubIcon, StubIcon, "123",
                                                                      Hint("stub", "stub"));
}

BoosterActivationDialogTypes::BoosterCardModel Map(const BoosterCard& source)
{
    using BoosterActivationDialogTypes::BoosterCardState;
    const PRewardCard* reward = source.RewardCard();
    // A reward that is present but not yet collected still counts as closed.
    const bool opened = reward && reward->iscollected();
    // Stays null for a closed card, so a reader of the model must check the state or the pointer
    // before using the front.
    FrontSide front;
    if (opened) {
        // One bad card from the server must not keep the others of the booster from showing.
        try {
            front = ConvertFrontSide(*reward, source);
        } catch (const std::exception& error) {
            logger().LogError(fmt::format("Cannot map the front of card id:{0} kind:{1}, a stub will be used: {2}",
                                          source.Id(), source.Kind(), error.what()));
            front = CreateContentStub();
        }
    }
    // The reward's text is passed on whenever a reward exists, for a closed card too; it has no
    // value only when there is no reward.
    return BoosterActivationDialogTypes::BoosterCardModel(
        opened ? BoosterCardState::IdleOpened : BoosterCardState::IdleClosed, source.Id(), source.Kind(),
        BackSide(source), std::move(front),
        reward ? std::optional<std::string>(Protocol::ToString(*reward)) : std::nullopt);
}

} // namespace Game::BoosterCardToViewModelMapper
