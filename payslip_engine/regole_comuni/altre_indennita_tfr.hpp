#pragma once
// The other TFR indemnities of a payslip: notice and TFR-like items taxed separately at the
// average TFR rate, whose taxable base and contribution base the payslip's `SBusteRecord` keeps
// while its state byte says they are in use ('S' or 'N').

namespace kal::payslip {

// Adds one indemnity's taxable base and contribution base to the `SBusteRecord` (nothing when its
// state byte is neither 'S' nor 'N'). The first record is not read; `aliquota` is the rate taken
// off the taxable part of an item subject to contributions (`codicePrevidenziale` '1').
void sbAdeguaCampiImponibileERitenuteAltreIndennitaTFR(const char* nonUsato, char* sbuste,
                                                       const char* aliquota, const char* importo,
                                                       char codicePrevidenziale);
// The two parts of one indemnity (7-byte decimals): subject to contributions, the taxable part is
// the amount less the amount at the rate and the contribution base the amount; otherwise the
// taxable part is the amount and the base 0.
void sbImponibileRitenutaAltraIndennita(char* imponibile, char* base, const char* aliquota,
                                        const char* importo, char codicePrevidenziale);

}  // namespace kal::payslip
