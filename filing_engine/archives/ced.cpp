#include "filing_engine/archives/ced.hpp"

#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/verifica_archivio.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/commonsvc1.hpp"

namespace kal::filing {

namespace {

using namespace pds::ced;

constexpr const char* PERCORSO_CED = "/usr/lav/base/ced";
constexpr const char* TIPO_CED = "ced ";

}  // namespace

int fnADE_AdeguaArchivioCed() {
    bool riscrittiTutti = true;
    {
        isam::ArchivioAperto a(PERCORSO_CED, 'u', 'a');
        if (!a) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), PERCORSO_CED);
            return 1;
        }
        isam::DescrizioneChiave primaria{};
        if (isam::ais_indexinfo(a.handle(), &primaria, 1) != 0 || primaria.numeroParti != 3)
            return 0;
        std::vector<char> buffer(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
        if (buffer.size() < static_cast<std::size_t>(CED_CODICE_MITTENTE.fine())) return 0;
        const std::span<char> record(buffer);
        char* r = buffer.data();
        std::memcpy(pds::posto(r, CED_TIPO), TIPO_CED, CED_TIPO.lunghezza);
        for (int rc = a.leggiDaChiave(record); rc == 0 && pds::inizia(r, CED_TIPO, TIPO_CED);
             rc = a.leggiSuccessivo(record)) {
            pds::setIntero(r, CED_CODICE_MITTENTE, 0);
            if (a.riscrivi(record) != 0) riscrittiTutti = false;
        }
    }
    // The table must be closed before it is rebuilt with the key of the sender-data code.
    if (riscrittiTutti) base::KalCheck(PERCORSO_CED, "/usr/lav/base/idx/ced", 0, 0, 0, 0, 0);
    return 0;
}

int fnVerificaPersonalizzazioneCed(const char* parametri, int log) {
    const int azienda = aziendaParametri(parametri);
    std::vector<char> ditta(pds::MAX_LUNGHEZZA_RECORD, 0);
    if (fnLeggiAziendaArea(azienda, ditta.data(), "lav", "lavditte", 1) != 0) return 1;
    const int codice = pds::intero(ditta.data(), pds::lavditte::LD_CODICE_MITTENTE);
    const char* nome = pds::posto(ditta.data(), pds::lavditte::LD_RAGIONE_SOCIALE);

    isam::ArchivioAperto a(PERCORSO_CED, 'u', 'a');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), PERCORSO_CED);
        return 1;
    }
    std::vector<char> buffer(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    if (buffer.size() < static_cast<std::size_t>(CED_TIPO_MITTENTE.fine())) return 1;
    char* r = buffer.data();
    std::memcpy(pds::posto(r, CED_TIPO), TIPO_CED, CED_TIPO.lunghezza);
    pds::setIntero(r, CED_ANNO, 0);
    pds::setIntero(r, CED_MESE, 0);
    pds::setIntero(r, CED_CODICE_MITTENTE, codice);
    const bool trovato = a.leggiEsatto(buffer) == 0;
    const char* formato = nullptr;
    if (!trovato)
        formato =
            codice != 0
                ? "Azienda [%0.4d] [%35.35s]\nnon \xE8 presente la tabella dati mittente cod.%d."
                : "Azienda [%0.4d] [%35.35s]\nnon \xE8 presente la Personalizzazione CED.";
    else if (pds::intero(r, CED_TIPO_MITTENTE) == 0)
        formato = codice != 0 ? "Azienda [%0.4d] [%35.35s]\nnon \xE8 presente il campo Tipo "
                                "all'interno della tabella dati mittente cod.%d."
                              : "Azienda [%0.4d] [%35.35s]\nnon \xE8 presente il campo Tipo "
                                "all'interno della Personalizzazione CED.";
    if (formato != nullptr) {
        char testo[512];
        std::snprintf(testo, sizeof testo, formato, azienda, nome, codice);
        if (log)
            labor::commonsvc1::KalLog(0, 0, 0, 32, testo, "");
        else
            base::errdisp(99, testo);
        return 1;
    }
    pds::setIntero(r, CED_ANNO, annoParametri(parametri));
    pds::setIntero(r, CED_MESE, meseParametri(parametri));
    return fnScriviRecord(a.handle(), r, PERCORSO_CED);
}

}  // namespace kal::filing
