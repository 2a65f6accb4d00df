#include "calendarview/accessibility/UiaEvents.h"

#include "calendarview/accessibility/ComCall.h"
#include "calendarview/accessibility/ComReference.h"
#include "calendarview/accessibility/UiaElement.h"
#include "toolkit/NewerWindows.h"

namespace {

UiaEventFunctions LookUpAll() noexcept
{
    UiaEventFunctions found{};
    const HMODULE core = LoadSystemLibrary(L"uiautomationcore.dll");
    LookUpFunction(found.ClientsAreListening, core, "UiaClientsAreListening");
    LookUpFunction(found.RaiseStructureChangedEvent, core, "UiaRaiseStructureChangedEvent");
    LookUpFunction(found.RaiseAutomationPropertyChangedEvent, core, "UiaRaiseAutomationPropertyChangedEvent");
    return found;
}

void RaiseCountChange(const UiaEventFunctions& uia, IRawElementProviderSimple* grid, PROPERTYID property, int before,
                      int after) noexcept
{
    if (before != after && uia.RaiseAutomationPropertyChangedEvent)
        uia.RaiseAutomationPropertyChangedEvent(grid, property, NumberVariant(before), NumberVariant(after));
}

}

UiaEventFunctions& UiaEvents()
{
    static UiaEventFunctions functions = LookUpAll();
    return functions;
}

void AnnounceCalendarChangeToUia(UiaElementOwner& owner, const CalendarModel& before,
                                 const CalendarModel& after) noexcept
{
    if (before.Mode() == after.Mode() && before.PeriodStart() == after.PeriodStart())
        return;
    const UiaEventFunctions& uia = UiaEvents();
    if (!uia.RaiseStructureChangedEvent || (uia.ClientsAreListening && !uia.ClientsAreListening()))
        return;
    ComReference<IAccessibleEx> element;
    if (FAILED(UiaElement::Create(owner, CHILDID_SELF, element.put())))
        return;
    IRawElementProviderSimple* const calendar = static_cast<UiaElement*>(element.get());
    // Runtime ids go only with a removed child; every other change names none.
    uia.RaiseStructureChangedEvent(calendar, StructureChangeType_ChildrenInvalidated, nullptr, 0);
    const CalendarGrid from = GridOf(before.Mode());
    const CalendarGrid to = GridOf(after.Mode());
    RaiseCountChange(uia, calendar, UIA_GridRowCountPropertyId, from.Rows, to.Rows);
    RaiseCountChange(uia, calendar, UIA_GridColumnCountPropertyId, from.Columns, to.Columns);
}
