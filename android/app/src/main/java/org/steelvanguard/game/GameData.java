package org.steelvanguard.game;

import android.content.Context;
import android.content.res.AssetManager;
import android.util.Log;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * Unpacks the game data packed in the app ("Resources" in its assets) into the app's own files
 * folder, which is the folder SDL reports as its internal storage path and where the game looks
 * for "Resources" and keeps "profile.plist". Done again only when the app's version changes.
 */
final class GameData {
    private static final String TAG = "game";
    private static final String FOLDER = "Resources";

    private GameData() {}

    static void unpack(Context context) {
        final File target = new File(context.getFilesDir(), FOLDER);
        final File stamp = new File(target, ".unpacked-version");
        final String version = String.valueOf(versionCode(context));
        if (version.equals(read(stamp))) {
            return;
        }
        try {
            deleteTree(target);
            copyTree(context.getAssets(), FOLDER, target);
            write(stamp, version);
        } catch (IOException e) {
            Log.e(TAG, "The game data could not be unpacked", e);
        }
    }

    private static long versionCode(Context context) {
        try {
            return context.getPackageManager().getPackageInfo(context.getPackageName(), 0)
                    .getLongVersionCode();
        } catch (Exception e) {
            return 0;
        }
    }

    // An asset path lists its children when it is a folder; a file lists none.
    private static void copyTree(AssetManager assets, String path, File target) throws IOException {
        final String[] children = assets.list(path);
        if (children == null || children.length == 0) {
            copyFile(assets, path, target);
            return;
        }
        if (!target.isDirectory() && !target.mkdirs()) {
            throw new IOException("cannot make " + target);
        }
        for (String child : children) {
            copyTree(assets, path + "/" + child, new File(target, child));
        }
    }

    private static void copyFile(AssetManager assets, String path, File target) throws IOException {
        try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
            final byte[] buffer = new byte[64 * 1024];
            for (int read; (read = in.read(buffer)) > 0; ) {
                out.write(buffer, 0, read);
            }
        }
    }

    private static void deleteTree(File file) {
        final File[] children = file.listFiles();
        if (children != null) {
            for (File child : children) {
                deleteTree(child);
            }
        }
        file.delete();
    }

    private static String read(File file) {
        try (InputStream in = new java.io.FileInputStream(file)) {
            return new String(in.readAllBytes(), java.nio.charset.StandardCharsets.UTF_8);
        } catch (IOException e) {
            return null;
        }
    }

    private static void write(File file, String text) throws IOException {
        try (OutputStream out = new FileOutputStream(file)) {
            out.write(text.getBytes(java.nio.charset.StandardCharsets.UTF_8));
        }
    }
}
