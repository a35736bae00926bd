#include "filing_engine/cig/importi_eventi_cig.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/cig/eventi_cig_periodi_precedenti.hpp"
#include "filing_engine/cig/evento_settimane_tele_r.hpp"
#include "filing_engine/cig/importo_evento_cig.hpp"
#include "filing_engine/cig/ore_cig.hpp"
#include "filing_engine/posting/stessa_denuncia_codici.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/evcigtmp.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace et = pds::evcigtmp;
namespace ec = pds::evcig;
namespace tr = pds::tele_r;
using campi::decimale;
using campi::intero;
using core::Dec;

constexpr int LD = tr::TR_EVENTO_IMPORTO.lunghezza;
constexpr int LUNGHEZZA_CHIAVE_EVENTO = 8;
constexpr int NUMERO_EVENTI = tr::TR_EVENTO_CODICE.ripetizioni;
constexpr int LUNGHEZZA_CODICE = tr::TR_EVENTO_CODICE.lunghezza;

bool isRecordRP(const char* teleR) {
    return teleR[0] == 'R' && teleR[1] == 'P';
}

// The reference period of a week record by its kind.
void periodoRiferimento(const char* teleR, int* mese, int* anno) {
    if (teleR[0] == 'C' && teleR[1] == 'C') {
        *mese = pds::intero(teleR, tr::TR_MESE_RIFERIMENTO_C);
        *anno = pds::intero(teleR, tr::TR_ANNO_RIFERIMENTO_C);
    } else if (isRecordRP(teleR)) {
        *mese = pds::intero(teleR, tr::TR_MESE_RIFERIMENTO);
        *anno = pds::intero(teleR, tr::TR_ANNO_RIFERIMENTO);
    } else {
        *mese = pds::intero(teleR, tr::TR_MESE);
        *anno = pds::intero(teleR, tr::TR_ANNO);
    }
}

// The amount of one counted event for the worker: the pay he lost because of it. False when
// nothing of the worker's payslips values the event: the week builders' figure then stays.
bool importoEvento(const char* parametri, const char* recordAzienda, const char* dipendente,
                   const char* mtele, const char* evento, Dec* importo) {
    char valore[LD];
    Dec{}.salva(valore, LD);
    bool valutato = true;
    if (fnIsTipoEvento15_18(evento) == 1)
        sbImportoEventoCigBuste(parametri, recordAzienda, dipendente, nullptr, evento, valore);
    else
        valutato =
            fnImportoEventoCig(parametri, recordAzienda, dipendente, mtele, evento, valore) == 1;
    *importo = Dec::carica(valore, LD);
    return valutato;
}

}  // namespace

int fnImportoEventiCigCodice(const char* parametri, const char* recordAzienda,
                             const char* dipendente, const char* mtele, const char* teleR, int mese,
                             int anno, const char* codiceLista, const char* codiceSettimane,
                             int filtroEvento, char* totale, const char* archivio) {
    if (totale == nullptr) return 0;
    Dec{}.salva(totale, LD);
    if (parametri == nullptr || teleR == nullptr || codiceLista == nullptr ||
        codiceSettimane == nullptr || archivio == nullptr)
        return 0;
    isam::ArchivioAperto temporaneo(env::KalGetEnv32("HOME") + "/" + archivio, 'r', 'm');
    if (!temporaneo) return 0;
    isam::ArchivioAperto eventi(fmt::format("/usr/pag/{:04d}/evcig", aziendaParametri(parametri)),
                                'r', 'm');
    if (!eventi) return 0;
    const bool calendario = std::string_view(archivio) == "evcigtm3" && mtele != nullptr &&
                            fnIsTipoLavoratoreSportSpettacolo(mtele) == 1;
    const bool rp = isRecordRP(teleR);

    std::vector<char> nota(static_cast<std::size_t>(temporaneo.lunghezzaRecord()), '\0');
    std::vector<char> evento(static_cast<std::size_t>(eventi.lunghezzaRecord()), '\0');
    pds::setIntero(nota.data(), et::ET_ANNO, anno);
    pds::setIntero(nota.data(), et::ET_MESE, mese);
    Dec somma;
    bool trovato = false;
    for (int rc = temporaneo.leggiDaChiave(nota); rc == 0; rc = temporaneo.leggiSuccessivo(nota)) {
        if (pds::intero(nota.data(), et::ET_ANNO) != anno ||
            pds::intero(nota.data(), et::ET_MESE) != mese)
            break;
        if (filtroEvento != -1 && pds::intero(nota.data(), et::ET_EVENTO) != filtroEvento) continue;
        if (std::memcmp(pds::posto(nota.data(), et::ET_CODICE), codiceLista, LUNGHEZZA_CODICE) != 0)
            continue;
        if (rp && (pds::intero(nota.data(), et::ET_ANNO_INIZIO) !=
                       pds::intero(teleR, tr::TR_ANNO_RIFERIMENTO) ||
                   pds::intero(nota.data(), et::ET_MESE_INIZIO) !=
                       pds::intero(teleR, tr::TR_MESE_RIFERIMENTO)))
            continue;
        std::fill(evento.begin(), evento.end(), '\0');
        std::memcpy(evento.data(), nota.data(), LUNGHEZZA_CHIAVE_EVENTO);
        if (eventi.leggiEsatto(evento) != 0) continue;
        const bool nelleSettimane =
            calendario ? fnEventoCigInSettimaneCalendario(codiceSettimane, teleR, evento.data(),
                                                          parametri) == 1
                       : fnEventoNelleSettimaneTeleR(codiceSettimane,
                                                     pds::intero(evento.data(), ec::EC_ANNO), teleR,
                                                     evento.data()) == 1;
        if (!nelleSettimane) continue;
        Dec importo;
        if (!importoEvento(parametri, recordAzienda, dipendente, mtele, evento.data(), &importo))
            continue;
        if (filtroEvento != -1) *pds::posto(evento.data(), ec::EC_CONTATO) = 'S';
        somma += importo;
        trovato = true;
    }
    somma.salva(totale, LD);
    return trovato ? 1 : 0;
}

int sbValorizzaImportiEventiTeleR(const char* parametri, const char* recordAzienda,
                                  const char* dipendente, const char* mtele) {
    if (parametri == nullptr || mtele == nullptr) return 0;
    const std::string percorso = fmt::format("/usr/lav/{:04d}/tele_r", aziendaParametri(parametri));
    isam::ArchivioAperto teleR(percorso, 'u', 'm');
    if (!teleR) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", teleR.errore(), percorso);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(teleR.lunghezzaRecord()), '\0');
    for (const char* tipo : {"CC", "RC", "RP"}) {
        std::fill(r.begin(), r.end(), '\0');
        std::memcpy(r.data(), tipo, 2);
        std::memcpy(pds::posto(r.data(), tr::TR_MESE), pds::posto(mtele, tr::TR_MESE),
                    tr::TR_PROGRESSIVO.fine() - tr::TR_MESE.offset);
        for (int rc = teleR.leggiDaChiave(r); rc == 0; rc = teleR.leggiSuccessivo(r)) {
            if (std::memcmp(r.data(), tipo, 2) != 0 ||
                std::memcmp(pds::posto(r.data(), tr::TR_MESE), pds::posto(mtele, tr::TR_MESE),
                            tr::TR_PROGRESSIVO.fine() - tr::TR_MESE.offset) != 0)
                break;
            int meseRif = 0, annoRif = 0;
            periodoRiferimento(r.data(), &meseRif, &annoRif);
            const bool rp = isRecordRP(r.data());
            bool scrivere = false;
            for (int i = 0; i < NUMERO_EVENTI; ++i) {
                const char* codice = pds::posto(r.data(), tr::TR_EVENTO_CODICE, i);
                const std::string_view c(codice, LUNGHEZZA_CODICE);
                if (c == "   " || c[0] == '\0') continue;
                char* importo = pds::posto(r.data(), tr::TR_EVENTO_IMPORTO, i);
                char totale[LD];
                if (fnImportoEventiCigCodice(parametri, recordAzienda, dipendente, mtele, r.data(),
                                             meseRif, annoRif, codice, codice, -1, totale,
                                             "evcigtmp") == 1) {
                    std::memcpy(importo, totale, LD);
                    scrivere = true;
                } else if (rp &&
                           fnImportoEventiCigCodice(parametri, recordAzienda, dipendente, mtele,
                                                    r.data(), pds::intero(r.data(), tr::TR_MESE),
                                                    pds::intero(r.data(), tr::TR_ANNO), codice,
                                                    codice, -1, totale, "evcigtmp") == 1) {
                    (decimale(importo, 0) + Dec::carica(totale, LD)).salva(importo, LD);
                    scrivere = true;
                } else if ((c == "CSR" || c == "CGS") &&
                           fnImportoEventiCigCodice(parametri, recordAzienda, dipendente, mtele,
                                                    r.data(), meseRif, annoRif, "SLR", codice, -1,
                                                    totale, "evcigtmp") == 1) {
                    std::memcpy(importo, totale, LD);
                    scrivere = true;
                }
            }
            if (scrivere) {
                fnScriviRecord(teleR.handle(), r.data(), "tele_r");
                // Back on the record written, so that the walk goes on from it.
                teleR.leggiEsatto(r);
            }
        }
    }
    return 0;
}

}  // namespace kal::filing
