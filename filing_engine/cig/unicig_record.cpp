/*
 * Reads the worker elements stored in a company's unicig_r archive and works on them in memory: it
 * merges their weeks and event totals into one record, looks up elements, numbers new ones and
 * strips a record down to its CIG codes. The scans share one pattern: leggiInizio positions the
 * handle, isamrn steps forward, and stessaChiave ends the loop when the worker key changes. Some
 * functions open the archive themselves, while those taking a handle need it already open on
 * unicig_r. Week groups and event totals are fixed tables in which a zero week number or a blank
 * code marks a free place.
 */
#include "filing_engine/cig/unicig_record.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/cig_eventi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace ur = pds::unicig_r;
namespace bu = pds::buste;

constexpr int LUNGHEZZA_CODICE = ur::UR_EVENTO_CODICE.lunghezza;
constexpr int CELLE_SETTIMANA = 19;
constexpr int LUNGHEZZA_CHIAVE_BUSTA = 10;
// Key bytes: family and kind, worker key to the progressive (2 to 33), then the pay-data number
// (34) that ends the key of a worker's elements.
// The worker's key ends where the element's number begins, the element's key where the element's
// own progressive begins.
constexpr int FINE_CHIAVE_LAVORATORE = ur::UR_PROGRESSIVO_2.offset;
// The comparison in stessaChiave stops here, at offset 36, so elements 0, 1, 2 and so on of one
// worker all count as the same key.
constexpr int FINE_CHIAVE_ELEMENTO = ur::UR_PROGRESSIVO_3.offset;

// Three-character codes matched without their terminator; sbFiltraCodiciCIG keeps these and drops
// the others.
constexpr const char* CODICI_CIG[] = {"COR", "CSR", "CDR", "FDR", "AIO", "AIS", "AOR", "ASR"};

// Blanks and binary zeros both count as empty, because a record may have been cleared with either.
bool vuoto(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

char* gruppo(char* r, int g) {
    return pds::posto(r, ur::UR_SETTIMANA_NUMERO, g);
}
const char* gruppo(const char* r, int g) {
    return pds::posto(r, ur::UR_SETTIMANA_NUMERO, g);
}
// The week number is the first field of its group, so the group's start address is also the
// number's address. Zero means the group is free.
int numeroGruppo(const char* r, int g) {
    return core::caricaInt16(gruppo(r, g));
}
// Code i of week group g: the group's 57 bytes hold the 19 codes of the month's event table.
char* codiceGruppo(char* r, int g, int i) {
    return pds::posto(r, ur::UR_SETTIMANA_EVENTI, g) + i * LUNGHEZZA_CODICE;
}
const char* codiceGruppo(const char* r, int g, int i) {
    return pds::posto(r, ur::UR_SETTIMANA_EVENTI, g) + i * LUNGHEZZA_CODICE;
}
char* codiceTotale(char* r, int i) {
    return pds::posto(r, ur::UR_EVENTO_CODICE, i);
}
const char* codiceTotale(const char* r, int i) {
    return pds::posto(r, ur::UR_EVENTO_CODICE, i);
}

// The code is set to blanks, which is what makes the place free for unisciTotale; amount and count
// go to zero with it.
void azzeraTotale(char* r, int i) {
    std::memset(codiceTotale(r, i), ' ', LUNGHEZZA_CODICE);
    pds::setDec(r, ur::UR_EVENTO_IMPORTO, core::Dec{}, i);
    core::salvaInt16(pds::posto(r, ur::UR_EVENTO_NUMERO, i), 0);
}

void azzeraTotali(char* r) {
    for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i)
        azzeraTotale(r, i);
}

// Whether a stored record still belongs to the scan of `chiave`: the same family, kind, worker key
// and value at 34.
bool stessaChiave(const char* r, const char* chiave) {
    // The value at 34 is part of the comparison, so the caller's key must already carry it, even
    // where the scan itself starts from a fixed number.
    return std::memcmp(r, chiave, FINE_CHIAVE_ELEMENTO) == 0;
}

// Positions `fd` on the first stored record from the key of `chiave` with `numero` at 34 and
// `elemento` at 36; the record read in `r`. The read's result.
int leggiInizio(int fd, const char* chiave, int numero, int elemento, std::vector<char>& r) {
    // Everything outside the key is zeroed so that nothing from an earlier read stays in the
    // buffer.
    std::memset(r.data(), 0, r.size());
    std::memcpy(r.data(), chiave, FINE_CHIAVE_LAVORATORE);
    pds::setIntero(r.data(), ur::UR_PROGRESSIVO_2, numero);
    pds::setIntero(r.data(), ur::UR_PROGRESSIVO_3, elemento);
    return isam::isamrg(fd, r.data(), 0);
}

// Adds week group `g` of `elemento` into `record`.
void uniscigruppo(char* record, const char* elemento, int g) {
    const int numero = numeroGruppo(elemento, g);
    int dest = -1;
    // A group with the same week number comes first; only if there is none is the first free group
    // taken. Searching in one pass could put week 15 in a gap ahead of an existing week 15 and
    // split it in two.
    for (int k = 0; k < NUMERO_SETTIMANE_TELE_R && dest < 0; ++k)
        if (numeroGruppo(record, k) == numero) dest = k;
    for (int k = 0; k < NUMERO_SETTIMANE_TELE_R && dest < 0; ++k)
        if (numeroGruppo(record, k) == 0) dest = k;
    // With no matching and no free group the week is left out, without any signal to the caller.
    if (dest < 0) return;
    char* d = gruppo(record, dest);
    core::salvaInt16(d, static_cast<int16_t>(numero));
    char& copertura = *pds::posto(record, ur::UR_SETTIMANA_TIPO, dest);
    // A coverage already set is kept unless it is '2', which gives way to whatever the merged
    // element holds. The result can therefore depend on the order in which elements are read.
    if (copertura == ' ' || copertura == '\0' || copertura == '2')
        copertura = *pds::posto(elemento, ur::UR_SETTIMANA_TIPO, g);
    // The codes are joined as a set: a week holding COR, merged with one holding COR and CSR, ends
    // with COR and CSR. A new code takes the first empty cell and is dropped when all 19 are
    // taken.
    for (int i = 0; i < CELLE_SETTIMANA; ++i) {
        const char* codice = codiceGruppo(elemento, g, i);
        if (vuoto(codice, LUNGHEZZA_CODICE)) continue;
        int libera = -1;
        bool presente = false;
        for (int j = 0; j < CELLE_SETTIMANA && !presente; ++j) {
            const char* c = codiceGruppo(record, dest, j);
            if (vuoto(c, LUNGHEZZA_CODICE)) {
                if (libera < 0) libera = j;
            } else if (std::memcmp(c, codice, LUNGHEZZA_CODICE) == 0) {
                presente = true;
            }
        }
        if (!presente && libera >= 0)
            std::memcpy(codiceGruppo(record, dest, libera), codice, LUNGHEZZA_CODICE);
    }
}

// Adds event total `i` of `elemento` into `record`.
void unisciTotale(char* record, const char* elemento, int i) {
    const char* codice = codiceTotale(elemento, i);
    if (vuoto(codice, LUNGHEZZA_CODICE)) return;
    const core::Dec importo = pds::dec(elemento, ur::UR_EVENTO_IMPORTO, i);
    const int conteggio = pds::intero(elemento, ur::UR_EVENTO_NUMERO, i);
    int libera = -1;
    // The whole table is searched before a free place is used, since an empty place may come
    // before the one that already holds the code. Equal codes are summed: counts of 3 and 2 become
    // 5.
    for (int j = 0; j < NUMERO_CODICI_EVENTO; ++j) {
        const char* c = codiceTotale(record, j);
        if (vuoto(c, LUNGHEZZA_CODICE)) {
            if (libera < 0) libera = j;
            continue;
        }
        if (std::memcmp(c, codice, LUNGHEZZA_CODICE) != 0) continue;
        pds::setDec(record, ur::UR_EVENTO_IMPORTO,
                    pds::dec(record, ur::UR_EVENTO_IMPORTO, j) + importo, j);
        pds::setIntero(record, ur::UR_EVENTO_NUMERO,
                       pds::intero(record, ur::UR_EVENTO_NUMERO, j) + conteggio, j);
        return;
    }
    // A code that is new to a full table is left out, together with its amount and count.
    if (libera < 0) return;
    std::memcpy(codiceTotale(record, libera), codice, LUNGHEZZA_CODICE);
    pds::setDec(record, ur::UR_EVENTO_IMPORTO, importo, libera);
    core::salvaInt16(pds::posto(record, ur::UR_EVENTO_NUMERO, libera),
                     static_cast<int16_t>(conteggio));
}

// Whether the authorised event of element `r` carries the identifier.
bool eventoConIdentificativo(int azienda, const char* r, const char* identificativo) {
    std::vector<char> busta(static_cast<std::size_t>(bu::tracciato.lunghezza), 0);
    if (fnEsisteBustaChiave(azienda, pds::posto(r, ur::UR_BUSTA), busta.data()) != 1) return false;
    char percorso[512];
    if (fnPathArchivioEvCigBs(azienda, percorso, sizeof percorso) == 0) return false;
    std::vector<char> base(static_cast<std::size_t>(pds::evcigbs::tracciato.lunghezza), 0);
    if (fnLeggiEvCigBs(percorso, busta.data(), pds::intero(r, ur::UR_CAUSALE), base.data()) != 1)
        return false;
    std::vector<char> evento(static_cast<std::size_t>(pds::evcig::tracciato.lunghezza), 0);
    if (fnLeggiEventoCIG(azienda, pds::intero(busta.data(), bu::BU_ANNO),
                         pds::intero(busta.data(), bu::BU_MESE),
                         pds::intero(busta.data(), bu::BU_POSIZIONE_INPS),
                         pds::intero(base.data(), pds::evcigbs::EB_EVENTO), evento.data()) != 1)
        return false;
    // The full width of the authorisation field is compared, so the identifier must be that long
    // and padded the same way.
    return std::memcmp(pds::posto(evento.data(), pds::evcig::EC_AUTORIZZAZIONE), identificativo,
                       pds::evcig::EC_AUTORIZZAZIONE.lunghezza) == 0;
}

// Whether the company's unicig_r is open; when not, the failure is shown.
bool apertoOSegnalato(const isam::ArchivioAperto& archivio, int azienda) {
    if (archivio) return true;
    mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(),
                         percorsoArchivioLav(azienda, "unicig_r"));
    return false;
}

}  // namespace

// Returns 1 when at least one element was merged, 0 when none matched and -1 when the archive
// cannot be opened. The weeks and totals are cleared before the opening, so in the last two cases
// the caller's earlier values are gone too.
int UniemensCig_fnMergeSettimane(int azienda, char* record) {
    sbAzzeraSettimaneRecord(record);
    azzeraTotali(record);
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "unicig_r"), 'r', 'm');
    if (!apertoOSegnalato(archivio, azienda)) return -1;
    const int fd = archivio.handle();
    std::vector<char> r(LUNGHEZZA_ELEMENTO_UNICIG, 0);
    bool unito = false;
    // Starting from element 0 takes in the base element as well as the split ones. The key is read
    // from the record being filled, so the merge must leave its key bytes alone.
    for (int rc = leggiInizio(fd, record, 1, 0, r); rc == 0 && stessaChiave(r.data(), record);
         rc = isam::isamrn(fd, r.data(), 0)) {
        unito = true;
        for (int g = 0; g < NUMERO_SETTIMANE_TELE_R; ++g)
            if (numeroGruppo(r.data(), g) != 0) uniscigruppo(record, r.data(), g);
        for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i)
            unisciTotale(record, r.data(), i);
    }
    return unito ? 1 : 0;
}

int fnCercaUnicigR(int azienda, const char* chiave, const char* identificativo) {
    isam::ArchivioAperto archivio(percorsoArchivioLav(azienda, "unicig_r"), 'r', 'm');
    if (!apertoOSegnalato(archivio, azienda)) return -1;
    const int fd = archivio.handle();
    std::vector<char> r(LUNGHEZZA_ELEMENTO_UNICIG, 0);
    int trovato = 0;
    for (int rc = leggiInizio(fd, chiave, 1, 0, r);
         rc == 0 && trovato == 0 && stessaChiave(r.data(), chiave);
         rc = isam::isamrn(fd, r.data(), 0)) {
        // A null identifier accepts the first element of the worker; otherwise the scan goes on
        // until one element's event matches.
        if (identificativo == nullptr || eventoConIdentificativo(azienda, r.data(), identificativo))
            trovato = 1;
    }
    return trovato;
}

// An archive that cannot be opened gives 0 like a missing payslip, with no message shown here.
int fnEsisteBustaChiave(int azienda, const char* chiaveBusta, char* busta) {
    isam::ArchivioAperto archivio(fmt::format("/usr/pag/{:04d}/buste", azienda), 'r', 'm');
    if (!archivio) return 0;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    if (r.size() < static_cast<std::size_t>(LUNGHEZZA_CHIAVE_BUSTA)) return 0;
    std::memcpy(r.data(), chiaveBusta, LUNGHEZZA_CHIAVE_BUSTA);
    if (archivio.leggiEsatto(r) != 0) return 0;
    // The copy is as long as the archive's own record, so the caller's buffer must have at least
    // that size. On failure the buffer is not touched.
    std::memcpy(busta, r.data(), r.size());
    return 1;
}

// On a match the whole record is overwritten with the stored element, so changes the caller made
// beforehand are lost; without a match it stays as it was. The search starts at element 1 and so
// never returns the base element 0.
int fnCercaElementoUnicig(int fd, char* record) {
    std::vector<char> r(LUNGHEZZA_ELEMENTO_UNICIG, 0);
    const int numero = pds::intero(record, ur::UR_PROGRESSIVO_2);
    const int causale = pds::intero(record, ur::UR_CAUSALE);
    const int evento = pds::intero(record, ur::UR_EVENTO_CIG);
    for (int rc = leggiInizio(fd, record, numero, 1, r); rc == 0 && stessaChiave(r.data(), record);
         rc = isam::isamrn(fd, r.data(), 0)) {
        if (pds::intero(r.data(), ur::UR_CAUSALE) == causale &&
            pds::intero(r.data(), ur::UR_EVENTO_CIG) == evento) {
            std::memcpy(record, r.data(), r.size());
            return 1;
        }
    }
    return 0;
}

// Relies on the records coming in key order, so the last one read has the highest number. Elements
// 1, 2 and 5 give 6, as gaps are not reused, and a worker with only the base element gets 1.
int fnProssimoElementoUnicig(int fd, const char* record) {
    std::vector<char> r(LUNGHEZZA_ELEMENTO_UNICIG, 0);
    int ultimo = 0;
    for (int rc = leggiInizio(fd, record, pds::intero(record, ur::UR_PROGRESSIVO_2), 1, r);
         rc == 0 && stessaChiave(r.data(), record); rc = isam::isamrn(fd, r.data(), 0))
        ultimo = pds::intero(r.data(), ur::UR_PROGRESSIVO_3);
    return ultimo + 1;
}

int fnIsCodiceCIGUnicig(const char* codice) {
    for (const char* c : CODICI_CIG)
        if (std::memcmp(codice, c, LUNGHEZZA_CODICE) == 0) return 1;
    return 0;
}

// A group index outside the table gives 0 instead of reading past the record.
int fnSettimanaHaCodiceCIG(const char* record, int g) {
    if (g < 0 || g >= NUMERO_SETTIMANE_TELE_R) return 0;
    for (int i = 0; i < CELLE_SETTIMANA; ++i)
        if (fnIsCodiceCIGUnicig(codiceGruppo(record, g, i)) == 1) return 1;
    return 0;
}

void sbFiltraCodiciCIG(char* record) {
    // The copy is needed because the record is cleared and then refilled in place from its own
    // former contents.
    const std::vector<char> originale(record, record + LUNGHEZZA_ELEMENTO_UNICIG);
    sbAzzeraSettimaneRecord(record);
    int dest = 0;
    for (int g = 0; g < NUMERO_SETTIMANE_TELE_R; ++g) {
        // Weeks without a CIG code are skipped and later ones move up: if only the second of three
        // weeks has COR, it becomes the first group. The destination never passes the source
        // index, so it needs no bound check.
        if (fnSettimanaHaCodiceCIG(originale.data(), g) != 1) continue;
        core::salvaInt16(gruppo(record, dest),
                         static_cast<int16_t>(numeroGruppo(originale.data(), g)));
        pds::setLettera(record, ur::UR_SETTIMANA_TIPO,
                        pds::lettera(originale, ur::UR_SETTIMANA_TIPO, g), dest);
        int cella = 0;
        for (int i = 0; i < CELLE_SETTIMANA; ++i) {
            const char* codice = codiceGruppo(originale.data(), g, i);
            if (fnIsCodiceCIGUnicig(codice) == 1)
                std::memcpy(codiceGruppo(record, dest, cella++), codice, LUNGHEZZA_CODICE);
        }
        ++dest;
    }
    // Only the CIG codes come back, packed from the first place; their amounts and counts stay at
    // zero.
    azzeraTotali(record);
    int cella = 0;
    for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i) {
        const char* codice = codiceTotale(originale.data(), i);
        if (fnIsCodiceCIGUnicig(codice) == 1)
            std::memcpy(codiceTotale(record, cella++), codice, LUNGHEZZA_CODICE);
    }
}

}  // namespace kal::filing
