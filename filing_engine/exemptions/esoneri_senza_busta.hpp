#pragma once
// The exemption arrears of an employee without a payslip of the month: in the claim months of
// his exemption kind, the months of the reference year for which the exemption is due and not
// yet declared are computed as earlier months and posted, and his tele_r and tele_r2 records of
// the month carry them in their event groups.

namespace kal::filing {

// The stage for the employee's new mtele "DC" record of the month (`recordLavoratore`) and his
// reference payslip. Claim windows handled: kinds 2 to 5 (the first quarter and April to June
// of 2016 and 2017), kind 3 (October and December 2017, supplementary 1376 'S'), kinds 7 to 16
// and 19 to 41 with the conditional 2020 claims of kinds 7, 9, 13 and 15 and the arrears of 2018
// and 2019 they and kinds 19 to 21 bring, and the claims of September and October 2023 of kinds
// 29 to 32. When something was posted, the worker's exemption progressives are brought up to
// date and the tele_r and tele_r2 records written: 1 (the builder marks the content of the
// month); else 0.
int fnArretratiEsoneroSenzaBusta(const char* parametri, const char* recordAzienda,
                                 const char* dipendente, const char* datiSupplementari,
                                 const char* busta, const char* recordLavoratore);

// The same stage for a payslip of the month (the builder's base payslip), on the builder's own
// work records: `teleR` the tele_r work record of 2,252 bytes, `teleR2` the 4,096-byte tele_r2
// record, both changed in memory only (the builder writes them). 1 when something was posted.
int fnArretratiEsoneroBusta(const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* datiSupplementari,
                            const char* busta, const char* nuovoConguaglio,
                            const char* recordLavoratore, char* teleR, char* teleR2);

}  // namespace kal::filing
