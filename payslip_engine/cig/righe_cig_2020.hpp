#pragma once
// The rows of the 2020 emergency wage-supplement events: for a payslip from January 2021 on, each
// CIG event of February, March or April 2020 linked to the payslip gives a row of DM10 code
// "L020" (the family allowance the fund advanced over the event's days, valued from the
// employee's 2019 data) and, when the person was paid a full month in that month, one of code
// "F110" with the same figures.

#include <cstdint>

namespace kal::payslip {

struct CalcoloBustaContext;

// The days of an event: 26 for a whole calendar month, otherwise the days from `primo` to
// `ultimo` (day numbers) that are not Sundays, at most 26; 0 when `ultimo` is before `primo`.
int fnGiorniCigCovid(int32_t primo, int32_t ultimo);

// Which slots of the 2019 C data hold the monthly ceiling and the daily amount of month `mese`
// of 2020: the table (0 the July-December allowances, 1 the January-June ones, 2 INPS's monthly
// amounts) and the slot of each.
struct ImportiMese2019 {
    int tabellaMassimale, slotMassimale;
    int tabellaGiornaliero, slotGiornaliero;
};
void sbOffsetImportiMese2019(int mese, ImportiMese2019* importi);

// The first item of "/usr/pag/base/causa" with that DM10 code and month and year of reference into
// `definizione` (2,048 bytes): 1 found; 0 not (told) or when the table cannot be opened (told).
int fnLeggiCausaleDM10MeseAnno(const char* dm10, int mese, int anno, char* definizione);

// Adds to `totale` the family-allowance days of the payslips of kinds "AB" of `mese`/`anno` of
// every employee record of that year of the company with the worker code `codiceFiscale` (16
// characters).
void sbGiorniRetribuitiCodiceFiscale(int azienda, const char* codiceFiscale, int mese, int anno,
                                     int* totale);

// The family-allowance work record of the payslip for `mese`/`anno` into `record`: the company's
// archive first, then the TEMP copy. 1 found, 0 not.
int fnLeggiGiorniBusAnfp(int azienda, const char* busta, int mese, int anno, char* record);

}  // namespace kal::payslip
