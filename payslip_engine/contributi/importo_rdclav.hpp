#pragma once
// The RDCLAV relief of a payslip: for an employee hired with the exemption kinds 18 or 36, the
// month's relief is the smallest of the monthly caps of the supplementary data and of the
// annual amount's monthly instalment, each prorated to the days of the month the exemption
// covers, and of the month's net contributions, less what the month's earlier payslips already
// took (SBuste 533).

namespace kal::payslip {

struct CalcoloBustaContext;

// The net contributions of a payslip into `importo`: its INPS withholdings (705) less the
// new-adjustment amount 1647 and the additional IVS contribution (384), plus, when the master's
// byte 1796 is 'S', its withholding for the sector's entity "0001". `altriDati` and
// `nuovoConguaglio` are that payslip's records. 0.
int fnContributiNettiBusta(const char* busta, const char* altriDati, const char* nuovoConguaglio,
                           const char* anagrafica, char* importo);
// SBuste 533 of the payslip: the relief of the month, never below 0; 0 for any other exemption
// kind, for kind 36 before October 2022, or when the exemption does not cover the month.
void sbCalcolaImportoRDCLAV(CalcoloBustaContext* ctx, const char* anagrafica,
                            const char* supplementari, const char* busta, const char* altriDati,
                            const char* nuovoConguaglio, char* sBuste);

}  // namespace kal::payslip
