#include "payslip_engine/imposta/giorni_notax.hpp"

#include <vector>

#include <fmt/format.h>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contributi/contratti_tempo_determinato.hpp"
#include "payslip_engine/testata/qualifica_esclusa.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/diptpdet.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace td = pds::diptpdet;

constexpr int GIORNI_ANNO = 365;

bool bisestile(int anno) {
    return (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
}

int annoDi(int32_t data) {
    return core::dataDaNumero(data).anno;
}

}  // namespace

int fnAccodaPeriodoDiptpdet(const char* record, void* dati) {
    auto* elenco = static_cast<ElencoPeriodi*>(dati);
    if (elenco == nullptr || record == nullptr || elenco->numero >= elenco->capienza) return 1;
    elenco->periodi[elenco->numero++] = {pds::data(record, td::TD_DATA_INIZIO),
                                         pds::data(record, td::TD_DATA_FINE)};
    return 1;
}

int fnGiorniDeduzioneDaDate(CalcoloBustaContext* ctx, const char* busta) {
    if (ctx == nullptr || busta == nullptr) return GIORNI_ANNO;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int32_t assunzione = pds::data(anagrafica, di::DIP_DATA_ASSUNZIONE);
    const int32_t primoGennaio = core::numeroGiorno(anno, 1, 1);
    const int32_t trentunoDicembre = core::numeroGiorno(anno, 12, 31);

    int32_t inizio = 0;
    int32_t fine = 0;
    if (fnIsDipendenteQualificaEsclusa(anagrafica, busta, ctx->datiNuovoConguaglio) == 0) {
        if (annoDi(assunzione) != anno) return GIORNI_ANNO;
        inizio = assunzione;
        fine = trentunoDicembre;
    } else {
        // The fixed-term contracts, the master's current one first.
        std::vector<ElencoPeriodi::Periodo> periodi;
        if (pds::lettera(anagrafica, di::DIP_TEMPO_DETERMINATO) == 'S') {
            const int ditta = pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA);
            const int annoMaster = pds::intero(anagrafica, di::DIP_ANNO);
            const int dipendente = pds::intero(anagrafica, di::DIP_NUMERO);
            const int32_t fineContratto = pds::data(anagrafica, di::DIP_FINE_TEMPO_DETERMINATO);
            const int contratti = fnScorriDiptpdet(ditta, annoMaster, dipendente, nullptr, nullptr);
            periodi.resize(static_cast<std::size_t>(std::max(contratti, 0)) +
                           (fineContratto != 0 ? 1 : 0));
            ElencoPeriodi elenco{periodi.data(), static_cast<int>(periodi.size()), 0};
            if (fineContratto != 0) elenco.periodi[elenco.numero++] = {0, fineContratto};
            if (contratti > 0)
                fnScorriDiptpdet(ditta, annoMaster, dipendente, fnAccodaPeriodoDiptpdet, &elenco);
            periodi.resize(static_cast<std::size_t>(elenco.numero));
        }
        inizio = annoDi(assunzione) == anno ? assunzione : primoGennaio;
        const int mese = pds::intero(busta, bu::BU_MESE);
        for (const auto& p : periodi) {
            const core::DataCivile f = core::dataDaNumero(p.fine);
            if (f.anno > anno) {
                fine = trentunoDicembre;
                break;
            }
            if (f.anno == anno && f.mese >= mese) fine = p.fine;
        }
        if (fine == 0) fine = trentunoDicembre;
        // A contract ending inside the payslip's period runs to the period's end, but never past
        // the end of the employment: a leaver's days stop on his last day.
        int32_t finePeriodo = pds::data(busta, bu::BU_PERIODO_FINE);
        const int32_t cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE);
        if (cessazione > 0 && cessazione < finePeriodo) finePeriodo = cessazione;
        if (fine < finePeriodo) fine = finePeriodo;
    }
    int giorni = fine - inizio + 1;
    const core::DataCivile i = core::dataDaNumero(inizio);
    if (bisestile(i.anno) && i.mese <= 2) --giorni;
    if (giorni > GIORNI_ANNO) giorni = GIORNI_ANNO;
    // A period that ends before it starts (dates entered the wrong way round) still grants a day,
    // so that the host is asked with a number it can show and change.
    if (giorni < 1) giorni = 1;
    return giorni;
}

int sbConfermaGiorniDeduzioneHost(CalcoloBustaContext* ctx, char* campoGiorni) {
    if (ctx == nullptr || campoGiorni == nullptr) return 0;
    ArgomentiHost argomenti;
    argomenti.parola1 = core::caricaInt16(campoGiorni);
    const int risposta = fnChiamaHost(ctx, AZIONE_GIORNI_DEDUZIONE, argomenti);
    core::salvaInt16(campoGiorni, static_cast<int16_t>(risposta));
    return 0;
}

// How many times the host is asked for the days before the proposal is kept.
constexpr int DOMANDE_GIORNI_MASSIME = 5;

int fnGiorniDeduzioneConfermati(CalcoloBustaContext* ctx, const char* busta) {
    if (ctx == nullptr || ctx->callbackHost == 0) return -1;
    char campo[2];
    const int proposta = fnGiorniDeduzioneDaDate(ctx, busta);
    core::salvaInt16(campo, static_cast<int16_t>(proposta));
    // A host that keeps answering out of range (one that does not handle the question answers 0)
    // would be asked for ever: after a few answers the proposal stands.
    for (int domande = 0; domande < DOMANDE_GIORNI_MASSIME; ++domande) {
        sbConfermaGiorniDeduzioneHost(ctx, campo);
        const int giorni = core::caricaInt16(campo);
        if (giorni >= 1 && giorni <= GIORNI_ANNO) return giorni;
        // A host that cannot answer would be asked for ever: its failure ends the question.
        if (giorni < 0) return -1;
    }
    return proposta;
}

}  // namespace kal::payslip
