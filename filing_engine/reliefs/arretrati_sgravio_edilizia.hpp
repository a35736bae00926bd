#pragma once
// The arrears of the construction relief ("L206"): the relief that the payslips of the arrears
// period did not apply, carried into the month's declaration under code "L207" for every
// entitled employee, after asking the user once; or listed, payslip by payslip, by the arrears
// print.

#include "filing_engine/reliefs/stampa_arretrati_l207.hpp"

namespace kal::filing {

// Walks the employees of the company of `parametri` with a relief ('S' at 666), an INPS position,
// their relief table record and their supplementary data, and their base and additional payslips
// of the arrears period (January to the company's month at 1451 of the run's year when above 5,
// else January to December of the year before) that are not part-time, carry an INPS position of
// `posizione` (its code at 6; blank: any, or the run's position filter when printing) and whose
// new-adjustment data can be read. A payslip without relief base (670) in a month without
// hiring incentives, whose relief code is "L206" and whose qualification takes the relief, gives
// its contribution base (698 plus the "AUTOTR" items) and its relief rate. The first time
// (`*daChiedere` not 0) the user is asked whether to carry the arrears; `*risposta` keeps the
// answer (0 yes) and `*daChiedere` becomes 0; without `daChiedere` nothing is asked and the
// arrears are carried unless `*risposta` holds a refusal. With `stampa` each such payslip's line
// (the employee master, its contribution base and relief rate) goes to the print's work archive
// (fnScriviRigaL207); otherwise "L207" of base x rate % is posted on the worker's mtele "DC" record
// of the month and the worker's declaration is made from his last payslip, `*contatore` counting
// each worker so posted (may be null). Without `posizione` the worker's record is looked for under
// any position, whose number the posting then takes. A rate that only the payroll's relief
// computation of the relief table gives (table rate zero, computed-rate marker set) is not known
// to the engine: nothing is carried or printed for such a payslip. `modo` is not read. Archive
// failures are shown ("Errore <%d> in apertura archivio: %s").
void sbRiportaArretratiSgravioEdilizia(char* parametri, const char* posizione,
                                       const char* recordAzienda, int* contatore, int modo,
                                       int* daChiedere, int* risposta,
                                       const ContestoStampaL207* stampa);

}  // namespace kal::filing
