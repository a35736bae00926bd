#pragma once
// The "PTA" event of a worker whose base payslip of the month carries a pay item of class
// "BONUSP": the weeks of the payslip's period marked "PTA" in the week groups of his tele_r
// record, the event in the month's list with the pay lost over the period, and, for the
// entertainment and sports workers declared day by day, the marked days of his daily calendar
// (tele_cg).
//
// Records are the callers' images: run parameters, the payroll company record ("ditte"), the
// worker's mtele record of the month, the employee master, the supplementary employee data (end
// of the arrangement at 760, monthly base at 764), the payslip (year 1, employee 3, month 5,
// Cassa Edile code 110, monthly base 510, period start 1969 and end 1973), its other data
// (category at 508) and pay items.

#include "filing_engine/calendar/costruzione_calendario_giornaliero.hpp"

namespace kal::filing {

// Section flags of the worker raised when the tele_r record is read or built: the current
// record, the previous-month set built, the previous-month record.
constexpr int INDICATORE_PTA_RECORD_C = 43;
constexpr int INDICATORE_PTA_MESE_PRECEDENTE = 61;
constexpr int INDICATORE_PTA_RECORD_P = 62;

// Payslip visitor (`dati` is an int flag): sets the flag to 1 when one of the payslip's pay
// items (up to the first code that is not positive) has class "BONUSP". Always 1 (go on).
int fnVisitaBustaBonusP(char* busta, void* dati);

// 1 when one of the employee's base payslips ("B") of the payslip's year and month carries a
// pay item of class "BONUSP"; else 0 (also when the payslips cannot be read).
int fnBustaBaseConBonusP(const char* busta);

// The pay lost over the payslip's period (7-byte decimal into `importo`): the monthly base with
// the 13th and 14th month shares (or the Cassa Edile percentage), per day of the period-start
// month, times the days of the period up to the end of the arrangement, less the worker's
// percentage, rounded to the currency.
void sbImportoRetribuzionePersaPTA(const char* azienda, const char* dipendente,
                                   const char* supplementari, const char* busta, char* importo);

// Marks "PTA" in the week groups of the worker's tele_r record ("C", or "P" when the period
// starts in another month than the payslip's) for the weeks the period closes up to the end of
// the arrangement, with the lost pay in the month's list, and writes the record. Without a
// "BONUSP" item nothing is read or written. `fdMtele` is the builder's open mtele archive, used
// when the "P" record has to be built with its previous-month set.
void sbImpostaEventoPTA_TeleR(const char* parametri, const char* azienda, int fdMtele,
                              const char* mtele, const char* dipendente, const char* supplementari,
                              const char* busta, const char* altriDati, const char* voci);

// From 2015, for an entertainment or sports worker with a "BONUSP" item whose arrangement has
// not ended before the period start: writes "PTA" with the day's quantity x 100 into the first
// free of the first two event slots of each day of the period that the day table marks (second
// flag 'S'), in his "A" day records of kind "C" or "P" under the key of `chiaveLavoratore`
// (bytes 2 to 35). Stops at the first failed write; "Errore <%d> in apertura archivio: %s" when
// tele_cg cannot be opened.
void sbImpostaEventoPTA_TeleCG(const GiornoLavorabile* giorni, const char* parametri,
                               const char* azienda, const char* dipendente,
                               const char* supplementari, const char* busta, const char* altriDati,
                               const char* chiaveLavoratore);

}  // namespace kal::filing
