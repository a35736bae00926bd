#pragma once
// The relief on the employer's contributions of workers under a solidarity contract (relief-table
// code "L930"): the December 2014 part, declared per base payslip under "L929" in the February
// 2015 declaration.

namespace kal::filing {

// Payslip walk visitor: stops at the first payslip with a pay item whose class begins "SOLID" or
// is "SOLFIG", marking `dati` (a ContestoVoceSolidarieta) found with the payslip's 712 as the
// reference amount.
struct ContestoVoceSolidarieta {
    bool trovata;
    char riferimento[7];
};
int fnTrovaVoceSolidarieta(char* busta, void* dati);

// The December relief of the worker of `busta` for the employee year `anno`: the employee's
// relief code (1401 of `dipendente`'s master record of that year) must name a relief record of
// code "L930"; when a December base payslip of the year carries a solidarity item, the December
// "DC" records of the worker give the contributions (tele_r 811 and tele_p 742) and the
// employee's share (tele_r rate 82 x the reference amount %); relief = (contributions - share) x
// rate % (the employee's own rate at 705 when set, else the table's), posted under "L929" with the
// payslip's days and hours. 1 posted, else 0.
int fnPostaSgravi(const char* parametri, const char* mtele, const char* dipendente,
                  const char* busta, const char* qualifica, int anno);

}  // namespace kal::filing
