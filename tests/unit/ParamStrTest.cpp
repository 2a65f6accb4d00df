/*
 * Checks that index 0 gives the absolute path of the running test program, whose file must be
 * named unit_tests, and that index 1 gives an empty string.
 */
#include "platform/File.h"
#include "platform/ParamStr.h"
#include "platform/Path.h"
#include "tests/unit/TestDirectory.h"

#include <gtest/gtest.h>

TEST(ParamStr, ZeroIsThisExecutableAndNothingElseIsRead)
{
    const std::string self = ParamStr(0);
    EXPECT_TRUE(PathFromUtf8(self).is_absolute()) << self;
    EXPECT_TRUE(TFile::Exists(self)) << self;
    EXPECT_EQ(PathFromUtf8(self).stem(), "unit_tests");
    EXPECT_EQ(ParamStr(1), "");
}
