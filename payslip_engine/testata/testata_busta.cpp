#include "payslip_engine/testata/testata_busta.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/codice_cassa_edile.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/contesto/familiari_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/data_riferimento_busta.hpp"
#include "payslip_engine/testata/impostazione_busta.hpp"
#include "payslip_engine/testata/paga_livello_busta.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "payslip_engine/testata/tassi_inail_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/costo.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;

}  // namespace

int fnRicaricaAnagraficaDipendente(CalcoloBustaContext* ctx) {
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    const int dipendente = pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO);
    int esito = 1;
    char anagrafica[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica, anno, dipendente, 1, 1) ==
        0) {
        std::memcpy(ctx->anagraficaDipendente, anagrafica, DIMENSIONE_RECORD);
        pds::setLettera(ctx->recordBusta, bu::BU_CATEGORIA_LAVORATORE,
                        pds::lettera(ctx->anagraficaDipendente, dip::DIP_CATEGORIA_LAVORATORE));
        labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            ctx->datiSupplementariDipendente, anno, dipendente, 1, 1);
        esito = 0;
    }
    // Outside a new payslip the batch's counters of the employee would start again here; that
    // reset is not built yet, and the counters are left as they are.
    return esito;
}

void sbImpostaChiaveNuovaBusta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const DatiBustaContesto& d = ctx->datiBusta;
    pds::setLettera(busta, bu::BU_TIPO, 'B');
    pds::setIntero(busta, bu::BU_ANNO, d.anno);
    pds::setIntero(busta, bu::BU_MESE, d.mese);
    pds::setIntero(busta, bu::BU_CENTRO_COSTO, d.centroCosto);
    pds::setIntero(busta, bu::BU_SOTTOCENTRO_COSTO, d.sottoCentroCosto);
    pds::setLettera(busta, bu::BU_GENERE, d.tipoBusta);
    pds::setLettera(busta, bu::BU_SOTTOGENERE, d.letteraOpzione);
    std::memcpy(pds::posto(busta, bu::BU_DESCRIZIONE), d.testo13, bu::BU_DESCRIZIONE.lunghezza);
    std::memcpy(pds::posto(busta, bu::BU_DATA), d.data33, bu::BU_DATA.lunghezza);
    pds::setLettera(busta, bu::BU_CONTRIBUTIVA, ctx->segnoConguaglioFiscale);
    pds::setIntero(busta, bu::BU_NUMERO, 0);
}

int fnPeriodoBustaGiaImpostato(CalcoloBustaContext* ctx, int selettore) {
    char* anagrafica = ctx->anagraficaDipendente;
    char* busta = ctx->recordBusta;
    const char posizione = selettore == 0 ? pds::lettera(anagrafica, dip::DIP_CLASSE_LAVORATORE)
                                          : pds::lettera(anagrafica, dip::DIP_POSIZIONE_SALVATA);
    if (posizione != '2' && posizione != '4') return 0;
    const int32_t inizioAssenza = pds::data(busta, bu::BU_DATA_EVENTO);
    const int32_t fineAssenza = pds::data(busta, bu::BU_DATA_EVENTO_2);
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    if (inizioAssenza <= 0 || fineAssenza <= 0 || inizio <= 0 || fine <= 0) return 0;
    if (inizioAssenza < inizio || fineAssenza > fine) return 0;
    if (inizioAssenza == inizio && fineAssenza == fine) return 0;
    if (selettore == 0) {
        pds::setLettera(anagrafica, dip::DIP_POSIZIONE_SALVATA, posizione);
        pds::setLettera(anagrafica, dip::DIP_CLASSE_LAVORATORE, '1');
        pds::setLettera(busta, bu::BU_STATO_RAPPORTO, '1');
    }
    return 1;
}

}  // namespace kal::payslip
