#pragma once
// The reconciliation print of the entertainment workers' declaration: for each entertainment
// position of a company and month in atele, a heading (record type 3, the atele record with the
// month's and the company's names) and one line per worker (record type 24: his reconciliation
// record with his names), from a reconciliation file that totals the position's detail rows.

#include <cstdint>

#include "filing_engine/run/esportazione.hpp"

namespace kal::filing {

constexpr int TIPO_RECORD_TESTATA_ENPALS = 3;
constexpr int TIPO_RECORD_RIGA_ENPALS = 24;
constexpr int LUNGHEZZA_RECORD_RIGA_ENPALS = 4096;

// One company (its lavditte record; the company, year, month and position filter come from the
// options): each position is printed from a reconciliation file made afresh as "exenpst" in the
// system's temporary folder, or, with `soloStampa`, from the file whose path the options already
// hold. 1 when at least one position was printed, else 0 (also when atele does not open, shown).
int ExEnpals_fnStampaQuadraturaAzienda(char* stampa, const char* recordAzienda, int soloStampa);

// The lines of the position of the atele record, from the reconciliation file of the options;
// nothing when the file does not open.
void sbStampaDettagliPosizione(char* stampa, const char* atele);

// The worker's surname, first name and full name after the row (at 2048, 2073 and 2098) from the
// company's lavdip record of his tax code (year 0); blank when there is none.
void sbLeggiNominativoLavoratore(int azienda, char* riga);

}  // namespace kal::filing

extern "C" {

// The print over the companies of the job's selection.
KAL_FILING_ESPORTA void ExEnpals_sbStampaQuadraturaW32(char* stampa, int32_t soloStampa);

}  // extern "C"
