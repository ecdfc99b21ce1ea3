/*
 * Forwards the speech clips' show and hide calls to the scene's speech manager, looked up on each
 * call rather than held.
 */
#include "Game/Playables/Clips/ManagedObjectSpeech.h"

#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"

namespace Game::Playables {

void ManagedObjectSpeech::ShowSpeech(Engine::Transform* target, float offsetY, const std::string& text,
                                     std::optional<float> lifetime)
{
    Elements::ObjectSpeechManager::Singleton().ShowSpeech(target, offsetY, text, lifetime);
}

void ManagedObjectSpeech::HideSpeech(Engine::Transform* target)
{
    // A manager already gone with its scene has no bubble left to hide.
    if (Elements::ObjectSpeechManager::HasSingleton()) Elements::ObjectSpeechManager::Singleton().HideSpeech(target);
}

// Registering with ObjectSpeechServices is what lets the speech clips, which ask it for their
// speech, reach this adapter.
std::shared_ptr<IObjectSpeech> ManagedObjectSpeech::Install()
{
    auto speech = std::make_shared<ManagedObjectSpeech>();
    ObjectSpeechServices::SetSpeech(speech);
    return speech;
}

} // namespace Game::Playables
