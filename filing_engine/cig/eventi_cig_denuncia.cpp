/*
 * Prepares and checks the CIG events of a declaration month. One function fills the empty
 * declaration flags in evcig; another compares the authorised events with the "CC" records of
 * tele_da and reports those without a match, so it is useful once those records have been written;
 * the third lists the adjustments held in evcigtm2. The monthly scans share a pattern: set year
 * and month in a zeroed record, read from that key and go on until the month changes. Results
 * reach the user through the report or an archive error message.
 */
#include "filing_engine/cig/eventi_cig_denuncia.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace ec = pds::evcig;
namespace da = pds::tele_da;

bool tra(int valore, std::initializer_list<int> valori) {
    for (int v : valori)
        if (v == valore) return true;
    return false;
}

// Blanks and nulls both count as empty, since a record field may be padded with either.
bool impostato(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return true;
    return false;
}

// Cuts at the first null, so that null padding does not end up in a report line; without a null
// the whole field is kept.
std::string_view campo(const char* r, const pds::Campo& c) {
    const std::string_view t = pds::testo(r, c);
    return t.substr(0, t.find('\0'));
}

// The flag an event takes in the declaration of its month.
char flagDenuncia(const char* recordAzienda, int azienda, const char* evento) {
    const int tipo = pds::intero(evento, ec::EC_TIPO);
    // The rules apply in order and the later ones win. Type 6 gives 'S', but 'N' with contribution
    // "98"; type 10 with "98" goes back to 'S' when its fund's code begins with "AOA".
    char flag = tipo == 8 ? 'N' : 'S';
    const std::string_view contribuzione = pds::testo(evento, ec::EC_TIPO_CONTRIBUZIONE);
    if (contribuzione == "97" || contribuzione == "98" || contribuzione == "99") {
        flag = 'N';
        if (tipo == 10) {
            std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
            // The fund record is examined after a read that returned 1; with any other result the
            // flag stays 'N'.
            if (fnLeggiFondoSolidarieta(
                    azienda, pds::intero(recordAzienda, pds::ditte::DT_CAMPO_FONDO),
                    pds::intero(evento, ec::EC_POSIZIONE), fondo.data(), nullptr) == 1 &&
                pds::inizia(fondo.data(), pds::fonsol::FS_CODICE_AOA, "AOA"))
                flag = 'S';
        }
    }
    return flag;
}

// Whether tele_da holds an advanced-CIG record "CC" of the month with the event's authorisation.
bool anticipataRiportata(isam::ArchivioAperto& teleDa, int mese, int anno, const char* evento) {
    std::vector<char> r(static_cast<std::size_t>(teleDa.lunghezzaRecord()), ' ');
    // The authorisation date is the furthest field read below, so a shorter record could not be
    // compared and counts as no match.
    if (r.size() < static_cast<std::size_t>(da::DA_CC_DATA_AUTORIZZAZIONE.fine())) return false;
    std::memcpy(pds::posto(r.data(), da::DA_TIPO), "CC", 2);
    pds::setIntero(r.data(), da::DA_MESE, mese);
    pds::setIntero(r.data(), da::DA_ANNO, anno);
    // Null position and progressive 0 form the lowest key of the month, so the read starts at its
    // first "CC" record whatever the position.
    std::memset(pds::posto(r.data(), da::DA_POSIZIONE), '\0', da::DA_POSIZIONE.lunghezza);
    pds::setIntero(r.data(), da::DA_PROGRESSIVO, 0);
    const std::span<char> record(r);
    for (int rc = teleDa.leggiDaChiave(record);
         rc == 0 && std::memcmp(pds::posto(r.data(), da::DA_TIPO), "CC", 2) == 0 &&
         pds::intero(r.data(), da::DA_MESE) == mese && pds::intero(r.data(), da::DA_ANNO) == anno;
         rc = teleDa.leggiSuccessivo(record))
        if (pds::testo(r.data(), da::DA_CC_139) == pds::testo(evento, ec::EC_DESCRIZIONE) &&
            pds::data(r.data(), da::DA_CC_DATA_AUTORIZZAZIONE) ==
                pds::data(evento, ec::EC_DATA_AUTORIZZAZIONE))
            return true;
    return false;
}

}  // namespace

int fnImpostaFlagDenunciaEventiCig(const char* recordAzienda, int anno, int mese) {
    if (recordAzienda == nullptr) return 0;
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    isam::ArchivioAperto eventi("evcig", 'u', 'm');
    // An archive that does not open gives 0 without a message, just like a month with no events;
    // -1 is kept for a failed write.
    if (!eventi) return 0;
    std::vector<char> r(static_cast<std::size_t>(eventi.lunghezzaRecord()), '\0');
    if (r.size() < static_cast<std::size_t>(ec::EC_FLAG_DENUNCIA.fine())) return 0;
    // The rest of the key stays null, so the scan starts at the first event of the month.
    pds::setIntero(r.data(), ec::EC_ANNO, anno);
    pds::setIntero(r.data(), ec::EC_MESE, mese);
    const std::span<char> record(r);
    for (int rc = eventi.leggiDaChiave(record);
         rc == 0 && pds::intero(r.data(), ec::EC_ANNO) == anno &&
         pds::intero(r.data(), ec::EC_MESE) == mese;
         rc = eventi.leggiSuccessivo(record)) {
        const char flag = *pds::posto(r.data(), ec::EC_FLAG_DENUNCIA);
        // A flag already present is kept, whether it came from an earlier run or was entered
        // otherwise, so the function can be repeated without changing it.
        if (flag != ' ' && flag != '\0') continue;
        // Events of other types keep their empty flag.
        if (!tra(pds::intero(r.data(), ec::EC_TIPO), {6, 7, 8, 10, 12, 14})) continue;
        *pds::posto(r.data(), ec::EC_FLAG_DENUNCIA) =
            flagDenuncia(recordAzienda, azienda, r.data());
        // The first failed write ends the scan; events rewritten before it keep their new flag.
        if (eventi.riscrivi(record) != 0) {
            mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", eventi.errore(), "evcig");
            return -1;
        }
    }
    return 0;
}

// Returns the number of events reported, 0 when there is nothing to report or key 1 cannot be
// selected, and -1 when either archive does not open.
int fnSegnalaCigAnticipataNonRiportata(const char* parametri) {
    if (parametri == nullptr) return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    char percorsoEventi[64], percorsoTeleDa[64];
    // The company number is padded to four digits: company 12 reads /usr/pag/0012/evcig.
    std::snprintf(percorsoEventi, sizeof percorsoEventi, "/usr/pag/%04d/evcig", azienda);
    std::snprintf(percorsoTeleDa, sizeof percorsoTeleDa, "/usr/lav/%04d/tele_da", azienda);
    isam::ArchivioAperto eventi(percorsoEventi, 'r', 'm');
    if (!eventi) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", eventi.errore(),
                             percorsoEventi);
        return -1;
    }
    isam::ArchivioAperto teleDa(percorsoTeleDa, 'r', 'm');
    if (!teleDa) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", teleDa.errore(),
                             percorsoTeleDa);
        return -1;
    }
    // The scan uses the second year and month of the event, which can differ from the first pair.
    // This key must be selected before the read, as the start values and the loop test rely on its
    // order.
    if (eventi.selezionaChiave(1) != 0) return 0;
    std::vector<char> r(static_cast<std::size_t>(eventi.lunghezzaRecord()), '\0');
    if (r.size() < static_cast<std::size_t>(ec::EC_AUTORIZZAZIONE.fine())) return 0;
    pds::setIntero(r.data(), ec::EC_ANNO_2, anno);
    pds::setIntero(r.data(), ec::EC_MESE_2, mese);
    const std::span<char> record(r);
    int segnalati = 0;
    for (int rc = eventi.leggiDaChiave(record);
         rc == 0 && pds::intero(r.data(), ec::EC_ANNO_2) == anno &&
         pds::intero(r.data(), ec::EC_MESE_2) == mese;
         rc = eventi.leggiSuccessivo(record)) {
        // An event without an authorisation number or date cannot be matched with a "CC" record,
        // so it is passed over rather than reported.
        if (!impostato(pds::posto(r.data(), ec::EC_DESCRIZIONE), ec::EC_DESCRIZIONE.lunghezza) ||
            pds::data(r.data(), ec::EC_DATA_AUTORIZZAZIONE) == 0)
            continue;
        // These types are not checked against tele_da. They include all those that
        // fnImpostaFlagDenunciaEventiCig flags, and type 5 as well.
        if (tra(pds::intero(r.data(), ec::EC_TIPO), {5, 6, 7, 8, 10, 12, 14})) continue;
        if (anticipataRiportata(teleDa, mese, anno, r.data())) continue;
        // The counter is tested before it is increased, so the heading is written once, ahead of
        // the first event, and a month without findings leaves the report untouched. The accented
        // letter is a single byte, not UTF-8.
        if (segnalati++ == 0)
            fnScriviMessaggioReport(
                azienda,
                "L'importo della CIG anticipata dal datore di lavoro, relativo ai seguenti "
                "eventi, non \xe8 stato riportato in Uniemens.\n"
                "Verificare se nelle buste paga dei dipendenti a cui \xe8 stata specificata la "
                "causale di CIG risulta associato il relativo evento.");
        // Width and precision are equal, so shorter values are padded on the left and longer ones
        // cut, which keeps the columns aligned. The month printed is the first pair: an event
        // selected for 03/2024 may show 02/2024.
        const std::string riga =
            fmt::format("- Ticket: {:>16.16} Autor.: {:>15.15} Buste del: {:02d}/{:04d}",
                        campo(r.data(), ec::EC_AUTORIZZAZIONE), campo(r.data(), ec::EC_DESCRIZIONE),
                        pds::intero(r.data(), ec::EC_MESE), pds::intero(r.data(), ec::EC_ANNO));
        fnScriviRigaReport(azienda, riga.c_str(), 0);
    }
    return segnalati;
}

void sbSegnalaConguagliCigSenzaCausale(int azienda) {
    isam::ArchivioAperto conguagli(env::KalGetEnv32("HOME") + "/evcigtm2", 'r', 'm');
    // The list may not exist, in which case there is nothing to report and no error is shown.
    if (!conguagli) return;
    std::vector<char> r(static_cast<std::size_t>(conguagli.lunghezzaRecord()), '\0');
    // The authorisation text is read from each record, so a record too short to hold it ends the
    // function before anything is written.
    if (r.size() < static_cast<std::size_t>(ec::EC_DESCRIZIONE.fine())) return;
    const std::span<char> record(r);
    bool primo = true;
    // The whole file is read without a filter on month or type; what it contains decides what is
    // listed.
    for (int rc = conguagli.leggiPrimo(record); rc == 0; rc = conguagli.leggiSuccessivo(record)) {
        // The explanation is written with the first record, so an empty list produces no text.
        if (primo) {
            primo = false;
            fnScriviRigaReport(
                azienda, "Per  i seguenti eventi l'importo del conguaglio CIG a credito non e'", 1);
            fnScriviRigaReport(
                azienda, "stato riportato per la mancanza del  codice  in  corrispondenza  del", 0);
            fnScriviRigaReport(
                azienda, "campo  \"Causale  recupero  conguaglio\"  all'interno  della  gestione",
                0);
            fnScriviRigaReport(
                azienda, "ammortizzatori sociali.  Per  il  corretto  riporto  del  conguaglio", 0);
            fnScriviRigaReport(
                azienda, "occorre  obbligatoriamente  valorizzare detto campo e ricalcolare la", 0);
            fnScriviRigaReport(azienda, "denuncia Uniemens.", 0);
        }
        // The list holds ordinary CIG (kind 1) and ordinary allowance (kind 9) adjustments.
        const int tipo = pds::intero(r.data(), ec::EC_TIPO);
        // Any other type gets an empty label, which the format below pads to 20 blanks, so the
        // authorisation stays in its column.
        const char* evento = tipo == 1   ? "CIG ordinaria       "
                             : tipo == 9 ? "Assegno ordinario   "
                                         : "";
        const std::string riga = fmt::format("EVENTO: {:>20.20}  AUT.: {:>15.15}", evento,
                                             campo(r.data(), ec::EC_DESCRIZIONE));
        fnScriviRigaReport(azienda, riga.c_str(), 0);
    }
}

}  // namespace kal::filing
