#pragma once
// The TFR (severance pay) accrued by one payslip: its TFR base over the contract's coefficient,
// less the payslip's pension-fund share of the INPS base (halved for the D.L. 76/2013 hirings,
// net of the fund exempted on the payslip, of the benefit and of the productivity-bonus share)
// and less the TFR paid to the INPS treasury fund. Every step goes to section 96 of the log.

#include <string>

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr int SEZIONE_LOG_TFR_BUSTA = 96;

// The TFR of the payslip into its field 328; `fondoEsonerato` (7-byte decimal) is the fund the
// exemptions took off this payslip's share. 0 done, 1 when the general table cannot be read
// (nothing is changed).
int sbCalcolaTFRBusta(CalcoloBustaContext* ctx, char* altriDati, const char* fondoEsonerato);

// The label under which the exempted fund is taken off the TFR's fund: the employee's exemption
// kind while it covers the payslip's period, with the 30% SUD decontribution added when the
// company takes it. `perTfrBusta` names the combined kinds by both their exemptions; without it
// an empty label reads "Fondo pensione esonerato".
std::string fnEtichettaFondoEsonerato(const CalcoloBustaContext* ctx, const char* supplementari,
                                      bool perTfrBusta);

}  // namespace kal::payslip
