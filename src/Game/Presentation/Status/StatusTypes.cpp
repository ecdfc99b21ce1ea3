/*
 * Tells the engine how to fill the status panel's components from a template, with one reader for
 * each registered type that needs settings. The readers share two lookups, one for a component of
 * a given type and one for an object's transform. The quoted member names are the keys looked up
 * in the settings, so renaming one cuts off the templates that use it. A missing required part is
 * reported through Fail, while an optional one becomes an empty reference.
 */
#include "Game/Presentation/Status/StatusTypes.h"

#include <string_view>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Game/Presentation/Status/CharacterStateIconsPanel.h"
#include "Game/Presentation/Status/WorldCanvasCharacterStatus.h"
#include "Game/UI/Elements/Speech/CharacterQuestIconPanel.h"
#include "Game/UI/Elements/Speech/CharacterSpeechPanel.h"

namespace Game::Presentation::StatusTypes {

using Engine::ComponentSettings;

namespace {

// Gives an empty reference when the member is absent, unless it is needed, in which case the
// failure names the member. Code that uses an optional part must therefore test the reference
// before following it.
template <class T>
Engine::Ref<T> Part(const ComponentSettings& s, std::string_view member, bool needed = false)
{
    T* found = s.ComponentRef<T>(member);
    if (needed && !found) s.Fail(member, "a required reference is missing");
    return Engine::Ref<T>(found);
}

// Such a member names a whole object, so its transform stands for it. A missing object gives an
// empty reference and no failure; a caller that needs the part has to check.
Engine::Ref<Engine::Transform> ObjectPart(const ComponentSettings& s, std::string_view member)
{
    Engine::GameObject* found = s.ObjectRef(member);
    return Engine::Ref<Engine::Transform>(found ? &found->GetTransform() : nullptr);
}

void ReadCharacterStatus(CharacterStatus& status, const ComponentSettings& s)
{
    status.healthProgressbar = Part<Elements::CharacterProgressbar>(s, "healthProgressbar", true);
    status.enduranceProgressbar = Part<Elements::CharacterProgressbar>(s, "enduranceProgressbar");
    status.manaProgressbar = Part<Elements::CharacterProgressbar>(s, "manaProgressbar");
    status.preManaProgressbarSpacer = ObjectPart(s, "preManaProgressbarSpacer");
    status.stateIconsPanel = Part<CharacterStateIconsPanel>(s, "stateIconsPanel");
    status.speechPanel = Part<Elements::CharacterSpeechPanel>(s, "speechPanel");
    status.questIconPanel = Part<Elements::CharacterQuestIconPanel>(s, "questIconPanel");
    status.miniBossBg = ObjectPart(s, "miniBossBg");
    status.levelPanel = ObjectPart(s, "levelPanel");
    status.levelValueText = Part<Engine::Text>(s, "levelValueText");
    status.levelLabelText = Part<Engine::Text>(s, "levelLabelText");
    // The field's present value is handed in as the fallback, so the defaults stay in the class
    // itself, such as 1.5 for selectedLevelTextSizeFactor.
    status.enemyLevelColor = s.ColorValue("enemyLevelColor", status.enemyLevelColor);
    status.miniBossLevelColor = s.ColorValue("miniBossLevelColor", status.miniBossLevelColor);
    status.selectedLevelTextColor = s.ColorValue("selectedLevelTextColor", status.selectedLevelTextColor);
    status.selectedLevelTextSizeFactor = s.Float("selectedLevelTextSizeFactor", status.selectedLevelTextSizeFactor);
}

void ReadStateIcon(CharacterStateIcon& icon, const ComponentSettings& s)
{
    icon.mainContainer = Part<Engine::VerticalLayout>(s, "mainContainer", true);
    icon.iconsContainer = ObjectPart(s, "iconsContainer");
    // ObjectPart has no needed flag, so the check that Part makes for mainContainer is written out
    // here.
    if (!icon.iconsContainer) s.Fail("iconsContainer", "a required reference is missing");
    icon.countTextContainer = ObjectPart(s, "countTextContainer");
    icon.countText = Part<Engine::Text>(s, "countText");
}

void ReadStateIconsPanel(CharacterStateIconsPanel& panel, const ComponentSettings& s)
{
    panel.pool = Part<CharacterStateIconPool>(s, "pool", true);
    // Without the key the panel keeps the offsets it already has; an empty list leaves it with
    // none.
    if (const nlohmann::json* offsets = s.Find("yOffsets")) {
        if (!offsets->is_array()) s.Fail("yOffsets", "a list of whole numbers");
        panel.yOffsets.clear();
        for (const nlohmann::json& offset : *offsets) {
            // The JSON library counts only numbers stored as integers here, so even 2.0 is
            // refused.
            if (!offset.is_number_integer()) s.Fail("yOffsets", "a list of whole numbers");
            panel.yOffsets.push_back(offset.get<int>());
        }
    }
}

} // namespace

void Register(Engine::ComponentTypes& types)
{
    types.Register<CharacterStatus>("CharacterStatus", ReadCharacterStatus);
    types.Register<CharacterStateIcon>("CharacterStateIcon", ReadStateIcon);
    types.Register<CharacterStateIconPool>("CharacterStateIconPool",
                                           [](CharacterStateIconPool& pool, const ComponentSettings& s) {
                                               pool.prototype = Part<CharacterStateIcon>(s, "prototype", true);
                                               pool.itemsContainer = ObjectPart(s, "itemsContainer");
                                           });
    types.Register<CharacterStateIconsPanel>("CharacterStateIconsPanel", ReadStateIconsPanel);
    // The reader is empty because the target, offset and camera arrive at run time through Init.
    types.Register<WorldCanvasStatusAligner>("WorldCanvasStatusAligner",
                                             [](WorldCanvasStatusAligner&, const ComponentSettings&) {});
    types.Register<WorldCanvasCharacterStatus>(
        "WorldCanvasCharacterStatus", [](WorldCanvasCharacterStatus& panel, const ComponentSettings& s) {
            // Required because Content() follows this reference without a null test.
            panel.characterStatus = Part<CharacterStatus>(s, "characterStatus", true);
        });
}

} // namespace Game::Presentation::StatusTypes
