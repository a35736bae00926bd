/*
 * Removes, compacts and finds pay-item rows in the context's fixed table, and keeps the holiday
 * and leave ledger in step with them. Removing a row leaves a gap, so the compaction has to follow
 * before any scan that stops at the first free row. Compaction changes row numbers, which makes an
 * index taken before it stale.
 */
#include "payslip_engine/regole_comuni/righe_causali.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;

bool iniziaCon(const char* r, std::string_view testo) {
    return pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, testo);
}

}  // namespace

// The text is read up to the width of the personalisation field, so it need not end in a zero byte
// when it fills that width. A length of 0 or less, or one beyond the text, means the whole text:
// "TREDIP" with 5 gives "TREDI", with 0 or 9 "TREDIP".
std::string_view vista(const char* testo, int lunghezza) {
    const std::size_t n = strnlen(testo, rcb::RCB_PERSONALIZZAZIONE.lunghezza);
    return {testo, lunghezza > 0 && static_cast<std::size_t>(lunghezza) < n
                       ? static_cast<std::size_t>(lunghezza)
                       : n};
}

void fnEliminaRigaCausale(CalcoloBustaContext* ctx, int n) {
    const char* r = riga(ctx, n);
    // The ledger is left alone when both the calculation mode and the variation flag are set, and
    // for a row without a positive code; the row itself is cleared in either case.
    if (!(ctx->modoCalcolo != 0 && ctx->flagVariazione != 0) && codiceRiga(ctx, n) > 0) {
        char tipo = 0;
        // The absence class picks the ledger kind whose movements go; a class outside these cases
        // has none to delete here.
        switch (pds::lettera(r, rcb::RCB_CLASSE_ASSENZA)) {
            case '1':
            case '5':
            case '6':
                tipo = 'F';
                break;
            case '2':
            case '7':
            case '8':
                tipo = 'P';
                break;
            case '3':
                tipo = 'A';
                break;
            default:
                break;
        }
        if (tipo != 0)
            fnCancellaMovimentiFeper(ctx->recordDitta, ctx->recordBusta, tipo, '8',
                                     codiceRiga(ctx, n));
    }
    // Must come last, as the deletion above still needs the row's class and code.
    sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
}

// Rows are gathered in two local tables first, because writing them straight into place could
// overwrite a row not yet read. For example C1, free, T1, C2 becomes T1, C1, C2, free.
void sbCompattaRigheCausali(CalcoloBustaContext* ctx) {
    char testa[RIGHE][riga_causale::DIMENSIONE];
    char corpo[RIGHE][riga_causale::DIMENSIONE];
    int t = 0;
    int c = 0;
    for (int n = 0; n < RIGHE; ++n) {
        // A used row whose type is neither 'T' nor 'C' is not gathered either, and so disappears.
        if (codiceRiga(ctx, n) == 0) continue;
        const char tipo = pds::lettera(riga(ctx, n), rcb::RCB_TIPO);
        if (tipo == 'T')
            std::memcpy(testa[t++], riga(ctx, n), riga_causale::DIMENSIONE);
        else if (tipo == 'C')
            std::memcpy(corpo[c++], riga(ctx, n), riga_causale::DIMENSIONE);
    }
    int n = 0;
    for (int i = 0; i < t; ++i)
        std::memcpy(riga(ctx, n++), testa[i], riga_causale::DIMENSIONE);
    for (int i = 0; i < c; ++i)
        std::memcpy(riga(ctx, n++), corpo[i], riga_causale::DIMENSIONE);
    for (; n < RIGHE; ++n)
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);

    // Done after the rows have their final places, since the booking is given the row's number.
    for (int i = 0; i < t + c; ++i)
        if (pds::lettera(riga(ctx, i), rcb::RCB_CLASSE_ASSENZA) != '0')
            fnScaricaAssenzeGoduteFeper(ctx, ctx->recordBusta, ctx->recordDitta,
                                        ctx->anagraficaDipendente, i);
}

// Goes through the whole table without stopping at a free row, so it also finds a row behind a
// gap.
int fnTrovaRigaPersonalizzazione(const CalcoloBustaContext* ctx, const char* testo) {
    const std::string_view cercato = vista(testo, 0);
    for (int n = 0; n < RIGHE; ++n)
        if (iniziaCon(riga(ctx, n), cercato)) return n;
    return -1;
}

}  // namespace kal::payslip
