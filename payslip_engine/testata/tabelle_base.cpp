#include "payslip_engine/testata/tabelle_base.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/fasce_settore.hpp"
#include "payslip_engine/testata/visite_contratto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/costo.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabcorcv.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tabrconv.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/assoggettamento_cassa_edile.hpp"
#include "platform/labor/retribuzioni_convenzionali_livello.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tq = pds::tabqu;
namespace tc = pds::tabco;
namespace ac = labor::accordi;

constexpr const char* ARCHIVIO_DITTE = "/usr/pag/base/ditte";
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

void copiaDec(char* verso, const char* record, const pds::Campo& campo, int ripetizione = 0) {
    std::memcpy(verso, pds::posto(record, campo, ripetizione), 7);
}

constexpr const char* CARTELLA_TABELLE = "/usr/pag/base";

using CassaEdile = TabellePeriodo::CassaEdilePeriodo;

}  // namespace

// The contract record '1' of the employee's contract and level into `record`: the reader's answer.
int leggiContratto(const CalcoloBustaContext* ctx, char* record, int conversione) {
    std::memset(record, ' ', DIMENSIONE_RECORD);
    std::memcpy(pds::posto(record, tc::TC_CONTRATTO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_CONTRATTO), 2);
    std::memcpy(pds::posto(record, tc::TC_LIVELLO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_LIVELLO), 1);
    return fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, record, conversione);
}

void sbAzzeraValoriConvenzionaliCassaEdile(CalcoloBustaContext* ctx) {
    CassaEdile& ce = ctx->tabelle.cassaEdile;
    ce.codiceConvenzionale = 0;
    ce.dataConvenzionale = 0;
    std::memset(ce.opzioni, ' ', sizeof ce.opzioni);
    std::memset(ce.valoriConvenzionali, 0, sizeof ce.valoriConvenzionali);
}

int fnContrattoConPeriodoNelMese(CalcoloBustaContext* ctx, int* conPeriodo) {
    char contratto[DIMENSIONE_RECORD];
    if (leggiContratto(ctx, contratto, 1) != 1) return 0;
    if (pds::lettera(contratto, tc::TC_SCATTO_DA_PERIODI) != 'P') return 0;
    ac::StrutturaArchTabco richiesta{};
    ac::sbImpostaStruttura_ArchTabcoW32(&richiesta, CARTELLA_TABELLE, '1',
                                        pds::intero(contratto, tc::TC_CONTRATTO_NUMERO),
                                        pds::lettera(contratto, tc::TC_LIVELLO), 'N');
    StatoVisitaPeriodo stato;
    stato.anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    stato.mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
    ac::fnLetturaArchivioTabcoPER_W32(&richiesta, fnVisitaPeriodoContrattoMese, &stato);
    if (conPeriodo != nullptr) *conPeriodo = stato.trovato;
    return 0;
}

int sbCaricaPercentualiQualifica(CalcoloBustaContext* ctx, int qualifica) {
    char buffer[DIMENSIONE_RECORD] = {};
    pds::setData(buffer, tq::TQ_DATA_PERIODO, pds::data(ctx->recordBusta, bu::BU_DATA));
    const int rc = fnLeggiTabellaBusta(qualifica, 1, '2', ARCHIVIO_TABQU, buffer, 1);
    if (rc < 0) return -1;
    if (rc == 1) {
        copiaDec(pds::posto(ctx->recordBusta, bu::BU_PERCENTUALE_QUALIFICA), buffer,
                 tq::TQ_PERCENTUALE_RIDUZIONE);
        copiaDec(pds::posto(ctx->recordBusta, bu::BU_SECONDA_PERCENTUALE_QUALIFICA), buffer,
                 tq::TQ_SECONDA_PERCENTUALE);
    }
    return 0;
}

int sbCalcolaImportoContrattoDitta(CalcoloBustaContext* ctx, char* anagrafica) {
    namespace dt = pds::ditte;
    using core::Dec;
    pds::setDec(anagrafica, dip::DIP_IMPORTO_CONTRATTO_DITTA, Dec());

    const int azienda = std::atoi(ctx->codiceDittaTesto);
    char ditta[DIMENSIONE_RECORD] = {};
    {
        isam::ArchivioAperto ditte(ARCHIVIO_DITTE, 'r', 'm');
        if (!ditte) {
            sbErroreAperturaArchivio(ARCHIVIO_DITTE, ditte.errore());
            return 1;
        }
        // A company archive of another record length would leave the options past its end unset.
        if (ditte.lunghezzaRecord() != dt::tracciato.lunghezza) {
            sbErroreLetturaArchivio(ARCHIVIO_DITTE, isam::ELUNGHEZZA);
            return 1;
        }
        pds::setLettera(ditta, dt::DT_TIPO, 'A');
        pds::setIntero(ditta, dt::DT_DITTA, azienda);
        const int letta = ditte.leggiEsatto(ditta);
        if (letta != 0 && letta != isam::ENOREC) {
            sbErroreLetturaArchivio(ARCHIVIO_DITTE, letta);
            return 1;
        }
        if (letta == 0 && pds::lettera(ditta, dt::DT_TABELLA_SGRAVI_CONTRATTO) != 'S') return 0;
        if (letta != 0) std::memset(ditta, 0, sizeof ditta);
    }

    char contratto[DIMENSIONE_RECORD];
    std::memset(contratto, ' ', sizeof contratto);
    std::memcpy(pds::posto(contratto, tc::TC_CONTRATTO), pds::posto(anagrafica, dip::DIP_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto, tc::TC_LIVELLO), pds::posto(anagrafica, dip::DIP_LIVELLO),
                tc::TC_LIVELLO.lunghezza);
    const int rc = fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, contratto, 1);
    if (rc < 0) return 1;
    if (rc == 0) return 0;

    char classe = pds::lettera(anagrafica, dip::DIP_CLASSE_SGRAVIO);
    if (classe == ' ' || classe == '\0') classe = pds::lettera(ditta, dt::DT_CLASSE_SGRAVIO);
    const bool primaColonna = classe == '1';

    const char lettera = ctx->tabelle.codiceRetribuzioneQualifica[0];
    const char cifra = ctx->tabelle.codiceRetribuzioneQualifica[1];
    const Dec percentuale = pds::dec(anagrafica, dip::DIP_PERCENTUALE_CONTRATTO_DITTA);
    const bool ridotta = cifra == '3' || cifra == '5';
    if (cifra == '4' || lettera == 'A') return 0;
    if (ridotta && percentuale == Dec::daIntero(100)) return 0;
    const Dec importoD = pds::dec(
        contratto, primaColonna ? tc::TC_SGRAVIO_D_CLASSE_1 : tc::TC_SGRAVIO_D_ALTRE_CLASSI);
    Dec importo;
    if (lettera == 'D' && !importoD.zero()) {
        importo = importoD;
    } else {
        importo = pds::dec(contratto,
                           primaColonna ? tc::TC_SGRAVIO_CLASSE_1 : tc::TC_SGRAVIO_ALTRE_CLASSI);
        if (ridotta) importo -= Dec::dividi(importo * percentuale, Dec::daIntero(100));
    }
    pds::setDec(anagrafica, dip::DIP_IMPORTO_CONTRATTO_DITTA, importo);
    return 0;
}

}  // namespace kal::payslip
