#pragma once
// The balance block that the customer and supplier classes carry behind their records: three
// periods of debits, credits, opening and closing balances, the effective closing balance of the
// first period and the deviations between periods. The same operations serve accounts and master
// data.

#include <array>
#include <string>

#include "archive_objects/base/errore.hpp"
#include "archive_objects/base/oggetti_esterni.hpp"
#include "archive_objects/base/servizi_contabili.hpp"
#include "platform/core/decimale.hpp"

namespace kal::archivi::saldi {

// Debits, credits, opening and closing balance of the period to 0 (and the effective closing
// balance of period 1); the deviations too for period 1 when asked.
template <class Classe>
void azzera(Classe& c, int periodo, bool scostamenti) {
    for (int tipo : {2, 1, 3, 4})
        c.ImpostaFldProgressivi(periodo, tipo, core::Dec{});
    if (periodo == 1) c.ImpostaFldProgressivi(1, 9, core::Dec{});
    if (scostamenti && periodo == 1)
        for (int tipo : {1, 2, 3, 4})
            c.ImpostaFldScostamenti(tipo, core::Dec{});
}

// Whether a period up to `periodo` (every period for 0) has an opening balance, debits or
// credits; every period tested is read.
template <class Classe>
bool movimentato(Classe& c, int periodo) {
    bool mosso = false;
    for (int p = 1; p <= 3; ++p) {
        if (periodo != 0 && p > periodo) continue;
        const bool questo = !c.FldProgressivi(p, 3).zero() || !c.FldProgressivi(p, 1).zero() ||
                            !c.FldProgressivi(p, 2).zero();
        mosso = mosso || questo;
    }
    return mosso;
}

// The period's amounts from a balance record read through the chart of accounts.
template <class Classe>
void aggiorna(Classe& c, PianoDeiConti& piano, int periodo, const std::string& bufferSaldi) {
    piano.ImpostaBufferRecord(bufferSaldi);
    for (int tipo : {3, 2, 1, 4})
        c.ImpostaFldProgressivi(periodo, tipo, piano.FldProgressivi(tipo));
    if (periodo == 1) c.ImpostaFldProgressivi(1, 9, piano.FldProgressivi(9));
}

// The deviations computed by the accounting services over the record's buffer, from the three
// closing balances it holds.
inline void calcolaScostamenti(const std::array<int32_t, 7>& posizioni, std::string& buffer) {
    constexpr std::size_t LUNGHEZZA = 2048;
    std::string lavoro = buffer.substr(0, LUNGHEZZA);
    lavoro.resize(LUNGHEZZA, ' ');
    const auto& f = serviziContabili().WsbCntCalcolaScostamentoPeriodiCliFor;
    if (!f)
        throw ErroreArchivio(ERR_ARCHIVIO,
                             "la libreria dei servizi contabili "
                             "(WsbCntCalcolaScostamentoPeriodiCliFor) non e' "
                             "installata");
    // The positions are kept in the order closing 1, closing 2, deviation 1-2 (amount and
    // percentage), closing 3, deviation 2-3; the services take the closing balances first.
    f(lavoro.data(), posizioni[0], posizioni[1], posizioni[4], posizioni[2], posizioni[3],
      posizioni[5], posizioni[6]);
    buffer = lavoro;
}

}  // namespace kal::archivi::saldi
