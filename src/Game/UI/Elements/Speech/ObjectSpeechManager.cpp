/*
 * Keeps a list of active bubbles and ties each to a scene object. ShowSpeech releases the target's
 * earlier bubble, takes a panel from the pool and hands it two functions: one releases the entry
 * when the lifetime ends, the other projects the target's position through the main camera.
 * Replacing, hiding and expiry all end in Release, which hides the panel and returns it to the
 * pool.
 */
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"

#include <algorithm>

#include "Engine/Rendering/Camera.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

namespace {
Logger& logger = Logger::Create<ObjectSpeechManager>();
}

void ObjectSpeechManager::ShowSpeech(Engine::Transform* target, float offsetY, const std::string& text,
                                     std::optional<float> duration)
{
    if (!target || target->IsDestroyed()) {
        logger.LogError("stop because null target, text='" + text + "'");
        return;
    }
    CharacterSpeechPanelPool* pool = characterSpeechPanelPool.Get();
    if (!pool) {
        logger.LogError("stop because no characterSpeechPanelPool, text='" + text + "'");
        return;
    }
    const auto earlier = std::ranges::find_if(activeSpeeches, [target](const Entry& e) { return e.target == target; });
    // Release gets a copy, since a reference into the vector would change its id while the erase
    // shifts the entries.
    if (earlier != activeSpeeches.end()) Release(Entry(*earlier), true);

    Entry entry{nextId++, Engine::Ref<Engine::Transform>(target), pool->Get()};
    activeSpeeches.push_back(entry);
    CharacterSpeechPanel* panel = entry.panel.Get();
    if (!panel) return;
    Engine::Ref<ObjectSpeechManager> self(this);
    const Engine::Ref<Engine::Transform> anchor = entry.target;
    panel->Display(
        text, duration,
        [self, entry] {
            if (ObjectSpeechManager* manager = self.Get()) manager->Release(entry, true);
        },
        [anchor, offsetY]() -> std::optional<Engine::Vector3> {
            Engine::Transform* over = anchor.Get();
            Engine::Camera* camera = Engine::Camera::Main();
            // Without a point the panel stays where it last stood.
            if (!over || !camera) return std::nullopt;
            // The offset is added before projection: a target at height 1.5 with offsetY 2 puts
            // the bubble at world height 3.5, whatever the camera's distance.
            return camera->WorldToViewportPoint(over->Position() + Engine::Vector3{0.0f, offsetY, 0.0f});
        });
}

void ObjectSpeechManager::HideSpeech(Engine::Transform* target)
{
    // The null test keeps a null target from matching an entry whose object is gone.
    const auto found =
        std::ranges::find_if(activeSpeeches, [target](const Entry& e) { return target && e.target == target; });
    if (found != activeSpeeches.end()) Release(Entry(*found), true);
}

void ObjectSpeechManager::HideAllSpeeches()
{
    // The loop walks a copy, so a change to the list during a release cannot break the iteration.
    for (const Entry& entry : std::vector<Entry>(activeSpeeches)) Release(entry, false);
    activeSpeeches.clear();
}

CharacterSpeechPanel* ObjectSpeechManager::SpeechOf(const Engine::Transform* target) const
{
    const auto found =
        std::ranges::find_if(activeSpeeches, [target](const Entry& e) { return target && e.target.Get() == target; });
    return found == activeSpeeches.end() ? nullptr : found->panel.Get();
}

void ObjectSpeechManager::Release(const Entry& entry, bool removeEntry)
{
    if (CharacterSpeechPanel* panel = entry.panel.Get()) {
        // Hiding comes before the return to the pool because it also drops the timer, which could
        // otherwise fire on the bubble's next user.
        panel->Hide();
        if (CharacterSpeechPanelPool* pool = characterSpeechPanelPool.Get()) pool->Release(entry.panel);
    } else {
        logger.LogError("null characterSpeechPanel");
    }
    // A destroyed target still loses its entry: left behind, its bubble (handed on by the pool) would be
    // released a second time under someone else.
    if (!entry.target) logger.LogError("null key");
    // Matching by id means that releasing entry 7 leaves a newer entry 8 for the same target
    // alone.
    if (removeEntry) std::erase_if(activeSpeeches, [&entry](const Entry& e) { return e.id == entry.id; });
}

} // namespace Game::Elements
