#pragma once
// The pay-data records of the earlier months whose contributory pay a worker's payslip corrects:
// one tele_r record "RP" per corrected period (the corrections listed in the worker's tele_r2
// record), with that period's master data, its six week groups rebuilt from the attendance sheet
// and its CIG events.
//
// tele_r records are 2,048 bytes: key "RP" + the mtele key (month 2, year 4, INPS position 6,
// worker code 16, 32-33), progressive 34, 36 zero; correction period year 1329, month 1331.

#include <cstdint>

namespace kal::filing {

constexpr int NUMERO_GRUPPI_SETTIMANA = 6;
constexpr int LUNGHEZZA_GRUPPO_SETTIMANA = 60;

// Builds, for the worker of the "DC" mtele record `mtele`, the "RP" record of every correction
// of his tele_r2 record, and writes them. `indicatori` is the run's flag record (190 characters:
// 61 and 62 become 'S' for each record built); `parametri` the parameter block (changed only
// while a period is built, always restored); `altriDati`, `voci` and `fdMtele` go to the
// master-record builder. Nothing is done when the month has a later base payslip of the
// employee, or without a tele_r2 record.
void sbCostruisciRecordPeriodiPrecedenti(char* indicatori, char* parametri, const char* azienda,
                                         const char* dipendente, const char* busta,
                                         const char* altriDati, const char* voci, int fdMtele,
                                         const char* mtele);

// Loads into `record` (2,048 bytes) the worker's "RP" record of the correction period
// `anno`/`mese` when there is one, else an empty record with the next free progressive (1 when
// none). 0 done; 1 when tele_r cannot be opened; the initialiser's error otherwise.
int fnPreparaRecordPeriodoPrecedente(const char* mtele, char* record, int anno, int mese,
                                     const char* parametri);

// Rebuilds the week groups of `recordRP` for period `mese`/`anno` from employee `dipendente`'s
// attendance sheet, clearing the period's daily-calendar events of the days marked 'X'; the
// days marked 'X' without ordinary hours are counted into `contatoreGiorni` (7-byte decimal).
// Always 0; nothing changes when "pres" or the event definitions cannot be opened.
int fnSettimaneCigPeriodoDaPresenze(int azienda, int anno, int mese, char* recordRP,
                                    const char* mtele, int dipendente, char* contatoreGiorni);

// Clears the events of day `giorno` of the "AP" daily calendar of `recordRP` in company
// `azienda`'s tele_cg (the flag at 52 becomes 'S'); a sports or entertainment worker's day is
// touched only when its coverage (158) is '0' or '1', and becomes 'X'. A missing archive or
// day changes nothing.
void sbAzzeraEventiGiornoCalendario(int azienda, const char* recordRP, const char* mtele,
                                    int giorno);

// The Monday on or before the first day of the month of `periodo` (year at 1, month at 5) and
// the Sunday on or after its last day, as day numbers.
void sbEstremiSettimaneMese(int32_t* primo, int32_t* ultimo, const char* periodo);

// Order of two 60-byte week groups: free groups (week 0) after all others, the rest by ascending
// week number. Negative, 0 or positive.
int fnConfrontaGruppiSettimana(const char* a, const char* b);

}  // namespace kal::filing
