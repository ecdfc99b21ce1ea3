#pragma once

#include <string>

namespace Game {

// Numbers as the game writes them into texts (logs, error messages, replay places): invariant, the
// shortest digits that read back to the same value, fixed notation for decimal exponents from -4 to 14 and
// "1E-05" / "1E+15" beyond. Never depends on the process locale.
class NumberText {
public:
    static std::string Format(float value);
    static std::string Format(double value);
    // The double whose shortest text is the float's shortest text (0.1f -> 0.1). JSON documents hold doubles;
    // storing a float this way makes a writer print "0.1" rather than "0.10000000149011612", and reading it
    // back as a float gives the same float.
    static double ForJson(float value);
};

} // namespace Game
