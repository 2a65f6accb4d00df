#include "tests/e2e/PickerFixture.h"

#include <algorithm>

using Lines = std::vector<std::string>;
using Names = std::vector<std::wstring>;

namespace {

constexpr std::wstring_view ExeName = L"\\Morvella.exe";

// A directory whose exe can still be started (neither Windows nor Wine start
// one past MAX_PATH) while the path of "pickeddate.txt" beside it is past it.
std::filesystem::path SubdirectoryReachingMaxPath(const std::filesystem::path& parent)
{
    const size_t length = MAX_PATH - 2 - ExeName.size() - parent.native().size() - 1;
    return L"long " + std::wstring(length - 5, L'x');
}

}

struct ExePlace {
    const char* Name;
    std::filesystem::path Subdirectory;
};

void PrintTo(const ExePlace& place, std::ostream* out)
{
    *out << place.Name;
}

class PickerPlace : public PickerFixture, public testing::WithParamInterface<ExePlace> {
protected:
    PickerPlace()
    {
        Run().PlaceExeIn(GetParam().Subdirectory.empty() ? SubdirectoryReachingMaxPath(Run().Folder()) : GetParam().Subdirectory);
    }
};

TEST_P(PickerPlace, PickWritesBothFilesBesideTheExeAndNowhereElse)
{
    ASSERT_LT(Run().ExeDirectory().native().size() + ExeName.size(), size_t{MAX_PATH});
    if (GetParam().Subdirectory.empty()) {
        ASSERT_GE(Run().PickedFile().native().size(), size_t{MAX_PATH});
    }
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat4));
    const CalendarDay day = DayThisMonth(6);
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(day));

    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(day), "mdy", "/"));
    EXPECT_EQ(Run().SettingsLines(), (Lines{"[FormatConfig]", "SelectedFormat=Format4"}));
    Names everything;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Run().Folder()))
        if (!entry.is_directory())
            everything.push_back(std::filesystem::relative(entry.path(), Run().ExeDirectory()).wstring());
    std::ranges::sort(everything);
    EXPECT_EQ(everything, (Names{L"Morvella.exe", L"pickeddate.txt", L"settings.ini"}));
}

INSTANTIATE_TEST_SUITE_P(, PickerPlace,
                         testing::Values(
                             ExePlace{"SpacesJapaneseAndOutsideTheBmp", L"Morvella \u65e5\u4ed8 \U0001D11E"},
                             ExePlace{"PickedFilePastMaxPath", {}}),
                         [](const auto& info) { return std::string(info.param.Name); });
