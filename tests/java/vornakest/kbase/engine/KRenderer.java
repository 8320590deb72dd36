package vornakest.kbase.engine;

/**
 * Stands in for the activity's GL view renderer: it declares the engine's entries through which
 * the renderer hands the game its folders, its language, the surface, each frame, touches, keys,
 * pauses and resumes.
 */
public final class KRenderer {
    public static native void nativeSetFolders(String assets, String writable);

    public static native void nativeSetLanguage(String tag);

    public native void nativeInit(int width, int height);

    public native void nativeRender();

    public native void nativeTouchesBegin(int id, float x, float y);

    public native void nativeTouchesEnd(int id, float x, float y);

    public native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    public native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    public native boolean nativeKeyDown(int keyCode);

    public native void nativeOnPause();

    public native void nativeOnResume();
}
