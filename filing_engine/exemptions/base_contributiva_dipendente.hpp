#pragma once
// The contribution base that one worker brings to a company exemption code: the work record of
// the code (the 2,048-byte image of its tele_da item record 'AC') collects, over the worker's
// declaration records of the month, the contributions (247) and the parts the exemption does not
// cover (254 employee side, 261 solidarity fund, 268 additional rate, 275 other exemptions, 310
// sector items, 317 insurance premium), from the worker records, the payslips of the month and
// the coded items; the worker's reconciliation records are then marked with the code.

namespace kal::filing {

// Adds the worker (`dipendente`: payroll employee record, tax code at 60 as worker code, number
// at 2) to `lavoro` for `codice` (4 characters), over the worker's mtele records of the kind,
// period and position of `chiave` (the declaration key record). A record marked 'S' at 515, one
// without its tele_r, tele_r2 or tele_p record, or whose payslips of the month were all passed
// over adds nothing. `qualificato`, when given, is set to 1 once a record was added. mtele that
// cannot be opened is shown and nothing is added.
void sbAccumulaBaseDipendente(const char* parametri, const char* azienda, const char* chiave,
                              const char* dipendente, const char* datiSupplementari, char* lavoro,
                              const char* codice, int* qualificato);

// Adds base x (first + second premium rate) / 100 to `totale` (7-byte decimals). The rates are
// those in force at `data` (4-byte day number) for the sector and band of the qualification work
// buffer (keys at 1943 and 1315), else the buffer's own rates at 412 and 419.
void sbAggiungiQuotaINAIL(const char* qualifica, const char* data, const char* base, char* totale);

// The entertainment-sector rate of the payslip's sector table (the INPS body "0001") for an
// entertainment or sports worker. 1 with `aliquota` (7-byte decimal), 0 when there is none
// (`aliquota` is then zero).
int fnAliquotaTabae(const char* dipendente, const char* busta, const char* altriDati,
                    char* aliquota);

}  // namespace kal::filing
