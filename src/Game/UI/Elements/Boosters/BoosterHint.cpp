/*
 * Fills the hint that describes a booster kind and builds its widgets. RefreshCustom looks the
 * kind up in the game dictionary and writes name, counts and contents into three labels, the
 * contents coming from GetInfoStr. Build creates the hidden hint once and registers it with the
 * container, while CopyTo and RemapReferences carry the labels over when the object is cloned.
 */
#include "Game/UI/Elements/Boosters/BoosterHint.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/LayoutGroup.h"
#include "Game/GameData/BoosterInfo.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

namespace {
Logger& logger = Logger::Create<BoosterHint>();

// A label that is not set is skipped, so the hint works with a part of its labels.
void SetUpper(const Engine::Ref<Engine::Text>& label, std::string_view value)
{
    if (Engine::Text* text = label.Get()) text->SetTextFixed(value);
}
} // namespace

void BoosterHint::RefreshCustom(const CustomArgs& customArgs)
{
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    const PBoosterInfo* info = dictionary ? dictionary->GetBoosterInfo(customArgs.Kind, true) : nullptr;
    // Covers both a missing dictionary and an unknown kind. The message goes into the name label,
    // and the other two are cleared so that they do not keep the text of the booster shown before.
    if (!info) {
        const std::string message = "null, kind='" + customArgs.Kind + "'";
        logger.LogError(message);
        if (Engine::Text* text = nameText.Get()) text->SetText(message);
        if (Engine::Text* text = cardsCountText.Get()) text->SetText("");
        if (Engine::Text* text = cardsText.Get()) text->SetText("");
        return;
    }
    const Translator& translator = Translator::Singleton();
    SetUpper(nameText, translator.Translate(ProtoEntitiesExtensions::GetView(*info)));
    SetUpper(cardsCountText,
             translator.Translate("booster_hint_cards_count", {{"__CARDS__", std::to_string(info->cardscount())},
                                                               {"__KEYS__", std::to_string(info->openablecount())}}));
    SetUpper(cardsText, GetInfoStr(*info));
}

// Parses the raw items, sorts them by weight and writes one line for each below the translated
// header. For a weighted booster the chance is the item's share of the weight sum.
std::string BoosterHint::GetInfoStr(const PBoosterInfo& boosterInfo)
{
    std::vector<BoosterInfoInternalItem> items;
    for (const std::string& raw : boosterInfo.items()) items.emplace_back(raw);
    // The sort is stable, so items of equal weight keep the order of the booster data.
    std::ranges::stable_sort(items, std::ranges::greater{}, &BoosterInfoInternalItem::Weight);
    // Summed in 64 bits and before the text is built, since each line needs the full total.
    std::int64_t sum = 0;
    for (const BoosterInfoInternalItem& item : items) sum += item.Weight();
    const Translator& translator = Translator::Singleton();
    std::string result = translator.Translate("booster_hint_content");
    for (const BoosterInfoInternalItem& item : items) {
        // Items of a fixed booster keep this 100. So do items of an unexpected type, which logs an
        // error for each item.
        int chance = 100;
        if (boosterInfo.type() == PBoosterType_Weights) {
            // Weights that add up to nothing leave no chance to share out.
            if (sum <= 0) {
                logger.LogError(
                    fmt::format("the weights of booster '{0}' sum to {1}: chances of 0", boosterInfo.kind(), sum));
                chance = 0;
            } else {
                // The cast drops the fraction: weights 2 and 1 sum to 3 and give 66 and 33, so the
                // lines may add up to less than 100.
                chance = static_cast<int>(static_cast<float>(item.Weight()) / static_cast<float>(sum) * 100.0f);
            }
        } else if (boosterInfo.type() != PBoosterType_Fixed) {
            logger.LogError(fmt::format("unexpected booster type: '{0}'", static_cast<int>(boosterInfo.type())));
        }
        result += fmt::format("\n-{0} <color=white>({1}%)</color>",
                              Engine::Text::FirstCharToUpper(translator.Translate("cb_cards_" + item.Kind())), chance);
    }
    return result;
}

// The three labels share one vertical layout and are created from top to bottom: name, counts,
// contents. The frame's own parts must be bound as well, as the base class works with them.
BoosterHint& BoosterHint::Build(ItemHintsContainer& container)
{
    using UiBuild::Child;
    const ItemHintFrame frame = BuildItemHintFrame(container.GetGameObject(), "BoosterHint", 600);
    auto* column = frame.texts->AddComponent<Engine::VerticalLayout>();
    column->SetPadding({24, 24, 20, 20});
    column->SetSpacing(8);
    column->SetChildForceExpandHeight(false);
    auto* hint = frame.root->AddComponent<BoosterHint>();
    hint->nameText = UiBuild::Label(Child(*frame.texts, "Name"), 36, "#FFE082");
    hint->cardsCountText = UiBuild::Label(Child(*frame.texts, "CardsCount"), 28, "#B0BEC5");
    hint->cardsText =
        UiBuild::Label(Child(*frame.texts, "Cards"), 28, "#FFD54F", Engine::HorizontalTextAlignment::Left);
    hint->BindParts(frame.parts);
    // Switched off before the container receives it, so the hint starts hidden.
    frame.root->SetActive(false);
    container.SetBoosterHint(hint);
    return *hint;
}

void BoosterHint::RemapReferences(const Engine::CloneMap& map)
{
    // The base class has references of its own to remap; leaving this out would keep a clone tied
    // to the source's frame.
    AbstractItemHintBase::RemapReferences(map);
    nameText = map.Remap(nameText);
    cardsCountText = map.Remap(cardsCountText);
    cardsText = map.Remap(cardsText);
}

Engine::Component* BoosterHint::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<BoosterHint>();
    // Copies what the base class holds; the label references below still name the source's labels
    // until they are remapped.
    CopyBaseTo(*copy);
    copy->nameText = nameText;
    copy->cardsCountText = cardsCountText;
    copy->cardsText = cardsText;
    return copy;
}

} // namespace Game::Elements
