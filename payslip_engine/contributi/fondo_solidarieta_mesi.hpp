#pragma once
// Look-ups of an employee's month for the solidarity-fund settlement: whether a relation of the
// person already has fund detail records in a month, whether a qualification is an apprentice's,
// and the other-data codes that keep an employee out of some funds.

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 when a relation of the person of master `anagrafica` (same fiscal code in the company's
// employee archive of the master's year) has a base or additional payslip of `mese`/`anno` with
// busconfs detail records of kind 'A', 'B' or 'C'; for the employee's own relation in the
// payslip's own month only the payslips before `busta` count. 0 when none, or when the archive
// cannot be opened.
int fnDettagliFondoPresentiMese(const char* ditta, const char* anagrafica, const char* busta,
                                int mese, int anno);

// 1 when the qualification code is set and its qualification record is of type '6' (apprentice).
int fnQualificaTipo6(int qualifica);

// 1 when the two characters are "PA", "PC", "M0" or "M2".
int fnIsCodicePAPCM0M2(const char* codice);

// 1 when the payslip carries the fund's computation over months: a payslip of kind '5' at 218
// that is not the main one, an additional payslip ('A', option 'N', number 0) after a termination
// payslip of an earlier month in the last twelve, or the main base payslip; but 0 when the
// person already has fund detail records in the payslip's own month.
int fnBustaPortaFondoSolidarieta(CalcoloBustaContext* ctx);

// 1 when the employee's C data (`datiC`, or when null those read for the master's year and
// employee) mark the fund declared "M036" as applying ('S'); 0 otherwise or when unreadable.
int fnFlagSupplementareC2046(const char* anagrafica, const char* datiC);

// 1 when the fund's declaration code is one of those settled in their settlement month, the
// L029 family: "L029", "L030", "M029", "M030", "M031", "M033", "M034", "M036", "M037".
int fnIsDichiarazioneClasseL029(const char* fondo);

// 1 when the payslip is of September 2022 and the company's fund (its code in the company record)
// is in the fund table with settlement period September 2022 and a declaration code of the L029
// family; else 0.
int fnSettembre2022FondoL029(const char* ditta, const char* busta);

// 1 when every test given holds on the fund record: its description contains `testo`, its class,
// declaration code and second declaration code begin with `classe`, `codice` and `secondo`; a
// null test is not made.
int fnTestoFondoSolidarieta(const char* fondo, const char* testo, const char* classe,
                            const char* codice, const char* secondo);

}  // namespace kal::payslip
