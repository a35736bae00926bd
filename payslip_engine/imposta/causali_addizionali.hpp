#pragma once
// The withholding items that the preparation of a payslip's pay items inserts for the surcharges
// on income tax: the municipal and regional surcharge instalments and the municipal advance, each
// followed by its suspension twin when the employee's withholdings are suspended; and the refund
// of the 2011 tax-return advances withheld at 99 % of the tax instead of 82 %.

#include "platform/core/decimale.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::isam {
class ArchivioAperto;
}

namespace kal::payslip {

struct CalcoloBustaContext;

// Inserts at row `*conteggio` the withholding item of the personalisation (six characters): for
// "COMUN ", "REGION", "COMACC" the instalment of the month of the selection (0 municipal,
// 1 regional, 2 municipal advance), for a tax-assistance (730) item the amount of the month of
// its index 0-39 (an instalment-interest item also takes the interest as amount and the rate as
// percentage), as its unit value, from the first definition of the open
// "/usr/pag/base/causa" whose sign is `segno` (' ' any sign) and that the payslip kind admits;
// `*conteggio` grows by each row set. With the employee's withholdings suspended the twin
// ("COMSOS", "REGSOS", "ACCSOS") follows. 1 when the item was set; 0 when nothing was (a full
// grid, nothing to withhold, no definition, refused), with the grid unchanged.
int fnInserisciCausaleAddizionale(CalcoloBustaContext* ctx, const char* personalizzazione,
                                  int selezione, char segno, int* conteggio,
                                  isam::ArchivioAperto& causa);

// Inserts at row `*conteggio` the '+' tax-assistance (730) item of the personalisation with the
// refund the compensation left (`importo`, a 7-byte decimal) as its unit value, on the main
// payslip from the first 730 month, elsewhere only when a terminated employee's net credit must
// be refunded. Asks the 730-4 receipt question once in the operation. 1 when the row was set;
// 0 when nothing was (full grid, nothing to refund, no definition, refused).
int fnInserisciCausaleAssistenzaFiscale(CalcoloBustaContext* ctx, const char* personalizzazione,
                                        const char* importo, int* conteggio,
                                        isam::ArchivioAperto& causa);

// The suspension twin of a suspended withholding: the '+' item of the personalisation whose
// category is '7' when the employee's C data carry 'X' in `segnoDipc`, otherwise of another
// category, with the suspended amount as its unit value. A row
// already holding the item is brought up to date unless its amount is set; otherwise the item is
// inserted at row `*riga`, which then grows by one. Nothing once the payslip passes the month of
// the suspension's end (master 1558).
void sbInserisciCausaleSospensione(CalcoloBustaContext* ctx, const char* personalizzazione,
                                   const char* importo, int* riga, isam::ArchivioAperto& causa,
                                   const pds::Campo& segnoDipc);

// The refund of the 2011 income-tax advances of the tax return (730): on the main November 2011
// base payslip, or on the December one when no base payslip of those months before it carries
// the refund, each set of advances (the employee's other data: IRPAC2; the supplementary data:
// IRPAC4) recomputed at 82 % instead of 99 % and the difference refunded through
// fnInserisciCausaleAssistenzaFiscale. -1 when the employee's master does not ask for it, else 0.
int fnRimborsoAccontiIrpef2011(CalcoloBustaContext* ctx, int* conteggio,
                               isam::ArchivioAperto& causa);
// Payslip visitor of the December search: `*flag` (an int) set to 1 for a payslip seen, to 0 when
// its stored items hold a '+' IRPAC2 or IRPAC4 item, which ends the search (2); else 1.
int fnVisitaBustaAccontoIrpef2011(char* busta, void* flag);

}  // namespace kal::payslip
