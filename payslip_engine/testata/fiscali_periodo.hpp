#pragma once
// The tax tables of the period: the deduction record of the payslip's tax year with its income
// bands (monthly bands when the company pays more than twelve monthly pays by month), the INPS
// data of the year, general-table values, and the check of the deduction table's year and of the
// municipal-surcharge table.

namespace kal::payslip {

struct CalcoloBustaContext;

inline constexpr const char* ARCHIVIO_DETRAZ = "/usr/base/detraz";

// Makes sure a deduction table exists for the payslip's tax year, falling back to the latest
// earlier year (with a notice) and writing the year taken into a payslip whose tax year is 0.
// 0 usable; 1 none (message) or the archive cannot be opened.
int fnVerificaAnnoTabellaDetrazioni(CalcoloBustaContext* ctx);
// Reads the deduction record of the tax year (kind 'D' for selector 0, 'I' for 1) into `record`
// and checks that the municipal-surcharge table of the accounting year exists. 0 usable, 1 not.
int fnLeggiDetrazioniEAddizionaleComunale(CalcoloBustaContext* ctx, char* record, char* altriDati,
                                          int selettore);
// Loads the tax values of the period into `ctx->fiscali`. 0 loaded; -1 stopped (message shown by
// the step that failed).
int sbCaricaTabelleFiscaliPeriodo(CalcoloBustaContext* ctx, char* altriDati);

}  // namespace kal::payslip
