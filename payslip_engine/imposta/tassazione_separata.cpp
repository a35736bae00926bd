#include "payslip_engine/imposta/tassazione_separata.hpp"

#include <string>

#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/arretrati_contributi.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/imposta/imponibile_irpef.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dz = pds::detraz;
namespace sb = pds::sbuste;

constexpr const char* ARCHIVIO_DETRAZ = "/usr/base/detraz";

// The band record of the tax table of a year, converted unless the payslip is already carried
// onto the numeric sheet.
bool tabellaFasce(const char* busta, int anno, char* record) {
    if (anno == 0) return false;
    return labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'I', ARCHIVIO_DETRAZ, record,
                                               fnIsBustaAggiornata(busta) == 0 ? 1 : 0) == 1;
}

}  // namespace

int sbTassazioneSeparataArretrati(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    const ValutazioneCausali& v = ctx->valutazione;
    pds::setDec(busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA, Dec{});
    pds::setDec(busta, bu::BU_IMPOSTA_SEPARATA, Dec{});
    pds::setDec(busta, bu::BU_978, Dec{});
    const Dec esclusi = leggi(v.totaleFiscale2Previdenziale5) + leggi(v.totaleFiscale2);
    const Dec arretrati = pds::dec(busta, bu::BU_TOTALE_FISCALE_2) - esclusi;
    pds::setDec(busta, bu::BU_TOTALE_FISCALE_2, arretrati);

    if (v.flagFiscale2[0] == 'S') {
        char aliquota[7] = {};
        fnAliquotaDipendenteNetta(ctx, aliquota);
        const Dec a = arrotonda(arretrati, 1);
        const Dec eccedenza =
            pds::dec(busta, bu::BU_IMPONIBILE_998) + pds::dec(busta, bu::BU_IMPONIBILE_FERIE);
        const Dec sopra = eccedenza < a ? eccedenza : a;
        const Dec ordinaria = eccedenza < a ? a - eccedenza : Dec{};
        pds::setDec(
            busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA,
            perc(ordinaria, leggi(aliquota)) + perc(sopra, pds::dec(busta, bu::BU_BASE_10528)));
        sbArretratiAltriEntiFondi(ctx, busta, altriDati);
        sbQuotaArretratiSBuste(busta, ctx->datiSBuste);
    }
    pds::setDec(busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA,
                arrotonda(pds::dec(busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA), 0));
    if (!pds::dec(busta, bu::BU_IMPONIBILE_IRPEF).zero()) {
        sbPiuImponibileIRPEF(ctx, busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA);
    }
    pds::setDec(busta, bu::BU_978, arretrati + esclusi);
    pds::setDec(busta, bu::BU_TOTALE_FISCALE_2, arretrati + esclusi);
    return 0;
}

void sbImpostaArretratiAliquotaMedia(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char tabella[2048] = {};
    if (!tabellaFasce(busta, pds::intero(busta, bu::BU_ANNO_RIFERIMENTO_VOCI), tabella)) return;
    const char* a = ctx->anagraficaDipendente;
    const Dec t =
        pds::dec(busta, bu::BU_978) - pds::dec(busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA);
    const Dec somma = pds::dec(a, di::DIP_REDDITO_ANNO_PRECEDENTE_1) +
                      pds::dec(a, di::DIP_REDDITO_ANNO_PRECEDENTE_2);
    const Dec aliquotaSeparata = leggi(ctx->imposta.aliquotaTassazioneSeparata);
    Dec imposta;
    if (somma.zero()) {
        imposta = perc(
            t, aliquotaSeparata.zero() ? pds::dec(tabella, dz::DZ_ALIQUOTA, 0) : aliquotaSeparata);
        pds::setDec(busta, bu::BU_TOTALE_FISCALE_2, Dec{});
    } else {
        const Dec media = dividi(somma, Dec::daIntero(2));
        pds::setDec(busta, bu::BU_TOTALE_FISCALE_2, media);
        if (!aliquotaSeparata.zero()) {
            imposta = perc(t, aliquotaSeparata);
        } else {
            // The tax of the average income over the yearly bands gives the average rate.
            Dec resto = media;
            Dec impostaMedia;
            bool collocata = false;
            // The yearly width of a band is the step between its yearly upper limit and the one
            // before (the monthly width, which the table may hold made monthly, would understate
            // it).
            Dec limitePrecedente;
            for (int i = 0; i < 10; ++i) {
                if (pds::dec(tabella, dz::DZ_AMPIEZZA, i).zero()) break;
                const Dec limite = pds::dec(tabella, dz::DZ_LIMITE_ANNUO, i);
                const Dec annua = limite - limitePrecedente;
                limitePrecedente = limite;
                const Dec aliquota = pds::dec(tabella, dz::DZ_ALIQUOTA, i);
                if (resto > annua) {
                    impostaMedia += perc(annua, aliquota);
                    resto -= annua;
                } else {
                    impostaMedia += perc(resto, aliquota);
                    collocata = true;
                    break;
                }
            }
            if (collocata) {
                const Dec aliquotaMedia = dividi(impostaMedia * cento(), media);
                imposta = perc(t, aliquotaMedia);
            } else {
                imposta = impostaMedia;
            }
        }
    }
    pds::setDec(busta, bu::BU_IMPOSTA_SEPARATA,
                arrotonda(imposta, 0) - pds::dec(busta, bu::BU_1819));
}

void sbTassazioneAliquotaScaglione(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    pds::setDec(busta, bu::BU_IMPOSTA_ALIQUOTA_SCAGLIONE, Dec{});
    Dec c;
    if (ctx->valutazione.flagFiscale2[1] == 'S')
        c = arrotonda(perc(pds::dec(busta, bu::BU_TOTALE_TERZI),
                           pds::dec(busta, bu::BU_ALIQUOTA) -
                               leggi(ctx->valutazione.riduzioneAliquotaContributiva)),
                      0);
    pds::setDec(busta, bu::BU_TOTALE_TERZI, pds::dec(busta, bu::BU_TOTALE_TERZI) - c);
    sbImpostaAliquotaScaglione(ctx);
}

void sbImpostaAliquotaScaglione(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char tabella[2048] = {};
    if (!tabellaFasce(busta, pds::intero(busta, bu::BU_ANNO_FISCALE), tabella)) return;
    const Dec base = pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
    Dec imposta;
    for (int i = 0; i < 10; ++i) {
        if (pds::dec(tabella, dz::DZ_AMPIEZZA, i).zero()) break;
        if (pds::dec(tabella, dz::DZ_LIMITE_INFERIORE, i) <= base &&
            base <= pds::dec(tabella, dz::DZ_LIMITE_MENSILE, i)) {
            imposta =
                perc(pds::dec(busta, bu::BU_TOTALE_TERZI), pds::dec(tabella, dz::DZ_ALIQUOTA, i));
            break;
        }
    }
    imposta = arrotonda(imposta, 0) - pds::dec(busta, bu::BU_RITENUTA_ALIQUOTA_SCAGLIONE);
    pds::setDec(busta, bu::BU_IMPOSTA_ALIQUOTA_SCAGLIONE, imposta < Dec{} ? Dec{} : imposta);
    if (pds::dec(busta, bu::BU_TOTALE_TERZI) < Dec{}) {
        pds::setDec(busta, bu::BU_TOTALE_TERZI, Dec{});
        pds::setDec(busta, bu::BU_RITENUTA_ALIQUOTA_SCAGLIONE, Dec{});
    }
}

}  // namespace kal::payslip
