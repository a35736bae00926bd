#pragma once
// The families of DM10 item codes that the reconciliation, the company items and the desk treat
// apart: family allowances, rate reductions, recoveries, the codes reconciled without a mapping
// and the additional-information codes of the reconciliation. Every test takes the address of a
// 4-character code (blank-padded, compared over its 4 bytes) and answers 1 when the code is in
// the family, else 0 (also for a null code).

namespace kal::filing {

// Family allowances under the 2021 rules: 0036, L035, F111.
int fnIsCodiceANF_DL79(const char* codice);

// Reductions of the employee's IVS rate: L024, L025, L026, L094 to L100.
int fnIsCodiceRiduzioneAliquotaIVSDipendente(const char* codice);

// The 2022 bonus: L031.
int fnIsCodiceBonusArt31_DL50_2022(const char* codice);

// The November 2022 indemnity: L033.
int fnIsCodiceL033(const char* codice);

// Recoveries of CIG and CIGS for apprentices: M026, M027, M032, L027, L028, L029.
int fnIsCodiceRecupero_CIG_CIGS_Apprendisti(const char* codice);

// L029, L030, M029, M030, M031, M033, M034, M036, M037, M045, M046, M051.
int fnIsCodiceListaL029M051(const char* codice);

// M042, M043.
int fnIsCodiceListaM042M043(const char* codice);

// L062, L050, L320 to L328, M047.
int fnIsCodiceListaL062M047(const char* codice);

// L300, L301, L302, L303, L306, L307, L308.
int fnIsCodiceListaL300L308(const char* codice);

// N966 to N980.
int fnIsCodiceN966_N980(const char* codice);

// The codes reconciled although no pay item maps to them: S116 to S119, S121 to S126 (not S120).
int fnIsCodiceDM_NoMappatura_SiQuadratura(const char* codice);

// 0 for an additional-information code of the reconciliation (a code of the family allowances,
// of the families above, L570, M044, M048, M049, M050, M074, M075 or an incentive code with
// additional information); 1 for an ordinary code. The desk's question is the negation.
int fnIsCodiceInformazioniAggiuntivePerQuadratura(const char* codice);

}  // namespace kal::filing
