#pragma once
// The weeks of wage supplement the company has used for a worker in the rolling window that sets
// the rate of the additional contribution: five years for CIG, two years for the allowances of
// the solidarity funds (kinds 9 and 13). Each event of the window counted is recorded in
// "cigcongq".
//
// Records: the worker's mtele record of the month, the company's payroll record, the current
// "evcig" event and its cigcongd record (LUNGHEZZA_RECORD_CIGCONG bytes), which takes the window.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// 1 when the company's "evcigdip" (current company folder) holds records of the event whose key
// (year, month, INPS position number, event number) begins `evento`; the largest hours among them
// (at 67, else at 60) go to `oreMassime` when given.
int fnEsisteEvCigDipEvento(int azienda, const char* evento, core::Dec* oreMassime = nullptr);

// Counts into `settimane` the weeks of the events of the window that ends with the event. Always
// 0.
int fnSettimaneUtilizzate(const char* mtele, const char* azienda, const char* evento,
                          core::Dec* settimane, char* cigcongd);

}  // namespace kal::filing
