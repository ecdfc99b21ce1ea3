/*
 * Runs asset operations as retryable attempts behind a task. Each public call wraps its operation
 * in a function, and Start puts that into a loader, takes the task and calls TryLoad. An attempt
 * ends in Finish, either directly when the handle is already done or through OnComplete, and from
 * there it succeeds, fails the task or offers a retry that enters TryLoad again. The loader has no
 * fixed owner: the shared pointers captured by the completion handler and the retry button keep it
 * alive between steps.
 */
#include "Game/Camera/Assets/AddressablesLoader.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Text/TextMarkup.h"
#include "Game/Camera/Assets/AssetLoaderUi.h"
#include "Game/Global/Translator.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {
// A failure no attempt can mend: the catalogue, read, does not hold the address (of the kind asked for).
bool IsUnknownAddress(const std::exception_ptr& error)
{
    // Without a catalogue nothing can be said about the address, so the failure counts as one that
    // a retry may mend.
    if (!error || !Engine::Addressables::System().Catalog()) return false;
    try {
        // An exception_ptr shows its type only when rethrown. The catch-all below keeps every
        // other type from escaping, so the caller gets a plain yes or no.
        std::rethrow_exception(error);
    } catch (const Engine::InvalidKeyException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::string Translate(std::string_view key)
{
    return Translator::Singleton().Translate(key);
}

// Runs anew for each attempt, so the parent is checked each time and not just at the first call.
// The throw happens before a handle exists, which TryLoad turns into a failed task without a
// window.
Engine::AsyncOperationHandle<Engine::Ref<Engine::GameObject>> Instantiate(const std::string& key,
                                                                          const Engine::Ref<Engine::Transform>& parent,
                                                                          bool hadParent, bool worldSpace, bool track)
{
    // A parent gone between attempts must not turn into a root object.
    if (hadParent && !parent)
        throw InvalidOperationException("The parent of the instance of [" + key + "] has been destroyed");
    return Engine::Addressables::InstantiateAsync(key, parent.Get(), worldSpace, track);
}
} // namespace

Logger& AddressablesLoader::logger()
{
    static Logger& log = Logger::Create("AddressablesLoader");
    return log;
}

Engine::Task<Engine::Ref<Engine::GameObject>> AddressablesLoader::InstantiateAsync(std::string address,
                                                                                   Engine::Transform* parent,
                                                                                   bool instantiateInWorldSpace,
                                                                                   bool trackHandle, bool blocked)
{
    // A retry may come long after this call, when a raw pointer could dangle. An empty Ref alone
    // can't tell "no parent was asked for" from "the parent is gone", hence the separate hadParent
    // flag.
    Engine::Ref<Engine::Transform> kept(parent);
    const bool hadParent = parent != nullptr;
    return Start<Engine::Ref<Engine::GameObject>>(
        address, blocked, [=] { return Instantiate(address, kept, hadParent, instantiateInWorldSpace, trackHandle); });
}

Engine::Task<Engine::Ref<Engine::GameObject>>
AddressablesLoader::InstantiateAsync(const Engine::ResourceLocationPtr& location, Engine::Transform* parent,
                                     bool instantiateInWorldSpace, bool trackHandle, bool blocked)
{
    // A null location becomes an empty key and goes down the same road as any other address.
    return InstantiateAsync(location ? location->PrimaryKey() : std::string(), parent, instantiateInWorldSpace,
                            trackHandle, blocked);
}

Engine::Task<> AddressablesLoader::DownloadDependenciesAsync(std::string address, bool blocked)
{
    return Start<void>(address, blocked,
                       [address] { return Engine::Addressables::DownloadDependenciesAsync(address, true); });
}

std::string AddressablesLoader::TryAgainMessage(const std::string& address)
{
    // Addresses come from server data too: shown as written, never read as markup.
    return Translate("alert_err_network_message") + "\n\n[" + Engine::TextMarkup::Escape(address) + "]";
}

void AddressablesLoader::AssetLoaderBase::TryLoad()
{
    // Start lets go of its own pointer when it returns, so the copy captured by the handler below
    // is what carries the loader through a pending attempt.
    auto self = shared_from_this();
    Engine::AsyncOperationHandle<> handle;
    try {
        handle = BeginAttempt();
    } catch (...) {
        // An attempt that cannot even start is no network failure: the caller learns why.
        Fail(std::current_exception());
        // Leaves before the blocker is raised, so there is nothing to take down.
        return;
    }
    switch (handle.Status()) {
    case Engine::AsyncOperationStatus::Failed:
    case Engine::AsyncOperationStatus::Succeeded:
        // Already finished: the blocker is never raised and no handler is subscribed, so
        // OnComplete is skipped as well.
        Finish(handle);
        break;
    case Engine::AsyncOperationStatus::None:
        // Raised before subscribing, so that the matching Deactivate can't come first. Both calls
        // must use the same key, this loader.
        if (blocked) AssetLoaderUi::Singleton().GlobalBlockingUI().Activate(BlockingKeyObject(self));
        completed = handle.OnCompleted([self](const Engine::AsyncOperationHandle<>& done) { self->OnComplete(done); });
        break;
    default:
        throw ArgumentOutOfRangeException("status", "Unexpected operation status");
    }
}

void AddressablesLoader::AssetLoaderBase::OnComplete(const Engine::AsyncOperationHandle<>& handle)
{
    // Keeps the loader alive to the end of the call, even if dropping the handler releases the
    // last other reference.
    auto self = shared_from_this();
    // Lowered before Finish, which may open the retry window; the player must be able to press its
    // button.
    if (blocked) AssetLoaderUi::Singleton().GlobalBlockingUI().Deactivate(BlockingKeyObject(self));
    // This call runs inside the handler, so the handler is dropped only as the call ends.
    Engine::Subscription handler = std::move(completed);
    Finish(handle);
}

void AddressablesLoader::AssetLoaderBase::Finish(const Engine::AsyncOperationHandle<>& handle)
{
    switch (handle.Status()) {
    case Engine::AsyncOperationStatus::Succeeded:
        Succeed();
        break;
    case Engine::AsyncOperationStatus::Failed:
        // Only this kind of failure ends the task here. Any other one leaves the task pending and
        // asks the player.
        if (IsUnknownAddress(handle.OperationException())) {
            const std::string message = "Unknown asset address [" + address + "]";
            logger().LogError(message);
            Fail(std::make_exception_ptr(KeyNotFoundException(message)));
        } else {
            ShowTryAgainMessage();
        }
        break;
    default:
        throw ArgumentOutOfRangeException("status", "Unexpected operation status");
    }
}

void AddressablesLoader::AssetLoaderBase::ShowTryAgainMessage()
{
    logger().LogError("Network Error, Failed to load resource [" + address + "]");
    const std::string message = TryAgainMessage(address);
    // The button holds the loader while the window waits. Each press runs a whole new attempt
    // through TryLoad, with the same begin function and the same task.
    auto self = shared_from_this();
    AssetLoaderUi::Singleton().InfoWindow().Display(Translate("alert_err_loading_title"), message, true,
                                                    Translate("alert_err_network_yes_btn"),
                                                    [self] { self->TryLoad(); });
}

} // namespace Game
