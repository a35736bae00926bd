#include "filing_engine/tfr_funds/cig_recuperi_tfr.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace ril = pds::tele_ril;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RIL = 2048;
constexpr int SLOT = 40;
constexpr int SEZIONE_RECUPERI = 5;
constexpr int CODICE_TABELLA_POSIZIONI = 65;

constexpr const char* RIGHE_AVVISO[] = {
    "TFR  indicate  nella  sezione  Recuperi fondo tesoreria,  chieste a",
    "rimborso  all'ente, e' maggiore  del  totale a  debito  (contributi",
    "dovuti al fondo tesoreria piu' l'eventuale ammontare dei contributi",
    "dovuti complessivamente agli enti previdenziali).",
    "In  tale condizione, il rimborso non potra' avvenire e la procedura",
    "INPS di validazione scartera' il file telematico.",
    "Tra tutte le buste di anticipazione/acconto/licenziamento  presenti",
    "nel mese, relative ai dipendenti di seguito elencati:"};
constexpr const char* RIGHE_RIMEDIO[] = {
    "e'  necessario  o  selezionare la casella \"T.F.R. F.Tesoreria INPS\"",
    "(busta di licenziamento) o erogare  fino  a  capienza  delle  somme",
    "accantonate  in  azienda  (buste di anticipazione/acconto), in modo",
    "tale che le quote di recupero del TFR non siano maggiori del totale",
    "a debito.",
    "Successivamente  occorrera' eseguire  nuovamente  il  calcolo della",
    "denuncia Uniemens."};

// 1 when the code is a recovery of section 5 other than "PF30".
bool codiceRecupero(const char* slot) {
    char codice[4];
    std::memcpy(codice, slot, 4);
    if (codice[0] == '1' && codice[1] == '1' && static_cast<unsigned char>(codice[2]) < ' ')
        std::memcpy(codice, "11  ", 4);
    bool pieno = false;
    for (char c : codice)
        if (c != ' ' && c != '\0') pieno = true;
    if (!pieno || std::memcmp(codice, "PF30", 4) == 0) return false;
    VoceDM10 voce;
    std::memset(&voce, ' ', sizeof voce.Codice);
    std::memcpy(voce.Codice, codice, 4);
    std::vector<char> record(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    if (fnEsisteCodiceDM10(codice, 0) != 1 || fnLeggiTabellaCodiceDM10(&voce, record.data()) != 1)
        return false;
    return pds::intero(record.data(), pds::codm10::CDM_SEZIONE) == SEZIONE_RECUPERI;
}

// The recoveries of one reconciliation record; `ha` tells whether it holds any.
Dec recuperiRecord(const char* r, bool* ha) {
    Dec totale;
    *ha = false;
    for (int j = 0; j < SLOT; ++j)
        if (codiceRecupero(pds::posto(r, ril::RIL_CODICE, j))) {
            totale += pds::dec(r, ril::RIL_IMPORTO, j);
            *ha = true;
        }
    return totale;
}

struct Filtro {
    int azienda;
    bool accentrata;
    const char* matricola;

    // A record counts for the registration when its position has that registration number or
    // cannot be read; every record counts under a centralised position.
    bool conta(const char* r) const {
        if (accentrata) return true;
        std::vector<char> posizione(LUNGHEZZA_POSIZIONE_INPS, 0);
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(r, ril::RIL_NUMERO_POSIZIONE), azienda,
                                                CODICE_TABELLA_POSIZIONI, "/usr/pag/base/inps",
                                                posizione.data(), 1) != 1)
            return true;
        return pds::inizia(posizione.data(), pds::inps::IN_CODICE,
                           std::string_view(matricola, pds::inps::IN_CODICE.lunghezza));
    }
};

// Walks the reconciliation records of the month in the order of key `chiave`.
template <typename Visita>
void perRecordDelMese(isam::ArchivioAperto& archivio, int chiave, int anno, int mese,
                      Visita visita) {
    archivio.selezionaChiave(chiave);
    std::vector<char> r(LUNGHEZZA_RIL, '\0');
    pds::setLettera(r, ril::RIL_TIPO, 'A');
    pds::setIntero(r.data(), ril::RIL_ANNO, anno);
    pds::setIntero(r.data(), ril::RIL_MESE, mese);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (pds::lettera(r, ril::RIL_TIPO) != 'A' || pds::intero(r.data(), ril::RIL_ANNO) != anno ||
            pds::intero(r.data(), ril::RIL_MESE) != mese)
            break;
        visita(r.data());
    }
}

}  // namespace

int fnVerificaRecuperiTFR(const char* record, int azienda, const char* limite) {
    const int anno = pds::intero(record, pds::atele::AT_ANNO);
    const int mese = pds::intero(record, pds::atele::AT_MESE);
    const Filtro filtro{azienda, fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) == 1,
                        pds::posto(record, pds::atele::AT_POSIZIONE)};
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "tele_ril"), 'r', 'm');
    if (!archivio || archivio.lunghezzaRecord() != LUNGHEZZA_RIL) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s",
                             archivio ? isam::ELUNGHEZZA : archivio.errore(), "tele_ril");
        return -1;
    }
    Dec totale;
    perRecordDelMese(archivio, 0, anno, mese, [&](const char* r) {
        bool ha = false;
        if (filtro.conta(r)) totale += recuperiRecord(r, &ha);
    });
    if (totale <= Dec::carica(limite, LD)) return 0;

    char riga[120];
    std::snprintf(riga, sizeof riga,
                  "Per la posizione con matricola %10.10s, il  totale  delle  quote",
                  pds::posto(record, pds::atele::AT_POSIZIONE));
    fnScriviRigaReport(azienda, riga, 1);
    for (const char* testo : RIGHE_AVVISO)
        fnScriviRigaReport(azienda, testo, 0);
    // The workers with a recovery, once each, in the order of the worker key.
    const std::string dip = fmt::format("/usr/pag/{:04d}/dip", azienda);
    std::set<int> elencati;
    perRecordDelMese(archivio, ril::CHIAVE_LAVORATORE, anno, mese, [&](const char* r) {
        bool ha = false;
        if (!filtro.conta(r)) return;
        recuperiRecord(r, &ha);
        const int numero = pds::intero(r, ril::RIL_DIPENDENTE);
        if (!ha || !elencati.insert(numero).second) return;
        std::vector<char> anagrafica(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
        if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(dip.c_str(), anagrafica.data(),
                                                                anno, numero, 1, 0) != 0)
            std::memset(anagrafica.data(), ' ', anagrafica.size());
        std::snprintf(riga, sizeof riga, "- %04d %25.25s %25.25s", numero,
                      pds::posto(anagrafica.data(), pds::dip::DIP_COGNOME),
                      pds::posto(anagrafica.data(), pds::dip::DIP_NOME));
        fnScriviRigaReport(azienda, riga, 0);
    });
    for (const char* testo : RIGHE_RIMEDIO)
        fnScriviRigaReport(azienda, testo, 0);
    return 1;
}

}  // namespace kal::filing
