#pragma once
// The CF03 payment-detail print: for each worker of a company, the twelve months of the options
// year with the pay-item amounts on which the CF03 contribution of the INPS treasury fund for
// severance pay was computed, the average rate, the base and the contribution of each month and
// the year's total. Each worker goes to the report as record type 99 (2,048 bytes) of the text
// area of the print record.

#include "filing_engine/tfr_funds/tesoreria_cf03.hpp"

namespace kal::filing {

constexpr int TIPO_RECORD_CF03 = 99;
constexpr int LUNGHEZZA_RECORD_CF03 = 2048;

// One company (at 111 of the options): the number of workers printed (then page part 1 and slot
// 3 follow); with one company selected only the workers of the print's worker list, -1 when one
// of them is not in the declaration's worker archive.
int fnStampaDettaglioVersamentoCF03Azienda(char* stampa, const char* recordAzienda);

// The workers of the options year of "/usr/pag/<company>/dip" (only the tax code's when given,
// 16 characters): 1 when a worker was printed, else 0 (also when the archive does not open).
int fnStampaCF03Dipendenti(char* stampa, const char* recordAzienda, const char* codiceFiscale);

// One worker's year: nothing when its contribution total is zero; else slot 0 before the first
// worker of the print (`primo` is then cleared), section 1, the record and, with a non-zero sum of
// the months' contributions, section 2.
void sbStampaCF03Dipendente(char* stampa, const RiepilogoCF03& accumulo, bool& primo);

}  // namespace kal::filing
