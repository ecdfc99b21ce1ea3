#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Objects/Ref.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/AddressableSpriteLoader/AddressableSpriteLoader.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs::ArenaDialogsShared {

// What a reward dialog awaits around its hide: the caller deletes the alert there.
using HideTask = std::function<Engine::Task<void>()>;

inline void SetTranslated(const Engine::Ref<Engine::Text>& label, std::string_view key,
                          std::optional<std::string_view> postfix = std::nullopt)
{
    if (Engine::Text* text = label.Get()) TextLabelExtension::SetTextFixedTranslated(*text, key, postfix);
}

// Whether the scenes hold the dialog of the holder: asked with none, a holder would make an empty one of its own.
template <class TSingleton>
bool IsBuilt()
{
    return TSingleton::HasComponent() ||
           !Engine::Runtime::Current().Scenes().template FindObjectsOfTypeIncludingDisabled<TSingleton>().empty();
}

// "ic_League_{0}.hud.ui"
inline std::string LeagueIconName(int league)
{
    return fmt::format("ic_League_{0}.hud.ui", league);
}

// Loads the league's icon; a sprite that does not load (or loads only as the stand-by picture) calls `onError`.
// A later load into the same image wins over an earlier one still under way.
inline Engine::Task<void> LoadLeagueIconAsync(std::shared_ptr<int> generation, int mine, int league,
                                              Engine::Ref<Engine::Image> image, std::function<void()> onError)
{
    const AddressableSpriteLoader::LoadSpriteResult result =
        co_await AddressableSpriteLoader::Singleton().LoadSpriteAsync(LeagueIconName(league));
    if (*generation != mine) co_return;
    Engine::Image* target = image.Get();
    if (!target) co_return;
    if (result.IsError() || !result.Sprite) {
        if (onError) onError();
        co_return;
    }
    target->SetOverrideSprite(result.Sprite);
}

class LeagueIconRequest {
public:
    void Load(int league, Engine::Ref<Engine::Image> image, std::function<void()> onError)
    {
        LoadLeagueIconAsync(generation, ++*generation, league, std::move(image), std::move(onError)).Forget();
    }

private:
    std::shared_ptr<int> generation = std::make_shared<int>(0);
};

} // namespace Game::Dialogs::ArenaDialogsShared
