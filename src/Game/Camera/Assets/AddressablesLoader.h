#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Addressables/AsyncOperationHandle.h"
#include "Engine/Addressables/ResourceLocation.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/UIBase/GlobalBlockingUI/IGlobalBlockingUI.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Game {

class Logger;

// Loads single assets, instantiates object templates and downloads dependencies, and hands back a task that
// completes only once the operation has succeeded. A failed attempt is taken for a network failure: it is
// logged and the player gets the network-error window, whose one button starts the same operation again, as
// often as it is pressed; the caller just keeps waiting. With `blocked` the input blocker is up exactly while
// an attempt runs.
//
// Two things never take that road. An address the catalogue does not know is broken content, which no retry
// mends: the task fails naming it, with no window. And a loader nobody can press any more (its window gone with
// a soft restart) fails its task as abandoned, so the caller is freed instead of waiting for ever.
class AddressablesLoader {
public:
    template <class T>
    static Engine::Task<std::shared_ptr<const T>> LoadAssetAsync(std::string address, bool blocked = false)
    {
        return Start<std::shared_ptr<const T>>(address, blocked,
                                               [address] { return Engine::Addressables::LoadAssetAsync<T>(address); });
    }
    template <class T>
    static Engine::Task<std::shared_ptr<const T>> LoadAssetAsync(Engine::ResourceLocationPtr location,
                                                                 bool blocked = false)
    {
        std::string address = location ? location->PrimaryKey() : std::string();
        return Start<std::shared_ptr<const T>>(
            std::move(address), blocked, [location] { return Engine::Addressables::LoadAssetAsync<T>(location); });
    }
    // The same load, handing back the succeeded handle: for owners that give the asset back themselves.
    template <class T>
    static Engine::Task<Engine::AsyncOperationHandle<std::shared_ptr<const T>>>
    LoadAssetHandleAsync(std::string address, bool blocked = false)
    {
        return Start<std::shared_ptr<const T>, Engine::AsyncOperationHandle<std::shared_ptr<const T>>>(
            address, blocked, [address] { return Engine::Addressables::LoadAssetAsync<T>(address); });
    }
    static Engine::Task<Engine::Ref<Engine::GameObject>>
    InstantiateAsync(std::string address, Engine::Transform* parent = nullptr, bool instantiateInWorldSpace = false,
                     bool trackHandle = true, bool blocked = false);
    // Instantiates by the location's primary key (the key, not the location, names the operation).
    static Engine::Task<Engine::Ref<Engine::GameObject>>
    InstantiateAsync(const Engine::ResourceLocationPtr& location, Engine::Transform* parent = nullptr,
                     bool instantiateInWorldSpace = false, bool trackHandle = true, bool blocked = false);
    // The download's handle is released once it completes.
    static Engine::Task<> DownloadDependenciesAsync(std::string address, bool blocked);

    // The network-error window's text for an address, which shows as written whatever markup it holds.
    static std::string TryAgainMessage(const std::string& address);

    // One operation, tried until an attempt succeeds. Lives while something refers to it: the running attempt,
    // the window's button, or the blocker holding it as its key.
    class AssetLoaderBase : public IBlockingKeyOwner, public std::enable_shared_from_this<AssetLoaderBase> {
    public:
        AssetLoaderBase(std::string address, bool blocked) : address(std::move(address)), blocked(blocked) {}
        // The text shown and logged for the operation.
        const std::string& Address() const { return address; }
        std::string ToString() const override { return "AssetLoader [" + address + "]"; }
        // One attempt; also what the retry button runs.
        void TryLoad();

    protected:
        // Starts the asset system's operation of one attempt.
        virtual Engine::AsyncOperationHandle<> BeginAttempt() = 0;
        virtual void Succeed() = 0;
        virtual void Fail(std::exception_ptr error) = 0;

    private:
        void OnComplete(const Engine::AsyncOperationHandle<>& handle);
        void Finish(const Engine::AsyncOperationHandle<>& handle);
        void ShowTryAgainMessage();

        std::string address;
        bool blocked;
        Engine::Subscription completed;
    };

    // T is the handle's result; R what the task gives: the result, or the handle itself.
    template <class T, class R = T>
    class AssetLoader final : public AssetLoaderBase {
    public:
        using Begin = std::function<Engine::AsyncOperationHandle<T>()>;
        AssetLoader(std::string address, bool blocked, Begin begin)
            : AssetLoaderBase(std::move(address), blocked), begin(std::move(begin))
        {
        }
        Engine::Task<R> GetTask() const { return source.GetTask(); }

    protected:
        Engine::AsyncOperationHandle<> BeginAttempt() override
        {
            handle = begin();
            return handle;
        }
        void Succeed() override
        {
            if constexpr (std::is_same_v<R, Engine::AsyncOperationHandle<T>>)
                source.TrySetResult(handle);
            else if constexpr (std::is_void_v<T>)
                source.TrySetResult();
            else
                source.TrySetResult(handle.Result());
        }
        void Fail(std::exception_ptr error) override { source.TrySetException(std::move(error)); }

    private:
        Begin begin;
        Engine::AsyncOperationHandle<T> handle;
        Engine::TaskCompletionSource<R> source;
    };

    static Logger& logger();

private:
    template <class T, class R = T>
    static Engine::Task<R> Start(std::string address, bool blocked, typename AssetLoader<T, R>::Begin begin)
    {
        auto loader = std::make_shared<AssetLoader<T, R>>(std::move(address), blocked, std::move(begin));
        Engine::Task<R> task = loader->GetTask();
        loader->TryLoad();
        return task;
    }
};

} // namespace Game
