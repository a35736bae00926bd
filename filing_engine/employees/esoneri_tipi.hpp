#pragma once
// Hiring exemptions: the internal kind (1 to 43) of a worker's exemption, the months in which each
// kind may be computed, the two-part kinds, and the small period and code tests that the month's
// builders apply before they post the items of an exemption.
//
// The worker's exemption is described by the employee's supplementary data of the year (dipa):
// hiring date (exemption start) at 485, end date at 473, end of the second part at 477 (4-byte
// dates), exemption type at 1359 (2-byte integer) and DM10 code at 1370 (4 characters).

#include <vector>

namespace kal::filing {

// The supplementary data of a worker's second exemption (a kind 43 after a first of kind 42 or
// 43): a copy of the worker's data whose exemption is the second one (its type from the further
// data `datiC`, its DM10 code, annual amount and months from the second slots), the second slots
// cleared, so that the month's builders compute it as an exemption of its own.
std::vector<char> fnDatiSecondoEsonero(const char* datiSupplementari, const char* datiC);

// The internal exemption kind of the employment for the exemption type `tipo`, by the year of the
// hiring date: 2015 any type 1; 2016 any type 2; 2017 types 1-3 give 3-5; from 2018 the table of
// the types 3-33 (type 7 gives 10 for a 2018 hire and 14 later, 8 gives 11 or 15, 9 gives 12 or
// 16, 11 gives 36 with the code "RDCM" and 18 otherwise, 12 gives 27 for a 2021 hire and 19
// otherwise). 0 when none (also before 2015 and without data).
int fnTipoEsoneroAssunzione(const char* datiSupplementari, int tipo);

// The months in which an exemption kind may be computed: from (annoDa, meseDa) to (annoA, meseA),
// a zero year meaning no bound on that side; `condizione` is the further check of the kind that
// the month's computation makes ('A' no code of the exemption in later months, 'B' contribution
// type "55" left out then 'A', 'C' the end of the exemption of kinds 42 and 43; blank none).
struct FinestraEsonero {
    int annoDa, meseDa;
    int annoA, meseA;
    char condizione;
};
// The window of the kind; kinds 1, 6, 17, 24 and the kinds without a window have no bounds.
FinestraEsonero fnFinestraEsonero(int tipo);
// 1 when the month (anno, mese) lies inside the kind's window, else 0.
int fnIsMeseInFinestraEsonero(int tipo, int anno, int mese);

// 1 when the month (anno, mese) lies inside the worker's exemption: not before the month of the
// hiring date (485) and not after the month of the end date (473); an end date not set gives 0.
int fnIsMeseNelPeriodoEsonero(const char* datiSupplementari, int anno, int mese);

// The kinds of a month of a two-part exemption (kinds 11, 13, 15 and 23): the main part is always
// computed as kind 7; the second part keeps the kind while the month is not after the month of the
// end of the second part (477) nor after January 2020 (kinds 11 and 13), January 2021 (kind 15) or
// January 2022 (kind 23), and becomes -1 afterwards. Answers the main kind (the kind itself for
// every other kind) and stores the second kind in `secondo` (0 for a kind without a second part).
int fnTipiParteEsonero(int tipo, const char* datiSupplementari, int anno, int mese, int* secondo);

// Period tests of the run (parameters of the monthly computation): 1 applies, else 0.
int fnEsonero29_30Periodo(int mese, int anno, int tipo);  // kind 29 or 30, September-October 2023
int fnEsonero31_32Periodo(int mese, int anno, int tipo);  // kind 31 or 32, September-October 2023
int fnEsonero29_30Set2023(const char* parametri, int tipo);
int fnEsonero31_32Set2023(const char* parametri, int tipo);
int fnEsonero38_39Set2023(const char* parametri, int tipo);  // September-October 2023
int fnEsonero40_41Set2023(const char* parametri, int tipo);  // September-October 2023
int fnEsonero42_43Set2023(const char* parametri, int tipo);  // September-November 2023
int fnNovembre2023(int mese, int anno);

// The November 2023 step: a run of November 2023, a base payslip ('B', number 0) and an employee
// with the code of the supplementary F data (`fnDipendenteConCodiceF2`).
int fnPassoNovembre2023(const char* parametri, const char* dipendente, const char* busta);
// The employee master has 'S' at 1856 and '2' at 1857, and its supplementary F data hold a code.
int fnDipendenteConCodiceF2(const char* dipendente);
// The employee's supplementary F data of the master's year (1821) and number (2) can be read and
// hold a code at 296 (4 characters, copied into `codice` when given). 1 or 0.
int fnCodiceDatiSupplementariF(const char* dipendente, char* codice);
// Those data can be read and their flag at 300 is 'S'.
int fnFlagDatiSupplementariF(const char* dipendente);

// A record whose month (2-byte at 606) and year (608) are set and equal the run's.
int fnPeriodoRecordCorrente(const char* record, const char* parametri);
// A record whose month (684) and year (686) are set and the payslip's period (year 1, month 5) is
// not before them.
int fnPeriodoRecordRaggiunto(const char* record, const char* busta);

// 1 when the payslip's solidarity-fund record (company of the company record at 1, its fund code
// at 1189, the INPS position `codice`) is read and has 'S' at 605; the record is left in `fondo`
// (2,048 bytes, may be null). Else 0.
int fnFondoSolidarietaConFlag(const char* recordAzienda, int codice, const char* busta,
                              char* fondo);

// 1 when the exemption code of the employment (supplementary data 1370) is one of "EG48", "EG36",
// "ESCA", "ESWB", "GI48", "GI36", "RIOC", the DM10 record of `codice` (4 characters) exists and
// does not let the two go together ('X' at 210), and the worker of the worker record (mtele "DC",
// worker code at 16) has "KC" items of the exemption code in tele_rv for month `mese` of the
// run's year whose amounts do not total zero; else 0 (also when tele_rv cannot be opened, which
// is shown).
int fnCodiceEsoneroConVociTeleRV(const char* parametri, int mese, const char* recordLavoratore,
                                 const char* datiSupplementari, const char* codice);

}  // namespace kal::filing
