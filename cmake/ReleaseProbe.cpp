// Compiled by the test "ReleaseFlagsAcceptStringConcatenation" with the Release optimisation and
// our warning flags: GCC 12 wrongly reports overlapping copies in this concatenation at -O3.
#include <string>

std::string numberedKey(int number) {
    return "k" + std::to_string(number);
}
