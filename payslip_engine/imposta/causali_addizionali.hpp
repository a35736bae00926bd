#pragma once
// The withholding items that the preparation of a payslip's pay items inserts for the surcharges
// on income tax: the municipal and regional surcharge instalments and the municipal advance, each
// followed by its suspension twin when the employee's withholdings are suspended.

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

}  // namespace kal::payslip
