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
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;

namespace at = pds::atele;
namespace da = pds::tele_da;
namespace dt = pds::ditte;
namespace ril = pds::tele_ril;

constexpr int SEZIONE_QV = 13;
constexpr int CODICE_TABELLA_POSIZIONI = 65;

bool codiceQV(const char* codice) {
    VoceDM10 voce{};
    std::memcpy(voce.Codice, codice, 4);
    return fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) == 1 &&
           pds::intero(voce.RecordCodice, pds::codm10::CDM_SEZIONE) == SEZIONE_QV;
}

// Positions the walk on the "QV" items of the atele record's period and position.
void chiaveQV(char* r, const char* atele) {
    std::memcpy(pds::posto(r, da::DA_TIPO), "QV", 2);
    pds::setIntero(r, da::DA_MESE, pds::intero(atele, at::AT_MESE));
    pds::setIntero(r, da::DA_ANNO, pds::intero(atele, at::AT_ANNO));
    std::memcpy(pds::posto(r, da::DA_POSIZIONE), pds::posto(atele, at::AT_POSIZIONE),
                da::DA_POSIZIONE.lunghezza);
    pds::setIntero(r, da::DA_PROGRESSIVO, 0);
}

bool delPeriodo(const char* r, const char* atele) {
    return pds::inizia(r, da::DA_TIPO, "QV") &&
           pds::intero(r, da::DA_MESE) == pds::intero(atele, at::AT_MESE) &&
           pds::intero(r, da::DA_ANNO) == pds::intero(atele, at::AT_ANNO) &&
           pds::testo(r, da::DA_POSIZIONE) == pds::testo(atele, at::AT_POSIZIONE);
}

bool vuota(const char* r) {
    return pds::inizia(r, da::DA_CODICE_QV, "    ") && pds::dec(r, da::DA_IMPORTO_QV).zero();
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
    const int anno = pds::intero(atele, at::AT_ANNO), mese = pds::intero(atele, at::AT_MESE);
    *pds::posto(r.data(), ril::RIL_TIPO) = 'A';
    pds::setIntero(r.data(), ril::RIL_ANNO, anno);
    pds::setIntero(r.data(), ril::RIL_MESE, mese);
    const Dec percentuale = campi::decimale(aliquota, 0);
    int esito = 0;
    for (int rc = ril.leggiDaChiave(letto); rc == 0; rc = ril.leggiSuccessivo(letto)) {
        if (*pds::posto(r.data(), ril::RIL_TIPO) != 'A' ||
            pds::intero(r.data(), ril::RIL_ANNO) != anno ||
            pds::intero(r.data(), ril::RIL_MESE) != mese)
            break;
        if (!accentrata) {
            std::vector<char> p(LUNGHEZZA_POSIZIONE_INPS, 0);
            if (labor::svc4::LeggiArchivioLire_Euro(
                    pds::intero(r.data(), ril::RIL_NUMERO_POSIZIONE), azienda,
                    CODICE_TABELLA_POSIZIONI, "/usr/pag/base/inps", p.data(), 1) == 1 &&
                pds::testo(p.data(), pds::inps::IN_CODICE) != pds::testo(atele, at::AT_POSIZIONE))
                continue;
        }
        bool cambiato = false;
        const Dec valore = Dec::dividi(pds::dec(r.data(), ril::RIL_TOTALE_SEZIONE_13) * percentuale,
                                       Dec::daIntero(100));
        for (int i = 0; i < ril::RIL_CODICE_DEBITO.ripetizioni; ++i)
            if (std::memcmp(pds::posto(r.data(), ril::RIL_CODICE_DEBITO, i), codice, 4) == 0) {
                pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, valore, i);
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
    const int numeroAzienda = pds::intero(azienda, dt::DT_DITTA);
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
        const char* codice = pds::posto(r.data(), da::DA_CODICE_QV);
        if (!codiceQV(codice)) continue;
        const Dec importo = pds::dec(r.data(), da::DA_IMPORTO_QV);
        bool conScaglioni = *pds::posto(azienda, dt::DT_FASCE_SEZIONE_13) == 'S';
        if (conScaglioni) {
            for (int i = 0; i < dt::DT_SOGLIE_FASCE.ripetizioni; ++i) {
                const Dec soglia = pds::dec(azienda, dt::DT_SOGLIE_FASCE, i);
                if (soglia.zero()) {
                    conScaglioni = false;
                    break;
                }
                if (soglia < importo) continue;
                const char* aliquota = pds::posto(azienda, dt::DT_ALIQUOTE_FASCE, i);
                char dovuto[7];
                Dec::dividi(importo * campi::decimale(aliquota, 0), Dec::daIntero(100))
                    .salva(dovuto, 7);
                labor::svc4::fnArrotondLire_EuroW32(dovuto, 0, statoCalcolo().gestioneEuro);
                std::memcpy(pds::posto(r.data(), da::DA_IMPORTO_QV), dovuto, 7);
                if (*pds::posto(r.data(), da::DA_QV_246) != 'X')
                    fnRicalcolaTeleRilQV(codice, aliquota, atele, numeroAzienda);
                break;
            }
        }
        if (!conScaglioni) {
            char zero[7];
            Dec::daIntero(0).salva(zero, 7);
            fnRicalcolaTeleRilQV(codice, zero, atele, numeroAzienda);
            std::memset(pds::posto(r.data(), da::DA_CODICE_QV), ' ', da::DA_CODICE_QV.lunghezza);
            std::memcpy(pds::posto(r.data(), da::DA_IMPORTO_QV), zero, 7);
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
