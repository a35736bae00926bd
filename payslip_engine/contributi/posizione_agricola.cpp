#include "payslip_engine/contributi/posizione_agricola.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace tc = pds::tabco;

constexpr const char* ARCHIVIO_CBUSTE = "cbuste";
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr const char* ARCHIVIO_POSAGR = "/usr/pag/base/posagr";
constexpr int MODO_APERTURA = 1;

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// The stored pay-item record of the payslip being opened: 1 read, 0 missing, -1 not readable.
int fnLeggiCausaliBustaAperta(CalcoloBustaContext* ctx, std::vector<char>& record) {
    isam::ArchivioAperto cbuste(ARCHIVIO_CBUSTE, 'r', 'm');
    if (!cbuste) {
        sbErroreAperturaArchivio(ARCHIVIO_CBUSTE, cbuste.errore());
        return -1;
    }
    record.assign(static_cast<std::size_t>(cbuste.lunghezzaRecord()), 0);
    if (record.size() < static_cast<std::size_t>(cb::tracciato.lunghezza)) {
        sbErroreLetturaArchivio(ARCHIVIO_CBUSTE, isam::ELUNGHEZZA);
        return -1;
    }
    const char* busta = ctx->recordBusta;
    char* r = record.data();
    pds::setLettera(r, cb::CB_TIPO, 'C');
    pds::setIntero(r, cb::CB_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r, cb::CB_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(r, cb::CB_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setLettera(r, cb::CB_GENERE, pds::lettera(busta, bu::BU_GENERE));
    pds::setIntero(r, cb::CB_NUMERO, pds::intero(busta, bu::BU_NUMERO));
    return cbuste.leggiEsatto(record) == 0 ? 1 : 0;
}

}  // namespace

DatiPosizioneAgricola& datiPosizioneAgricola(CalcoloBustaContext* ctx) {
    return ctx->posizioneAgricola;
}

int sbImpostaDatiContrattoBusta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    DatiPosizioneAgricola& d = datiPosizioneAgricola(ctx);
    if (ctx->modoCalcolo == MODO_APERTURA) {
        std::vector<char> causali;
        const int letto = fnLeggiCausaliBustaAperta(ctx, causali);
        if (letto < 0) return -1;
        if (letto == 0) return 0;
        const char* r = causali.data();
        d.carattere = pds::lettera(busta, bu::BU_FLAG_RETRIBUZIONE);
        std::memcpy(ctx->uscita1356, pds::posto(r, cb::CB_OPZIONE_CODICE), 2);
        std::memcpy(d.data, pds::posto(busta, bu::BU_COMUNE), sizeof d.data);
        std::memcpy(d.testo, pds::posto(busta, bu::BU_GRADO), sizeof d.testo);
        std::memcpy(ctx->uscita1705, pds::posto(r, cb::CB_OPZIONE_NUMERO), 2);
        std::memcpy(ctx->uscita1707, pds::posto(r, cb::CB_CHIAVE_QUALIFICA), 2);
    } else {
        d.carattere = 'S';
    }

    std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                pds::posto(ctx->anagraficaDipendente, pds::dip::DIP_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), tc::TC_LIVELLO),
                pds::posto(ctx->anagraficaDipendente, pds::dip::DIP_LIVELLO),
                tc::TC_LIVELLO.lunghezza);
    const int lettura = fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, contratto.data(), 0);
    if (lettura != 1 || pds::lettera(contratto.data(), tc::TC_TIPO_PAGA) != '1') return lettura;

    pds::setLettera(busta, bu::BU_FLAG_RETRIBUZIONE, d.carattere);
    const int posizione = core::caricaInt16(ctx->uscita1705);
    char* codice = pds::posto(busta, bu::BU_CODICE_POSIZIONE_AGRICOLA);
    const char* supplementare =
        pds::posto(ctx->datiSupplementariDipendente, pds::dipa::DA_CODICE_POSIZIONE_AGRICOLA);
    if (!vuoto(ctx->uscita1356, 2)) {
        std::memcpy(codice, ctx->uscita1356, 2);
    } else if (!vuoto(supplementare, 2)) {
        std::memcpy(codice, supplementare, 2);
    } else {
        std::vector<char> posagr(DIMENSIONE_RECORD, 0);
        if (fnLeggiTabellaBusta(posizione, pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA), 'A',
                                ARCHIVIO_POSAGR, posagr.data(), 0) == 1)
            std::memcpy(codice, pds::posto(posagr.data(), pds::posagr::PA_CODICE_BUSTA), 2);
    }
    pds::setIntero(busta, bu::BU_POSIZIONE_AGRICOLA, posizione);
    const int dato = core::caricaInt16(ctx->uscita1707);
    pds::setIntero(busta, bu::BU_DATO_POSIZIONE_AGRICOLA, dato == 0 ? 1 : dato);
    std::memcpy(pds::posto(busta, bu::BU_COMUNE), d.data, sizeof d.data);
    std::memcpy(pds::posto(busta, bu::BU_GRADO), d.testo, sizeof d.testo);

    fnChiamaHost(ctx, 8);

    busta = ctx->recordBusta;
    d.carattere = pds::lettera(busta, bu::BU_FLAG_RETRIBUZIONE);
    std::memcpy(ctx->uscita1356, pds::posto(busta, bu::BU_CODICE_POSIZIONE_AGRICOLA), 2);
    std::memcpy(d.data, pds::posto(busta, bu::BU_COMUNE), sizeof d.data);
    std::memcpy(d.testo, pds::posto(busta, bu::BU_GRADO), sizeof d.testo);
    std::memcpy(ctx->uscita1705, pds::posto(busta, bu::BU_POSIZIONE_AGRICOLA), 2);
    std::memcpy(ctx->uscita1707, pds::posto(busta, bu::BU_DATO_POSIZIONE_AGRICOLA), 2);
    d.impostati = 1;
    return 0;
}

}  // namespace kal::payslip
