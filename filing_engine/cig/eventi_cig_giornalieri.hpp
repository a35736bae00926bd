#pragma once
// An authorised CIG event (an "evcig" record) met in one of the worker's payslips, turned into
// day events of the worker's work area: through the payslip's CIG items when the supplement was
// advanced in the payslip, or from the worker's direct-payment record ("evcigdip") when INPS pays
// it. Each day carries the declaration's event kind of the CIG type and its qualifiers; events of
// the new system also note their code in the run's temporary archive "evcigtmp".

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// The pay-item code of the synthetic item that carries an event of types 15 to 18.
constexpr int CAUSALE_CIG_SINTETICA = 29;

// The event `evento` (a copy, its dates already clipped to the payslip) through the payslip's
// items whose class carries the event's CIG type: for each of the payslip's CIG-event work
// records of the event and item (types 15 to 18: one synthetic item from the worker's "evcigdip"
// amount, with the event's dates), when the event is not paid directly or is paid in its own
// period (`annoPagamento`/`mesePagamento`), the item's amount (its share from 26 December 2004)
// becomes the daily pay and hours of the work record's period. `flagClassi` and `classi` are
// the worker's day-class cache. With the worker's mtele record `mtele`, each work record of the
// event first posts the event's company items: paid directly ('S' at 257) the direct-payment
// items, otherwise the advanced-supplement items (types 1-4) and the information item "9001"
// (types 1, 3) or "9002" (types 2, 4, 5); `nuovoConguaglio` is the payslip's new-adjustment data
// and `bustaCorrente` the payslip in work (both may be null). 1 when a day event was built, 0
// none (also when the pay-item records or the item table cannot be opened).
int fnEventiCigVociBusta(RigaEvento* righe, const char* azienda, const char* parametri,
                         const char* dipendente, const char* busta, const char* evento,
                         int annoPagamento, int mesePagamento, int* flagClassi, char* classi,
                         const char* mtele = nullptr, const char* nuovoConguaglio = nullptr,
                         const char* bustaCorrente = nullptr);

// The event `evento` paid directly: the worker's "evcigdip" amount (67, or 60 when larger for an
// event with both counts at 246 and 248) over the event's dates, with the item of the type's
// direct-payment class; with `mtele`, the event's company items are posted once, as above, with
// that amount. 1 built, 0 none (no record, no amount, no item of the class, "evcigdip" or the
// item table not opened, or an event paid in another period).
int fnEventiCigPagamentoDiretto(RigaEvento* righe, const char* azienda, const char* parametri,
                                const char* dipendente, const char* busta, const char* evento,
                                int annoPagamento, int mesePagamento, int* flagClassi, char* classi,
                                const char* mtele = nullptr, const char* nuovoConguaglio = nullptr,
                                const char* bustaCorrente = nullptr);

}  // namespace kal::filing
