#include <cstdio>
#include <sstream>

#include "tests/Classes/CoreTest.h"

namespace tide7 {
namespace {

using testing::HasSubstr;
using testing::Not;

class Library : public CoreTest {
protected:
    // What the command printed. It must succeed.
    static std::string outputOf(const std::vector<std::string>& words) {
        std::string command;
        for (const std::string& word : words) command += "'" + word + "' ";
        FILE* pipe = popen((command + "2>&1").c_str(), "r");
        std::string output;
        for (int c; pipe && (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        EXPECT_TRUE(pipe && pclose(pipe) == 0) << output;
        return output;
    }
};

TEST_F(Library, ExportsOnlyItsEntries) {
    std::istringstream symbols(outputOf({"nm", "-D", "--defined-only", "--format=just-symbols", TIDE7_LIBRARY}));
    int entries = 0;
    for (std::string symbol; symbols >> symbol; ++entries) {
        EXPECT_TRUE(symbol == "JNI_OnLoad" || symbol.starts_with("Java_com_qz_android_platform_")) << symbol;
    }
    EXPECT_GT(entries, 2);
}

TEST_F(Library, AJavaHostReachesTheMainMenuAndPays) {
    DBTools::saveToDB(DB_ID_COINS, 100'000);
    DBTools::saveToDB(DB_ID_MOBILE, "鱼🐟");
    DBTools::purge();

    const std::string output =
        outputOf({"env", "SDL_AUDIODRIVER=dummy", TIDE7_JAVA, "-Xcheck:jni", "-cp", TIDE7_JAVA_HOST,
                  "com.qz.android.platform.Platform_android", TIDE7_LIBRARY, TIDE7_SURFACE, folder});
    // The checker's complaints: leaked local references and unchecked exceptions.
    EXPECT_THAT(output, Not(HasSubstr("WARNING")));
    EXPECT_EQ(DBTools::readFromDB(DB_ID_COINS), "128888");
    // The phone's model with its emoji, the channel, a null answer and, after a fixed column, an exception.
    EXPECT_THAT(DBTools::readFromDB(DB_ID_LOG_BATCH), HasSubstr(",鱼🐟,pelora,{},1,{},"));
}

}  // namespace
}  // namespace tide7
