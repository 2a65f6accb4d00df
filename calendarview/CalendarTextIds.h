#pragma once

// Ids of the calendar's texts in the program's string table (CalendarTexts.rc).
// Plain definitions: the resource compiler reads this file too.
#define IDS_CALENDAR_PREVIOUS 100
#define IDS_CALENDAR_NEXT 101
#define IDS_CALENDAR_TODAY 102
#define IDS_CALENDAR_PREVIOUS_MONTH 103
#define IDS_CALENDAR_NEXT_MONTH 104
#define IDS_CALENDAR_PREVIOUS_DECADE 105
#define IDS_CALENDAR_NEXT_DECADE 106
#define IDS_CALENDAR_LIST_SEPARATOR 107
#define IDS_CALENDAR_CLICK 108
#define IDS_CALENDAR_PRESS 109
#define IDS_CALENDAR_PREVIOUS_YEAR 110
#define IDS_CALENDAR_NEXT_YEAR 111
