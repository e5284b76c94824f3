// Fontconfig keeps part of its configuration behind offsets, which LeakSanitizer cannot follow.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
