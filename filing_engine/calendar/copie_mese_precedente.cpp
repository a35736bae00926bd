#include "filing_engine/calendar/copie_mese_precedente.hpp"

#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace tp = pds::tele_p;
namespace tr = pds::tele_r;
namespace ts = pds::tele_s;

constexpr int LAYOUT_TELE_P = 6;

// The bytes of `origine` from field `da` to the end of field `a` into `r`, at the same place:
// the worker key has one layout in mtele, tele_p, tele_r and tele_s.
void copiaTratto(char* r, const char* origine, const pds::Campo& da, const pds::Campo& a) {
    std::memcpy(pds::posto(r, da), pds::posto(origine, da), a.fine() - da.offset);
}

// The month and year of the worker record `mtele` into `r`.
void periodoDi(char* r, const char* mtele) {
    copiaTratto(r, mtele, mt::MT_MESE, mt::MT_ANNO);
}

// The current month and year of the tele_r record `origine` with its two progressives into `r`.
void nuovoPeriodo(char* r, const char* origine) {
    copiaTratto(r, origine, tr::TR_MESE, tr::TR_ANNO);
    copiaTratto(r, origine, tr::TR_PROGRESSIVO, tr::TR_PROGRESSIVO_2);
}

bool apriAggiornamento(isam::ArchivioAperto& archivio, const char* nome) {
    if (archivio) return true;
    mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), nome);
    return false;
}

// The tele_s records whose first `lunghezzaChiave` key bytes equal those of `chiave` (the third
// progressive at 36 from 0), read before any of them is rewritten.
std::vector<std::string> recordTeleS(isam::ArchivioAperto& archivio, const std::string& chiave,
                                     int lunghezzaChiave) {
    std::vector<std::string> letti;
    std::string r = chiave;
    std::span<char> buffer(r.data(), r.size());
    for (int rc = archivio.leggiDaChiave(buffer); rc == 0; rc = archivio.leggiSuccessivo(buffer)) {
        if (std::memcmp(r.data(), chiave.data(), static_cast<std::size_t>(lunghezzaChiave)) != 0)
            break;
        letti.push_back(r);
    }
    return letti;
}

std::string chiaveVuota(const isam::ArchivioAperto& archivio) {
    std::vector<char> buffer;
    preparaBufferArchivio("tele_s", archivio.lunghezzaRecord(), buffer);
    std::string r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    if (!buffer.empty()) std::memcpy(r.data(), buffer.data(), r.size());
    return r;
}

}  // namespace

int fnCopiaTelePMesePrecedente(const char* parametri, const char* mtele, int mese, int anno,
                               int progressivoR) {
    const int azienda = aziendaParametri(parametri);
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_p"), 'u', 'a');
    if (!apriAggiornamento(archivio, "tele_p")) return 1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r.data(), static_cast<int>(r.size()),
                                                   LAYOUT_TELE_P) != 0)
        return 1;
    pds::setTesto(r.data(), tp::TP_TIPO, "PC");
    pds::setIntero(r.data(), tp::TP_MESE, mese);
    pds::setIntero(r.data(), tp::TP_ANNO, anno);
    std::memcpy(pds::posto(r.data(), tp::TP_POSIZIONE), pds::posto(mtele, mt::MT_POSIZIONE),
                tp::TP_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(r.data(), tp::TP_LAVORATORE), pds::posto(mtele, mt::MT_LAVORATORE),
                tp::TP_LAVORATORE.lunghezza);
    std::memcpy(pds::posto(r.data(), tp::TP_PROGRESSIVO), pds::posto(mtele, mt::MT_PROGRESSIVO),
                tp::TP_PROGRESSIVO.lunghezza);
    pds::setIntero(r.data(), tp::TP_PROGRESSIVO_2, 1);
    if (archivio.leggiEsatto(r) != 0) return 0;
    pds::posto(r.data(), tp::TP_TIPO)[1] = 'P';
    periodoDi(r.data(), mtele);
    pds::setIntero(r.data(), tp::TP_PROGRESSIVO_2, progressivoR);
    return fnScriviRecord(archivio.handle(), r.data(), "tele_p") != 0 ? 1 : 0;
}

int fnRichiaveTeleP(int azienda, const char* trovatoRP, const char* recordRP) {
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_p"), 'u', 'a');
    if (!apriAggiornamento(archivio, "tele_p")) return 1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::posto(r.data(), tp::TP_TIPO)[0] = 'P';
    pds::posto(r.data(), tp::TP_TIPO)[1] = pds::posto(trovatoRP, tr::TR_TIPO)[1];
    copiaTratto(r.data(), trovatoRP, tr::TR_MESE, tr::TR_PROGRESSIVO_2);
    if (archivio.leggiEsatto(r) != 0) return 0;
    nuovoPeriodo(r.data(), recordRP);
    return fnScriviRecord(archivio.handle(), r.data(), "tele_p") != 0 ? 1 : 0;
}

int fnCopiaTeleSMesePrecedente(int azienda, const char* mtele, char lettera, int mese, int anno,
                               int progressivoR) {
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_s"), 'u', 'a');
    if (!apriAggiornamento(archivio, "tele_s")) return 1;
    std::string chiave = chiaveVuota(archivio);
    pds::posto(chiave.data(), ts::TS_TIPO)[0] = lettera;
    pds::posto(chiave.data(), ts::TS_TIPO)[1] = 'C';
    pds::setIntero(chiave.data(), ts::TS_MESE, mese);
    pds::setIntero(chiave.data(), ts::TS_ANNO, anno);
    std::memcpy(pds::posto(chiave.data(), ts::TS_POSIZIONE), pds::posto(mtele, mt::MT_POSIZIONE),
                ts::TS_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(chiave.data(), ts::TS_LAVORATORE), pds::posto(mtele, mt::MT_LAVORATORE),
                ts::TS_LAVORATORE.lunghezza);
    for (const pds::Campo& k : {ts::TS_PROGRESSIVO, ts::TS_PROGRESSIVO_2, ts::TS_PROGRESSIVO_3})
        pds::setIntero(chiave.data(), k, 0);
    for (std::string& r : recordTeleS(archivio, chiave, ts::TS_PROGRESSIVO.offset)) {
        pds::posto(r.data(), ts::TS_TIPO)[1] = 'P';
        periodoDi(r.data(), mtele);
        pds::setIntero(r.data(), ts::TS_PROGRESSIVO_2, progressivoR);
        if (fnScriviRecord(archivio.handle(), r.data(), "tele_s") != 0) break;
    }
    return 0;
}

int fnRichiaveTeleS(int azienda, char lettera, const char* trovatoRP, const char* recordRP) {
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_s"), 'u', 'a');
    if (!apriAggiornamento(archivio, "tele_s")) return 1;
    std::string chiave = chiaveVuota(archivio);
    pds::posto(chiave.data(), ts::TS_TIPO)[0] = lettera;
    pds::posto(chiave.data(), ts::TS_TIPO)[1] = pds::posto(trovatoRP, tr::TR_TIPO)[1];
    copiaTratto(chiave.data(), trovatoRP, tr::TR_MESE, tr::TR_PROGRESSIVO_2);
    pds::setIntero(chiave.data(), ts::TS_PROGRESSIVO_3, 0);
    for (std::string& r : recordTeleS(archivio, chiave, ts::TS_PROGRESSIVO_3.offset)) {
        nuovoPeriodo(r.data(), recordRP);
        if (fnScriviRecord(archivio.handle(), r.data(), "tele_s") != 0) break;
    }
    return 0;
}

}  // namespace kal::filing
