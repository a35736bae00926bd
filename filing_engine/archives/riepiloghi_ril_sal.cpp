#include "filing_engine/archives/riepiloghi_ril_sal.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/posizioni_inps_collaboratori.hpp"
#include "filing_engine/archives/ricerca_codice_fiscale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace ril = pds::tele_ril;

constexpr int LUNGHEZZA_CODICE_POSIZIONE = 10;

// The position code as ten characters; empty when none is given (null or blank).
std::string codicePosizione(const char* posizione) {
    if (posizione == nullptr) return {};
    std::string p(LUNGHEZZA_CODICE_POSIZIONE, ' ');
    for (int i = 0; i < LUNGHEZZA_CODICE_POSIZIONE && posizione[i] != '\0'; ++i)
        p[static_cast<std::size_t>(i)] = posizione[i];
    return p.find_first_not_of(' ') == std::string::npos ? std::string() : p;
}

// The position number the records must carry: 0 for every position (none given, or an
// employees' deletion in a company with a centralised position); none when the given position is
// not one of the company's, whose deletion then has nothing to delete.
std::optional<int> numeroPosizione(int azienda, const std::string& codice, bool collaboratori) {
    if (codice.empty()) return 0;
    int numero = 0;
    if (collaboratori) {
        numero = fnCercaPosizioneINPSCollaboratori(azienda, codice.data());
    } else {
        if (fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) != 0) return 0;
        numero = fnCercaPosizioneINPS_DaMatricola(azienda, codice.data());
    }
    if (numero == 0) return std::nullopt;
    return numero;
}

}  // namespace

int fnSezioneUniEmens_CancellaFileRilSal(int azienda, int anno, int mese, const char* codiceFiscale,
                                         const char* posizione, int collaboratori) {
    const bool perCollaboratori = collaboratori != 0;
    const char* nome = perCollaboratori ? "tsub_ril" : "tele_ril";
    const std::string percorso = percorsoArchivioLav(azienda, nome);
    const std::string codice = codicePosizione(posizione);
    const std::optional<int> posizioneCercata = numeroPosizione(azienda, codice, perCollaboratori);
    if (!posizioneCercata) return 0;
    const int numero = *posizioneCercata;

    isam::ArchivioAperto a(percorso, 'u', 'a');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return -1;
    }
    // With a tax code the worker's records are read by the worker order of the month.
    const bool perLavoratore = codiceFiscale != nullptr;
    if (a.lunghezzaRecord() < ril::tracciato.lunghezza ||
        a.selezionaChiave(perLavoratore ? ril::CHIAVE_LAVORATORE : 0) != 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), percorso);
        return -1;
    }
    std::vector<char> buffer(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    char* r = buffer.data();

    int esito = 0;
    bool fallita = false;
    // Deletes the records of the month of one worker code (0: of every worker).
    auto cancellaLavoratore = [&](int lavoratore) {
        std::fill(buffer.begin(), buffer.end(), '\0');
        pds::posto(r, ril::RIL_TIPO)[0] = 'A';
        pds::setIntero(r, ril::RIL_ANNO, anno);
        pds::setIntero(r, ril::RIL_MESE, mese);
        pds::setIntero(r, ril::RIL_NUMERO_POSIZIONE, numero);
        pds::setIntero(r, ril::RIL_DIPENDENTE, lavoratore);
        for (int rc = a.leggiDaChiave(buffer); rc == 0; rc = a.leggiDaChiave(buffer)) {
            if (pds::posto(r, ril::RIL_TIPO)[0] != 'A' || pds::intero(r, ril::RIL_ANNO) != anno ||
                pds::intero(r, ril::RIL_MESE) != mese ||
                (perLavoratore && pds::intero(r, ril::RIL_DIPENDENTE) != lavoratore) ||
                (numero != 0 && pds::intero(r, ril::RIL_NUMERO_POSIZIONE) != numero))
                return;
            if (a.cancella(buffer) != 0) {
                mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", a.errore(), nome);
                fallita = true;
                return;
            }
            esito = 1;
        }
    };

    if (!perLavoratore) {
        cancellaLavoratore(0);
    } else {
        // Every code of the tax code in the company, in ascending order; codes fill two bytes.
        for (int precedente = 0; precedente < INT16_MAX;) {
            const int lavoratore =
                perCollaboratori ? fnCercaCollaboratoreDaCodiceFiscale(azienda, anno, codiceFiscale,
                                                                       precedente + 1, posizione)
                                 : fnSezioneUniEmens_RicavaCodiceDipPAG(
                                       azienda, anno, codiceFiscale, precedente + 1, posizione);
            if (lavoratore <= precedente) break;
            cancellaLavoratore(lavoratore);
            precedente = lavoratore;
        }
    }
    // A failed deletion stays a failure even when a later worker's records went: the caller must
    // not take the month for cleared.
    return fallita ? -1 : esito;
}

int fnCancellaRiepiloghiRilSal(int azienda, int anno, int mese, const char* codiceFiscale,
                               const char* posizione) {
    const int dipendenti =
        fnSezioneUniEmens_CancellaFileRilSal(azienda, anno, mese, codiceFiscale, posizione, 0);
    const int collaboratori =
        fnSezioneUniEmens_CancellaFileRilSal(azienda, anno, mese, codiceFiscale, posizione, 1);
    if (dipendenti < 0 || collaboratori < 0) return -1;
    return dipendenti == 1 || collaboratori == 1 ? 1 : 0;
}

}  // namespace kal::filing
