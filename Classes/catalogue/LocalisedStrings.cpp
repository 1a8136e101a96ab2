/*
 * Keeps one replaceable function for the whole program; get() calls it at each request, so a new
 * source takes effect at once.
 */
#include "catalogue/LocalisedStrings.h"

namespace LocalisedStrings {

namespace {
Source& source() {
    static Source installed;
    return installed;
}
}  // namespace

void setSource(Source newSource) {
    source() = std::move(newSource);
}

std::string get(const char* key) {
    return source() ? source()(key) : std::string();
}

}  // namespace LocalisedStrings
