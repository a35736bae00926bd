#pragma once
// The worker's pay record of the month from one payslip: the tele_r record of kind 'R' (taxable
// pay, marks, contribution), the worker's second pay record tele_r2 and the worker record of the
// month. Called once per payslip after the tele_p record; the builder for employees without a
// payslip of the month calls it with the taxable pay already computed.

namespace kal::filing {

// `recordLavoratore` is the worker's mtele "DC" record of the month (its weekly contract hours
// may be cleared); `imponibile` the given taxable pay and `valore1` to `valore3` the further given
// values (7-byte decimals), each null when not given. 0 done, 1 when the records cannot be
// prepared or read (the caller stops the worker).
int fnCostruisciDatiRetributiviLavoratore(
    char* parametri, const char* recordAzienda, const char* dipendente, const char* supplementari,
    const char* busta, const char* altriDati, const char* nuovoConguaglio, const char* sbuste,
    char* recordLavoratore, const char* imponibile, const char* valore1, const char* valore2,
    const char* valore3, const char* causali, int mascheraModuli);

// Worker categories whose weekly contract hours are not declared.
int fnIsCategoriaSenzaOreContratto(const char* categoria);

}  // namespace kal::filing
