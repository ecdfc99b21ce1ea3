/*
 * Runs the deck's mana account around a card cast. ApplyCard finds the card by its key, takes the
 * price, lets the card execute, and then either raises the event or puts the price back. Both the
 * spending and the refund go through SetMana, the one place that limits the value and passes it on
 * to the reactive property. The modifier list and the after-cast event are created on first use,
 * so null there means nobody has added to them yet.
 */
#include "Game/Battle/BattleLogic/Onyra.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCard.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleLogic {

namespace {

const IOnyraData& Require(const std::shared_ptr<const IOnyraData>& data)
{
    if (!data) throw ArgumentNullException("data");
    return *data;
}

} // namespace

Onyra::Onyra(std::shared_ptr<const IOnyraData> onyraData, BattleLogic::Team& team)
    : data(std::move(onyraData)), team(&team), manaRP(std::make_unique<Engine::ReactiveProperty<float>>(0.0f))
{
    // Runs in the body, after the team is set, because each card's constructor asks this still
    // unfinished deck for its team. The order here also fixes the index used in the object keys.
    for (const auto& card : Require(data).Cards()) cards.push_back(OnyraCardCreator::Create(card, *this));
}

// Defined here, where OnyraCard is a complete type: the header only declares it, and unique_ptr
// cannot delete an incomplete type.
Onyra::~Onyra() = default;

std::string Onyra::CreateObjectKey(int index, const std::string& kind)
{
    return fmt::format("{0}={1}_{2}={3}", "i", index, "kind", kind);
}

void Onyra::SetMana(float value)
{
    mana = std::clamp(value, 0.0f, static_cast<float>(MaxMana()));
    if (manaRP) manaRP->SetValue(mana);
}

const Engine::ReactiveProperty<float>& Onyra::ManaRP() const
{
    if (!manaRP) throw InvalidOperationException("the deck's mana was disposed");
    return *manaRP;
}

std::pair<const Engine::ReactiveProperty<float>&, std::shared_ptr<const Engine::ReactiveProperty<int>>>
Onyra::GetManasRP() const
{
    return {ManaRP(), std::make_shared<const Engine::ReactiveProperty<int>>(MaxMana())};
}

float Onyra::ManaModifier() const
{
    return manaModifiers ? manaModifiers->Value() : 1.0f;
}

Engine::Subscription Onyra::AddManaModifier(float value)
{
    if (!manaModifiers) manaModifiers = std::make_unique<FloatModifiersList>(1.0f, 0.0f);
    return manaModifiers->Add(value);
}

Engine::Subscription Onyra::OnAfterApplyCard(std::function<void(OnyraCards::OnyraCard&)> handler, int priority)
{
    if (!afterApplyCard) afterApplyCard = std::make_unique<PriorityEvent<OnyraCards::OnyraCard&>>();
    return afterApplyCard->Subscribe(std::move(handler), priority);
}

OnyraCards::OnyraCardApplicationResult Onyra::ApplyCard(const std::string& objectKey)
{
    if (objectKey.empty()) throw ArgumentNullException("objectKey");
    OnyraCards::OnyraCard* card = nullptr;
    for (std::size_t i = 0; i < cards.size() && !card; ++i)
        if (CreateObjectKey(static_cast<int>(i), cards[i]->Kind()) == objectKey) card = cards[i].get();
    if (!card) throw KeyNotFoundException("Not found card, objectKey:'" + objectKey + "'");
    // Keeps the rounded price that was taken, so the refund matches it even if the modifier
    // changes while the card executes.
    int delta = 0;
    if (!SpendMana(card->RequiredMana(), delta)) return OnyraCards::OnyraCardApplicationResult::Reject;
    OnyraCards::OnyraCardApplicationResult result = card->Execute();
    if (result.IsApplied()) {
        if (afterApplyCard) afterApplyCard->Raise(*card);
        return result;
    }
    SetMana(Mana() + static_cast<float>(delta));
    return result;
}

bool Onyra::SpendMana(int value, int& delta)
{
    const float modifier = ManaModifier();
    // A price of 4 under a modifier of 1.5 costs 6: with 6 mana the cast leaves 0, with 5.9 it is
    // refused and nothing is taken.
    delta = BattleCommon::Utils::Round(static_cast<double>(modifier * static_cast<float>(value)));
    if (Mana() < static_cast<float>(delta)) return false;
    SetMana(Mana() - static_cast<float>(delta));
    return true;
}

void Onyra::Dispose()
{
    manaRP.reset();
}

} // namespace Game::BattleLogic
