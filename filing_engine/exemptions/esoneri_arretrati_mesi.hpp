#pragma once
// The arrears of the hiring exemptions of 2022 and 2023 (July 2022 to June 2023) claimed month by
// month: each month of the year's range that is due and not yet declared is computed as an
// earlier month (sbEsoneroArretratoMese) in a scratch copy of the worker's event groups, and what
// it adds is brought into the worker's tele_r work record.

namespace kal::filing {

// For `anno` 2022 the months from the hiring month (485 of the supplementary data; at least July)
// to December; for another year from January (hired in an earlier year) or from the hiring month
// (hired in that year, up to June) to June. A month m is computed when `mesiDovuti[m]` is set and
// `mesiDichiarati[m]` is not (tables indexed 1 to 12). `teleR` is the 4,096-byte work record,
// `teleR2` the worker's tele_r2 record, which receives event groups 11 and 12. Nothing when the
// hiring year is after `anno`. The number of months computed.
int fnEsoneriArretratiMesi(const char* parametri, const char* recordAzienda, const char* dipendente,
                           const char* datiSupplementari, const char* busta,
                           const char* nuovoConguaglio, const char* recordLavoratore, char* teleR,
                           char* teleR2, int anno, const int* mesiDovuti,
                           const int* mesiDichiarati);

}  // namespace kal::filing
