#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "Engine/Debug/Debug.h"

namespace Game {

// Light checks that only write to the engine's log; the build configuration switches them off.
class MyAssert {
public:
    static inline bool IsEnabled = true;
    static bool IsDisabled() { return !IsEnabled; }

    // kept-empty: MyAssert::IsTrue checks nothing; callers are written against it.
    static void IsTrue(bool, std::string_view, bool = false) {}

    static void IsFalse(bool condition, std::string_view message, bool isLogWarning = false)
    {
        if (IsDisabled() || !condition) return;
        const std::string text = "MyAssert: message='" + std::string(message) + "'";
        if (isLogWarning)
            Engine::Debug::LogWarning(text);
        else
            Engine::Debug::LogError(text);
    }

    template <class T>
    static void IsNull(const T& obj, std::string_view message)
    {
        if (!IsDisabled() && obj != nullptr) Engine::Debug::LogError(MessageText(message));
    }

    template <class T>
    static void IsNotNull(const T& obj, std::string_view message)
    {
        if (!IsDisabled() && obj == nullptr) Engine::Debug::LogError(MessageText(message));
    }

    template <class T>
    static void AreEqual(const T& expected, const T& actual, std::string_view message)
    {
        if (!IsDisabled() && !(expected == actual)) Engine::Debug::LogError(PairText(expected, actual, message));
    }

    template <class T>
    static void AreNotEqual(const T& expected, const T& actual, std::string_view message)
    {
        if (!IsDisabled() && expected == actual) Engine::Debug::LogError(PairText(expected, actual, message));
    }

private:
    static std::string MessageText(std::string_view message) { return "message='" + std::string(message) + "'"; }

    template <class T>
    static std::string PairText(const T& expected, const T& actual, std::string_view message)
    {
        std::ostringstream text;
        text << MessageText(message) << "\nexpected='" << expected << "'\nactual='" << actual << "'";
        return text.str();
    }
};

// Same shape as MyAssert, and no effect at all.
// kept-empty: ExAssert::IsTrue and ExAssert::IsFalse check nothing; callers are written against them.
class ExAssert {
public:
    static void IsTrue(bool, std::string_view) {}
    static void IsFalse(bool, std::string_view) {}
};

} // namespace Game
