#include "ui/Unit1.h"

#include "toolkit/Application.h"
#include "platform/DateTime.h"
#include "toolkit/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/Locale.h"
#include "platform/ParamStr.h"
#include "platform/Path.h"
#include "platform/PausePoint.h"
#include "core/Pick.h"
#include "core/Settings.h"
#include "ui/PickerDesign.h"

#include <utility>

TForm1* Form1 = nullptr;

namespace {

std::string ExecutableDirectory()
{
    return TPath::GetDirectoryName(ParamStr(0));
}

RECT Bounds(const PickerDesign::Placement& design)
{
    return {design.Left, design.Top, design.Left + design.Width, design.Top + design.Height};
}

// Sets a flag for as long as it lives, and puts it back however the scope ends.
class FlagScope {
public:
    explicit FlagScope(bool& flag) noexcept : FFlag(flag), FBefore(std::exchange(flag, true)) {}
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    ~FlagScope() { FFlag = FBefore; }

private:
    bool& FFlag;
    bool FBefore;
};

// The first button starts the group.
TRadioButton FormatButton(HWND parent, std::size_t row)
{
    const PickerDesign::Control& design = PickerDesign::FormatButtons[row];
    return TRadioButton(parent, design.Id, Bounds(design.Bounds), design.Caption, row == 0);
}

} // namespace

TForm1::TForm1()
    : TForm("TForm1", PickerDesign::Caption, PickerDesign::ClientWidth, PickerDesign::ClientHeight,
            PickerDesign::FontHeight),
      CalendarView1(Handle(), PickerDesign::Calendar.Id, Bounds(PickerDesign::Calendar.Bounds),
                    PickerDesign::CalendarFonts),
      rbDefault(FormatButton(Handle(), 0)),
      rbFormat2(FormatButton(Handle(), 1)),
      rbFormat3(FormatButton(Handle(), 2)),
      rbFormat4(FormatButton(Handle(), 3)),
      rbFormat5(FormatButton(Handle(), 4))
{
    rbDefault.SetChecked(true);
    OnShow = [this] { FormShow(); };
    CalendarView1.OnChange = [this] { CalendarView1Change(); };
}

TForm1::~TForm1() { DestroyHandle(); }

void TForm1::FormShow()
{
    const TDateTime today = Date();
    {
        const FlagScope ignoring(FIgnoreChange);
        CalendarView1.SetDate(today);
        CalendarView1.AddSelectedDate(today);
    }

    if (const auto row = ReadStoredOption(ExecutableDirectory()))
        FormatButtons()[*row]->SetChecked(true);
}

void TForm1::CalendarView1Change()
{
    if (FIgnoreChange)
        return;
    PausePoint(PauseStep::PickStarted);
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
