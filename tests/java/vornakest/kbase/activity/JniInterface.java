package vornakest.kbase.activity;

import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the activity's bridge class when the library is tested in a plain JVM: it
 * declares the library's natives and writes down every call that the library makes, one line
 * each, for the test to compare.
 */
public final class JniInterface {
    static {
        System.load(System.getProperty("pomeldy.library"));
    }

    /** A text beyond the basic plane, which Java's modified UTF-8 would spoil. */
    static final String RICE = "ごはん🍚";

    private static volatile boolean answerHandshake = false;
    private static volatile boolean throwFromCalls = false;

    private static final List<String> calls = new ArrayList<>();

    private JniInterface() {}

    public static native void inittialize();

    public static native void completeInitialize();

    public static native void response(
            int sceneIndex, int eventId, int waitMode, int nextMode, int result);

    public static native void responseDialog(int sceneIndex, int dialogId, int button);

    public static native void exitProcessed(boolean done);

    static synchronized String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    /** When on, the answer to onInitializedOnGameLayer comes from a thread of its own. */
    static void answerHandshake(boolean on) {
        answerHandshake = on;
    }

    /** When on, every call throws after it was written down. */
    static void throwFromCalls(boolean on) {
        throwFromCalls = on;
    }

    static boolean isRice(String text) {
        return RICE.equals(text);
    }

    static String rice() {
        return RICE;
    }

    private static void record(String name, Object... args) {
        StringBuilder line = new StringBuilder(name).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(", ");
            Object arg = args[i];
            if (arg instanceof String) {
                line.append('"').append(arg).append('"');
            } else {
                line.append(arg);
            }
        }
        synchronized (JniInterface.class) {
            calls.add(line.append(')').toString());
        }
        if (throwFromCalls) throw new IllegalStateException(name + " failed on purpose");
    }

    public static void onShowAdTop() {
        record("onShowAdTop");
    }

    public static void onHideAdTop() {
        record("onHideAdTop");
    }

    public static void onShowAdBottom() {
        record("onShowAdBottom");
    }

    public static void onHideAdBottom() {
        record("onHideAdBottom");
    }

    public static void onPostTweet(String message, String image, String text3, String screen) {
        record("onPostTweet", message, image, text3, screen);
    }

    public static void onPostFacebook(String message, String image, String text3, String screen) {
        record("onPostFacebook", message, image, text3, screen);
    }

    public static void onPostLine(String message, String image, String text3, String screen) {
        record("onPostLine", message, image, text3, screen);
    }

    public static void onPostAnyActivity(
            String message, String image, String text3, String screen) {
        record("onPostAnyActivity", message, image, text3, screen);
    }

    public static void onOpenUrl(String url) {
        record("onOpenUrl", url);
    }

    public static void onSendGAEvent(String category, String action, String label, int value) {
        record("onSendGAEvent", category, action, label, value);
    }

    public static void onSendGAScreenName(String name) {
        record("onSendGAScreenName", name);
    }

    public static void onPostScoreInt(String id, int score) {
        record("onPostScoreInt", id, score);
    }

    public static void onPostScoreFloat(String id, float score, int n) {
        record("onPostScoreFloat", id, score, n);
    }

    public static void onShowLeaderboard(String id) {
        record("onShowLeaderboard", id);
    }

    public static void onOpenGooglePlay(String address) {
        record("onOpenGooglePlay", address);
    }

    public static void onInitializedOnGameLayer() {
        record("onInitializedOnGameLayer");
        if (answerHandshake) new Thread(JniInterface::completeInitialize).start();
    }

    public static void onRequestEvent(int sceneIndex, int eventId, int waitMode, int nextMode) {
        record("onRequestEvent", sceneIndex, eventId, waitMode, nextMode);
    }

    public static void onShowAlertDialog(
            int sceneIndex, int dialogId, String title, String message, String text3,
            String text4) {
        record("onShowAlertDialog", sceneIndex, dialogId, title, message, text3, text4);
    }

    public static void onShowReviewDialog(
            int sceneIndex, int dialogId, String title, String message, String later,
            String rate, String never) {
        record("onShowReviewDialog", sceneIndex, dialogId, title, message, later, rate, never);
    }

    public static void onRequestExit() {
        record("onRequestExit");
    }

    public static void gc() {
        record("gc");
    }
}
