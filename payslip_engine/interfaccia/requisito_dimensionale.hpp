#pragma once
// The base payslip's registration in the workforce-threshold detail busdimd of the company (one
// record per INPS position, month and employee), from which the solidarity fund's threshold is
// counted, and its removal.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// Registers a base payslip (kind 'B'): 0 written or nothing to write, 1 the position is left out,
// or the result of the step that failed (qualification not found, exclusion, archive).
int sbRegistraDettaglioSoglia(const char* ditta, const char* anagrafica, const char* busta,
                              const char* datiNuovoConguaglio);

// Deletes the busdimd record of the position, year, month and employee: 0 done or none, 1 the
// deletion failed (shown), -1 the archive cannot be opened.
int fnCancellaRecordBusDimd(const char* percorso, int posizione, int anno, int mese,
                            int dipendente);
// The same for the payslip's own record in the company's archive.
int fnCancellaRecordBusDimdBusta(int azienda, const char* busta);

// 1 when the employee has a payslip of one of `generi` ("B", "AB") in the payslip's year and
// month other than the payslip itself.
int fnEsisteBustaTipi(const char* busta, const char* generi);

// Whether the payslip is subject to the solidarity fund of its INPS position: 1 with payslip 1719
// 'S' when the fund row of the company's fund (company 1189) for the position is found, after the
// fund-type check; 0 with 1719 'N' when it is not; 0 and nothing changed when the company record
// cannot be read. The stale workforce detail "reqdim" of the HOME folder is removed. With the
// fund type's bands in place, the first payslip of the month of the position (none of the
// position registered in busdimd for the month yet) counts the position's threshold and warns
// when it moves the position to another band than the employee's payslip of the month before.
int fnRequisitoDimensionaleAzienda(CalcoloBustaContext* ctx, char* busta, int azienda);

// The immission of an "IMM" payslip (context, payslip, company, operation mode): the fund
// subjection of the payslip (fnRequisitoDimensionaleAzienda, when the payslip is the context's),
// then its registration in the workforce-threshold detail.
void sbRequisitoDimensionaleImmissione(CalcoloBustaContext* ctx, const char* busta, int azienda,
                                       int modo, int);

}  // namespace kal::payslip
