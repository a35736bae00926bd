/*
 * Fills and stores the two detail records of the additional contribution. The cigcongd record is
 * cleared, filled and handed to fnScriviCigCongD; the cigcongq record of an earlier event is built
 * and handed to fnScriviCigCongQ, which first gets its number from fnProgressivoCigCongQ. The two
 * writers treat a record already in the archive differently: the first adds the new amounts to it,
 * the second replaces it. No state is kept between calls: a function that needs an archive opens
 * it itself and reports failure as -1.
 */
#include "filing_engine/cig/dettaglio_contributo_addizionale.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/cigcongq.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cd = pds::cigcongd;
namespace cq = pds::cigcongq;
namespace ec = pds::evcig;
namespace mt = pds::mtele;
using core::Dec;

constexpr const char* ARCHIVIO_CIGCONGD = "cigcongd";
constexpr const char* ARCHIVIO_CIGCONGQ = "cigcongq";
constexpr const char* ERRORE_APERTURA = "Errore <%d> in apertura archivio: %s";
constexpr const char* ERRORE_SCRITTURA = "Errore <%d> in scrittura archivio: %s";

// The field's bytes taken from where they stand in a record of another layout.
void copia(char* destinazione, const pds::Campo& campo, const char* origine) {
    // The length is that of the destination field, so the source must hold at least as many bytes
    // from `origine` on; no blank filling or conversion takes place.
    std::memcpy(pds::posto(destinazione, campo), origine, campo.lunghezza);
}

// Period and position of the worker record, and the current event's authorisation, year and
// month: the fields both detail records begin with.
void impostaChiave(char* record, const char* mtele, const char* evento) {
    // The cigcongd descriptors also write the cigcongq record here, so both layouts must keep
    // these fields at the same offsets and lengths.
    pds::setIntero(record, cd::CCD_ANNO, pds::intero(mtele, mt::MT_ANNO));
    pds::setIntero(record, cd::CCD_MESE, pds::intero(mtele, mt::MT_MESE));
    copia(record, cd::CCD_POSIZIONE, pds::posto(mtele, mt::MT_POSIZIONE));
    copia(record, cd::CCD_AUTORIZZAZIONE, pds::posto(evento, ec::EC_DESCRIZIONE));
    copia(record, cd::CCD_DATA_AUTORIZZAZIONE, pds::posto(evento, ec::EC_DATA_AUTORIZZAZIONE));
    pds::setIntero(record, cd::CCD_ANNO_EVENTO, pds::intero(evento, ec::EC_ANNO));
    pds::setIntero(record, cd::CCD_MESE_EVENTO, pds::intero(evento, ec::EC_MESE));
}

// The bytes of the cigcongq key that come before the progressive, and those of the earlier event.
bool stessoEventoPrecedente(const char* a, const char* b) {
    // Length of the block from the start date to the employee of the earlier event. It is compared
    // as raw bytes, so whatever the layout places between those two fields takes part in the
    // match.
    const auto precedente = static_cast<std::size_t>(cq::CCQ_DIPENDENTE_PRECEDENTE.fine() -
                                                     cq::CCQ_INIZIO_PRECEDENTE.offset);
    // The offset of the progressive serves as a length: the bytes before it are compared and the
    // progressive itself is left out, since the new record has none yet.
    return std::memcmp(a, b, cq::CCQ_PROGRESSIVO.offset) == 0 &&
           std::memcmp(pds::posto(a, cq::CCQ_INIZIO_PRECEDENTE),
                       pds::posto(b, cq::CCQ_INIZIO_PRECEDENTE), precedente) == 0;
}

bool stessoPeriodoPosizione(const char* a, const char* b) {
    // Compares from the start of the record to the end of the position, a shorter prefix than the
    // one stessoEventoPrecedente uses.
    return std::memcmp(a, b, cq::CCQ_POSIZIONE.fine()) == 0;
}

}  // namespace

void sbAzzeraRecordCigCongD(char* record) {
    labor::svc4::fnLAVAzzeraBufferConLimiteW32(record, LUNGHEZZA_RECORD_CIGCONG,
                                               cd::tracciato.numeroLayout);
}

void sbImpostaRecordCigCongD(char* record, const char* mtele, const char* evento,
                             Dec retribuzionePersa, Dec aliquota, Dec contributo) {
    // The record is not cleared here. Clear it with sbAzzeraRecordCigCongD first, or fields not
    // set below, such as CCD_ORE_CIG, keep the values of the buffer's previous use and are later
    // added up by fnScriviCigCongD.
    impostaChiave(record, mtele, evento);
    copia(record, cd::CCD_LAVORATORE, pds::posto(mtele, mt::MT_LAVORATORE));
    copia(record, cd::CCD_COGNOME, pds::posto(mtele, mt::MT_COGNOME));
    copia(record, cd::CCD_NOME, pds::posto(mtele, mt::MT_NOME));
    pds::setDec(record, cd::CCD_RETRIBUZIONE_PERSA, retribuzionePersa);
    pds::setDec(record, cd::CCD_ALIQUOTA, aliquota);
    pds::setDec(record, cd::CCD_CONTRIBUTO, contributo);
}

void sbImpostaRecordCigCongQ(char* record, const char* mtele, const char* evento,
                             const char* precedente, Dec settimane) {
    pds::recordVuoto(cq::tracciato, record, LUNGHEZZA_RECORD_CIGCONG);
    impostaChiave(record, mtele, evento);
    // The fields from here to the employee identify the earlier event in stessoEventoPrecedente.
    // If one of them changes between two runs, the record no longer matches and gets a new
    // progressive instead of its old one.
    copia(record, cq::CCQ_INIZIO_PRECEDENTE, pds::posto(precedente, ec::EC_PERIODO_INIZIO));
    copia(record, cq::CCQ_FINE_PRECEDENTE, pds::posto(precedente, ec::EC_PERIODO_FINE));
    pds::setIntero(record, cq::CCQ_TIPO_PRECEDENTE, pds::intero(precedente, ec::EC_TIPO));
    copia(record, cq::CCQ_AUTORIZZAZIONE_PRECEDENTE, pds::posto(precedente, ec::EC_DESCRIZIONE));
    pds::setIntero(record, cq::CCQ_NUMERO_POSIZIONE_PRECEDENTE,
                   pds::intero(precedente, ec::EC_POSIZIONE));
    pds::setIntero(record, cq::CCQ_DIPENDENTE_PRECEDENTE,
                   pds::intero(precedente, ec::EC_DIPENDENTE));
    pds::setDec(record, cq::CCQ_SETTIMANE, settimane);
}

int fnProgressivoCigCongQ(int azienda, const char* record) {
    const std::string percorso = percorsoArchivioLav(azienda, ARCHIVIO_CIGCONGQ);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio(ERRORE_APERTURA, archivio.errore(), percorso);
        return -1;
    }
    std::vector<char> letto(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    // The copy below needs a buffer of at least the layout's length; a shorter archive record
    // gives -1 without a message.
    if (letto.size() < static_cast<std::size_t>(LUNGHEZZA_RECORD_CIGCONG)) return -1;
    std::memcpy(letto.data(), record, static_cast<std::size_t>(LUNGHEZZA_RECORD_CIGCONG));
    // With the progressive at 0 the read starts ahead of the numbered records of this key, as
    // numbering begins at 1.
    pds::setIntero(letto.data(), cq::CCQ_PROGRESSIVO, 0);
    int ultimo = 0;
    if (archivio.selezionaChiave(0) == 0 && archivio.leggiDaChiave(letto) == 0) {
        do {
            // Records follow in key order, so the first one of another period or position ends the
            // search.
            if (!stessoPeriodoPosizione(letto.data(), record)) break;
            const int progressivo = pds::intero(letto.data(), cq::CCQ_PROGRESSIVO);
            // Returning the number already in use makes a repeated calculation overwrite its own
            // record. Otherwise, progressives 1 and 2 read without a match give 3, and no record
            // at all gives 1.
            if (stessoEventoPrecedente(letto.data(), record)) return progressivo;
            if (progressivo > ultimo) ultimo = progressivo;
        } while (archivio.leggiSuccessivo(letto) == 0);
    }
    return ultimo + 1;
}

int fnScriviCigCongQ(int azienda, char* record) {
    const int progressivo = fnProgressivoCigCongQ(azienda, record);
    if (progressivo < 0) return -1;
    // The caller's record is changed: it leaves with the progressive it was stored under.
    pds::setIntero(record, cq::CCQ_PROGRESSIVO, progressivo);
    const std::string percorso = percorsoArchivioLav(azienda, ARCHIVIO_CIGCONGQ);
    isam::ArchivioAperto archivio(percorso, 'u', 'm');
    if (!archivio) {
        mostraErroreArchivio(ERRORE_APERTURA, archivio.errore(), percorso);
        return -1;
    }
    std::vector<char> nuovo(record, record + archivio.lunghezzaRecord());
    // The lookup reads into a copy, because a successful read fills the buffer with the stored
    // record and would otherwise wipe out the new values before the rewrite.
    std::vector<char> esistente(nuovo);
    const int esito =
        archivio.leggiEsatto(esistente) == 0 ? archivio.riscrivi(nuovo) : archivio.aggiungi(nuovo);
    if (esito != 0) {
        mostraErroreArchivio(ERRORE_SCRITTURA, archivio.errore(), percorso);
        return -1;
    }
    return 0;
}

int fnScriviCigCongD(int azienda, const char* record) {
    const std::string percorso = percorsoArchivioLav(azienda, ARCHIVIO_CIGCONGD);
    isam::ArchivioAperto archivio(percorso, 'u', 'm');
    // The buffer below has the layout's length, so an archive with any other record length is
    // refused before a read or write.
    if (!archivio || archivio.lunghezzaRecord() != LUNGHEZZA_RECORD_CIGCONG) {
        mostraErroreArchivio(ERRORE_APERTURA, archivio.errore(), percorso);
        return -1;
    }
    std::vector<char> scritto(record, record + LUNGHEZZA_RECORD_CIGCONG);
    int esito = 0;
    // On success the buffer holds the stored record, on which the sums are built. Stored pay
    // 100.00 and new pay 50.00 become 150.00, while the rate is replaced. Writing the same payslip
    // twice therefore counts it twice.
    if (archivio.leggiEsatto(scritto) == 0) {
        // The worker's record of the authorisation gathers the lost pay of each payslip.
        for (const pds::Campo* campo :
             {&cd::CCD_RETRIBUZIONE_PERSA, &cd::CCD_CONTRIBUTO, &cd::CCD_ORE_CIG})
            pds::setDec(scritto.data(), *campo,
                        pds::dec(scritto.data(), *campo) + pds::dec(record, *campo));
        pds::copia(scritto.data(), record, cd::CCD_ALIQUOTA);
        esito = archivio.riscrivi(scritto);
    } else {
        // The record is copied again so that nothing the failed read may have left in the buffer
        // reaches the archive.
        std::memcpy(scritto.data(), record, static_cast<std::size_t>(LUNGHEZZA_RECORD_CIGCONG));
        esito = archivio.aggiungi(scritto);
    }
    if (esito != 0) {
        mostraErroreArchivio(ERRORE_SCRITTURA, archivio.errore(), percorso);
        return -1;
    }
    return 0;
}

}  // namespace kal::filing
