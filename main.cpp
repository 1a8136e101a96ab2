// The game's entry point: the command line, the window or the headless driver, the first scene.
#include "engine/app/Application.h"
#include "engine/app/SampleScene.h"

int main(int argc, char** argv) {
    engine::SampleAppDelegate delegate("fonts/vordanfont.fnt");
    engine::Application application("Steel Vanguard", delegate);
    application.setDefaultResourceFolder(SV_RESOURCE_DIR);
    return application.run(argc, argv);
}
