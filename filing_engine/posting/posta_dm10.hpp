#pragma once
// The posting engine: a contribution item expressed as a DM10 code is looked up in the code
// tables, routed by its section number into its declaration archive, added to the record of the
// same code and key or numbered as a new record, written, and recorded in the worker's
// reconciliation.

#include "filing_engine/posting/voce_dm10.hpp"

namespace kal::filing {

// While non-zero nothing is posted: the person loop sets it around the computation of a payslip
// that must leave no items.
inline int PostingSospeso = 0;

// The worker's section indicators from flag 40 on: position p is flag 40 + p of the worker's
// section-flag block; the merge sets 'S' at the position of the item's section.
constexpr int NUMERO_INDICATORI_LAVORATORE = 150;
inline char IndicatoriSezioniLavoratore[NUMERO_INDICATORI_LAVORATORE] = {};

// Posts the item. The posting record is changed: Sezione and Passo are set, PathArchivio and
// RecordArchivio hold the last pass's archive and record, NumeroRecord may be set.
// 1 when a record was written, 0 when there was nothing to post (posting suspended, no code, a
// code missing from its table, a section without archive), -1 when a pass failed (archive not
// opened, record not numbered or not written); the failure has been shown.
int fnPostaVoceDM10(VoceDM10* voce);

}  // namespace kal::filing
