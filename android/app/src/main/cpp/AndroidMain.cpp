// SDL's Android activity starts the game by calling SDL_main in libmain.so; main.cpp's main is
// compiled as gameMain there.
#include <jni.h>

int gameMain(int argc, char** argv);

extern "C" JNIEXPORT int SDL_main(int argc, char** argv) {
    return gameMain(argc, argv);
}
