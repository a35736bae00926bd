#pragma once
// The payslip's pension-fund share ("Fondo pensione"): the percentage of the INPS base that the
// TFR computations deduct, after the benefit and productivity-bonus shares already on the
// payslip, the halving for the hirings of the D.L. 76/2013 incentive and the employee's
// contribution exemptions. Also the two tests the exemption computation shares: the fund
// percentage of the employee's qualification and the company's SUD decontribution option.
//
// Amounts are 7-byte decimals. `log` is the calculation whose log receives the steps (section
// 101), or null for a computation that logs nothing.

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int SEZIONE_LOG_FONDO_PENSIONE = 101;

// The "% Fondo pensione" of the employee's qualification into `percentuale`: the general table's
// rate (the managers' one for the contribution class "D2") less the qualification's exempt share
// (the payslip's share when the qualification has none). A table that cannot be read leaves the
// output as it was.
void fnPercentualeFondoPensione(const char* anagrafica, const char* supplementari,
                                const char* busta, char* percentuale);
// 1 when the company takes the 30% SUD decontribution and the employee is not excluded from it;
// without a dipc record it is read for the year and employee (a failed read gives 0).
int fnDecontribuzioneSudAttiva(const char* ditta, const char* dipc, int anno, int dipendente);

// The pension-fund share of the payslip into `fondo` (see the file's head). `elementi` is a
// record with three element rows (amount and exempt share) whose amounts leave the base for a
// fund of their own, or null. The five exemption outputs are those of UsciteEsoneroFondo (each
// may be null). `modo` 1 first calculation (warnings may ask), 0 recalculation (no warning), 99
// the export (no dialogue). `modoAnnuo` 1 subtracts the exempted fund already recorded in the
// year instead of applying the exemption catalogue.
void fnCalcolaFondoPensioneEsonerato(char* busta, const char* altriDati, const char* anagrafica,
                                     const char* elementi, char* imponibile, char* fondo,
                                     char* fondoEsonerato, char* contributiEsonerati,
                                     char* contributiEsonerati2, char* copiaFondoEsonerato,
                                     char* fondoEsoneratoAnno, int ditta, int applica, int modo,
                                     CalcoloBustaContext* log, const char* nuovoConguaglio,
                                     char* sBuste, int modoAnnuo);

}  // namespace kal::payslip
