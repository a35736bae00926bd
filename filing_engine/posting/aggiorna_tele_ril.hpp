#pragma once
// Recording a posted item in the worker's reconciliation record of the month: the debit and
// credit sides of forty items each in "/usr/lav/%04d/tele_ril" (employees) or
// "/usr/lav/%04d/tsub_ril" (collaborators), the section-13 total and the code totals.

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

// Adds the item's amount (Importo; on the debit side ImportoAggiuntivo as secondary amount) to
// the slot of its code and element number (NumeroRecord), or to the first empty slot of its side.
// 1 written; 0 when the item names no worker (position number, cost centre, work site and
// worker all 0: nothing is opened); -1 when the archive cannot be opened or written (shown).
// An item that finds its side full is not stored (the totals are) and is reported as a numbered
// warning.
int fnAggiornaTeleRil(const VoceDM10* voce);

// 1 for a stored pseudo-code "10  " or "11  " that carries the progressive of the worker's pay
// data as its third character (a value below 32).
int fnIsCodice10ConProgressivo(const char* codice);
int fnIsCodice11ConProgressivo(const char* codice);

}  // namespace kal::filing
