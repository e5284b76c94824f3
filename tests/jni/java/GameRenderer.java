package com.qz.android.platform;

public class GameRenderer {
    public static native boolean nativeSetDevice(String assets, String writable, String language);
    public static native void nativeInit(int width, int height);
    public static native void nativeContextRecreated();
    public static native boolean nativeRender();
    public static native void nativeTouch(int action, int id, float x, float y);
    public static native boolean nativeKeyDown(int keyCode);
    public static native void nativeInsertText(String text);
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
