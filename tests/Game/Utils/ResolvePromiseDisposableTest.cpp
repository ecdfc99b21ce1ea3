/*
 * Checks that disposing a ResolvePromiseDisposable completes its promise once and leaves a promise
 * alone that was settled before.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Reactive/Subscription.h"
#include "Game/Utils/ResolvePromiseDisposable.h"

using Engine::Task;
using Engine::TaskCompletionSource;
using Game::ResolvePromiseDisposable;

namespace {
// Counts how often the waiting code continues after the promise, so a second resume would show as
// 2.
Task<> CountResumes(Task<> promise, int& resumes)
{
    co_await promise;
    ++resumes;
}
} // namespace

TEST(ResolvePromiseDisposableTest, TheFirstDisposeResolvesThePromiseOnce)
{
    TaskCompletionSource<> promise;
    int resumes = 0;
    Task<> waiter = CountResumes(promise.GetTask(), resumes);
    ResolvePromiseDisposable disposable(promise);
    EXPECT_EQ(resumes, 0);

    disposable.Dispose();
    EXPECT_TRUE(disposable.IsDisposed());
    EXPECT_TRUE(promise.IsCompleted());
    // A repeated Dispose must do nothing; the waiter has already continued.
    disposable.Dispose();
    EXPECT_EQ(resumes, 1);
    EXPECT_TRUE(waiter.IsCompleted());
}

TEST(ResolvePromiseDisposableTest, APromiseSettledElsewhereStaysAsItIs)
{
    TaskCompletionSource<> promise;
    // Settled before the disposable exists, so the later Dispose must neither replace the
    // exception nor throw.
    promise.TrySetException(std::make_exception_ptr(std::runtime_error("failed first")));
    {
        Engine::Subscription handle(std::make_shared<ResolvePromiseDisposable>(promise));
    } // dropping the handle disposes it
    EXPECT_THROW(promise.GetTask().GetResult(), std::runtime_error);
}
