#pragma once
// Readers of the company's payslips ("buste", 2,048-byte records keyed by 'B', year 1, employee
// 3, month 5, kind 7 and number 8) that the declaration shares with the payslip engines: the
// payslip of another period, the base payslips of a month, a payslip of given kinds, the base
// payslips since the year before, the two amounts of the S data, and the payslip an event payslip
// is linked to.

#include <functional>

#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

constexpr int LUNGHEZZA_BUSTA = 2048;

// The payslip with the first 10 bytes of `chiave` but the year (2-byte integer at 10 of
// `chiave`) and month (at 12) given there, from "/usr/pag/%04d/buste". 1 found (copied into
// `record`), 0 otherwise (also when buste does not open).
int fnLeggiBustaPeriodo(int azienda, const char* chiave, char* record);

// 1 when the employee has, in the payslip's year and month, a payslip of kind 'B' with a higher
// number than the payslip's ("buste" of the current folder). With a worker record of mtele the
// candidate must also belong to the worker record's INPS position (6, 10 characters) and not to
// another position than the run's filter; a candidate that fails is passed over. 0 none; -1 when
// buste cannot be opened (shown).
int fnEsisteBustaBasePrecedente(const char* parametri, const char* busta, int azienda,
                                const char* recordLavoratore);

// The same for any payslip of kind 'B' of the month, whatever its number.
int fnEsisteBustaBaseMese(const char* parametri, const char* busta, int azienda,
                          const char* recordLavoratore);

// 1 when "/usr/pag/%04d/buste" holds a payslip of the employee and month of `anno` whose kind is
// one of the letters of `generi` (the first one is copied into `record` when given); 0 none; -1
// when buste cannot be opened (shown).
int fnCercaBustaTipo(int azienda, int anno, int dipendente, int mese, const char* generi,
                     char* record);

// The number of base payslips (kind 'B') of the payslip's employee from January of the year
// before to the payslip's month of its year; the last one counted is copied into `record`. 0
// when there are none or buste does not open.
int fnCercaBustaBase(int azienda, const char* busta, char* record);

// The two amounts of the payslip's S data (kinds 'A', 'B': 7-byte decimals at 440 and 447 of
// the sbuste record) or of the payslip itself (kinds 'C', 'I', 'L': 79 and 107). Both amounts are
// zeroed first; 1 when either is not zero (both copied), else 0.
int fnLeggiImportiArchivioSBuste(const char* busta, char* primo, char* secondo);

// Writes into `busta` the payslip key a read by key starts from: 'B', the year, the employee, the
// month, the payslip's kind `genere` and its number.
void impostaChiaveBusta(char* busta, int anno, int dipendente, int mese, char genere, int numero);

// Walks the employee's base and additional payslips (kinds 'A' and 'B') of `mese` of `anno` in
// the open payslip archive `buste`, in key order, handing each record to `visita`; the walk ends
// at the month's last payslip or when `visita` answers false.
void fnVisitaBusteMeseAB(isam::ArchivioAperto& buste, int anno, int dipendente, int mese,
                         const std::function<bool(const char* busta)>& visita);

// For payslips of kinds 'I', 'M', 'N' reads into `collegata` (2,048 bytes) the payslip of the
// current company folder named by the 12-byte key at 58 of `busta`; for other kinds the payslip's
// own. 0 when found; non-zero otherwise, 1 when the payslips cannot be opened (shown).
int fnLeggiBustaCollegata(const char* busta, char* collegata);

}  // namespace kal::filing
