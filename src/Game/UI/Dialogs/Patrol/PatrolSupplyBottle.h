#pragma once

#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Widgets/Tabs/Tabs.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Game::Dialogs {

namespace PatrolApplySupplyDialogTypes {

// The bottle's look per side, set on the dialog: exactly one entry per side.
struct TabDependentSettings {
    Widgets::TabsPanel::TabType tabType = Widgets::TabsPanel::TabType::Unset;
    std::string bottleIcon;
    std::string bottleLangKind;
};
// The single entry of the side; none or two name the side in an ArgumentException.
const TabDependentSettings& GetTabDependentSettings(const std::vector<TabDependentSettings>& settings,
                                                    Widgets::TabsPanel::TabType tab);

} // namespace PatrolApplySupplyDialogTypes

// The bottle of a patrol supply dialog: the side's picture and caption and the amount left.
class PatrolSupplyBottle {
public:
    using TabType = Widgets::TabsPanel::TabType;
    using TabDependentSettings = PatrolApplySupplyDialogTypes::TabDependentSettings;

    struct Parts {
        Engine::Ref<Engine::Image> bootleImage;
        Engine::Ref<Engine::Text> labelBootleKind;
        Engine::Ref<Engine::Text> labelBottleValue;
        std::vector<TabDependentSettings> tabDependentSettings;
    };

    // Both sides must be described: a missing or doubled side is refused before anything is kept.
    void Bind(Parts value);
    void Refresh(TabType tab, int value);
    void RefreshBottleValue(int value);

private:
    Parts parts;
    Elements::LatestSpriteRequest bottleRequest;
};

} // namespace Game::Dialogs
