// One improved parameter as the laboratory shows it.
#pragma once

#include <string>

// The value of a parameter now and after the improvement, with the string key of its name.
struct UppingParametrs {
    float current = 0.0f;
    float upped = 0.0f;
    std::string name;
};
