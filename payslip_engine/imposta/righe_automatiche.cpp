#include "payslip_engine/imposta/righe_automatiche.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/notax_area.hpp"
#include "payslip_engine/imposta/notax_stagionali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_lavoro.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dip = pds::dip;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;

}  // namespace

int fnCalcolaDeduzioneNOTAX(CalcoloBustaContext* ctx, char* busta) {
    namespace ab = pds::abuste;
    if (ctx == nullptr || busta == nullptr) return 0;
    if (pds::lettera(busta, bu::BU_MODO_NOTAX) == ' ')
        pds::setLettera(busta, bu::BU_MODO_NOTAX, 'N');
    const int annoFiscale = pds::intero(busta, bu::BU_ANNO_FISCALE);
    if ((annoFiscale != 0 ? annoFiscale : pds::intero(busta, bu::BU_ANNO)) <= 2002) return 0;

    int riga = -1;
    Dec importoRiga;
    for (int n = 0; n < RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        if (!pds::inizia(ctx->righeCausali[n], rcb::RCB_PERSONALIZZAZIONE, "NOTAX")) continue;
        riga = n;
        const Dec a = pds::dec(ctx->righeCausali[n], rcb::RCB_IMPORTO);
        importoRiga = a.segno() < 0 ? -a : a;
        break;
    }
    const char* anagrafica = ctx->anagraficaDipendente;
    if (pds::lettera(anagrafica, dip::DIP_CATEGORIA_LAVORATORE) == 'N') {
        sbCompattaRigheCausali(ctx);
        return 0;
    }
    std::vector<char> numerica(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            numerica.data(), pds::intero(anagrafica, dip::DIP_ANNO),
            pds::intero(anagrafica, dip::DIP_NUMERO), 1, 1) != 0)
        return 1;

    const bool stagionale = pds::lettera(anagrafica, dip::DIP_LAVORATORE_STAGIONALE) == 'S';
    const int giorniPeriodo = pds::intero(busta, bu::BU_GIORNI_NOTAX);
    char* conguaglio = ctx->datiNuovoConguaglio;
    const char modo = pds::lettera(busta, bu::BU_MODO_NOTAX);
    const Dec imponibile = Dec::carica(ctx->datiBusta.importoNoTax, 7);
    char* campoImponibile = pds::posto(busta, bu::BU_IMPONIBILE_IRPEF);

    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S') {
        // A payslip typed by hand: its row's amount comes back out of the taxable income.
        if (riga >= 0) {
            char importo[7];
            pds::dec(ctx->righeCausali[riga], rcb::RCB_IMPORTO).salva(importo, 7);
            LogCalcoliArg d1{}, d2{};
            const LogCalcoliArg imponibileArg = fnLogArgTesto(&d1, "Imponibile fiscale");
            const LogCalcoliArg deduzioneArg = fnLogArgTesto(&d2, "Deduzione No Tax Area");
            if (pds::lettera(ctx->righeCausali[riga], rcb::RCB_SEGNO) == '-')
                piu_dec_log(ctx, 'Q', "&", campoImponibile, imponibileArg, importo, deduzioneArg,
                            campoImponibile, imponibileArg);
            else
                meno_dec_log(ctx, 'Q', "&", campoImponibile, imponibileArg, importo, deduzioneArg,
                             campoImponibile, imponibileArg);
        }
        sbCompattaRigheCausali(ctx);
        return 0;
    }

    Dec deduzione;
    if (giorniPeriodo == 0 && stagionale) {
        const bool nuova = ctx->modoCalcolo == 0 &&
                           pds::intero(conguaglio, ab::AB_NC_GIORNI_BASE_MESI_PRECEDENTI) == 0 &&
                           pds::intero(conguaglio, ab::AB_NC_GIORNI_BASE_MESE) == 0 &&
                           pds::intero(conguaglio, ab::AB_NC_GIORNI_ANNO_BASE) == 0;
        const int richiesta = nuova || ctx->flagHost == 1 ? 1 : 2;
        char risultato[7] = {};
        sbCalcolaDeduzioneNoTaxAreaLavStag(ctx, busta, conguaglio, risultato, 0, richiesta, 0);
        ctx->flagHost = 0;
        deduzione = Dec::carica(risultato, 7);
    } else if (!stagionale) {
        if (giorniPeriodo == 0) sbCalcolaDeduzioneNoTaxArea(ctx, busta, 1);
        const int giorni = pds::intero(busta, bu::BU_GIORNI_NOTAX);
        // Without the days of the deduction period there is nothing to spread: no deduction.
        if (giorni > 0) {
            const Dec periodo = Dec::daIntero(giorni);
            const Dec giornaliera =
                giorni < 365 && pds::lettera(busta, bu::BU_NOTAX_BASE_PER_GIORNI) == 'S'
                    ? Dec::dividi(pds::dec(busta, bu::BU_NOTAX_QUOTA_BASE), Dec::daIntero(365)) +
                          Dec::dividi(pds::dec(busta, bu::BU_NOTAX_QUOTA_AGGIUNTIVA), periodo)
                    : Dec::dividi(pds::dec(busta, bu::BU_NOTAX_DEDUZIONE), periodo);
            deduzione = giornaliera * Dec::daIntero(pds::intero(busta, bu::BU_GIORNI_DETRAZIONE));
        }
    }
    char arrotondata[7];
    deduzione.salva(arrotondata, 7);
    labor::svc4::fnArrotondLire_EuroW32(arrotondata, 0, valoriModulo().flagValuta);
    deduzione = Dec::carica(arrotondata, 7);
    if (deduzione.segno() < 0) deduzione = Dec{};
    if (modo == 'M') deduzione = importoRiga;
    if (deduzione > imponibile) deduzione = imponibile.segno() > 0 ? imponibile : Dec{};

    auto aggiungiConcessa = [&](Dec importo) {
        if (giorniPeriodo == 0 && stagionale)
            pds::setDec(conguaglio, ab::AB_NC_NOTAX_CONCESSA_STAGIONALE,
                        pds::dec(conguaglio, ab::AB_NC_NOTAX_CONCESSA_STAGIONALE) +
                            (importo.segno() < 0 ? -importo : importo));
    };
    const Dec imponibileBusta = pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
    if (riga >= 0 && (imponibileBusta.segno() <= 0 || deduzione.segno() <= 0)) {
        fnEliminaRigaCausale(ctx, riga);
    } else if (deduzione.segno() > 0) {
        const bool rinnova =
            imponibileBusta.segno() > 0 &&
            ((riga < 0 && (modo == 'S' || modo == 'N')) ||
             (riga >= 0 && importoRiga > imponibile) || modo == 'G' || modo == 'R' ||
             deduzione > importoRiga ||
             (stagionale && modo != 'M' && modo != 'C' && deduzione != importoRiga));
        if (rinnova) {
            char definizione[DIMENSIONE_RECORD] = {};
            const int n = riga >= 0 ? riga : fnPrimaRigaLibera(ctx);
            if (n >= 0 && fnLeggiCausalePersonalizzazione("NOTAX", definizione) == 1 &&
                fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) == 0) {
                const Dec firmata = fnImpostaRigaDeduzioneNoTax(ctx, n, definizione, deduzione);
                pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF, imponibileBusta + firmata);
                pds::setLettera(busta, bu::BU_MODO_NOTAX, 'S');
                aggiungiConcessa(deduzione);
            }
        } else if (riga >= 0) {
            const Dec firmata = pds::dec(ctx->righeCausali[riga], rcb::RCB_IMPORTO);
            pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF, imponibileBusta + firmata);
            aggiungiConcessa(firmata);
        }
    }
    sbCompattaRigheCausali(ctx);
    return 0;
}

}  // namespace kal::payslip
