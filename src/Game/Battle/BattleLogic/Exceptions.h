#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Game::BattleLogic::Exceptions {

// A battle in the wrong state for an operation.
class BattleException : public std::runtime_error {
public:
    explicit BattleException(const std::string& message) : std::runtime_error(message) {}
    BattleException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner(std::move(inner))
    {
    }
    const std::exception_ptr& InnerException() const { return inner; }

private:
    std::exception_ptr inner;
};

// A failure of one fighter (its loop, a controlling state that came too early, a headless run that stopped).
class FighterException : public std::runtime_error {
public:
    explicit FighterException(const std::string& message) : std::runtime_error(message) {}
    FighterException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), inner(std::move(inner))
    {
    }
    const std::exception_ptr& InnerException() const { return inner; }

private:
    std::exception_ptr inner;
};

} // namespace Game::BattleLogic::Exceptions
