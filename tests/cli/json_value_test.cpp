// The validator the JSON output is checked with must itself reject what is not JSON.
#include "tests/cli/json_value.h"

#include <gtest/gtest.h>

namespace korvel::test {
namespace {

TEST(JsonValidator, ReadsValidDocuments) {
    const auto v = parseJson(R"( {"a": [1, -2.5e3, true, null], "b": "x\u00e9\n\"", "c": {}} )");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)["a"][1].number, -2500);
    EXPECT_EQ((*v)["b"].string, "x\xc3\xa9\n\"");
    EXPECT_TRUE((*v)["c"].object.empty());
}

TEST(JsonValidator, RejectsInvalidDocuments) {
    const char* invalid[] = {
        "",
        "{",
        "[1,]",
        "{\"a\":1,}",
        "[01]",
        "[1.]",
        "[NaN]",
        "[Infinity]",
        "[\"a\tb\"]",
        "[\"\\x\"]",
        "[\"\xe9\"]",
        "[\"\\ud800\"]",
        "{\"a\":1} x",
        "{\"a\":1,\"a\":2}",
        "['a']",
    };
    for (const char* text : invalid)
        EXPECT_FALSE(parseJson(text)) << text;
}

} // namespace
} // namespace korvel::test
