#include "filing_engine/company_items/ricalcolo_quadratura.hpp"

#include <fmt/core.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

constexpr int DECIMALE = 7;
constexpr int LUNGHEZZA_RECORD_TELE = 2048;
// The worker declaration records (mtele, tele_r, tele_p) share the key of tele_r: type, month,
// year, position, worker code, progressive, and the second and third progressives of the
// week-data and pay-data records.
namespace tr = pds::tele_r;
namespace mt = pds::mtele;

// An archive of the recomputation: the caller's handle, or one opened (and closed) here.
struct Archivio {
    int fd = -1;
    std::unique_ptr<isam::ArchivioAperto> proprio;
};

bool apri(int azienda, const char* nome, int handle, Archivio& a) {
    if (handle >= 0) {
        a.fd = handle;
        return true;
    }
    const std::string percorso = percorsoArchivioLav(azienda, nome);
    a.proprio = std::make_unique<isam::ArchivioAperto>(percorso, 'r', 'm');
    if (!*a.proprio) {
        base::errdisp(
            99, fmt::format("Errore <{}> in apertura archivio: {}", a.proprio->errore(), percorso)
                    .c_str());
        return false;
    }
    a.fd = a.proprio->handle();
    return true;
}

// The key of a worker record of the period.
void chiaveLavoratore(char* r, const char* tipo, int anno, int mese, const char* posizione,
                      const char* lavoratore, int progressivo) {
    std::memcpy(pds::posto(r, tr::TR_TIPO), tipo, tr::TR_TIPO.lunghezza);
    pds::setIntero(r, tr::TR_MESE, mese);
    pds::setIntero(r, tr::TR_ANNO, anno);
    std::memcpy(pds::posto(r, tr::TR_POSIZIONE), posizione, tr::TR_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(r, tr::TR_LAVORATORE), lavoratore, tr::TR_LAVORATORE.lunghezza);
    pds::setIntero(r, tr::TR_PROGRESSIVO, progressivo);
}

// The worker's record of the key with 1 at 34 (0 at 36 for the week data), when it exists.
bool leggiRecordPrimo(int fd, const char* tipo, int anno, int mese, const char* posizione,
                      const char* lavoratore, int progressivo, bool conTerzo,
                      std::vector<char>& r) {
    std::fill(r.begin(), r.end(), 0);
    chiaveLavoratore(r.data(), tipo, anno, mese, posizione, lavoratore, progressivo);
    pds::setIntero(r.data(), tr::TR_PROGRESSIVO_2, 1);
    if (conTerzo) pds::setIntero(r.data(), tr::TR_PROGRESSIVO_3, 0);
    if (isam::isamkey(fd, 0) != 0) return false;
    return isam::isamrk(fd, r.data(), 0) == 0;
}

}  // namespace

void sbQuadratura_Ricalcolo(int azienda, int anno, int mese, const char* posizione,
                            const LavoratoreInModifica& inModifica, char* recordAtele,
                            const ArchiviRicalcolo& archivi, CalcoloTotaliQuadratura calcola) {
    namespace at = pds::atele;
    std::vector<char> ditta(pds::MAX_LUNGHEZZA_RECORD);
    if (fnLeggiAziendaArea(azienda, ditta.data(), "pag", "ditte", 0) != 0 &&
        fnLeggiAziendaArea(azienda, ditta.data(), "lav", "lavditte", 0) != 0)
        return;
    char dare[DECIMALE];
    char avere[DECIMALE];
    core::Dec::daIntero(0).salva(dare, DECIMALE);
    core::Dec::daIntero(0).salva(avere, DECIMALE);
    // Frozen totals keep what the declaration was sent with.
    if (*pds::posto(recordAtele, at::ATQUACALMAN) == 'S') return;

    const char* teleR = inModifica.recordTeleR;
    if (teleR != nullptr)
        calcola(azienda, 0, 0, nullptr, nullptr, -1, -1, teleR, nullptr, 0, 0, dare, avere, 1);
    if (inModifica.recordTeleP != nullptr)
        calcola(azienda, 0, 0, nullptr, nullptr, -1, -1, nullptr, inModifica.recordTeleP, 0, 0,
                dare, avere, 1);
    if (teleR != nullptr)
        calcola(azienda, anno, mese, pds::posto(teleR, tr::TR_POSIZIONE),
                pds::posto(teleR, tr::TR_LAVORATORE), pds::intero(teleR, tr::TR_PROGRESSIVO),
                pds::intero(teleR, tr::TR_PROGRESSIVO_2), nullptr, nullptr, 0, 1, dare, avere, 1);

    Archivio mtele, teleRArch, telePArch;
    if (!apri(azienda, "mtele", archivi.mtele, mtele) ||
        !apri(azienda, "tele_r", archivi.teleR, teleRArch) ||
        !apri(azienda, "tele_p", archivi.teleP, telePArch))
        return;

    const int annoAtele = pds::intero(recordAtele, at::AT_ANNO);
    const int meseAtele = pds::intero(recordAtele, at::AT_MESE);
    const char* posizioneAtele = pds::posto(recordAtele, at::AT_POSIZIONE);
    std::vector<char> r(LUNGHEZZA_RECORD_TELE, 0), altro(LUNGHEZZA_RECORD_TELE);
    const std::string bianco(tr::TR_LAVORATORE.lunghezza, ' ');
    chiaveLavoratore(r.data(), "DC", annoAtele, meseAtele, posizioneAtele, bianco.data(), 0);
    // A worker code without the worker's tele_r record skips nothing: the skip needs the
    // record's progressive.
    const bool saltaInModifica = inModifica.lavoratore != nullptr && teleR != nullptr;
    isam::isamkey(mtele.fd, 0);
    for (int rc = isam::isamrg(mtele.fd, r.data(), 0); rc == 0;
         rc = isam::isamrn(mtele.fd, r.data(), 0)) {
        if (!pds::inizia(r.data(), mt::MT_TIPO, "DC") ||
            pds::intero(r.data(), mt::MT_ANNO) != annoAtele ||
            pds::intero(r.data(), mt::MT_MESE) != meseAtele ||
            std::memcmp(pds::posto(r.data(), mt::MT_POSIZIONE), posizioneAtele,
                        mt::MT_POSIZIONE.lunghezza) != 0)
            break;
        const char* lavoratore = pds::posto(r.data(), mt::MT_LAVORATORE);
        const int progressivo = pds::intero(r.data(), mt::MT_PROGRESSIVO);
        if (saltaInModifica &&
            std::memcmp(lavoratore, inModifica.lavoratore, mt::MT_LAVORATORE.lunghezza) == 0 &&
            progressivo == pds::intero(teleR, tr::TR_PROGRESSIVO))
            continue;
        calcola(azienda, anno, mese, posizione, lavoratore, progressivo, -1, nullptr, nullptr, 0, 1,
                dare, avere, 1);
        if (leggiRecordPrimo(teleRArch.fd, "RC", anno, mese, posizione, lavoratore, progressivo,
                             true, altro))
            calcola(azienda, 0, 0, nullptr, nullptr, -1, -1, altro.data(), nullptr, 0, 0, dare,
                    avere, 1);
        if (leggiRecordPrimo(telePArch.fd, "PC", anno, mese, posizione, lavoratore, progressivo,
                             false, altro))
            calcola(azienda, 0, 0, nullptr, nullptr, -1, -1, nullptr, altro.data(), 0, 0, dare,
                    avere, 1);
    }
    calcola(azienda, anno, mese, posizione, nullptr, -1, -1, nullptr, nullptr, 1, 0, dare, avere,
            1);

    std::memcpy(pds::posto(recordAtele, at::ATDADATQUADEB), dare, DECIMALE);
    std::memcpy(pds::posto(recordAtele, at::ATDAQUADEB_ORI), dare, DECIMALE);
    std::memcpy(pds::posto(recordAtele, at::ATDADATQUACRE), avere, DECIMALE);
    std::memcpy(pds::posto(recordAtele, at::ATDAQUACRE_ORI), avere, DECIMALE);
}

}  // namespace kal::filing
