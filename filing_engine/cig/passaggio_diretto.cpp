/*
 * Both public functions share one keyed walk over the company's previous-employment archive and
 * differ in the visitor they pass: one stops at the first direct transfer, the other goes on until
 * its array is full. The walk passes over rows that are not usable transfers, so the visitors see
 * only accepted ones. A failed open comes back as false with an error number, which only
 * fnEsistePassaggioDiretto shows.
 */
#include "filing_engine/cig/passaggio_diretto.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace pp = pds::dipprec;

// The walk reads fields up to this end, so a shorter record would send those reads past the
// buffer.
constexpr int LUNGHEZZA_MINIMA = pp::DPR_ALTRO_DIPENDENTE.fine();

// Calls `visita` for each direct transfer of the employee until it answers false. false when the
// archive does not open (its error in `errore`), else true.
template <typename Visita>
bool scorriPassaggi(int azienda, int anno, int dipendente, int* errore, Visita visita) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dipprec", azienda);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        *errore = archivio.errore();
        return false;
    }
    const int lunghezza = archivio.lunghezzaRecord();
    // Too short a record length counts as an archive without transfers: true keeps the caller from
    // reporting an open error.
    if (lunghezza < LUNGHEZZA_MINIMA) return true;
    std::vector<char> r(static_cast<std::size_t>(lunghezza), ' ');
    *pds::posto(r.data(), pp::DPR_TIPO) = 'N';
    pds::setIntero(r.data(), pp::DPR_ANNO, anno);
    pds::setIntero(r.data(), pp::DPR_DIPENDENTE, dipendente);
    // Counter 0 places the read ahead of the employee's rows. The loop then compares kind, year
    // and employee again, because reading on runs into the next employee's key.
    pds::setIntero(r.data(), pp::DPR_PROGRESSIVO, 0);
    const std::span<char> record(r);
    for (int rc = archivio.leggiDaChiave(record);
         rc == 0 && *pds::posto(r.data(), pp::DPR_TIPO) == 'N' &&
         pds::intero(r.data(), pp::DPR_ANNO) == anno &&
         pds::intero(r.data(), pp::DPR_DIPENDENTE) == dipendente;
         rc = archivio.leggiSuccessivo(record)) {
        const int altraAzienda = pds::intero(r.data(), pp::DPR_ALTRA_AZIENDA);
        const int altroDipendente = pds::intero(r.data(), pp::DPR_ALTRO_DIPENDENTE);
        if (*pds::posto(r.data(), pp::DPR_PASSAGGIO_DIRETTO) != 'S' || altraAzienda == 0 ||
            altroDipendente == 0)
            continue;
        if (!visita(r, PassaggioDiretto{altraAzienda, altroDipendente})) break;
    }
    return true;
}

}  // namespace

int fnEsistePassaggioDiretto(int azienda, int anno, int dipendente, char* record) {
    int trovato = 0;
    int errore = 0;
    const bool aperto = scorriPassaggi(azienda, anno, dipendente, &errore,
                                       [&](const std::vector<char>& r, const PassaggioDiretto&) {
                                           if (record != nullptr)
                                               std::memcpy(record, r.data(), r.size());
                                           trovato = 1;
                                           return false;
                                       });
    if (!aperto) {
        char percorso[64];
        std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dipprec", azienda);
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", errore, percorso);
        return 0;
    }
    return trovato;
}

int fnPassaggiDirettiDipendente(int azienda, int anno, int dipendente, PassaggioDiretto* passaggi,
                                int massimo) {
    if (passaggi == nullptr || massimo <= 0) return 0;
    int numero = 0;
    int errore = 0;
    // The result can be ignored: when the open fails the visitor never runs and `numero` stays 0.
    scorriPassaggi(azienda, anno, dipendente, &errore,
                   [&](const std::vector<char>&, const PassaggioDiretto& p) {
                       // Stored before the limit is tested, which is why `massimo` must be at
                       // least 1. With `massimo` 2, the second transfer makes `numero` 2 and ends
                       // the walk.
                       passaggi[numero++] = p;
                       return numero < massimo;
                   });
    return numero;
}

}  // namespace kal::filing
