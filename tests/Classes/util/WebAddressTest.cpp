/*
 * Pins how query strings are built and encoded, which addresses count as web links, and which
 * picture names may become a local file name.
 */
#include "util/WebAddress.h"

#include <gtest/gtest.h>

namespace tide7 {
namespace {

TEST(WebAddress, EncodesEveryQueryValue) {
    EXPECT_EQ(withQuery("path", {{"a", "x&y=1 +%"}, {"b", "鱼-._~"}}), "path?a=x%26y%3D1%20%2B%25&b=%E9%B1%BC-._~");
    // An address that already ends in a question mark gets no second one, and one with something
    // after it goes on with an ampersand.
    EXPECT_EQ(withQuery("path?", {{"a", ""}}), "path?a=");
    EXPECT_EQ(withQuery("path?action", {{"a", "1"}}), "path?action&a=1");
}

TEST(WebAddress, OnlyHttpAndHttpsAreLinks) {
    for (const char* link : {"http://bay.test", "HTTPS://bay.test/a?b=c"}) EXPECT_TRUE(isWebLink(link)) << link;
    for (const char* link : {"", "http://", "file:///etc/passwd", "javascript:go('http://a')", "--x=http://a",
                             "http://a b", "http://a\nb", "httpx://a"}) {
        EXPECT_FALSE(isWebLink(link)) << link;
    }
}

TEST(WebAddress, APictureNameCannotLeaveItsFolder) {
    EXPECT_EQ(noticeImageName("http://bay.test/a/adImage_7.png"), "adImage_7.png");
    for (const char* address : {"http://bay.test/7.png", "adImage_/../../x", "adImage_\\x", ""}) {
        EXPECT_EQ(noticeImagePath(address), "") << address;
    }
    EXPECT_FALSE(isPlainFileName(".."));
}

}  // namespace
}  // namespace tide7
