/*
 * Builds the card and progress bar view models for pets, skills and single cards, and orders card
 * models for lists. Values that must follow the game state are passed as handles to the owner's
 * reactive properties through Held, while values fixed at mapping time are wrapped by Snapshot.
 * Upgrade results are closures that look up the player's resources when called, so they reflect
 * the state at that moment. CardViewModelComparer then sorts finished models by lock, level, stars
 * and kind.
 */
#include "Game/UI/Elements/Cards/CardMappers.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/Model/CardEntities/CardUpgradeResults.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Protocol/MessageNames.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

namespace {

Logger& logger = Logger::Create("BaseCardToCardViewModelMapper");

// Wraps a plain value for models that expect a property. Nobody else holds the writable side, so
// the value stays as it was at mapping time.
template <class T>
std::shared_ptr<const Engine::IReadOnlyReactiveProperty<T>> Snapshot(T value)
{
    return std::make_shared<Engine::ReactiveProperty<T>>(std::move(value));
}

// An alias of a property that lives in its owner: the handle keeps the owner alive.
template <class Owner, class T>
std::shared_ptr<const Engine::IReadOnlyReactiveProperty<T>> Held(const std::shared_ptr<Owner>& owner,
                                                                 const Engine::IReadOnlyReactiveProperty<T>& property)
{
    // The aliasing constructor shares ownership with owner but points at the property. The
    // property must therefore live inside the owner or at least as long as it.
    return std::shared_ptr<const Engine::IReadOnlyReactiveProperty<T>>(owner, &property);
}

// The context captures the raw user pointer, so it is meant for use at once. Callers here make a
// new one for each calculation and do not store it.
std::optional<BaseCard::ExternalContext> PlayerResources()
{
    const User* user = UserHolder::User();
    if (!user) return std::nullopt;
    return BaseCard::ExternalContext(
        [user](const std::vector<PResource>& resources) { return user->HasResources(&resources); });
}

std::string CardTypeText(PBaseCardType cardType)
{
    // The descriptor returns null for a number the enum does not define; the number itself is then
    // the text.
    const auto* value = PBaseCardType_descriptor()->FindValueByNumber(static_cast<int>(cardType));
    return value ? Protocol::EnumValueShortName(*value) : std::to_string(static_cast<int>(cardType));
}

} // namespace

BaseCard::UpgradeResult CalcUpgradeResultWithResources(const BaseCard& card)
{
    const auto context = PlayerResources();
    // The pointer refers to the local optional and is valid during this call only. Without a user
    // the calculation gets null instead of a context.
    return CardUpgradeResults::Calc(card, context ? &*context : nullptr);
}

// The card count is live, but the maximum and the max-level flag are snapshots. After a level
// change the card has to be mapped again for the bar to have the right limit. The card is
// dereferenced, so it must not be null.
Game::SimpleProgressbarView::Model BaseCardToSimpleProgressbarMapper::Map(const std::shared_ptr<const BaseCard>& card)
{
    return Game::SimpleProgressbarView::Model(Held(card, card->CardsRP()), Snapshot(card->MaxCards()),
                                              Snapshot(card->IsMaxLevel()), std::string());
}

// The bar shows either the pet's health or its star cards. The health override, the filler sprite
// and the timer take effect in health mode only; in the other mode the bar follows the star slot.
Game::CardView::Model PetToCardViewModelMapper::Map(const std::shared_ptr<Pet>& pet, bool isHealthProgressMode,
                                                    std::string overrideDefaultFillerSprite,
                                                    std::optional<std::string> overrideHealButtonIcon,
                                                    CurMaxProgress::IntRP overriderHealth,
                                                    std::optional<bool> isSupportHeal, bool isShowTime)
{
    const std::string kind = pet->Kind();
    const std::shared_ptr<PetSlot>& stars = pet->StarsSlot();
    const int notifications = Pet::CalcPetNotificationsCount(*pet);
    Game::SimpleProgressbarView::Model progress;
    Game::CardView::Model::TimeToFull timeToFull;
    if (isHealthProgressMode) {
        // An override replaces the current health only; the maximum still comes from the pet.
        CurMaxProgress::IntRP current =
            overriderHealth ? std::move(overriderHealth) : Held(pet, pet->ExtrapolatedHealthRP());
        progress = Game::SimpleProgressbarView::Model(CurMaxProgress(std::move(current), Held(pet, pet->MaxHealthRP())),
                                                      false, std::move(overrideDefaultFillerSprite));
        if (isShowTime) {
            // No time (never full) reads as nothing left.
            timeToFull = [pet](std::optional<int> from) { return pet->CalcTimeToFullHealth(from).value_or(0.0); };
        }
    } else {
        progress = BaseCardToSimpleProgressbarMapper::Map(stars);
    }
    // The upgrade closure does not own the pet. It locks the pointer on each call and gives a
    // default result once the pet is gone.
    std::weak_ptr<Pet> weak = pet;
    auto upgrade = [weak] {
        const auto alive = weak.lock();
        if (!alive) return BaseCard::UpgradeResult();
        const auto context = PlayerResources();
        return CardUpgradeResults::CalcUpgradeResult(*alive, context ? &*context : nullptr);
    };
    // A count of 0 notifications becomes no value, while 3 stays 3. Support for healing follows
    // the mode unless the caller sets it: on for health, off for star cards. Level stays live
    // through its handle, but stars and notifications are those of the mapping.
    return Game::CardView::Model(
        PBaseCardType_Star, kind, kind, stars ? std::optional<int>(stars->Id()) : std::nullopt,
        GlobalUIConstants::GetCharacterAvatarName_Normal(kind), Held(pet, pet->LevelRP()),
        Snapshot<std::optional<int>>(stars ? std::optional<int>(stars->Level()) : std::nullopt),
        Snapshot<std::optional<int>>(notifications >= 1 ? std::optional<int>(notifications) : std::nullopt),
        std::nullopt, std::move(progress), std::nullopt, !isHealthProgressMode,
        isSupportHeal.value_or(isHealthProgressMode), std::move(overrideHealButtonIcon), std::move(timeToFull),
        std::move(upgrade), false);
}

// Maps a skill with its energy as the progress bar. The model gets no stars, no notification count
// and no upgrade closure, and healing is supported unless the caller says otherwise.
Game::CardView::Model SkillToCardViewModelMapper::Map(const std::shared_ptr<Skill>& skill, bool isEnergyProgressMode,
                                                      std::string overrideDefaultFillerSprite,
                                                      std::optional<std::string> overrideHealButtonIcon,
                                                      bool showProgressbarDelimiters,
                                                      CurMaxProgress::IntRP overrideEnergy,
                                                      std::optional<bool> isSupportHeal, bool showTimer)
{
    const std::string icon = GlobalUIConstants::GetSkillIconName(skill->Kind());
    if (!isEnergyProgressMode) throw NotImplementedException("SkillToCardViewModelMapper: only the energy mode exists");
    // As with pets, the override replaces the current value only, and the maximum remains the
    // skill's own.
    CurMaxProgress::IntRP current =
        overrideEnergy ? std::move(overrideEnergy) : Held(skill, skill->ExtrapolatedEnergyRP());
    Game::SimpleProgressbarView::Model progress(CurMaxProgress(std::move(current), skill->MaxEnergyRP()), false,
                                                std::move(overrideDefaultFillerSprite));
    Game::CardView::Model::TimeToFull timeToFull;
    if (showTimer) {
        timeToFull = [skill](std::optional<int> from) { return skill->CalcTimeToFullEnergy(from).value_or(0.0); };
    }
    std::optional<Game::ProgressbarDelimiters::Model> delimiters;
    // Delimiters stand between charges, so there is one fewer than charges: 3 charges need 2.
    if (showProgressbarDelimiters) delimiters = Game::ProgressbarDelimiters::Model{skill->MaxCharges() - 1};
    return Game::CardView::Model(PBaseCardType_OnyraCard, std::nullopt, skill->Kind(), std::nullopt, icon,
                                 Held(skill, skill->LevelRP()), Snapshot<std::optional<int>>(std::nullopt),
                                 Snapshot<std::optional<int>>(std::nullopt), std::nullopt, std::move(progress),
                                 delimiters, false, isSupportHeal.value_or(true), std::move(overrideHealButtonIcon),
                                 std::move(timeToFull), nullptr, false);
}

// Each type uses a different part of the input: stars need only the character, special cards only
// the card kind, abilities both. An absent character is passed on as an empty name.
std::string BaseCardToCardViewModelMapper::GetIcon(const std::string& cardKind, PBaseCardType cardType,
                                                   const std::optional<std::string>& characterKind)
{
    const std::string character = characterKind.value_or(std::string());
    switch (cardType) {
    case PBaseCardType_Star:
        return GlobalUIConstants::GetCharacterAvatarName_Normal(character);
    case PBaseCardType_Ability:
    case PBaseCardType_Passive:
        // The last argument is true for an active ability and false for a passive one, the same
        // convention as in the booster card mapping.
        return GlobalUIConstants::GetAbilityIconName(character, cardKind, cardType != PBaseCardType_Passive);
    case PBaseCardType_OnyraCard:
        return GlobalUIConstants::GetSkillIconName(cardKind);
    default:
        logger.LogError(fmt::format("Unexpected {0}:{1}", "cardType", CardTypeText(cardType)));
        // An unknown type is logged and gets a placeholder name, so the rest of the card can still
        // be mapped.
        return "?";
    }
}

std::optional<int> BaseCardToCardViewModelMapper::GetSlotId(const BaseCard& card)
{
    // An unset message field in protobuf reads as its default, so without the presence check a
    // missing slot id would look like slot 0.
    if (!dynamic_cast<const PetSlot*>(&card) || !card.ProtoData().has_slotid()) return std::nullopt;
    return card.ProtoData().slotid().value();
}

// Maps one card for a pet, a fighter or no particular context. The lock is settled first, because
// the bar depends on it, and the notification of a special card depends in turn on the bar.
Game::CardView::Model BaseCardToCardViewModelMapper::Map(const std::shared_ptr<BaseCard>& card, bool progressEnabled,
                                                         std::optional<CharacterUIType> characterUIType,
                                                         std::optional<std::string> characterKind, bool parentIsLocked)
{
    if (!card) throw ArgumentNullException("card");
    // Taken here because characterKind is moved into the model at the end.
    const std::string icon = GetIcon(card->Kind(), card->Type(), characterKind);
    // A card is locked by its parent or by having no level yet, so a card of level 3 under a
    // locked parent is locked as well.
    const bool locked = parentIsLocked || card->Level() < 1;
    const bool petContext = characterUIType == CharacterUIType::Pet;
    std::optional<Game::CardView::LockedStateModel> lockedState;
    if (locked) {
        // Only an unopened card in a pet context with at least one card collected shows how near
        // it is to opening: Fully when the upgrade would succeed with the player's resources,
        // Nearly otherwise. Other locked cards get no such mode.
        if (petContext && card->Level() < 1 && card->Cards() >= 1) {
            const auto context = PlayerResources();
            const auto result = card->IsUpgradePossible(context ? &*context : nullptr);
            lockedState.emplace(result.Type() == BaseCard::UpgradeResultType::Success
                                    ? Game::CardView::DisplayOpenPossibleMode::Fully
                                    : Game::CardView::DisplayOpenPossibleMode::Nearly,
                                true, false);
        } else {
            lockedState.emplace(std::nullopt, true, true);
        }
    }
    std::optional<Game::SimpleProgressbarView::Model> progress;
    // An absent character type differs from Fighter, so the bar is shown in that case too.
    if (progressEnabled && !locked && characterUIType != CharacterUIType::Fighter)
        progress = BaseCardToSimpleProgressbarMapper::Map(card);
    std::optional<int> notifications;
    // In a pet context the mark does not need the bar. For a special card it is read from the bar,
    // so a locked card or one mapped without progress gets none by that path. This must come
    // before progress is moved into the model.
    if (petContext && BaseCard::IsUpgradePossibleCard(*card))
        notifications = 1;
    else if (card->Type() == PBaseCardType_OnyraCard && progress && progress->UpgradePossible())
        notifications = 1;
    // Held weakly and evaluated on call, as in the pet mapper; a card that is gone gives a default
    // result.
    std::weak_ptr<BaseCard> weak = card;
    auto upgrade = [weak] {
        const auto alive = weak.lock();
        return alive ? CalcUpgradeResultWithResources(*alive) : BaseCard::UpgradeResult();
    };
    return Game::CardView::Model(card->Type(), std::move(characterKind), card->Kind(), GetSlotId(*card), icon,
                                 Held(card, card->LevelRP()), Snapshot<std::optional<int>>(std::nullopt),
                                 Snapshot(notifications), std::move(lockedState), std::move(progress), std::nullopt,
                                 true, false, std::nullopt, nullptr, std::move(upgrade), false);
}

// Returns a negative number when x goes first. Unlocked cards precede locked ones, then higher
// levels and more stars come first, and the kind settles the rest in ascending order.
int CardViewModelComparer::Compare(const Game::CardView::Model& x, const Game::CardView::Model& y)
{
    const bool xLocked = x.LockedState.has_value();
    const bool yLocked = y.LockedState.has_value();
    if (!xLocked && yLocked) return -1;
    if (xLocked && !yLocked) return 1;
    auto ordinal = [](const std::string& a, const std::string& b) { return a < b ? -1 : (b < a ? 1 : 0); };
    // Locked cards are ordered by kind alone; their levels and stars play no part.
    if (xLocked) return ordinal(x.Kind, y.Kind);
    // A model without a level property counts as level 0, which puts it after the levelled cards.
    const int xLevel = x.Level ? x.Level->Value() : 0;
    const int yLevel = y.Level ? y.Level->Value() : 0;
    if (xLevel != yLevel) return yLevel < xLevel ? -1 : 1;
    // Stars as a flag and a count rather than copied optionals, which GCC 12 misreads as possibly uninitialised
    // once inlined into the sort: no stars differ from zero stars, and both count as zero.
    struct Stars {
        bool known = false;
        int count = 0;
    };
    const auto starsOf = [](const Game::CardView::Model& m) {
        Stars stars;
        // Both a missing property and a property without a value leave known false and count 0.
        if (m.Stars) {
            if (const std::optional<int> value = m.Stars->Value()) stars = {true, *value};
        }
        return stars;
    };
    const Stars xStars = starsOf(x);
    const Stars yStars = starsOf(y);
    // No stars against 0 stars enters this branch and returns 0, so the kind is not compared here.
    // Against 2 stars, either of them comes later.
    if (xStars.known != yStars.known || xStars.count != yStars.count)
        return yStars.count < xStars.count ? -1 : (xStars.count < yStars.count ? 1 : 0);
    return ordinal(x.Kind, y.Kind);
}

void CardViewModelComparer::Sort(std::vector<Game::CardView::Model>& models)
{
    std::sort(models.begin(), models.end(), [](const Game::CardView::Model& x, const Game::CardView::Model& y) {
        const int order = Compare(x, y);
        // A result of 0 falls back to the kind, which gives cards with no stars and with 0 stars a
        // definite order. Models equal in kind too compare false both ways, as std::sort requires,
        // and may end up in either order because that sort is not stable.
        return order != 0 ? order < 0 : x.Kind < y.Kind;
    });
}

} // namespace Game::Elements
