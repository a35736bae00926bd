#pragma once
// The tests of the workforce-threshold registration of a base payslip: the workers its
// qualification or contribution code leaves out, the payslips of another position, the
// intermittent workers' contribution codes, and the intermittent worker's equivalent (hours
// worked over contractual hours, averaged over the six months before the payslip's).

namespace kal::payslip {

// 1 for the intermittent workers' contribution codes "H0", "H1", "G0", "G1".
int fnIsContribuzioneIntermittente(const char* codice);

// 1 when the worker is left out of the threshold: the qualification's contribution pair
// "C1"/"C2", its type 'Z', 'T', 'V' (or '5' before 2016), or the payslip's contribution code one
// of the relief codes with a type other than '5'; else 0. `datiNuovoConguaglio` null: the stored
// new-adjustment data of the payslip are read.
int fnEsclusoSogliaDimensionale(const char* busta, const char* qualifica,
                                const char* datiNuovoConguaglio = nullptr);

// 3 when the payslip does not count for position `posizione` of company `azienda`: with
// `flagPosizione` (the position has its fund) a payslip of another position, without it a payslip
// of a position in a fund group; also a worker left out (fnEsclusoSogliaDimensionale); else 1.
int fnTipoSogliaDimensionale(int azienda, const char* busta, int flagPosizione, int posizione,
                             const char* qualifica);

// Adds to `risultato` (7-byte decimal) the intermittent worker's equivalent over the six months
// before `mese`/`anno`: the hours of his intermittent base payslips of each month (from the
// month's attendance summary when the company takes them from there), capped at the master's
// contractual hours, summed over the months that have hours and divided by those months'
// contractual hours, to two decimals. Nothing when the company's payslips cannot be opened.
void sbMediaSeiMesiSogliaDimensionale(const char* ditta, const char* anagrafica, const char* busta,
                                      int mese, int anno, char* risultato, const void* riservato,
                                      int flagPosizione);

}  // namespace kal::payslip
