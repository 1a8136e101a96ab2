package org.steelvanguard.game;

import android.util.Log;

/**
 * The analytics service the game reaches through the native bridge ("analytics"): sessions and
 * events with text parameters. This build writes them to the system log under the tag
 * "analytics"; an analytics vendor's library is called from these three methods.
 */
final class Analytics {
    private static final String TAG = "analytics";

    /** Puts the object behind the native bridge; before the game's thread starts. */
    static native void buildNative(Analytics analytics);

    /** Starts a session; an empty key means the one this app is configured with. */
    public void startSession(String key) {
        Log.i(TAG, "session start" + (key.isEmpty() ? "" : " with the game's key"));
    }

    public void endSession() {
        Log.i(TAG, "session end");
    }

    /** An event by name, with its parameters as keys and values in turn. */
    public void logEvent(String name, String[] keysAndValues) {
        final StringBuilder line = new StringBuilder(name);
        for (int i = 0; i + 1 < keysAndValues.length; i += 2) {
            line.append(' ').append(keysAndValues[i]).append('=').append(keysAndValues[i + 1]);
        }
        Log.i(TAG, line.toString());
    }
}
