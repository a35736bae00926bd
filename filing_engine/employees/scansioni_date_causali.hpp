#pragma once
// The repair of the pay-item dates of a month's payslips: a date left in a form that reads as no
// valid day is made the empty date, so that the declaration's steps see no date there.

namespace kal::filing {

// For every pay-item record of kind 'A' or 'B' of the company's payslips of the year and month
// ("/usr/pag/%04d/cbuste"): a start date (1709, forty dates) stored as C0 00 00 00 and an end date
// (1869, forty dates) stored as C0 00 00 00 or 00 00 00 00 become the empty date, and the record is
// rewritten. Nothing happens when the archive cannot be opened. Always 0.
int sbRipulisciCausaliBusteMese(int azienda, int anno, int mese);

}  // namespace kal::filing
