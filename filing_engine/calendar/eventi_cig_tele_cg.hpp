#pragma once
// The CIG event records ('B') of the worker's daily calendar in tele_cg, one per CIG event
// identifier met in his day records with its total amount and, for an event INPS pays directly,
// his IBAN, union code and tax-deduction flags; the IBAN of the worker; and the yearly day grid
// ('CC' of tele_p) that marks the worked days of the months the company asks for.

#include "filing_engine/calendar/costruzione_calendario_giornaliero.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

constexpr int LUNGHEZZA_IBAN = 27;
constexpr int LUNGHEZZA_GRIGLIA_ANNO = 2048;

// Writes the 'B' records of the CIG events of the worker's 'A' day records of kind `tipo` ('C':
// those of the pay-data record's number; 'P': every number), in day order. The company's tele_cg
// is that of the run parameters. 0 done, also without work when the event record cannot be
// cleared; 1 when tele_cg cannot be opened (silently) or a write failed (shown by the record
// writer; the scan goes on with the next day).
int fnCostruisciRecordEventiCig(const char* parametri, const char* datiRetributivi,
                                const char* azienda, const char* dipendente,
                                const char* supplementare, const char* busta, char tipo);

// Fills `iban` (LUNGHEZZA_IBAN characters) with the worker's own IBAN of the supplementary record,
// else with the one composed from the employee master's country code, check digits, national
// check character, bank and branch numbers and account number, as far as they are present. The
// result, also stored in `errore` when given: 1 when the IBAN is incomplete, else 0.
int fnCostruisciIBAN(const char* dipendente, const char* supplementare, char* iban, int* errore);

// Marks in the worker's 'CC' record of tele_p (open handle `archivioTeleP`) the days of the
// payslip's month (and of the previous month when it is declared again) of the months the company
// record marks 'X': 'X' for a worked day, blank otherwise. 1 written, 0 nothing marked, -1 when
// the record cannot be cleared or written.
int fnCostruisciGrigliaGiorniAnno(const RigaEvento* righe, const GiornoLavorabile* tabella,
                                  const char* parametri, int archivioTeleP,
                                  const char* datiRetributivi, const char* azienda,
                                  const char* dipendente, const char* supplementare,
                                  const char* busta);

}  // namespace kal::filing
