#pragma once
// Sickness and maternity absences of the previous year settled by a January or February payslip.
//
// The share of such an absence that belongs to December (for some entertainment categories also
// November) of the previous year must not be declared with the current month's pay: the pay
// record builder takes it off the absence pay items and declares the rest as a pay variation of
// the event's month. Absence kinds: 'M' sickness and 'N' the second kind, both payslip kinds of
// "buste", and 'I' injury, the records of "infor".

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::filing {

// The previous-year shares found for one payslip: one accumulator per absence kind, and the
// event's month and year (0 when no absence of the previous year was found).
struct QuoteAssenzeAnnoPrecedente {
    core::Dec malattia;     // kind 'M'
    core::Dec secondoTipo;  // kind 'N'
    core::Dec infortunio;   // kind 'I'
    int meseEvento = 0;
    int annoEvento = 0;
};

// The absence records of kind 'M' or 'N' of the payslip's year, employee and month in "buste" of
// the current folder (kind 'I': in "infor"); the last one found wins: month and year of its start,
// its start and end dates (day numbers) and the 2,048-byte record. 1 found, 0 none or archive not
// opened.
int fnCercaBustaAssenza(const char* busta, char tipo, int* mese, int* anno, int32_t* inizio,
                        int32_t* fine, char* record);

// 1 when the event lies in the year before the declaration's and in its December (for the
// categories SY, SX and SZ in January also November); else 0.
int fnIsAssenzaDicembrePrecedente(const char* categoria, int anno, int mese, int annoEvento,
                                  int meseEvento);

// Days of the period from `inizio` to `fine` (day numbers) that fall in `mese`: all of them when
// the period lies in one month; from the start to the month's end when it is the start's month;
// the end's day when it is the end's month; otherwise the whole period's days.
int fnGiorniPeriodoNelMese(int mese, int32_t inizio, int32_t fine);

// The sickness waiting days that fall in the event's month: the three days from the start; the
// count stored in the absence record when they all lie in the event's month, the days from the
// start to the month's end when only the start does, otherwise 0.
int fnGiorniCarenzaNelMese(const char* assenza);

// The waiting days of the absence in its event's month (month of the start at 31): kind 'M' as
// above; kind 'I' over the injury waiting period (1401 to 1409): the record's count (211) when the
// period lies in the event's month, the calendar count fnContaGiorniCarenzaInfortunio when only
// its start does, otherwise 0.
int fnGiorniCarenzaNelMese(char tipo, const char* dipendente, const char* azienda,
                           const char* parametri, const char* busta, const char* assenza);

// The injury holidays of the event's month over the injury waiting period (1401 to 1409): the
// record's count (213) when the period lies in the month, fnContaGiorniLavorativiCalendario when
// only its start does, otherwise 0.
int fnGiorniFEINFNelMese(const char* dipendente, const char* azienda, const char* parametri,
                         const char* busta, const char* assenza);

// The same over the period from the earliest to the latest date of the list at 1353 (the
// record's count at 1383; fnContaGiorniFEINT when only the start lies in the month).
int fnGiorniFEINTNelMese(const char* dipendente, const char* azienda, const char* parametri,
                         const char* busta, const char* assenza);

// Calendar counts from `inizio` to `fine` (day numbers, taken up to the end of the start's month)
// by the day classes of the worker's calendar; 0 when the calendar cannot be read.
// Holidays ('E', 'F', 'W'); with a company keeping timetables (424 'S') whose worker's timetable
// passes fnVerificaOrarioContratto, only for employees of fnIsDipendenteTipo3ConOpzione.
int fnContaGiorniLavorativiCalendario(const char* dipendente, const char* azienda,
                                      const char* parametri, const char* busta, const char* assenza,
                                      int32_t inizio, int32_t fine);
// Waiting days: the period's days less those whose class does not count as a waiting day for
// the employee (by the absence's number at 14, the building-fund flag at 1285 of the payslip's
// fund table, the employee's monthly hours and the timetable test); never below 0.
int fnContaGiorniCarenzaInfortunio(const char* dipendente, const char* azienda,
                                   const char* parametri, const char* busta, const char* assenza,
                                   int32_t inizio, int32_t fine);
// Days of class 'E', and of class 'F' unless the payslip's fund table has 'S' at 1261.
int fnContaGiorniFEINT(const char* dipendente, const char* azienda, const char* parametri,
                       const char* busta, int32_t inizio, int32_t fine);

// 1 when the worker's timetable of the month of the absence's start (resumption code, else the
// master's) is a rotation (length at 422) and the contract table entry of the employee's contract
// and level has 'N' at 1673; else 0.
int fnVerificaOrarioContratto(const char* dipendente, const char* assenza);

// Adds to `accumulatore` the previous-year share of every absence item of the payslip's pay-item
// record for the absence kind: the waiting-day item (class CAREN) by its daily amount, the
// allowance items (ITMLDT sickness, ITMTDT second kind) by the days of the event's month.
void sbImportoAssenzaMesePrecedente(const char* busta, const char* assenza, const char* causali,
                                    core::Dec* accumulatore, char tipo, int giorniPeriodo,
                                    int giorniNelMese);
// The same for every kind: injury ('I') also takes its waiting-day item (CAREIF), its allowance
// (ITIFDT), its holiday items by the days of fnGiorniFEINFNelMese (FEINFG, FEINFH) and
// fnGiorniFEINTNelMese (FEINTG, FEINTH) at the item's rate, and its CARINF, HHLINF and GGLINF
// items whole. The calendar counts need the employee, the company record and the parameters.
void sbImportoAssenzaMesePrecedente(const char* dipendente, const char* azienda,
                                    const char* parametri, const char* busta, const char* assenza,
                                    const char* causali, core::Dec* accumulatore, char tipo,
                                    int giorniPeriodo, int giorniNelMese);

// January and February: the previous-year shares of the payslip's absences. `altriDati` are the
// payslip's other data (worker category at 508), `dipendente` the employee (category at 618),
// `azienda` the company record: without it the injury records are not looked at.
QuoteAssenzeAnnoPrecedente fnQuoteAssenzeAnnoPrecedente(const char* parametri,
                                                        const char* dipendente, const char* busta,
                                                        const char* altriDati, const char* causali,
                                                        const char* azienda = nullptr);

// The amount of an ASMMPG or ASMMPH pay item less the shares already declared for the previous
// year: the amount made positive less both accumulators (may be zero or negative).
core::Dec fnRestoAssenzaMesePrecedente(const QuoteAssenzeAnnoPrecedente& quote, core::Dec importo);

// The same for an ASIFPG or ASIFPH pay item: the amount made positive less the injury share.
core::Dec fnRestoInfortunioMesePrecedente(const QuoteAssenzeAnnoPrecedente& quote,
                                          core::Dec importo);

}  // namespace kal::filing
