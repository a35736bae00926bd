#pragma once
// Sickness and maternity absences of the previous year settled by a January or February payslip.
//
// The share of such an absence that belongs to December (for some entertainment categories also
// November) of the previous year must not be declared with the current month's pay: the pay
// record builder takes it off the absence pay items and declares the rest as a pay variation of
// the event's month. Absence kinds: 'M' sickness and 'N' the second kind, both payslip kinds of
// "buste".

#include <cstdint>

#include "platform/core/decimale.hpp"

namespace kal::filing {

// The previous-year shares found for one payslip: one accumulator per absence kind, and the
// event's month and year (0 when no absence of the previous year was found).
struct QuoteAssenzeAnnoPrecedente {
    core::Dec malattia;     // kind 'M'
    core::Dec secondoTipo;  // kind 'N'
    int meseEvento = 0;
    int annoEvento = 0;
};

// The absence records of kind 'M' or 'N' of the payslip's year, employee and month in "buste" of
// the current folder; the last one found wins: month and year of its start, its start and end
// dates (day numbers) and the 2,048-byte record. 1 found, 0 none or archive not opened.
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

// Adds to `accumulatore` the previous-year share of every absence item of the payslip's pay-item
// record for the absence kind: the waiting-day item (class CAREN) by its daily amount, the
// allowance items (ITMLDT sickness, ITMTDT second kind) by the days of the event's month.
void sbImportoAssenzaMesePrecedente(const char* busta, const char* assenza, const char* causali,
                                    core::Dec* accumulatore, char tipo, int giorniPeriodo,
                                    int giorniNelMese);

// January and February: the previous-year shares of the payslip's absences. `altriDati` are the
// payslip's other data (worker category at 508), `dipendente` the employee (category at 618).
QuoteAssenzeAnnoPrecedente fnQuoteAssenzeAnnoPrecedente(const char* parametri,
                                                        const char* dipendente, const char* busta,
                                                        const char* altriDati, const char* causali);

// The amount of an ASMMPG or ASMMPH pay item less the shares already declared for the previous
// year: the amount made positive less both accumulators (may be zero or negative).
core::Dec fnRestoAssenzaMesePrecedente(const QuoteAssenzeAnnoPrecedente& quote, core::Dec importo);

}  // namespace kal::filing
