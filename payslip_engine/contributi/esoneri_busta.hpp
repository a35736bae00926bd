#pragma once
// The employee's contribution exemption as the payslip sees it: the internal exemption kind (1 to
// 43) derived from the supplementary master, its label, whether it may apply and whether it
// covers a period, its annual amount, instalments and days-per-year divisor, the two options of
// the master, and the kind recorded on the payslip's S data. Every computation that depends on the
// exemption (the exempted pension fund, the TFR of the payslip) works on that kind.
//
// Dates are day numbers (0 = no date), amounts 7-byte decimals.

#include <cstdint>
#include <string>

namespace kal::payslip {

// The month before (January gives December of the year before).
void sbMeseAnnoPrecedente(int mese, int anno, int* mesePrecedente, int* annoPrecedente);

// The kind for the exemption type `tipo` (the order: the international transport flag, the flag
// of kind 14, then the start year and the type). 0 when there is no exemption.
int fnTipoEsoneroAssunzione(const char* anagrafica, const char* supplementari, int tipo);
// The kind for the type code of the supplementary master.
int fnTipoEsoneroDipendente(const char* anagrafica, const char* supplementari);
// The kind with kind 43 derived again from the second type code of the employee's dipc data
// (`dipc` may be null: kind 43 then stays).
int fnTipoEsoneroCompleto(const char* anagrafica, const char* supplementari, const char* dipc);
// The label of the kind in the calculation log and the messages; empty for kinds without one.
std::string fnDescrizioneTipoEsonero(int tipo);

// 1 when the kind can apply for a period starting on `dallaData` in the payroll month; the export
// mode (1) relaxes the start of kinds 31 to 34.
int fnEsoneroAmmessoNelPeriodo(const char* anagrafica, int tipo, int32_t dallaData, int mese,
                               int anno, int modoEsportazione);
// 1 when the period from `dallaData` to `allaData` meets the exemption's months.
int fnEsoneroAttivoNelPeriodo(const char* supplementari, int32_t dallaData, int32_t allaData);
// The number of monthly instalments of the annual amount.
int fnMesiEsonero(int tipo, const char* supplementari);
// The days-per-year divisor of a part month.
int fnGiorniAnnoEsonero(int tipo, const char* supplementari);
// The annual amount of the kind into `importo`: 1, or the general table's read answer (0 or
// negative) for kinds 1 and 2 when the table cannot be read (the amount then stays zero).
int fnImportoAnnuoEsonero(int tipo, const char* ditta, const char* supplementari, char* importo);
// The two options of the master that change the company rate the exemption is taken on.
int fnIsEsoneroAssunzioneOpzione1(const char* supplementari);
int fnIsEsoneroAssunzioneOpzione2(const char* supplementari);
// importo = importo / divisore x moltiplicatore, rounded to the currency (a zero divisor leaves
// a zero amount).
void fnProporzioneArrotondata(char* importo, const char* divisore, const char* moltiplicatore);
// 1 from September 2020 for the relationship letters "G", "B" and "X".
int fnIsRapportoGBXDaSettembre2020(int mese, int anno, const char* supplementari);

// The payroll month of the payslip: its own, or the month before when the company pays the month
// after (company bytes 424 and 569 both "S").
void sbMeseAnnoPaghe(const char* ditta, const char* busta, int* mese, int* anno);
// The second incentive of a combined kind (11, 13, 15, 23): the kind itself, or -1 when it ended
// before the payroll month; 0 for every other kind.
int fnSecondoTipoEsonero(int tipo, const char* supplementari, int mese, int anno);

// Records the kind and its annual amounts on the payslip's S data (kind, amount, and for a
// combined kind still running the second incentive's kind and amount).
void sbRegistraTipoEsoneroBusta(const char* ditta, const char* anagrafica,
                                const char* supplementari, const char* dipc, const char* busta,
                                char* sBuste, int modoEsportazione);

}  // namespace kal::payslip
