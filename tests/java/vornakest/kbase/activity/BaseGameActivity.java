package vornakest.kbase.activity;

/**
 * Stands in for the activity's base class when the library is tested in a plain JVM: it
 * declares the natives through which the activity reports its settings and asks about the
 * current scene.
 */
public class BaseGameActivity {
    static {
        System.load(System.getProperty("pomeldy.library"));
    }

    public native void setFramesPerSecond(int fps);

    public native void setAdBannerHeight(float heightInPixels);

    public native void setOsVersion(int version);

    public native void setFirstSceneIndex(int index);

    public native void setEnableGameCenter(boolean enabled);

    public native void setInstalledFacebook(boolean installed);

    public native void setInstalledLine(boolean installed);

    public native int getCurrentSceneIndex();

    public native float getScaleOnGameLayerX();

    public native float getScaleOnGameLayerY();

    public native boolean useCurrentSceneAdBannerTop();

    public native boolean useCurrentSceneAdBannerBottom();
}
