/*
 * Stores the outcome of a confirmed window in two steps: first the link between the payslip's item
 * and its event, then the item's own record for that event. The link is looked up by payslip and
 * item code, created or moved as needed, and filled from the window; the second step takes its
 * ceiling from it. A result of 0 means that the link was not stored, while 1 is also given when
 * the second step is skipped.
 */
#include "payslip_engine/assegni/finestra_cig.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "payslip_engine/assegni/sviluppo_cig.hpp"
#include "payslip_engine/cig/sviluppo_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/finestra_cig.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"

namespace kal::payslip {

namespace {

namespace eb = pds::evcigbs;
namespace fc = pds::finestra_cig;
namespace rcb = pds::riga_causale_busta;

}  // namespace

int sbRegistraFinestraCig(CalcoloBustaContext* ctx, char* finestra, char* /*altriDati*/, int tipo,
                          int n, int /*dimensione*/, const char* /*opzioni*/) {
    char* busta = ctx->recordBusta;
    const char* r = riga(ctx, n);
    const int causale = codiceRiga(ctx, n);
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (causale < 1 || fnPathArchivioEvCigBs(0, percorso) <= 0) return 0;
    std::vector<char> record(static_cast<std::size_t>(ev_cig_busta::LUNGHEZZA), '\0');
    char* l = record.data();
    const int letto = fnLeggiRecordEvCigBs(percorso, busta, causale, l);
    if (letto < 0) return 0;
    if (letto == 0) {
        // A new link: the next progressive of the item's kind, not yet confirmed.
        fnAzzeraRecordEvCigBs(l);
        sbChiaveEvCigBs(busta, l);
        // The field is a view into the row, so it is copied into a string to get the closing NUL
        // that the C-style call needs.
        const std::string p(pds::testo(r, rcb::RCB_PERSONALIZZAZIONE));
        const int tipoCig = fnTipoCausaleCIG(p.c_str());
        const int progressivo = fnProssimoNumeroEvCigBs(percorso, busta, tipoCig);
        // An item of no known kind, or one without a usable progressive, leaves before anything is
        // written.
        if (tipoCig == 0 || progressivo < 1) return 0;
        pds::setIntero(l, eb::EB_TIPO_CIG, tipoCig);
        pds::setIntero(l, eb::EB_PROGRESSIVO, progressivo);
        // The value 99 is set only on a new link; a link found in the archive keeps the value it
        // has.
        pds::setIntero(l, eb::EB_ANTICIPO, tipo == 99 ? 99 : 0);
        pds::setLettera(l, eb::EB_FLAG_96, 'N');
        pds::setLettera(l, eb::EB_STATO, 'N');
    } else if (pds::intero(l, eb::EB_EVENTO) != pds::intero(finestra, fc::FC_EVENTO)) {
        // Another event: the link moves under its new key.
        fnEliminaRecordEvCigBs(percorso, busta, causale);
    }
    // When the old link was deleted above, only the stored record went: the copy in memory keeps
    // its progressive and its marks, and is written below with the new event.
    pds::setIntero(l, eb::EB_CAUSALE, causale);
    pds::setIntero(l, eb::EB_EVENTO, pds::intero(finestra, fc::FC_EVENTO));
    pds::setData(l, eb::EB_DATA_INIZIO, pds::data(finestra, fc::FC_PERIODO_INIZIO));
    pds::setData(l, eb::EB_DATA_FINE, pds::data(finestra, fc::FC_PERIODO_FINE));
    const char unico = pds::lettera(finestra, fc::FC_FLAG_EVENTO, 4);
    pds::setLettera(l, eb::EB_MASSIMALE_UNICO, unico == 'S' ? 'S' : 'N');
    if (fnScriviRecordEvCigBs(percorso, l) != 0) return 0;

    // The item's cigsol record for the event, unless the row's value was typed by hand; the
    // absence for a supplement not advanced is no supplement the payslip develops.
    if (tipo == 99 || pds::lettera(r, rcb::RCB_BLOCCATA) != 0) return 1;
    // One letter and a NUL make the short string the call expects. A letter other than 'S' or 'T'
    // is passed as a null pointer instead.
    const char fondo[2] = {pds::lettera(finestra, fc::FC_ASSEGNO_ORDINARIO), '\0'};
    const bool conFondo = fondo[0] == 'S' || fondo[0] == 'T';
    const char massimaleUnico[2] = {unico == 'S' ? 'S' : 'N', '\0'};
    // The ceiling comes from the link and not from the window; a zero one is passed as null, so
    // that it is not taken for a ceiling of 0.
    const bool conMassimale = !pds::dec(l, eb::EB_MASSIMALE).zero();
    // Kinds from 1 to 5 go through as they are and others become 0: kind 3 stays 3, kind 7 is
    // passed as 0.
    sbNuovaCig_RegistraCausale(
        ctx, n, busta, ctx->datiNuovoConguaglio, 'S', pds::data(finestra, fc::FC_PERIODO_INIZIO),
        pds::data(finestra, fc::FC_PERIODO_FINE),
        conMassimale ? pds::posto(l, eb::EB_MASSIMALE) : nullptr, ' ', conFondo ? fondo : nullptr,
        tipo >= 1 && tipo <= 5 ? tipo : 0, massimaleUnico);
    return 1;
}

}  // namespace kal::payslip
