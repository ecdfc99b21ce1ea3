#pragma once

#include <exception>
#include <string>

namespace TestSupport {

// The message of the error of type E that f raises; a note when it raises another type or nothing.
template <class E, class F>
std::string ErrorText(F&& f)
{
    try {
        try {
            f();
        } catch (const E& e) {
            return e.what();
        }
    } catch (const std::exception& e) {
        return std::string("(another error) ") + e.what();
    }
    return "(no error)";
}

} // namespace TestSupport
