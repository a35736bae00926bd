#pragma once
// The days of a half-year that a solidarity fund covered: the out-of-company wage-supplement
// (CIGFI) items of the employee's payslips whose event is a fund event (type 10) of a bilateral
// solidarity fund, each worth the days of its payslip's period left without deductions (less the
// days of unpaid leave on the attendance sheet when the company subtracts them).

#include <cstdint>

namespace kal::isam {
class ArchivioAperto;
}

namespace kal::payslip {

// The company's payslips of kinds "AB" of the employee in `anno`, from month `modo` up to
// `ultimoMese` (with `vincolo` non-zero only those before the given payslip), each through
// `fnGiorniFondoSolidarietaBusta`: the days go to `primo` (periods beginning by June) or to
// `secondo` (later periods; not counted when it is null). The walk's answer (-1 when the payslip
// archive cannot be opened, the totals then untouched).
int fnGiorniFondoSolidarietaSemestri(const char* ditta, const char* busta, int dipendente, int anno,
                                     int modo, int ultimoMese, int* primo, int* secondo,
                                     int vincolo);

// The walk's visitor of one archived payslip (`dati`: the walk's state): its items in turn up to
// the first empty code or the first CIGFI item of a type-10 event. 1 (go on).
int fnGiorniFondoSolidarietaBusta(char* busta, void* dati);

// One item of the payslip: 1 when it is a CIGFI item whose event (the payslip's link in the
// company's evcigbs, or with `bustaAperta` in the TEMP copy) is of type 10, whether or not its
// fund counts; its days are then added when the company's fund (for the payslip's INPS
// position) is a bilateral solidarity fund. 0 for any other item.
int fnGiorniFondoSolidarietaCausale(const char* ditta, const char* busta, int causale, int* primo,
                                    int* secondo, int bustaAperta);

// The days of the payslip's period whose attendance record has no hours and an event of the event
// table marked "ASP" (unpaid leave); 0 when the attendance archive cannot be opened.
int fnGiorniAssenzaASP(const char* busta);

// The attendance record of the employee on `data` (day number) into `record` (as long as the
// archive's records): 1 found, 0 not.
int fnLeggiRecordPerData(isam::ArchivioAperto& archivio, char* record, int dipendente,
                         int32_t data);

}  // namespace kal::payslip
