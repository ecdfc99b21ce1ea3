/*
 * Gives access to the answer buttons of a message window by answer and style. The bound parts are
 * the source, and ButtonsDict derives a keyed list from them that GetButtons splits into the
 * wanted button and the others. Whatever changes the parts must clear that list, or it would go on
 * handing out the old buttons.
 */
#include "Game/UIBase/SimpleInfoWindow/CommonElements.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Game {

const std::vector<CommonElements::Entry>& CommonElements::ButtonsDict()
{
    // A built list has four entries, so empty can only mean not built yet.
    if (buttonsDict.empty()) {
        // A second style that the look lacks keeps its entry with an empty reference, so keys and
        // order are the same for every look.
        buttonsDict = {
            {{ButtonType::Yes, ButtonSubType::Default}, {parts.yesButton, parts.yesButtonText}},
            {{ButtonType::Yes, ButtonSubType::Type2},
             {parts.has_yesButton_Type2 ? parts.yesButton_Type2 : Engine::Ref<Engine::Button>{}, {}}},
            {{ButtonType::No, ButtonSubType::Default}, {parts.noButton, parts.noButtonText}},
            {{ButtonType::No, ButtonSubType::Type2},
             {parts.has_noButton_Type2 ? parts.noButton_Type2 : Engine::Ref<Engine::Button>{}, {}}},
        };
    }
    return buttonsDict;
}

CommonElements::Buttons CommonElements::GetButtons(ButtonType buttonType, ButtonSubType buttonSubType)
{
    const KeyButtonTuple key{buttonType, buttonSubType};
    Buttons buttons;
    // A known key leaves three others; a key such as Yes with Unset matches nothing, so cur stays
    // empty and all four go to allOther.
    for (const Entry& entry : ButtonsDict()) {
        if (entry.first == key) {
            buttons.cur = entry.second;
        } else {
            buttons.allOther.push_back(entry);
        }
    }
    return buttons;
}

Engine::Component* CommonElements::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<CommonElements>();
    // The derived list is not copied; the copy builds its own from its parts.
    copy->parts = parts;
    return copy;
}

void CommonElements::RemapReferences(const Engine::CloneMap& map)
{
    parts.bgFiller = map.Remap(parts.bgFiller);
    parts.titleText = map.Remap(parts.titleText);
    parts.messageText = map.Remap(parts.messageText);
    parts.buttonsContainer = map.Remap(parts.buttonsContainer);
    parts.yesButton = map.Remap(parts.yesButton);
    parts.yesButtonText = map.Remap(parts.yesButtonText);
    parts.noButton = map.Remap(parts.noButton);
    parts.noButtonText = map.Remap(parts.noButtonText);
    parts.yesButton_Type2 = map.Remap(parts.yesButton_Type2);
    parts.noButton_Type2 = map.Remap(parts.noButton_Type2);
    // The list may hold references from before the remapping, so it is rebuilt on next use.
    buttonsDict.clear();
}

} // namespace Game
