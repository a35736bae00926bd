#include "filing_engine/archives/accesso_lavoratore.hpp"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "platform/base/campi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace mt = pds::mtele;
namespace par = pds::parametri;

namespace tr = pds::tele_r;
namespace tr2 = pds::tele_r2;

constexpr int LUNGHEZZA_TELE = pds::tele_r::tracciato.lunghezza;
constexpr int LUNGHEZZA_TELE_R2 = pds::tele_r2::tracciato.lunghezza;
// The key area of tele_r2 ends with its third progressive.
constexpr int FINE_CHIAVE_TELE_R = tr2::TR2_PROGRESSIVO_3.fine();
constexpr int LAYOUT_VUOTO_TELE_R2 = 34;
constexpr int LAYOUT_VUOTO_MTELE = 4;

// The worker key in `record`: the type and kind letters first, then year, month, position,
// worker code and mtele progressive from the source, the record's own progressive at 34 and,
// for tele_r and tele_r2, 0 at 36. The key of tele_p and tele_r2 lies where tele_r's does.
void costruisciChiave(char* record, const char* origine, char tipo, char lettera, int progressivo,
                      bool conTerzoIntero) {
    char* tipoRecord = pds::posto(record, tr::TR_TIPO);
    tipoRecord[0] = tipo;
    tipoRecord[1] = lettera;
    // The source may be the record itself.
    for (const pds::Campo* campo :
         {&mt::MT_ANNO, &mt::MT_MESE, &mt::MT_POSIZIONE, &mt::MT_LAVORATORE, &mt::MT_PROGRESSIVO})
        std::memmove(pds::posto(record, *campo), pds::posto(origine, *campo), campo->lunghezza);
    pds::setIntero(record, tr::TR_PROGRESSIVO_2, progressivo);
    if (conTerzoIntero) pds::setIntero(record, tr::TR_PROGRESSIVO_3, 0);
}

bool accessoNoto(int modo, bool conCancellazione) {
    return modo == ACCESSO_SOLO_CHIAVE || modo == ACCESSO_LEGGI || modo == ACCESSO_SCRIVI ||
           (conCancellazione && modo == ACCESSO_CANCELLA);
}

// One record by mode on the open archive: read by the full key, write (add or rewrite) or
// delete. `nome` names the archive in the write failure message.
int eseguiAccesso(isam::ArchivioAperto& archivio, std::span<char> record, int modo,
                  const std::string& nome) {
    switch (modo) {
        case ACCESSO_LEGGI:
            return isam::isamrk(archivio.handle(), record.data(), 0);
        case ACCESSO_SCRIVI:
            // The archive was opened for this write alone: the key is looked up first, since
            // the worker's records are as a rule rewritten several times in a run.
            return fnScriviRecord(archivio.handle(), record.data(), nome.c_str(), true);
        case ACCESSO_CANCELLA:
            return isam::isamdr(archivio.handle(), record.data());
    }
    return -1;
}

// Opens the archive for the mode: reading ('r', 'm') for mode 1, update ('u', 'a') otherwise.
// On failure shows "Errore <%d> in apertura archivio: %s" with `nome`.
bool apri(isam::ArchivioAperto& archivio, std::string_view nome) {
    if (archivio) return true;
    mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), nome);
    return false;
}

// The worker archives of a company, by the order of `NOMI_LAVORATORE`.
enum ArchivioLavoratore { TELE_P, TELE_R, TELE_R2 };
constexpr std::string_view NOMI_LAVORATORE[] = {"tele_p", "tele_r", "tele_r2"};

// The path of a worker archive of the company. A worker's records are read and written many
// times in his run: the thread keeps the paths of the company last asked.
const std::string& percorsoLavoratore(int azienda, ArchivioLavoratore archivio) {
    struct Percorsi {
        bool pronti = false;
        int azienda = 0;
        std::string percorso[std::size(NOMI_LAVORATORE)];
    };
    thread_local Percorsi ultimi;
    if (!ultimi.pronti || ultimi.azienda != azienda) {
        for (std::size_t i = 0; i < std::size(NOMI_LAVORATORE); ++i)
            ultimi.percorso[i] = percorsoArchivioLav(azienda, NOMI_LAVORATORE[i]);
        ultimi.azienda = azienda;
        ultimi.pronti = true;
    }
    return ultimi.percorso[archivio];
}

// The blank layout of a worker's tele_r2 record, from the descriptor's fixed tables: made once.
struct VuotoTeleR2 {
    bool pronto = false;
    std::array<char, LUNGHEZZA_TELE_R2> record{};
};
const VuotoTeleR2& vuotoTeleR2() {
    static const VuotoTeleR2 vuoto = [] {
        VuotoTeleR2 v;
        v.pronto = labor::svc4::fnLAVAzzeraBufferConLimiteExW32(
                       "lavmente", v.record.data(), LUNGHEZZA_TELE_R2, LAYOUT_VUOTO_TELE_R2) == 0;
        return v;
    }();
    return vuoto;
}

int accessoPerModo(const std::string& percorso, const std::string& nome, std::span<char> record,
                   int modo) {
    isam::ArchivioAperto archivio(percorso, modo == ACCESSO_LEGGI ? 'r' : 'u',
                                  modo == ACCESSO_LEGGI ? 'm' : 'a');
    if (!apri(archivio, nome)) return 1;
    return eseguiAccesso(archivio, record, modo, nome);
}

}  // namespace

int fnAccessoRecordTeleP(int azienda, const char* chiaveOrigine, char* record, char lettera,
                         int modo) {
    if (chiaveOrigine == nullptr || record == nullptr || !accessoNoto(modo, true)) return -1;
    costruisciChiave(record, chiaveOrigine, 'P', lettera, 1, false);
    if (modo == ACCESSO_SOLO_CHIAVE) return 0;
    return accessoPerModo(percorsoLavoratore(azienda, TELE_P), "tele_p",
                          std::span<char>(record, LUNGHEZZA_TELE), modo);
}

int fnAccessoRecordTeleR(int azienda, const char* chiaveOrigine, char* record, char lettera,
                         int modo) {
    return fnAccessoRecordTeleRAnno(azienda, chiaveOrigine, record, lettera, 1, modo);
}

int fnAccessoRecordTeleRAnno(int azienda, const char* chiaveOrigine, char* record, char lettera,
                             int progressivo, int modo) {
    if (chiaveOrigine == nullptr || record == nullptr || !accessoNoto(modo, false)) return -1;
    costruisciChiave(record, chiaveOrigine, 'R', lettera, progressivo, true);
    if (modo == ACCESSO_SOLO_CHIAVE) return 0;
    return accessoPerModo(percorsoLavoratore(azienda, TELE_R), "tele_r",
                          std::span<char>(record, LUNGHEZZA_TELE), modo);
}

int fnAccessoRecordTeleR2Path(int azienda, const char* percorso, const char* chiaveOrigine,
                              char* record, char lettera, int modo) {
    if (chiaveOrigine == nullptr || record == nullptr || !accessoNoto(modo, false)) return -1;
    costruisciChiave(record, chiaveOrigine, 'R', lettera, 1, true);
    if (modo == ACCESSO_SOLO_CHIAVE) return 0;
    std::string proprio;
    if (azienda < 1) proprio = percorso != nullptr && percorso[0] != '\0' ? percorso : "tele_r2";
    const std::string& archivio = azienda >= 1 ? percorsoLavoratore(azienda, TELE_R2) : proprio;
    const std::span<char> immagine(record, LUNGHEZZA_TELE_R2);
    if (modo != ACCESSO_LEGGI) return accessoPerModo(archivio, archivio, immagine, modo);

    isam::ArchivioAperto aperto(archivio, 'r', 'm');
    if (!apri(aperto, archivio)) return 1;
    if (isam::isamrk(aperto.handle(), record, 0) == 0) return 0;
    // No record of the worker yet: the body is the blank layout, the key stays as built.
    const VuotoTeleR2& vuoto = vuotoTeleR2();
    if (!vuoto.pronto) return -1;
    std::memcpy(record + FINE_CHIAVE_TELE_R, vuoto.record.data() + FINE_CHIAVE_TELE_R,
                LUNGHEZZA_TELE_R2 - FINE_CHIAVE_TELE_R);
    return 0;
}

int fnAccessoRecordTeleR2(int azienda, const char* chiaveOrigine, char* record, char lettera,
                          int modo) {
    return fnAccessoRecordTeleR2Path(azienda, nullptr, chiaveOrigine, record, lettera, modo);
}

int fnCercaRecordMteleDC(int azienda, int anno, int mese, const char* posizione,
                         const char* lavoratore, int progressivo, char* record) {
    return fnCercaRecordMtele(azienda, "DC", anno, mese, posizione, lavoratore, progressivo,
                              record);
}

int fnEsisteRecordTeleR_R(int azienda, const char* chiaveOrigine, char* record) {
    if (chiaveOrigine == nullptr) return 0;
    const char tipo[3] = {'R', chiaveOrigine[1], '\0'};
    return fnEsisteRecordTeleR(azienda, chiaveOrigine, tipo, 1, record);
}

int fnEsisteRecordTeleP(int azienda, const char* chiaveOrigine, char* record) {
    if (chiaveOrigine == nullptr || record == nullptr) return 0;
    isam::ArchivioAperto archivio(percorsoLavoratore(azienda, TELE_P), 'r', 'm');
    if (!apri(archivio, "tele_p")) return -1;
    costruisciChiave(record, chiaveOrigine, 'P', chiaveOrigine[1], 1, false);
    return isam::isamrk(archivio.handle(), record, 0) == 0 ? 1 : 0;
}

int fnEsisteEmens(int anno, int mese, int azienda) {
    namespace at = pds::atele;
    constexpr const char* ATELE = "/usr/lav/base/atele";
    isam::ArchivioAperto archivio(ATELE, 'r', 'm');
    if (!apri(archivio, ATELE)) return -1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    pds::recordVuoto(at::tracciato, r.data(), static_cast<int>(r.size()));
    char* p = r.data();
    pds::setTesto(p, at::AT_TIPO, "A");
    pds::setIntero(p, at::AT_ANNO, anno);
    pds::setIntero(p, at::AT_MESE, mese);
    pds::setIntero(p, at::AT_DITTA, azienda);
    pds::setTesto(p, at::AT_POSIZIONE, "");
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (!pds::inizia(p, at::AT_TIPO, "A") || pds::intero(p, at::AT_ANNO) != anno ||
            pds::intero(p, at::AT_MESE) != mese || pds::intero(p, at::AT_DITTA) != azienda)
            break;
        if (pds::inizia(p, at::AT_EMENS, "N")) return 1;
    }
    return 0;
}

int fnPreparaRecordMteleDC(const char* parametri, char* record, const char* dipendente,
                           const char* busta) {
    namespace bu = pds::buste;
    namespace di = pds::dip;
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(record, LUNGHEZZA_TELE, LAYOUT_VUOTO_MTELE) != 0)
        return 1;
    std::memcpy(pds::posto(record, mt::MT_TIPO), "DC", 2);
    std::memcpy(pds::posto(record, mt::MT_ANNO), pds::posto(parametri, par::PAR_ANNO),
                mt::MT_ANNO.lunghezza);
    std::memcpy(pds::posto(record, mt::MT_MESE), pds::posto(parametri, par::PAR_MESE),
                mt::MT_MESE.lunghezza);
    const int azienda = static_cast<int>(pds::intero(parametri, par::PAR_AZIENDA));
    std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, 0);
    int trovata;
    if (busta != nullptr) {
        trovata = fnLeggiPosizioneINPS_Busta(azienda, busta, posizione.data());
        const char genere = *pds::posto(busta, bu::BU_GENERE);
        if (genere == 'A' || genere == 'B')
            std::memcpy(pds::posto(record, mt::MT_QUALIFICA), pds::posto(busta, bu::BU_QUALIFICA),
                        2);
    } else {
        trovata = fnLeggiPosizioneINPS_Dipendente(azienda, dipendente, posizione.data());
    }
    if (trovata < 1) return -1;
    const char* filtro = pds::posto(parametri, par::PAR_FILTRO_POSIZIONE);
    const bool conFiltro =
        base::TestCampo(parametri, par::PAR_FILTRO_POSIZIONE.offset,
                        par::PAR_FILTRO_POSIZIONE.lunghezza, base::TIPO_CARATTERI) != 0;
    std::memcpy(pds::posto(record, mt::MT_POSIZIONE),
                conFiltro ? filtro : pds::posto(posizione.data(), pds::inps::IN_CODICE),
                mt::MT_POSIZIONE.lunghezza);
    std::memcpy(pds::posto(record, mt::MT_LAVORATORE),
                pds::posto(dipendente, di::DIP_CODICE_LAVORATORE), mt::MT_LAVORATORE.lunghezza);
    pds::setIntero(record, mt::MT_PROGRESSIVO, 1);
    std::memcpy(pds::posto(record, mt::MT_COGNOME), pds::posto(dipendente, di::DIP_COGNOME), 25);
    std::memcpy(pds::posto(record, mt::MT_NOME), pds::posto(dipendente, di::DIP_NOME), 20);
    return 0;
}

int fnIsCodiceDip1550Valorizzato(const char* dipendente) {
    if (dipendente == nullptr) return 0;
    return base::TestCampo(dipendente, pds::dip::DIP_VOCE_FONDO.offset,
                           pds::dip::DIP_VOCE_FONDO.lunghezza, base::TIPO_CARATTERI) != 0
               ? 1
               : 0;
}

void sbChiaveTeleRDaMtele(const char* recordLavoratore, char* recordTeleR, const char* tipo) {
    std::memcpy(pds::posto(recordTeleR, tr::TR_TIPO), tipo, tr::TR_TIPO.lunghezza);
    for (const auto* c :
         {&mt::MT_MESE, &mt::MT_ANNO, &mt::MT_POSIZIONE, &mt::MT_LAVORATORE, &mt::MT_PROGRESSIVO})
        std::memcpy(recordTeleR + c->offset, recordLavoratore + c->offset, c->lunghezza);
    pds::setIntero(recordTeleR, tr::TR_PROGRESSIVO_2, 1);
    pds::setIntero(recordTeleR, tr::TR_PROGRESSIVO_3, 0);
}

}  // namespace kal::filing
