#pragma once
// The base payslip's registration in the workforce-threshold detail busdimd of the company (one
// record per INPS position, month and employee), from which the solidarity fund's threshold is
// counted, and its removal.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// 1 for the intermittent workers' contribution codes "H0", "H1", "G0", "G1".
int fnIsContribuzioneIntermittente(const char* codice);

// 1 when the worker is left out of the workforce threshold: the qualification's contribution pair
// "C1"/"C2", its class 'Z', 'T', 'V' (or '5' before 2016), or the payslip's contribution code one
// of the relief codes with a class other than '5'. `datiNuovoConguaglio` null: the stored
// new-adjustment data of the payslip are read.
int fnQualificaEsclusaSoglia(const char* busta, const char* qualifica,
                             const char* datiNuovoConguaglio = nullptr);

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

// The fund-type record of the two-character type `tipo` ("/usr/pag/base/fosoltip") into `record`
// (may be null): 1 read, 0 none, -1 the table cannot be opened.
int fnLeggiTipologiaFondo(const char* tipo, int lunghezza, char* record);

// 1 when the solidarity fund's type (fonsol 84) has its threshold bands in the fund-type table;
// otherwise the message that asks for them (or for the type itself, when blank) and 0.
int fnControllaTipologiaFondo(const char* fondo);

// Whether the payslip is subject to the solidarity fund of its INPS position: 1 with payslip 1719
// 'S' when the fund row of the company's fund (company 1189) for the position is found, after the
// fund-type check; 0 with 1719 'N' when it is not; 0 and nothing changed when the company record
// cannot be read. The stale workforce detail "reqdim" of the HOME folder is removed.
int fnRequisitoDimensionaleAzienda(CalcoloBustaContext* ctx, char* busta, int azienda);

// The immission of an "IMM" payslip (context, payslip, company, operation mode): the fund
// subjection of the payslip (fnRequisitoDimensionaleAzienda, when the payslip is the context's),
// then its registration in the workforce-threshold detail.
void sbRequisitoDimensionaleImmissione(CalcoloBustaContext* ctx, const char* busta, int azienda,
                                       int modo, int);

}  // namespace kal::payslip
