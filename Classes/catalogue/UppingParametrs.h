// One improved parameter as the laboratory shows it.
#pragma once

// The value of a parameter now and after the improvement.
struct UppingParametrs {
    float current = 0.0f;
    float upped = 0.0f;
};
