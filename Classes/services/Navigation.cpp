/*
 * Holds one replaceable set of routing functions and forwards each request to leave a screen to
 * it. A route left empty is skipped, since calling an empty std::function would throw.
 */
#include "services/Navigation.h"

namespace Navigation {

namespace {

Routes& routes() {
    static Routes installed;
    return installed;
}

}  // namespace

void setRoutes(Routes newRoutes) {
    routes() = std::move(newRoutes);
}

void load(const std::string& scene) {
    if (routes().load)
        routes().load(scene);
}

void loadBattle(const std::string& levelPath, int levelId, const std::string& previousScene) {
    if (routes().loadBattle)
        routes().loadBattle(levelPath, levelId, previousScene);
}

void show(const std::string& scene) {
    if (routes().show)
        routes().show(scene);
}

}  // namespace Navigation
