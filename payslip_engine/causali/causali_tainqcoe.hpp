#pragma once
// Employees classified through a record of the classification table ("tainqcoe") are paid the
// record's amount per month (item 10620) or per hour worked (item 10621) instead of the ordinary
// COCONT items; for the others an hourly COCONT row takes the month's hours. The hours of the
// "MAO" events of the attendance sheet count as hours worked.

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int CAUSALE_IMPORTO_MENSILE_TAINQCOE = 10620;
inline constexpr int CAUSALE_IMPORTO_ORARIO_TAINQCOE = 10621;
inline constexpr const char* ARCHIVIO_TAINQCOE = "/usr/pag/base/tainqcoe";

// 1 when the employee's F data name a classification code whose record is found.
int fnLeggiTainqcoeDipendente(CalcoloBustaContext* ctx, char* record);
// 1 when the record of the code is found; 0 when not or the table does not open (error shown).
int fnLeggiTainqcoe(int codice, char* record);
// The hours (7-byte decimal) and the days of the "MAO" events, or of the events paid by items
// 10542 to 10545, from the first to the last day of the calculation's month.
void sbOreEventiMaoPresenze(CalcoloBustaContext* ctx, int primoGiorno, int ultimoGiorno, char* ore,
                            int* giorni);
// The COCONT rows: removed for a classified employee (the rows compacted and the count set to the
// first free row), their quantity set to the month's hours when they are hourly.
void sbAdeguaRigheCOCONT(CalcoloBustaContext* ctx, const char* personalizzazione, int* righe);
// Items 10620 and 10621 of a classified employee, computed afresh.
void sbCalcolaCausaliTainqcoe(CalcoloBustaContext* ctx, char* busta, void* riservato1,
                              void* riservato2);

}  // namespace kal::payslip
