#include "filing_engine/exemptions/tele_da_ac.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {
constexpr int LUNGHEZZA_RECORD = 2048;
}  // namespace

int fnCercaTeleDA_AC(int azienda, int anno, int mese, const char* posizione, const char* codice,
                     char* record) {
    const std::string nome = percorsoArchivioLav(azienda, "tele_da");
    isam::ArchivioAperto da(nome, 'r', 'm');
    if (!da) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", da.errore(), nome);
        return 0;
    }
    std::vector<char> r(static_cast<std::size_t>(std::max(da.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(da.lunghezzaRecord()));
    pds::setTesto(r.data(), pds::tele_da::DA_TIPO, "AC");
    pds::setIntero(r.data(), pds::tele_da::DA_MESE, static_cast<int16_t>(mese));
    pds::setIntero(r.data(), pds::tele_da::DA_ANNO, static_cast<int16_t>(anno));
    std::memcpy(pds::posto(r.data(), pds::tele_da::DA_POSIZIONE), posizione,
                pds::tele_da::DA_POSIZIONE.lunghezza);
    pds::setIntero(r.data(), pds::tele_da::DA_PROGRESSIVO, 0);
    for (int rc = da.leggiDaChiave(letto); rc == 0; rc = da.leggiSuccessivo(letto)) {
        if (pds::testo(r.data(), pds::tele_da::DA_TIPO) != "AC" ||
            pds::intero(r.data(), pds::tele_da::DA_ANNO) != anno ||
            pds::intero(r.data(), pds::tele_da::DA_MESE) != mese ||
            std::memcmp(pds::posto(r.data(), pds::tele_da::DA_POSIZIONE), posizione,
                        pds::tele_da::DA_POSIZIONE.lunghezza) != 0)
            break;
        if (std::memcmp(pds::posto(r.data(), pds::tele_da::DA_CODICE_AC), codice,
                        pds::tele_da::DA_CODICE_AC.lunghezza) != 0)
            continue;
        if (record != nullptr) std::memcpy(record, r.data(), LUNGHEZZA_RECORD);
        return 1;
    }
    return 0;
}

int fnScriviTeleDA_AC(int azienda, const char* record) {
    const std::string nome = percorsoArchivioLav(azienda, "tele_da");
    isam::ArchivioAperto da(nome, 'u', 'm');
    if (!da) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", da.errore(), nome);
        return -1;
    }
    return fnScriviRecord(da.handle(), record, nome.c_str());
}

}  // namespace kal::filing
