/*
 * Sums the taxable amounts and IRPEF of a worker's earlier employments through a record visitor.
 * The reader clears two totals, prepares the archive request and passes the visitor a small
 * context holding the totals and the payslip's other data. The visitor adds each accepted record
 * straight into the caller's buffers, so nothing is copied back at the end.
 */
#include "payslip_engine/imposta/imponibili_rapporti_precedenti.hpp"

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/labor/rapporti_precedenti.hpp"

namespace kal::payslip {

namespace {

namespace dp = pds::dipprec;
using core::Dec;

struct Lettura {
    const ImponibiliRapportiPrecedenti* totali;
    const char* altriDati;
};

void aggiungi(char* totale, Dec importo) {
    (Dec::carica(totale, 7) + importo).salva(totale, 7);
}

}  // namespace

int fnSommaImponibiliDipPrec(char* record, void* dati) {
    const auto* l = static_cast<const Lettura*>(dati);
    if (pds::lettera(record, dp::DPR_PASSAGGIO_DIRETTO) == 'S' ||
        pds::lettera(record, dp::DPR_SOLO_CERTIFICAZIONE) == 'S')
        return labor::svc5::VISITA_DIPPREC_PROSEGUI;
    const ImponibiliRapportiPrecedenti& t = *l->totali;
    const Dec imponibile = pds::dec(record, dp::DPR_IMPONIBILE_FISCALE);
    const Dec imposta = pds::dec(record, dp::DPR_RITENUTE_IRPEF);
    // Without other data nothing is excluded, so a kind '4' record stays in the same-sheet totals.
    const bool esclusa =
        l->altriDati != nullptr && pds::lettera(l->altriDati, pds::abuste::AB_RECUPERO_L) == 'X';
    // A kind '4' record with taxable 1000 and tax 200 adds 1000 and 200 to the same-sheet totals
    // and 200 to the general tax; when excluded, the 1000 goes to the general taxable amount
    // instead.
    if (pds::lettera(record, dp::DPR_TIPO_RAPPORTO) == '4' && !esclusa) {
        aggiungi(t.impostaStessaScheda, imposta);
        aggiungi(t.imponibileStessaScheda, imponibile);
    } else {
        aggiungi(t.imponibile, imponibile);
    }
    aggiungi(t.imposta, imposta);
    return labor::svc5::VISITA_DIPPREC_PROSEGUI;
}

int fnLeggiImponibiliDipPrec(const char* numerica, int ditta, const char* altriDati,
                             const ImponibiliRapportiPrecedenti& totali) {
    // Cleared before the request is built, so a refused request still leaves these two at zero.
    Dec{}.salva(totali.imponibile, 7);
    Dec{}.salva(totali.imposta, 7);
    labor::svc5::StrutturaArchDipPrec struttura;
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&struttura);
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(&struttura, "pag", ditta, numerica) != 0)
        return labor::svc5::DIPPREC_RICHIESTA_ERRATA;
    Lettura lettura{&totali, altriDati};
    return labor::svc5::fnLetturaArchivioDipPREC_W32(&struttura, fnSommaImponibiliDipPrec,
                                                     &lettura);
}

}  // namespace kal::payslip
