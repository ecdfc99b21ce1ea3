/*
 * Fills a prize tile from a reward model. A refresh turns the reward type into a sprite, a
 * translated name and a count, and only then touches the icon and the text, so the three kinds
 * share one way of being shown. The button is wired at initialization and raises Clicked with the
 * tile as sender; the wiring is disposed when the tile is destroyed.
 */
#include "Game/UI/Elements/Rewards/RewardView.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Global/Translator.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

namespace {
Logger& logger = Logger::Create<RewardView>();
}

std::string IconForQuestItems(std::string_view itemKind)
{
    return GlobalUIConstants::GetQuestItemIconName(itemKind);
}

void RewardView::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // The listener sits on the button, which is a separate object, so it holds a Ref and ignores a
    // press after the tile is gone.
    Engine::Ref<RewardView> self(this);
    if (Engine::Button* pressed = button.Get()) {
        wiring.Add(pressed->AddListener([self] {
            if (RewardView* alive = self.Get()) alive->clicked.Raise(RewardEventArgs{alive});
        }));
    }
}

void RewardView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    const Translator& translator = Translator::Singleton();
    std::string sprite;
    std::string name;
    int count = 0;
    // Each case must set all three values used below. The throwing cases leave before the request
    // and the label are reached, so neither gets a half-built prize.
    switch (model.RewardType) {
    case Model::RewardTypee::QuestItem: {
        // A missing quest item becomes an empty one with a count of 0, unlike a missing card,
        // which throws.
        const PQuestItem item = model.QuestItem.value_or(PQuestItem{});
        sprite = IconForQuestItems(item.itemkind());
        name = translator.Translate(item.itemkind());
        count = item.count();
        break;
    }
    case Model::RewardTypee::RewardCard:
        if (!model.RewardCard) throw ArgumentNullException("RewardCard");
        sprite = model.RewardCard->View().Icon;
        name = translator.Translate(model.RewardCard->Kind());
        count = model.RewardCard->ProtoData().value();
        break;
    case Model::RewardTypee::Chest:
        sprite = chestIcon;
        name = translator.Translate(model.Chest);
        // The model carries only a name for a chest, so the tile reads "x1".
        count = 1;
        break;
    default:
        throw ArgumentOutOfRangeException(
            "RewardType", fmt::format("Unknown reward type {0}", static_cast<std::int32_t>(model.RewardType)));
    }
    request.Load(sprite, icon);
    // The name and the count take a line each: a count of 3 puts "x3" under the name.
    if (Engine::Text* text = nameText.Get()) text->SetTextFixed(fmt::format("{0}\nx{1}", name, count));
    // Logged for every type, so the quest item and the card are tested first; the absent ones are
    // written as empty strings.
    logger.Log(fmt::format("refresh {0}, {1}='{2}', QuestItem='{3}', Chest='{4}', RewardCard='{5}'",
                           static_cast<std::int32_t>(model.RewardType), "nameItem", name,
                           model.QuestItem ? Protocol::ToString(*model.QuestItem) : std::string(), model.Chest,
                           model.RewardCard ? Protocol::ToString(model.RewardCard->ProtoData()) : std::string()));
}

// The button listener and the Clicked handlers are not copied; the clone wires its own button in
// OnInitialization.
Engine::Component* RewardView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<RewardView>();
    copy->button = button;
    copy->icon = icon;
    copy->nameText = nameText;
    return copy;
}

void RewardView::RemapReferences(const Engine::CloneMap& map)
{
    button = map.Remap(button);
    icon = map.Remap(icon);
    nameText = map.Remap(nameText);
}

} // namespace Game::Elements
