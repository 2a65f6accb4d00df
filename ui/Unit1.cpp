#include "ui/Unit1.h"

#include "toolkit/Application.h"
#include "platform/DateTime.h"
#include "toolkit/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Locale.h"
#include "platform/ParamStr.h"
#include "platform/Path.h"
#include "core/Pick.h"
#include "core/Settings.h"

TForm1* Form1 = nullptr;

namespace {

std::string ExecutableDirectory()
{
    return TPath::GetDirectoryName(ParamStr(0));
}

} // namespace

TForm1::TForm1()
    : TForm("TForm1", "Morvella", 361, 439),
      CalendarView1(Handle(), 100, {8, 8, 354, 377}),
      rbDefault(Handle(), 101, {16, 392, 129, 409}, FormatOptions[0].Pattern, true),
      rbFormat2(Handle(), 102, {135, 392, 248, 409}, FormatOptions[1].Pattern),
      rbFormat3(Handle(), 103, {247, 392, 360, 409}, FormatOptions[2].Pattern),
      rbFormat4(Handle(), 104, {16, 415, 129, 432}, FormatOptions[3].Pattern),
      rbFormat5(Handle(), 105, {135, 415, 248, 432}, FormatOptions[4].Pattern)
{
    rbDefault.SetChecked(true);
    OnShow = [this] { FormShow(); };
    CalendarView1.OnChange = [this] { CalendarView1Change(); };
}

void TForm1::FormShow()
{
    const TDateTime today = Date();
    FIgnoreChange = true;
    CalendarView1.SetDate(today);
    CalendarView1.AddSelectedDate(today);
    FIgnoreChange = false;

    if (const auto row = ReadStoredOption(ExecutableDirectory()))
        FormatButtons()[*row]->SetChecked(true);
}

void TForm1::CalendarView1Change()
{
    if (FIgnoreChange)
        return;
    const PickOutcome outcome = RunPick({
        .ReportedDate = CalendarView1.GetDate(),
        .Checked = CheckedOptions(),
        .ExecutableDirectory = ExecutableDirectory(),
        .Today = Date(),
        .Separator = DateSeparator(),
    });
    if (outcome.Terminate)
        Application->Terminate();
    else
        ShowMessage(outcome.Message);
}

void TForm1::FormClose(TCloseAction&)
{
    TIniFile settings(SettingsPath(ExecutableDirectory()));
    StoreOption(settings, FormatOptions[OptionFromCheckStates(CheckedOptions())].Name);
}

void TForm1::ScaleControls(UINT dpi)
{
    CalendarView1.ChangeDpi(dpi);
    for (TRadioButton* button : FormatButtons())
        button->ChangeDpi(dpi);
}

std::array<TRadioButton*, FormatOptions.size()> TForm1::FormatButtons() noexcept
{
    return {&rbDefault, &rbFormat2, &rbFormat3, &rbFormat4, &rbFormat5};
}

CheckStates TForm1::CheckedOptions() const noexcept
{
    return {rbDefault.GetChecked(), rbFormat2.GetChecked(), rbFormat3.GetChecked(), rbFormat4.GetChecked(),
            rbFormat5.GetChecked()};
}
