#pragma once
// The agricultural worker's record around its pay elements (former DMAG): the personal and
// company data of the "MC" worker record with the previous year's severance-pay accruals, the
// section-presence flags, the special rows that declare the exemption of the workers' share of
// IVS contributions (pay items 10465 to 10467), the final pass over the element rows (running
// total of the hiring-incentive excess), the treasury-fund write-back into the payslip's other
// data and numeric card, the rewrite of a termination payslip, and the look-ups of the latest
// employee record of a fiscal code and of the termination payslip.

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::filing {

// Particular pay types of the special rows (exdmag 77).
constexpr char RIGA_SPECIALE_ESONERO = '7';      // the worker has the exemption, no amount
constexpr char RIGA_SPECIALE_RATEO = '8';        // exempted amount on the accrued 13th-month pay
constexpr char RIGA_SPECIALE_TREDICESIMA = '9';  // exempted amount on the 13th-month pay

// Length of the engine's section-flag work area.
constexpr int LUNGHEZZA_INDICATORI_SEZIONI = 190;

// 1 when the "MC" worker record `recordLavoratore` of company `azienda` has at least one pay
// element row in exdmag (same year, month, position, worker code and record progressive); 0 when
// it has none; -1 when exdmag cannot be opened (shown).
int fnEsisteElementoRecordMC(int azienda, const char* recordLavoratore);

// Sets the section flags of the worker record in `indicatori` ("S" = the section holds data):
// 0, 1 and 2 always; 5 (individual declaration), 4 (declaration data) and 6 (pay elements) when
// the record holds their data. Flags not set keep what they held.
void sbSezioniCompilateMC(int azienda, const char* recordLavoratore, char* indicatori);

// The total excess (exdmag 193) of the last row of the worker's previous month (same position and
// worker code, any record progressive) with the contribution code (87) of the row `riga`, into
// the 7-byte `totale` (0 when there is none). 1 found, 0 none or exdmag not open (silent).
int fnTotaleEccedenzeMesePrecedente(const char* parametri, const char* riga, char* totale);

// The final pass over the pay element rows of the "MC" worker record `recordLavoratore` after
// the month: each row's total excess (193) becomes the previous month's total for its
// contribution code plus the row's excess of the month (186), except for the codes "G1", "G2"
// and "BS"; the pay (47) is rounded to the currency and the row rewritten. Nothing is done when
// exdmag does not open.
void sbRipassoElementiRecordMC(const char* parametri, const char* recordLavoratore,
                               const char* azienda, const char* dipendente);

// Writes one special row into the open exdmag `fd` (`percorso` names it in messages): a copy of
// the base row `rigaBase` with particular pay type `codice`, element number `*numero` + 1 (stored
// back into `*numero`), days, theoretical pay, lost pay and monthly pays cleared and the pay set
// to `importo` (zero for the row "7"). A row "8" or "9" with a zero amount is not written. 1
// written, 0 not written, -1 when the write failed (shown).
int fnScriviRigaSpeciale(int fd, const char* percorso, const char* rigaBase, char codice,
                         core::Dec importo, int* numero);

// The special rows of the worker record `recordLavoratore` for the payslip `busta`, from the
// month's totals of the pay items 10465, 10466 and 10467: a row "7" that an earlier hiring
// made stale is deleted, then one row "7", "8" or "9" is written on a copy of the worker's base
// row of the payslip's hiring. 1 written or nothing to write, 0 no base row, -1 when exdmag
// cannot be opened or a row could not be written (shown).
int fnRigheSpecialiCodici(const char* parametri, const char* recordLavoratore, const char* busta,
                          core::Dec totale10465, core::Dec totale10466, core::Dec totale10467);

// The severance amount of a termination payslip of kind "C", "I" or "L" (`busta`, 2,048 bytes)
// that the declaration adds to `totale` (7-byte) and stores in the payslip at 1435; the payslip
// is rewritten in the current payroll folder's "buste" when that amount is not zero. 1 when the
// amount at 1435 is not zero, 0 otherwise.
int fnAggiornaBustaCessazione(const char* azienda, char* busta, char* totale);

// Writes the treasury-fund severance pay of the month into the payslip's other data: the amount
// paid to the fund `versato` at 1609 and the further amount `ulteriore` at 1602, the amounts of
// later months (1679) and arrears (1651) cleared. A payslip that keeps the employee's numeric
// card in step (120 "S") moves the card's totals (1379, 1386) from the old amounts to the new
// ones; a card that cannot be read is left as it is. Nothing is written when the other data
// cannot be read.
void sbAggiornaAltriDatiBustaTfr(const char* busta, core::Dec versato, core::Dec ulteriore);

// The treasury-fund severance pay due in the run's month for the quotas of the months before the
// employee's fund choice, from July 2007 for a company that pays the treasury fund (217 "S"):
// when the choice (1522, or 1526 with a "COTFRM" item in the month) fell in the month before and
// no payslip of the current employment from the run's month exists, the quotas of the eleven
// months before the run's month. A worker hired before 2007 on a fund of kind "1" at 7.41 % or
// kind "2" at 100 % has none. Zero when nothing is due.
core::Dec sbTfrFondoTesoreriaMese(const char* parametri, const char* azienda,
                                  const char* dipendente);

// The treasury-fund severance pay of the payslip `busta` itself, from June 2007: its quota for a
// company paying the treasury fund and an employee whose severance pay goes there, when the
// choice (1522) is missing, lies before the run's month or is to be ignored (547 "2"). A worker
// without a choice date counts only when hired from 2007 and not marked "1" at 547.
core::Dec sbTfrFondoTesoreriaCorrente(const char* parametri, const char* azienda,
                                      const char* dipendente, const char* busta);

// The employee code of the employee record of the run's company (parameter record 111, its
// payroll archive "dip") with the fiscal code (60) and year (1821) of `dipendente` and the latest
// hiring date (56); 0 when there is none or the archive does not open.
int fnCodiceDipendentePiuRecente(const char* parametri, const char* dipendente);

// Fills the personal and company data of the "MC" worker record `recordLavoratore` from the
// employee master, the position record (posagr), the supplementary record and the payslip's
// other data: names, declaration kind "P", CIDA codes (the co-employer's from the joint-company
// record when the payslip names a joint company), "not sent", the Unilav code and, in January on
// the worker's first record that carries them, the previous year's accruals. Nothing is filled
// when the payslip's other data cannot be read.
void sbDatiRecordMC(const char* parametri, const char* azienda, const char* dipendente,
                    const char* supplementare, const char* busta, const char* posizione,
                    char* recordLavoratore);

// The previous year's severance-pay accruals of employee `numero` (company record `azienda`, the
// run's year at 19 of `parametri`) from the numeric card and employee master of that year: the
// first amount less the advances already paid (unless the master's status at 194 is "3"), the
// second less the share of the severance pay that the year's payslips of kind "I" settled. Both
// 7-byte outputs are 0 when the card or master is missing or the payslips do not open (shown).
void sbAccantonamentiAnnoPrecedente(const char* parametri, const char* azienda, int numero,
                                    char* primo, char* secondo, const char* dipendente);

// The payslip of kind "B" of the previous year or the run's year (parameter record 19) that ends
// the employee's current employment, copied (2,048 bytes) into `busta`. 1 found, 0 none, -1 when
// the payslips cannot be opened (shown).
int fnBustaLicenziamentoRapporto(const char* parametri, const char* azienda, const char* dipendente,
                                 char* busta);

}  // namespace kal::filing
