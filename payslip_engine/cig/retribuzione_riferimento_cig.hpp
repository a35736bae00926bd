#pragma once
// The monthly reference pay of the wage supplement, in the new-adjustment record: the month's
// fixed pay brought to the working days and hours of the month and of the payslip period, the pay
// items that count for the supplement, less the pay increases of the standing items that an
// extraordinary supplement of INPS reason 57 (or a solidarity item whose event was entered) keeps
// out, and less the value of the month's rest days.

#include <string>

namespace kal::payslip {

struct CalcoloBustaContext;

// For a building worker, raises the reference pay to the building contract's pay when that is
// higher. 1 done (or not a building worker), the contract reader's answer when its record is
// missing.
int sbRetribuzioneRiferimentoEdili(CalcoloBustaContext* ctx, const char* ditta,
                                   const char* anagrafica, const char* busta, char* lavoro);

// 1 when the building contract record `contratto` (code 52) pays by the hour: its hourly flag 'S'
// with an hourly amount; else 0.
int fnContrattoEdileConImportoOrario(const char* contratto);

// The pay increases of the standing items that the supplement keeps out of the proportioning:
// header rows into `testata`, counted body rows into `corpo` (7-byte decimals).
void sbAumentiTestataNonProporzionati(CalcoloBustaContext* ctx, const char* ditta,
                                      const char* anagrafica, const char* busta, char* testata,
                                      char* corpo);

// The working days of the month and of the period from the month view `calendario`, and their
// hours (7-byte decimals): for a company that keeps attendance sheets the hours of the sheet's
// working days (hourly pay, monthly pay counted by working days), otherwise, or when the sheet
// gives none, the days at the payslip's daily hours.
void sbGiorniOreLavorabiliMese(CalcoloBustaContext* ctx, const char* calendario, const char* ditta,
                               const char* anagrafica, const char* busta, int* giorniMese,
                               int* giorniPeriodo, char* oreMese, char* orePeriodo, int senzaLog);

// `importo` (7-byte decimal) brought from the master's monthly days and hours to `giorni` and
// `ore`, by the employee's pay kind; `lavoro` (or null) keeps the divisor and the multiplier.
void sbProporzionaImportoMensile(CalcoloBustaContext* ctx, const char* anagrafica,
                                 const char* busta, char* lavoro, char* importo,
                                 const char* giorniMensili, const char* giorni,
                                 const char* oreMensili, const char* ore, const char* orePartTime,
                                 int conserva, int conLog);

// 1 for the ex-holiday items that count for the reference pay ("FERET", "FECSO", "FERSO"; "FEINF"
// and "FEINT" except for a monthly-paid employee counted by calendar days, unless paid a fixed
// amount with part-time kind 'R'); else 0.
int fnVoceExFestivitaInclusa(const char* anagrafica, int importoFisso,
                             const char* personalizzazione);

// Adds to `totale` (7-byte decimal) the body items of the month's earlier base payslips that count
// for the reference pay, valued as the payslip's own rows; nothing is written to them. A payslip
// whose records cannot be read is passed over. The number of payslips walked (-1: no archive).
int fnSommaVociPeriodoPrecedente(const char* anagrafica, const char* busta, int importoFisso,
                                 char* totale, int senzaLog);

std::string codiceDefinizione(const char* def);
// The building contract's pay record ("4", the master's building contract code, "M").
int leggiContrattoEdile(const char* anagrafica, char* record);

}  // namespace kal::payslip
