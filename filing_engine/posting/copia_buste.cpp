#include "filing_engine/posting/copia_buste.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/archivi_lavoro.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/totale_voci_tele_rv.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/copia_buste.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace fs = std::filesystem;
using core::Dec;

namespace cb = pds::copia_buste;
// The worker's tele_r record: available contributions, applied exemption and ASpI share of the
// month, exemption kind.
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;
namespace tr = pds::tele_r;

std::string percorsoHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

bool copia(const std::string& da, const std::string& a) {
    std::error_code e;
    fs::remove(a + "-wal", e);
    fs::remove(a + "-shm", e);
    return fs::copy_file(da, a, fs::copy_options::overwrite_existing, e) && !e;
}

// The extra index of the copy: the declaration key's type, year, month, position, worker and
// progressive, duplicates allowed.
isam::DescrizioneChiave indiceDichiarazione() {
    return pds::descrizioniChiavi(cb::tracciato)[1];
}

}  // namespace

int fnCreaCopiaBuste(const char* nome) {
    if (nome == nullptr || *nome == '\0') return -1;
    // The copy the previous company used, of the model's form with the declaration index, is
    // emptied instead of copied again.
    if (std::optional<FormaArchivio> forma = fnFormaArchivio("/usr/pag/idx/buste")) {
        forma->chiavi.push_back(indiceDichiarazione());
        if (fnSvuotaArchivioTemp(nome, *forma)) return 0;
    }
    sbCancellaArchivioTemp(nome);
    const std::string modello = env::WKalChangePathNameArch(std::string_view("/usr/pag/idx"));
    const std::string destinazione = env::percorsoReale(percorsoHome(nome));
    if (modello.empty() || destinazione.empty()) return -1;
    if (!copia(modello + "/buste.dat", destinazione + ".dat") ||
        !copia(modello + "/buste.idx", destinazione + ".idx")) {
        sbCancellaArchivioTemp(nome);
        return -1;
    }
    isam::ArchivioAperto a(percorsoHome(nome), 'u', 'x');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(),
                             percorsoHome(nome));
        return -1;
    }
    const isam::DescrizioneChiave indice = indiceDichiarazione();
    if (isam::ais_addindex(a.handle(), &indice) != 0) return -1;
    sbArchivioTempCostruito(nome);
    return 0;
}

int fnScriviCopiaBuste(const char* nome, const char* busta, const char* recordLavoratore,
                       const char* importo) {
    if (nome == nullptr || busta == nullptr || recordLavoratore == nullptr || importo == nullptr)
        return 0;
    isam::ArchivioAperto a(percorsoHome(nome), 'u', 'a');
    if (!a || a.lunghezzaRecord() < cb::CB_IMPORTO.fine()) return 0;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    std::memcpy(pds::posto(r.data(), cb::CB_CHIAVE_BUSTA), busta, cb::CB_CHIAVE_BUSTA.lunghezza);
    std::memcpy(pds::posto(r.data(), cb::CB_CHIAVE_LAVORATORE), recordLavoratore,
                cb::CB_CHIAVE_LAVORATORE.lunghezza);
    std::memcpy(pds::posto(r.data(), cb::CB_IMPORTO), importo, cb::CB_IMPORTO.lunghezza);
    return a.aggiungi(r);
}

void sbRipartisciImportiAspi(const char* nome, const char* parametri) {
    if (nome == nullptr || parametri == nullptr) return;
    isam::ArchivioAperto a(percorsoHome(nome), 'r', 'm');
    if (!a || a.lunghezzaRecord() < cb::CB_IMPORTO.fine()) return;
    int16_t chiavi = 0;
    isam::ais_indexinfo(a.handle(), &chiavi, 0);
    if (chiavi < 2 || a.selezionaChiave(chiavi - 1) != 0) return;
    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    const int anno = pds::intero(parametri, pds::parametri::PAR_ANNO);
    const int mese = pds::intero(parametri, pds::parametri::PAR_MESE);
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    char* chiave = pds::posto(r.data(), cb::CB_CHIAVE_LAVORATORE);
    // The worker key (as the tele_r records begin): "DC", month, year, blank position and worker,
    // progressive 0.
    std::memcpy(pds::posto(chiave, tr::TR_TIPO), "DC", 2);
    pds::setIntero(chiave, tr::TR_MESE, mese);
    pds::setIntero(chiave, tr::TR_ANNO, anno);
    pds::setTesto(chiave, tr::TR_POSIZIONE, "");
    pds::setTesto(chiave, tr::TR_LAVORATORE, "");
    pds::setIntero(chiave, tr::TR_PROGRESSIVO, 0);
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        const char* busta = pds::posto(r.data(), cb::CB_CHIAVE_BUSTA);
        const int annoBusta = pds::intero(busta, pds::buste::BU_ANNO);
        const int meseBusta = pds::intero(busta, pds::buste::BU_MESE);
        // The exemption figures of the month, or those of the payslip's month among the event
        // groups.
        char* base = pds::posto(teleR.data(), tr::TR_DISPONIBILE_ESONERO);
        char* parte = pds::posto(teleR.data(), tr::TR_APPLICATO_ESONERO);
        char* destinazione = pds::posto(teleR.data(), tr::TR_DESTINAZIONE_ESONERO);
        if (annoBusta * 12 + meseBusta < anno * 12 + mese) {
            const int gruppoBase = fnOffsetImportoEvento2(meseBusta);
            const int gruppoParte = fnOffsetImportoEvento3(meseBusta);
            const int gruppoDestinazione = fnOffsetImportoEvento6(meseBusta);
            if (gruppoBase < 0 || gruppoParte < 0 || gruppoDestinazione <= 0) continue;
            base = teleR.data() + gruppoBase;
            parte = teleR.data() + gruppoParte;
            destinazione = teleR.data() + gruppoDestinazione;
        }
        if (fnAccessoRecordTeleR(azienda, chiave, teleR.data(), chiave[1], ACCESSO_LEGGI) != 0)
            continue;
        const int tipo = pds::intero(teleR.data(), tr::TR_TIPO_ESONERO);
        if (tipo != 4 && tipo != 20 && tipo != 21) continue;
        char extra[cb::CB_IMPORTO.lunghezza];
        Dec{}.salva(extra, cb::CB_IMPORTO.lunghezza);
        if (annoBusta * 12 + meseBusta >= 2017 * 12 + 4)
            sbTotaleRecuperiEsonero(azienda, annoBusta, meseBusta,
                                    pds::posto(chiave, tr::TR_LAVORATORE),
                                    pds::intero(chiave, tr::TR_PROGRESSIVO), extra);
        const Dec disponibile = Dec::carica(base, tr::TR_DISPONIBILE_ESONERO.lunghezza);
        // Nothing available: no part of the amount is borne by the exemption.
        if (disponibile.zero()) continue;
        Dec percentuale = Dec::dividi((Dec::carica(parte, tr::TR_APPLICATO_ESONERO.lunghezza) +
                                       Dec::carica(extra, cb::CB_IMPORTO.lunghezza)) *
                                          Dec::daIntero(100),
                                      disponibile);
        percentuale = std::min(percentuale, Dec::daIntero(100));
        char quota[cb::CB_IMPORTO.lunghezza];
        Dec::dividi(pds::dec(r.data(), cb::CB_IMPORTO) * percentuale, Dec::daIntero(100))
            .salva(quota, cb::CB_IMPORTO.lunghezza);
        labor::svc4::fnArrotondLire_EuroW32(quota, 0, statoCalcolo().gestioneEuro);
        const Dec q = Dec::carica(quota, cb::CB_IMPORTO.lunghezza);
        if (q.zero()) continue;
        (Dec::carica(destinazione, tr::TR_DESTINAZIONE_ESONERO.lunghezza) + q)
            .salva(destinazione, tr::TR_DESTINAZIONE_ESONERO.lunghezza);
        if (fnAccessoRecordTeleR(azienda, chiave, teleR.data(), chiave[1], ACCESSO_SCRIVI) != 0)
            continue;
        fnScriviImportoAspiBusta(azienda, busta, quota);
    }
}

int fnScriviImportoAspiBusta(int azienda, const char* chiaveBusta, const char* importo) {
    if (chiaveBusta == nullptr || importo == nullptr) return -1;
    const char genere = *pds::posto(chiaveBusta, pds::buste::BU_GENERE);
    const bool base = genere == 'A' || genere == 'B';
    const std::string percorso =
        fmt::format("/usr/pag/{:04d}/{}", azienda, base ? "abuste" : "buste");
    isam::ArchivioAperto a(percorso, 'u', 'a');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return -1;
    }
    const pds::Campo& destinazione =
        base ? pds::abuste::AB_QUOTA_ASPI : pds::buste::BU_QUOTA_ASPI_CIL;
    if (a.lunghezzaRecord() < destinazione.fine()) return -1;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    // The payslip key begins both payroll records; the base and additional ones are kept under
    // the key type 'E'.
    std::memcpy(r.data(), chiaveBusta, cb::CB_CHIAVE_BUSTA.lunghezza);
    if (base) pds::setTesto(r.data(), pds::abuste::AB_TIPO, "E");
    if (a.leggiEsatto(r) != 0) return 0;
    std::memcpy(pds::posto(r.data(), destinazione), importo, destinazione.lunghezza);
    if (a.riscrivi(r) != 0) {
        mostraErroreArchivio("Errore <%d> in aggiornamento archivio: %s", a.errore(), percorso);
        return -1;
    }
    return 0;
}

}  // namespace kal::filing
