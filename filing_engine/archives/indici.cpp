#include "filing_engine/archives/indici.hpp"

#include <cstdio>
#include <string>
#include <string_view>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/verifica_archivio.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

int fnVerificaIndiceArchivio(int chiave, const char* archivio, const char* cartella,
                             const char* modelli) {
    const std::string percorso = std::string(cartella) + "/" + archivio;
    {
        isam::ArchivioAperto a(percorso, 'r', 'm');
        if (!a) return 1;
        if (a.selezionaChiave(chiave) == 0) return 0;
    }
    // The archive must be closed before the checker rebuilds it.
    const std::string modello = std::string(modelli) + "/" + archivio;
    base::KalCheck(percorso.c_str(), modello.c_str(), 0, 0, 0, 0, 0);
    return 0;
}

int fnAggiungiChiaveArchivio(int azienda, const char* archivio, int chiave) {
    // The key descriptions are those of the archive's layout, which the templates carry too.
    const pds::Tracciato* t = pds::trovaTracciato(archivio);
    const std::string percorso = percorsoArchivioLav(azienda, archivio);
    isam::ArchivioAperto a(percorso, 'u', 'x');
    if (!a) return 0;
    if (a.selezionaChiave(chiave) == 0) return 0;
    int esito = -1;
    if (t != nullptr && chiave >= 0 && chiave < static_cast<int>(t->chiavi.size())) {
        const auto descrizioni = pds::descrizioniChiavi(*t);
        esito = isam::ais_addindex(a.handle(), &descrizioni[static_cast<std::size_t>(chiave)]);
    }
    if (esito < 0) {
        char testo[256];
        std::snprintf(testo, sizeof testo, "Errore in aggiunta nuova chiave: %s", archivio);
        base::errdisp(99, testo);
        return -1;
    }
    return 0;
}

int fnAggiungiIndiceArchivioTele(int azienda, const char* archivio) {
    return fnNumeroChiaviArchivio(azienda, archivio) == 1
               ? fnAggiungiChiaveArchivio(azienda, archivio, 1)
               : 0;
}

int fnAggiungiIndiceMteleTeleR(int azienda, const char* archivio) {
    const int numeroChiavi = fnNumeroChiaviArchivio(azienda, archivio);
    // Each key is added only when the one before it was: the keys must keep their numbers.
    const std::string_view nome(archivio);
    const int ultima = nome == "mtele" ? 4 : nome == "tele_r" ? 2 : -1;
    const int prima = nome == "mtele" ? 2 : 1;
    if (ultima < 0 || numeroChiavi < prima || numeroChiavi > ultima) return 0;
    for (int k = numeroChiavi; k <= ultima; ++k) {
        const int esito = fnAggiungiChiaveArchivio(azienda, archivio, k);
        if (esito != 0) return esito;
    }
    return 0;
}

int fnNumeroChiaviArchivio(int azienda, const char* archivio) {
    isam::ArchivioAperto a(percorsoArchivioLav(azienda, archivio), 'r', 'm');
    if (!a) return -1;
    int16_t numero = 0;
    if (isam::ais_indexinfo(a.handle(), &numero, 0) != 0) return -1;
    return numero;
}

int fnVerificaIndiciArchiviTele(int azienda) {
    static constexpr const char* archivi[] = {"tele_da", "tele_cig", "mtele",   "tele_p",
                                              "tele_cg", "tele_r",   "tele_rv", "tele_s"};
    int somma = 0;
    for (const char* archivio : archivi) {
        // An archive that cannot be opened or read is passed over.
        const std::string_view nome(archivio);
        if (nome == "mtele" || nome == "tele_r")
            somma += fnAggiungiIndiceMteleTeleR(azienda, archivio);
        else
            somma += fnAggiungiIndiceArchivioTele(azienda, archivio);
    }
    return somma;
}

}  // namespace kal::filing
