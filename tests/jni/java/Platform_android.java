package com.qz.android.platform;

/** The least of a host. It plays up to the main menu, reports a payment and dies without warning. */
public class Platform_android {
    private static final int WIDTH = 480;
    private static final int HEIGHT = 320;
    private static final String FISH = "\u9c7c\ud83d\udc1f";

    private static boolean menuReached;

    public static native String CcallbackPlatformFunc(String name, String argument);

    private static native boolean makeContext(int width, int height);

    private static native boolean showsAPicture(int width, int height);

    public static String callPlatformFunc(String name, String argument) {
        menuReached |= argument.equals("getVersionFlag");
        switch (name) {
            case "getChannel":
                return "pelora";
            case "getPhoneModel":
                return FISH;
            case "getApkSign":
                throw new IllegalStateException("unsigned");
            default:
                return null;
        }
    }

    /** Arguments: the game's library, the library that stands in for a GL surface, the save folder. */
    public static void main(String[] arguments) throws InterruptedException {
        System.load(arguments[0]);
        System.load(arguments[1]);
        require(makeContext(WIDTH, HEIGHT), "a GL context");
        require(GameRenderer.nativeSetDevice(null, arguments[2], "en-GB"), "a save folder");
        GameRenderer.nativeInit(WIDTH, HEIGHT);
        GameRenderer.nativeInit(1, 1);
        for (int frame = 0; frame < 6000 && !menuReached; frame++) renderFrames(1);
        require(menuReached, "the main menu");
        renderFrames(30);
        require(showsAPicture(WIDTH, HEIGHT), "a picture");

        GameRenderer.nativeOnPause();
        require(makeContext(WIDTH, HEIGHT), "a second GL context");
        GameRenderer.nativeContextRecreated();
        GameRenderer.nativeOnResume();
        GameRenderer.nativeTouch(0, 0, 1, HEIGHT / 2);
        GameRenderer.nativeTouch(3, 0, 1, HEIGHT / 2);
        GameRenderer.nativeInsertText(FISH);
        require(GameRenderer.nativeKeyDown(67) && !GameRenderer.nativeKeyDown(24), "the game's keys alone");
        renderFrames(5);
        require(showsAPicture(WIDTH, HEIGHT), "a picture in the second context");

        require(CcallbackPlatformFunc("getPhoneNumber", null).equals(FISH), "the saved text");
        CcallbackPlatformFunc("payCallBack", "{\"payID\": \"17\", \"payType\": \"test\"}");
        Runtime.getRuntime().halt(0);
    }

    private static void renderFrames(int count) throws InterruptedException {
        for (int frame = 0; frame < count; frame++) {
            require(GameRenderer.nativeRender(), "a running game");
            Thread.sleep(16);
        }
    }

    private static void require(boolean holds, String what) {
        if (!holds) throw new AssertionError("expected " + what);
    }
}
