/*
 * Walks the tele_ril records of one worker and month in key order and hands each to a visitor,
 * which searches the record's slots for codes that bar an exemption. Each public test pairs the
 * walk with its own visitor and reads the answer from a variable passed as the untyped context.
 * Visitors return 1 to go on and 2 once they have a hit, so the rest of the month is not read. The
 * walk's own return tells only whether the archive could be opened, never whether something was
 * found.
 */
#include "filing_engine/posting/esclusioni_tele_ril.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace tr = pds::tele_ril;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int SLOT = 40;

// The code of a slot that counts, or an empty view.
std::string_view codiceSlot(const char* record, int i) {
    // The code is four characters inside the record with no terminator, so the returned view must
    // be used by its length and only while the buffer still holds this record.
    const char* codice = pds::posto(record, tr::RIL_CODICE, i);
    if (std::memcmp(codice, "    ", 4) == 0 || codice[0] == '\0') return {};
    // Only "11" followed by a space or a zero byte is dropped; a longer code that merely starts
    // with "11" still counts.
    if (std::memcmp(codice, "11", 2) == 0 && (codice[2] == ' ' || codice[2] == '\0')) return {};
    if (pds::dec(record, tr::RIL_IMPORTO, i).zero()) return {};
    return {codice, 4};
}

// Each listed string must have at least four characters, because the view is built with a fixed
// length of 4. An empty view, as codiceSlot gives for a slot that does not count, matches nothing.
bool inElenco(std::string_view codice, std::initializer_list<const char*> elenco) {
    return std::any_of(elenco.begin(), elenco.end(),
                       [&](const char* c) { return codice == std::string_view(c, 4); });
}

// Context of visitaIncentivi: l906 is set by the caller before the walk and adds "ACAS" to the
// excluding codes, trovato is the answer. With "ACAS" as the only incentive, L906 is excluded and
// L553 is not.
struct Ricerca {
    bool l906 = false;
    bool trovato = false;
};

int visitaIncentivi(const char* record, void* contesto) {
    auto* ricerca = static_cast<Ricerca*>(contesto);
    for (int i = 0; i < SLOT; ++i) {
        const std::string_view codice = codiceSlot(record, i);
        if (codice.empty()) continue;
        if (inElenco(codice, {"GECO", "GAPP", "GALT", "GI36", "GI48", "EG36", "EG48", "RIOC",
                              "IOLA", "ILAV", "IOLC", "TURI", "ILAC"}) ||
            (ricerca->l906 && codice == "ACAS")) {
            ricerca->trovato = true;
            return 2;
        }
    }
    return 1;
}

// The sections whose items take the place of the L904 exemption, and the byte of the DM10 record
// that lets an item of them go together with it.
constexpr int SEZIONI_INCOMPATIBILI_L904[] = {10, 124, 137, 138, 140};
constexpr int ESCLUSIONE_L904 = 2;  // 207, the third of the exemption bytes from 205

int visitaVociL904(const char* record, void* contesto) {
    for (int i = 0; i < SLOT; ++i) {
        const std::string_view codice = codiceSlot(record, i);
        if (codice.empty()) continue;
        // The DM10 lookup takes the code from a zeroed item, so the four characters are copied in
        // first. A code whose lookup does not return 1 is passed over and excludes nothing.
        VoceDM10 voce{};
        std::memcpy(voce.Codice, codice.data(), 4);
        if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) != 1) continue;
        const int sezione = pds::intero(voce.RecordCodice, pds::codm10::CDM_SEZIONE);
        if (std::find(std::begin(SEZIONI_INCOMPATIBILI_L904), std::end(SEZIONI_INCOMPATIBILI_L904),
                      sezione) == std::end(SEZIONI_INCOMPATIBILI_L904))
            continue;
        // The 'X' clears this slot only: the loop goes on, and a later slot of a listed section
        // without the 'X' still excludes L904.
        if (*pds::posto(voce.RecordCodice, pds::codm10::CDM_ESCLUSIONE, ESCLUSIONE_L904) == 'X')
            continue;
        *static_cast<bool*>(contesto) = true;
        return 2;
    }
    return 1;
}

// Needs no test for empty slots, since inElenco is false for them; an L983 with a zero amount
// therefore does not count.
int visitaRilL983_L990(const char* record, void* contesto) {
    for (int i = 0; i < SLOT; ++i)
        if (inElenco(codiceSlot(record, i), {"L983", "L990"})) {
            *static_cast<bool*>(contesto) = true;
            return 2;
        }
    return 1;
}

}  // namespace

int fnScorriTeleRilDipendente(int azienda, int anno, int mese, int dipendente,
                              const char* posizione, VisitatoreTeleRil visitatore, void* contesto) {
    const bool accentrata = fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) == 1;
    // The position number is looked up only without centralisation; otherwise numero stays 0 and
    // is not compared.
    const int numero = accentrata ? 0 : fnCercaPosizioneINPS_DaMatricola(azienda, posizione);
    const std::string nome = percorsoArchivioLav(azienda, "tele_ril");
    isam::ArchivioAperto ril(nome, 'r', 'm');
    if (!ril) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", ril.errore(), nome);
        return -1;
    }
    ril.selezionaChiave(tr::CHIAVE_LAVORATORE);
    // The buffer has at least 2048 bytes even when the archive's record is shorter, and grows when
    // it is longer; reads are limited to the real record length through the span.
    std::vector<char> r(static_cast<std::size_t>(std::max(ril.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(ril.lunghezzaRecord()));
    // These four fields are the start of the search and must be set before the first read, which
    // overwrites them with the record found.
    pds::setTesto(r.data(), tr::RIL_TIPO, "A");
    pds::setIntero(r.data(), tr::RIL_ANNO, anno);
    pds::setIntero(r.data(), tr::RIL_MESE, mese);
    pds::setIntero(r.data(), tr::RIL_DIPENDENTE, dipendente);
    for (int rc = ril.leggiDaChiave(letto); rc == 0; rc = ril.leggiSuccessivo(letto)) {
        // The key order keeps the worker's records of the month together, so the first one that
        // differs in type, year, month or employee ends the walk.
        if (!pds::inizia(r.data(), tr::RIL_TIPO, "A") ||
            pds::intero(r.data(), tr::RIL_ANNO) != anno ||
            pds::intero(r.data(), tr::RIL_MESE) != mese ||
            pds::intero(r.data(), tr::RIL_DIPENDENTE) != dipendente)
            break;
        // A record of another position is skipped and does not end the walk, as one of the wanted
        // position may follow it.
        if (!accentrata && pds::intero(r.data(), tr::RIL_NUMERO_POSIZIONE) != numero) continue;
        if (visitatore(r.data(), contesto) == 2) break;
    }
    return 0;
}

int fnEsisteIncentivoIncompatibileTeleRil(int azienda, int anno, int mese, int dipendente,
                                          const char* posizione, const char* codice) {
    Ricerca ricerca;
    ricerca.l906 = std::memcmp(codice, "L906", 4) == 0;
    // Any code other than L906 and L553 takes the short branch, which reads no record and gives 0
    // or -1.
    const bool escludibile = ricerca.l906 || std::memcmp(codice, "L553", 4) == 0;
    if (!escludibile) {
        // Only the open is checked: the other exemptions have no incompatible incentive.
        isam::ArchivioAperto ril(percorsoArchivioLav(azienda, "tele_ril"), 'r', 'm');
        if (!ril) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", ril.errore(),
                                 percorsoArchivioLav(azienda, "tele_ril"));
            return -1;
        }
        return 0;
    }
    if (fnScorriTeleRilDipendente(azienda, anno, mese, dipendente, posizione, visitaIncentivi,
                                  &ricerca) < 0)
        return -1;
    return ricerca.trovato ? 1 : 0;
}

int fnEsisteVoceIncompatibileL904(int azienda, int anno, int mese, int dipendente,
                                  const char* posizione) {
    // visitaVociL904 casts the context back to bool*, so the variable passed here must be a bool.
    // It starts false because the visitor writes to it only on a hit.
    bool trovato = false;
    if (fnScorriTeleRilDipendente(azienda, anno, mese, dipendente, posizione, visitaVociL904,
                                  &trovato) < 0)
        return -1;
    return trovato ? 1 : 0;
}

int fnEsisteCodiceL983_L990(int azienda, int anno, int mese, int dipendente,
                            const char* posizione) {
    bool trovato = false;
    fnScorriTeleRilDipendente(azienda, anno, mese, dipendente, posizione, visitaRilL983_L990,
                              &trovato);
    return trovato ? 1 : 0;
}

}  // namespace kal::filing
