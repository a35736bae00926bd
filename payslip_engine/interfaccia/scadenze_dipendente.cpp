#include "payslip_engine/interfaccia/scadenze_dipendente.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/interfaccia/testata_busta.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "payslip_engine/testata/scadenze_dipendente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/scadip.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace sd = pds::scadip;

constexpr int LUNGHEZZA = sd::tracciato.lunghezza;

int32_t ultimoGiornoPeriodo(int anno, int mese) {
    return core::dataValida(anno, mese, 1)
               ? core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno))
               : 0;
}

}  // namespace

int sbAvvisoScadenzeDipendente(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    const int anno = ctx->annoRiferimento;
    const int mese = ctx->meseRiferimento;
    if (pds::intero(busta, bu::BU_NUMERO) != 0) {
        if (fnDataFinePeriodoEBustaPrecedente(ctx) != 0) return 1;
    } else {
        if (pds::data(busta, bu::BU_PERIODO_INIZIO) == 0 && core::dataValida(anno, mese, 1))
            pds::setData(busta, bu::BU_PERIODO_INIZIO, core::numeroGiorno(anno, mese, 1));
        const int32_t assunzione = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
        if (pds::data(busta, bu::BU_PERIODO_INIZIO) < assunzione)
            pds::setData(busta, bu::BU_PERIODO_INIZIO, assunzione);
        if (pds::data(busta, bu::BU_PERIODO_FINE) == 0)
            pds::setData(busta, bu::BU_PERIODO_FINE, ultimoGiornoPeriodo(anno, mese));
    }
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    if (ctx->flagVariazione == 0 && pds::intero(busta, bu::BU_CAMBIO_QUALIFICA) == 0) {
        const char* supplementari = ctx->datiSupplementariDipendente;
        const int32_t assunto = pds::data(supplementari, da::DA_DATA_ASSUNZIONE);
        const int32_t esonero = pds::data(supplementari, da::DA_FINE_ESONERO);
        if (assunto != 0 && assunto == inizio)
            pds::setIntero(busta, bu::BU_CAMBIO_QUALIFICA, 3);
        else if (pds::lettera(busta, bu::BU_GENERE) == 'B' && esonero != 0 && esonero >= inizio &&
                 esonero <= fine)
            pds::setIntero(busta, bu::BU_CAMBIO_QUALIFICA, 4);
    }
    const int giorni = fnGiorniSospensioneApprendistato(anagrafica, busta);
    std::vector<char> scadenza(LUNGHEZZA, 0);
    const int trovate = fnCercaScadenzeDipendente(busta, ctx->recordDitta, scadenza.data(), giorni);
    if (trovate == 0) return 0;
    const int32_t data = pds::data(scadenza.data(), sd::SD_DATA);
    const core::DataCivile d = core::dataDaNumero(data);
    const std::string descrizione(pds::testo(scadenza.data(), sd::SD_DESCRIZIONE));
    char testo[900];
    if (data != inizio) {
        const core::DataCivile p = core::dataDaNumero(data - 1);
        if (trovate == 1)
            std::snprintf(testo, sizeof testo,
                          "In data %02d/%02d/%04d \xe8"
                          " prevista la seguente scadenza:\n  - "
                          "%50.50s\nRispondendo S\xec"
                          ", verr\xe0"
                          " elaborata una busta fino alla data "
                          "%02d/%02d/%04d, ricordarsi di elaborare una seconda busta con cui "
                          "verranno inserite in anagrafica le modifiche previste nello "
                          "scadenziario.\nRispondendo No, lo scadenziario verr\xe0"
                          " ignorato.",
                          d.giorno, d.mese, d.anno, descrizione.c_str(), p.giorno, p.mese, p.anno);
        else
            std::snprintf(testo, sizeof testo,
                          "In data %02d/%02d/%04d sono previste alcune scadenze inserite in "
                          "Anagrafica dipendenti.\nRispondendo S\xec"
                          ", verr\xe0"
                          " elaborata una busta fino "
                          "alla data %02d/%02d/%04d, ricordarsi di elaborare una seconda busta con "
                          "cui verranno inserite in anagrafica le modifiche previste nello "
                          "scadenziario.\nRispondendo No, lo scadenziario verr\xe0"
                          " ignorato.",
                          d.giorno, d.mese, d.anno, p.giorno, p.mese, p.anno);
        const int risposta = fnMessaggioBusta(10, 15, 0, 76, testo);
        if (risposta == 0) pds::setData(busta, bu::BU_PERIODO_FINE, data - 1);
        return risposta;
    }
    std::snprintf(testo, sizeof testo,
                  "In data %02d/%02d/%04d \xe8"
                  " prevista la seguente scadenza:\n  - %50.50s\nLa busta "
                  "paga verr\xe0"
                  " elaborata tenendo conto delle scadenze indicate nell\x92"
                  "apposita "
                  "gestione, posta sulla scheda anagrafica.",
                  d.giorno, d.mese, d.anno, descrizione.c_str());
    fnMessaggioBusta(10, 15, 0, 12, testo);
    if (giorni != 0 && descrizioneApprendista(scadenza.data()))
        pds::setData(scadenza.data(), sd::SD_DATA, data - giorni);
    sbRiportoScadenzeDipendente(ctx, busta, anagrafica, ctx->recordDitta, scadenza.data(), giorni);
    const int calendario = pds::intero(anagrafica, dip::DIP_CODICE_ORARIO);
    ctx->codiceCalendario = -1;
    ctx->calendarioConGiorniS = -1;
    ctx->codiceCalendario = fnCodiceCalendarioDipendente(ctx, calendario);
    ctx->calendarioConGiorniS = fnCalendarioHaGiorniS(ctx, calendario);
    if (ctx->datiNuovoConguaglio != nullptr) {
        pds::setIntero(ctx->datiNuovoConguaglio, ab::AB_SETTORE, 0);
        pds::setIntero(ctx->datiNuovoConguaglio, ab::AB_FASCIA, 0);
    }
    return fnCaricaTestataBusta(ctx, ctx->altriDatiBusta, pds::intero(busta, bu::BU_ANNO), 1);
}

}  // namespace kal::payslip
