#pragma once
// One company declaration item of an authorised CIG or solidarity-fund event: the item carries
// the payslip's qualification, the event's CIG family and, on request, the event's authorisation
// (reference, its code and its 16-character text) and the link of the event's first item, so
// that the items routed to the CIG section archive tele_cig stay together.

#include "platform/core/decimale.hpp"

namespace kal::filing {

struct VociEventoCig {
    const char* parametri;
    const char* mtele;      // the worker key of the postings
    const char* qualifica;  // the payslip's qualification record
    const char* evento;     // the "evcig" record
    char famiglia;          // '1' ordinary, '2' extraordinary or solidarity, '3' in derogation,
                            // '4' solidarity-fund ordinary; ' ' none
    int collegamento;       // link of the event's first item; 0 none
};

// Posts `codice` (4 characters) with `importo` as amount; `conRiferimento` adds the event's
// authorisation, `legato` the event's link when the code is routed to tele_cig. The link of the
// item written goes to `collegamento` when given (0 when the engine gave none). The posting
// engine's result.
int fnPostaVoceEventoCig(const VociEventoCig& voci, const char* codice, const core::Dec& importo,
                         bool conRiferimento, bool legato, int* collegamento = nullptr);

// In a month of Covid suspension of the worker, `importo` is also declared under the code of the
// payslip's INPS position with sign `segno`.
void sbPostaSospensioneEventoCig(const VociEventoCig& voci, const char* azienda, const char* busta,
                                 const core::Dec& importo, char segno);

// 1 when the payslip declares nothing of its events: an additional payslip (kind 'A') with a
// number above 0, or one whose company also holds the month's base payslip; else 0.
int fnIsBustaSenzaVociEventoCig(const char* busta, int azienda);

// `importo` x `aliquota` / 100 rounded to the run's currency and made positive.
core::Dec fnQuotaPercentualePositiva(const core::Dec& importo, const core::Dec& aliquota);

}  // namespace kal::filing
