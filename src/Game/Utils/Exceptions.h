#pragma once

#include <stdexcept>
#include <string>

namespace Game {

// The error kinds the game raises, so that callers and tests can tell a missing key from a value of the wrong
// type or a malformed text. Each derives from the nearest standard exception.

// A lookup by key or name that found nothing.
class KeyNotFoundException : public std::out_of_range {
public:
    explicit KeyNotFoundException(const std::string& message) : std::out_of_range(message) {}
};

// A stored value read as a type it does not have.
class InvalidCastException : public std::runtime_error {
public:
    explicit InvalidCastException(const std::string& message) : std::runtime_error(message) {}
};

// An argument (or an input text) that the operation cannot accept.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
};

// A missing argument; names the parameter.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException("Value cannot be null. (Parameter '" + paramName + "')"), paramName(paramName)
    {
    }
    // With a message of its own in place of the standard one.
    ArgumentNullException(const std::string& paramName, const std::string& message)
        : ArgumentException(message + " (Parameter '" + paramName + "')"), paramName(paramName)
    {
    }
    const std::string& ParamName() const { return paramName; }

private:
    std::string paramName;
};

// A numeric argument outside the range the operation accepts; names the parameter.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException(const std::string& paramName, const std::string& message)
        : ArgumentException(message + " (Parameter '" + paramName + "')"), paramName(paramName)
    {
    }
    const std::string& ParamName() const { return paramName; }

private:
    std::string paramName;
};

// An index outside a collection.
class IndexOutOfRangeException : public std::out_of_range {
public:
    explicit IndexOutOfRangeException(const std::string& message) : std::out_of_range(message) {}
};

// A text that does not have the form of the value it should hold (a number with letters in it).
class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

// An arithmetic result or a number that its type cannot hold (an integer beyond 32 bits).
class OverflowException : public std::overflow_error {
public:
    explicit OverflowException(const std::string& message) : std::overflow_error(message) {}
};

// An operation that the object's current state does not allow (reading an empty queue).
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

// An operation that exists but cannot proceed for this input (for example a board query that has no answer
// for occupants covering several hexes). Callers do not catch it: it marks a case the design leaves out.
class NotImplementedException : public std::logic_error {
public:
    NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
    explicit NotImplementedException(const std::string& message) : std::logic_error(message) {}
};

// An operation this build or device refuses on purpose (a cheat off a debug device).
class NotSupportedException : public std::logic_error {
public:
    explicit NotSupportedException(const std::string& message) : std::logic_error(message) {}
};

// A file that cannot be opened, read or written, or whose content the operation cannot take (a save to restore
// that is not there).
class IOException : public std::runtime_error {
public:
    explicit IOException(const std::string& message) : std::runtime_error(message) {}
};

// An element the operation needs (a scene setting, say) that is not there.
class NullReferenceException : public std::runtime_error {
public:
    explicit NullReferenceException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Game
