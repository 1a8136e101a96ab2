package org.steelvanguard.game;

import android.os.Bundle;

import org.libsdl.app.SDLActivity;

/**
 * The game's one activity: SDL's activity, which runs the native game (libmain.so) on a thread
 * of its own and hands it touches, the back key and the app's comings and goings.
 *
 * Going to the background reaches the game at once as SDL's "will enter background" event
 * (SDL is told not to block on pause): the game stops its frames and ends the analytics
 * session; every change to the player's progress is saved as it happens, so nothing is left to
 * save. Coming back restarts the frames and the timed jobs catch up with the wall clock, as
 * after the desktop's minimise.
 */
public class GameActivity extends SDLActivity {

    @Override
    protected String[] getLibraries() {
        // The C++ runtime first: older systems do not load a library's own dependencies.
        return new String[] {"c++_shared", "SDL2", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        // The game reads its data from files: unpacked before its thread starts.
        GameData.unpack(this);
        // Loads the native libraries; the game's thread starts only once the surface is ready.
        super.onCreate(savedInstanceState);
        // Before the game's thread starts, so that the game finds both services at launch.
        Store.buildNative(new Store(this));
        Analytics.buildNative(new Analytics());
    }

    @Override
    public void onBackPressed() {
        // The back key is the game's: it has already been sent to the native side as a key.
    }
}
