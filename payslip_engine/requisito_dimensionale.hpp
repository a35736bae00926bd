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

// The equivalent of an intermittent worker in the month (company, master, payslip, month, year,
// result, unused, fund-in-position flag). It is computed by the fund's own routines; while it is
// not set, intermittent workers are not registered.
using EquivalenteIntermittente = void (*)(const char* ditta, const char* anagrafica,
                                          const char* busta, int mese, int anno, core::Dec* valore,
                                          int, int fondoInPosizione);
EquivalenteIntermittente& sbEquivalenteIntermittente();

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

// The immission's registration of an "IMM" payslip (context, payslip, company, operation mode).
void sbRequisitoDimensionaleImmissione(CalcoloBustaContext* ctx, const char* busta, int azienda,
                                       int modo, int);

}  // namespace kal::payslip
