#include "core/Pick.h"

#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "core/Settings.h"

PickOutcome RunPick(const PickRequest& request)
{
    // No day selected, or one before 1900 that the calendar let the person reach.
    TDateTime date = request.ReportedDate;
    if (DecodeDate(date).Year < 1900)
        date = request.Today;

    const FormatOption& option = FormatOptions[OptionFromCheckStates(request.Checked)];

    // Stored before the date is written, so a failed write still remembers it.
    TIniFile settings(SettingsPath(request.ExecutableDirectory));
    StoreOption(settings, option.Name);

    const std::string text = RenderDate(date, option.Pattern, request.Separator);
    const std::string path = TPath::Combine(request.ExecutableDirectory, PickedDateFileName);
    try {
        TFile::WriteAllText(path, text, TUTF8Encoding(false));
        return {.Terminate = true, .Message = {}};
    } catch (const Exception& error) {
        return {.Terminate = false, .Message = std::string(SaveFailedPrefix) + error.Message};
    }
}
