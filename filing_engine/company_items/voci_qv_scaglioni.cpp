#include "filing_engine/company_items/voci_qv_scaglioni.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;

// atele record.
constexpr int AT_ANNO = 1;
constexpr int AT_MESE = 3;
constexpr int AT_POSIZIONE = 7;

// Company record.
constexpr int AZ_NUMERO = 1;
constexpr int AZ_SCAGLIONI = 403;
constexpr int AZ_SOGLIE = 1821;
constexpr int AZ_ALIQUOTE = 1863;
constexpr int NUMERO_SCAGLIONI = 6;

// tele_da "QV" item.
constexpr int QV_MESE = 2;
constexpr int QV_ANNO = 4;
constexpr int QV_POSIZIONE = 6;
constexpr int QV_PROGRESSIVO = 16;
constexpr int QV_CODICE = 121;
constexpr int QV_IMPORTO = 125;
constexpr int QV_LAVORATORI_FERMI = 246;
constexpr int SEZIONE_QV = 13;
constexpr int CDM_SEZIONE = 191;

// tele_ril.
constexpr int RIL_ANNO = 1;
constexpr int RIL_MESE = 3;
constexpr int RIL_POSIZIONE = 5;
constexpr int RIL_CODICI_DEBITO = 13;
constexpr int RIL_IMPORTI_DEBITO = 173;
constexpr int RIL_TOTALE_SEZIONE_13 = 973;
constexpr int SLOT = 40;
constexpr int CODICE_TABELLA_POSIZIONI = 65;
constexpr int POS_MATRICOLA = 35;

bool codiceQV(const char* codice) {
    VoceDM10 voce{};
    std::memcpy(voce.Codice, codice, 4);
    return fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) == 1 &&
           core::caricaInt16(voce.RecordCodice + CDM_SEZIONE) == SEZIONE_QV;
}

// Positions the walk on the "QV" items of the atele record's period and position.
void chiaveQV(char* r, const char* atele) {
    std::memcpy(r, "QV", 2);
    core::salvaInt16(r + QV_MESE, static_cast<int16_t>(campi::intero(atele, AT_MESE)));
    core::salvaInt16(r + QV_ANNO, static_cast<int16_t>(campi::intero(atele, AT_ANNO)));
    std::memcpy(r + QV_POSIZIONE, atele + AT_POSIZIONE, 10);
    core::salvaInt16(r + QV_PROGRESSIVO, 0);
}

bool delPeriodo(const char* r, const char* atele) {
    return std::memcmp(r, "QV", 2) == 0 &&
           campi::intero(r, QV_MESE) == campi::intero(atele, AT_MESE) &&
           campi::intero(r, QV_ANNO) == campi::intero(atele, AT_ANNO) &&
           std::memcmp(r + QV_POSIZIONE, atele + AT_POSIZIONE, 10) == 0;
}

bool vuota(const char* r) {
    return std::memcmp(r + QV_CODICE, "    ", 4) == 0 && campi::decimale(r, QV_IMPORTO).zero();
}

}  // namespace

int fnRicalcolaTeleRilQV(const char* codice, const char* aliquota, const char* atele, int azienda) {
    const bool accentrata = fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) == 1;
    isam::ArchivioAperto ril(percorsoArchivioLav(azienda, "tele_ril"), 'u', 'm');
    if (!ril) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", ril.errore(), "tele_ril");
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(std::max(ril.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(ril.lunghezzaRecord()));
    const int anno = campi::intero(atele, AT_ANNO), mese = campi::intero(atele, AT_MESE);
    r[0] = 'A';
    core::salvaInt16(r.data() + RIL_ANNO, static_cast<int16_t>(anno));
    core::salvaInt16(r.data() + RIL_MESE, static_cast<int16_t>(mese));
    const Dec percentuale = campi::decimale(aliquota, 0);
    int esito = 0;
    for (int rc = ril.leggiDaChiave(letto); rc == 0; rc = ril.leggiSuccessivo(letto)) {
        if (r[0] != 'A' || campi::intero(r.data(), RIL_ANNO) != anno ||
            campi::intero(r.data(), RIL_MESE) != mese)
            break;
        if (!accentrata) {
            std::vector<char> p(LUNGHEZZA_POSIZIONE_INPS, 0);
            if (labor::svc4::LeggiArchivioLire_Euro(campi::intero(r.data(), RIL_POSIZIONE), azienda,
                                                    CODICE_TABELLA_POSIZIONI, "/usr/pag/base/inps",
                                                    p.data(), 1) == 1 &&
                std::memcmp(p.data() + POS_MATRICOLA, atele + AT_POSIZIONE, 10) != 0)
                continue;
        }
        bool cambiato = false;
        const Dec valore = Dec::dividi(
            campi::decimale(r.data(), RIL_TOTALE_SEZIONE_13) * percentuale, Dec::daIntero(100));
        for (int i = 0; i < SLOT; ++i)
            if (std::memcmp(r.data() + RIL_CODICI_DEBITO + 4 * i, codice, 4) == 0) {
                campi::salvaDecimale(r.data(), RIL_IMPORTI_DEBITO + 7 * i, valore);
                cambiato = true;
            }
        if (!cambiato) continue;
        if (ril.riscrivi(letto) != 0) {
            mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", ril.errore(), "tele_ril");
            return -1;
        }
        esito = 1;
    }
    return esito;
}

int sbRicalcolaVociQV(const char* azienda, const char* atele) {
    const int numeroAzienda = campi::intero(azienda, AZ_NUMERO);
    const std::string nome = percorsoArchivioLav(numeroAzienda, "tele_da");
    isam::ArchivioAperto da(nome, 'u', 'm');
    if (!da) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", da.errore(), nome);
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(std::max(da.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(da.lunghezzaRecord()));
    int esito = 0;
    chiaveQV(r.data(), atele);
    for (int rc = da.leggiDaChiave(letto); rc == 0 && delPeriodo(r.data(), atele);
         rc = da.leggiSuccessivo(letto)) {
        const char* codice = r.data() + QV_CODICE;
        if (!codiceQV(codice)) continue;
        const Dec importo = campi::decimale(r.data(), QV_IMPORTO);
        bool conScaglioni = azienda[AZ_SCAGLIONI] == 'S';
        if (conScaglioni) {
            for (int i = 0; i < NUMERO_SCAGLIONI; ++i) {
                const Dec soglia = campi::decimale(azienda, AZ_SOGLIE + 7 * i);
                if (soglia.zero()) {
                    conScaglioni = false;
                    break;
                }
                if (soglia < importo) continue;
                const char* aliquota = azienda + AZ_ALIQUOTE + 7 * i;
                char dovuto[7];
                Dec::dividi(importo * campi::decimale(aliquota, 0), Dec::daIntero(100))
                    .salva(dovuto, 7);
                labor::svc4::fnArrotondLire_EuroW32(dovuto, 0, statoCalcolo().gestioneEuro);
                std::memcpy(r.data() + QV_IMPORTO, dovuto, 7);
                if (r[QV_LAVORATORI_FERMI] != 'X')
                    fnRicalcolaTeleRilQV(codice, aliquota, atele, numeroAzienda);
                break;
            }
        }
        if (!conScaglioni) {
            char zero[7];
            Dec::daIntero(0).salva(zero, 7);
            fnRicalcolaTeleRilQV(codice, zero, atele, numeroAzienda);
            std::memset(r.data() + QV_CODICE, ' ', 4);
            std::memcpy(r.data() + QV_IMPORTO, zero, 7);
        }
        if (da.riscrivi(letto) != 0) {
            mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", da.errore(), nome);
            esito = 1;
        }
    }
    // The items emptied above leave the archive.
    std::vector<std::vector<char>> vuote;
    chiaveQV(r.data(), atele);
    for (int rc = da.leggiDaChiave(letto); rc == 0 && delPeriodo(r.data(), atele);
         rc = da.leggiSuccessivo(letto))
        if (vuota(r.data())) vuote.emplace_back(letto.begin(), letto.end());
    for (const std::vector<char>& v : vuote)
        if (da.cancella(v) != 0) {
            mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", da.errore(), nome);
            esito = 1;
        }
    return esito;
}

}  // namespace kal::filing
