#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/Cutscenes/Abstract/CutsceneTypes.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game::Cutscenes::SimpleCutsceneLogic {

// What the standard cutscene asks of the rest of the game while it pauses: the rooms and the room map (the
// player's team, the room's battle), the quest dialogs, the comics, and in test mode the views and the battle
// performer made up from the template's own settings. Each owner installs its part; until then every call warns
// "stop because no <service> yet: <call>" and lets the cutscene go on at once.
class ICutsceneServices {
public:
    using Callback = std::function<void()>;
    virtual ~ICutsceneServices() = default;

    // The user's battle team on the player's start hexes, shown over `duration` seconds; not awaited.
    virtual void ShowTeam(double duration);
    // The made-up team of `petKinds`, shown one after another over `duration` seconds; not awaited.
    virtual void ShowTeamTestMode(const std::vector<std::string>& petKinds, double duration);
    // The current room's battle where the cutscene left its enemies; completes when the battle is over.
    virtual Engine::Task<> StartBattle();
    // A battle of the stub team against the bindings whose ids start with "en_" (copies: the run may end first).
    virtual Engine::Task<> DoBattleTestMode(std::vector<ObjectAnimationsBinding> bindings,
                                            std::vector<std::string> petKinds);
    // False when the conversation cannot be shown; otherwise `onHidden` runs once it is hidden.
    virtual bool DisplayConversation(const std::string& dialogFile, const std::string& dialogKind,
                                     const std::vector<Playables::ObjectAnimations*>& characters, Callback onHidden);
    // False when the comic cannot run; otherwise `onClosed` runs once it is over.
    virtual bool RunComic(const std::string& name, Callback onClosed);

protected:
    static void WarnMissing(std::string_view service, std::string_view call);
};

// The services the standard cutscenes use: the installed ones, else the warning defaults.
class CutsceneServices final : public ObjectSingleton<CutsceneServices> {
public:
    ICutsceneServices& Services() const { return installed ? *installed : *fallback; }
    // Null puts the defaults back.
    void Install(std::shared_ptr<ICutsceneServices> services) { installed = std::move(services); }

private:
    std::shared_ptr<ICutsceneServices> installed;
    std::shared_ptr<ICutsceneServices> fallback = std::make_shared<ICutsceneServices>();
};

} // namespace Game::Cutscenes::SimpleCutsceneLogic
