#include "payslip_engine/calendario/giorni_ore_busta.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/calendario/aiuti_giorni_busta.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/calendario/giorni_calendario_busta.hpp"
#include "payslip_engine/calendario/orario_calendario_periodo.hpp"
#include "payslip_engine/calendario/rateo_mese_assunzione.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;

}  // namespace

int fnGiorniAltreBusteMese(CalcoloBustaContext* ctx, int* giorni, int* giorniAssegni,
                           int* detrazioni) {
    *giorni = 0;
    *giorniAssegni = 0;
    *detrazioni = 0;
    const char* busta = ctx->recordBusta;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[120];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, mese);
    pds::setLettera(r.data(), bu::BU_GENERE, 'A');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char genere = pds::lettera(r.data(), bu::BU_GENERE);
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), bu::BU_MESE) != mese || (genere != 'A' && genere != 'B'))
            break;
        if (genere == 'A') continue;
        if (pds::intero(r.data(), bu::BU_NUMERO) == pds::intero(busta, bu::BU_NUMERO) &&
            pds::lettera(busta, bu::BU_GENERE) == 'B')
            continue;
        *giorni += pds::intero(r.data(), bu::BU_NUMERO_POSIZIONE);
        *giorniAssegni += pds::intero(r.data(), bu::BU_GIORNI_ASSEGNI_FAMILIARI);
        for (const pds::Campo* c :
             {&bu::BU_DETRAZIONE_CONIUGE, &bu::BU_DETRAZIONE_FIGLI,
              &bu::BU_DETRAZIONE_ALTRI_FAMILIARI, &bu::BU_DETRAZIONE_FIGLIO_SOSTITUZIONE_CONIUGE})
            if (!pds::dec(r.data(), *c).zero()) *detrazioni = 1;
    }
    return 0;
}

int fnGiorniMeseAssunzioneCessazione(CalcoloBustaContext* ctx, char* busta) {
    const char* anagrafica = ctx->anagraficaDipendente;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (pds::lettera(busta, bu::BU_GENERE) == 'B') {
        const int assunzione =
            giornoNelMese(pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE), anno, mese);
        const int cessazione = giornoNelMese(pds::data(busta, bu::BU_DATA_CESSAZIONE), anno, mese);
        const int dal = assunzione > 0 ? assunzione : 1;
        const int al = cessazione > 0 ? cessazione : fnGiorniMese(mese, anno);
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, std::max(al - dal + 1, 0));
    }
    if (pds::lettera(anagrafica, dip::DIP_CATEGORIA_LAVORATORE) == 'N' &&
        pds::lettera(anagrafica, dip::DIP_DETRAZIONI_LAVORATORE) == 'N')
        pds::setIntero(busta, bu::BU_NUMERO_POSIZIONE, 0);
    if (pds::intero(busta, bu::BU_NUMERO) > 0) {
        int giorni = 0, giorniAssegni = 0, detrazioni = 0;
        if (fnGiorniAltreBusteMese(ctx, &giorni, &giorniAssegni, &detrazioni) != 0) return -1;
        if (pds::lettera(busta, bu::BU_GENERE) == 'B')
            sottraiAltreBuste(busta, bu::BU_NUMERO_POSIZIONE, giorni);
    }
    const bool cessatoPrima =
        fnConfrontaDataMeseAnno(pds::posto(busta, bu::BU_DATA_CESSAZIONE), anno, mese, 0) < 0 &&
        pds::data(busta, bu::BU_DATA_CESSAZIONE) > 0;
    if (cessatoPrima || ctx->tipoConguaglio != 0)
        sbAzzeraCampiCalcolatiBusta(ctx, ctx->altriDatiBusta);
    return 0;
}

}  // namespace kal::payslip
