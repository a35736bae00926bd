#pragma once
// Whether an attendance-sheet event of a day is paid in the payslip being built when the company
// splits the attendance month between two payslips by a cut-off day.

namespace kal::payslip {

// Mode 'C' the sheet of the payslip's own month, 'P' the sheet of the month before: 1 when the
// event `evento` (an "eventi" record) of day `giorno` is paid in this payslip, else 0. An event
// that belongs to the next month (byte 121 'S') is paid from the month before's sheet only; the
// others by the day against the company's cut-off day (0: none). Holidays ("FES") and solidarity
// events ("SOL") are paid from the payslip's own month only; any other mode pays every other
// event.
int fnIsVocePresenzeCigSolidarieta(const char* ditta, int giorno, const char* evento, char modo);

}  // namespace kal::payslip
