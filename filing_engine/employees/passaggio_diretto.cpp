/*
 * Finds an employee's direct transfers between companies in the company's dipprec archive. One
 * shared scan positions on the employee's year, skips the entries that are not complete direct
 * transfers and hands the others to a callback, which answers whether to go on. The existence test
 * stops at the first hit, while the list keeps going until the caller's array is full.
 */
#include "filing_engine/employees/passaggio_diretto.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

constexpr int PP_GENERE = 0;
constexpr int PP_ANNO = 1;
constexpr int PP_DIPENDENTE = 3;
constexpr int PP_PROGRESSIVO = 5;
constexpr int PP_PASSAGGIO_DIRETTO = 32;
constexpr int PP_ALTRA_AZIENDA = 707;
constexpr int PP_ALTRO_DIPENDENTE = 709;
// The last field read is a two-byte integer at 709, so a record needs at least 711 bytes.
constexpr int LUNGHEZZA_MINIMA = PP_ALTRO_DIPENDENTE + 2;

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
    // A record too short to hold the transfer fields counts as an opened archive with no
    // transfers, so no opening error is reported for it.
    if (lunghezza < LUNGHEZZA_MINIMA) return true;
    std::vector<char> r(static_cast<std::size_t>(lunghezza), ' ');
    r[PP_GENERE] = 'N';
    core::salvaInt16(r.data() + PP_ANNO, static_cast<int16_t>(anno));
    core::salvaInt16(r.data() + PP_DIPENDENTE, static_cast<int16_t>(dipendente));
    // Progressive 0 makes the lowest key of the employee's year, so the keyed read starts at the
    // first entry and the loop ends when kind, year or employee changes.
    core::salvaInt16(r.data() + PP_PROGRESSIVO, 0);
    const std::span<char> record(r);
    for (int rc = archivio.leggiDaChiave(record);
         rc == 0 && r[PP_GENERE] == 'N' && core::caricaInt16(r.data() + PP_ANNO) == anno &&
         core::caricaInt16(r.data() + PP_DIPENDENTE) == dipendente;
         rc = archivio.leggiSuccessivo(record)) {
        const int altraAzienda = core::caricaInt16(r.data() + PP_ALTRA_AZIENDA);
        const int altroDipendente = core::caricaInt16(r.data() + PP_ALTRO_DIPENDENTE);
        // An entry marked 'S' still counts only when both the other company and the other employee
        // are filled in; skipping it moves on to the next entry.
        if (r[PP_PASSAGGIO_DIRETTO] != 'S' || altraAzienda == 0 || altroDipendente == 0) continue;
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
                                           // The whole archive record is copied, so a non-null
                                           // `record` must have room for the archive's record
                                           // length.
                                           if (record != nullptr)
                                               std::memcpy(record, r.data(), r.size());
                                           trovato = 1;
                                           return false;
                                       });
    if (!aperto) {
        char percorso[64];
        // The path is built again for the message because the scan hands back only the error
        // number.
        std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dipprec", azienda);
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", errore, percorso);
        return 0;
    }
    return trovato;
}

int fnPassaggiDirettiDipendente(int azienda, int anno, int dipendente, PassaggioDiretto* passaggi,
                                int massimo) {
    // With at least one slot guaranteed here, the callback can store first and test the limit
    // afterwards.
    if (passaggi == nullptr || massimo <= 0) return 0;
    int numero = 0;
    int errore = 0;
    // An archive that does not open gives 0 here with no message, the same answer as an employee
    // without transfers.
    scorriPassaggi(azienda, anno, dipendente, &errore,
                   [&](const std::vector<char>&, const PassaggioDiretto& p) {
                       passaggi[numero++] = p;
                       return numero < massimo;
                   });
    return numero;
}

}  // namespace kal::filing
