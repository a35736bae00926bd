/*
 * Maintains the agricultural company blocks of ateldmag and lists a position's agricultural
 * workers by labour type. The blocks are derived from the month's "MC" worker records of mtele:
 * one function deletes a company's blocks of the month, another rebuilds them from all the
 * matching workers, and a third writes the block of a single worker record. The detail function
 * walks the same "MC" records for one position, counts the workers and adds a line for each to a
 * work archive. The two mtele walks share the start key and the test that ends the month.
 */
#include "filing_engine/declarants/aziende_dmag.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/dettaglio_otd_oti.hpp"
#include "platform/descriptors/lav/ateldmag.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace at = pds::ateldmag;
namespace mt = pds::mtele;

constexpr const char* PERCORSO_ATELDMAG = "/usr/lav/base/ateldmag";
constexpr const char* TIPO_AGRICOLO = "MC";
namespace dt = pds::dettaglio_otd_oti;

using Buffer = std::vector<char>;

// A record buffer of the open archive, never shorter than the layout's length.
Buffer bufferRecord(const isam::ArchivioAperto& a, int lunghezzaTracciato) {
    // The larger of the two lengths is taken because the helpers fill the whole layout while the
    // archive reads and writes its own record length.
    return Buffer(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), lunghezzaTracciato)),
                  '\0');
}

bool apriAteldmag(isam::ArchivioAperto& a) {
    if (a) return true;
    mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), PERCORSO_ATELDMAG);
    return false;
}

// The company block of an "MC" worker record: "A", the record's year and month, the company, the
// record's position, user-company code and labour type; the rest of the record empty.
void compilaBlocco(char* blocco, int azienda, const char* lavoratore) {
    // Clearing must come first, as it covers the whole layout and would wipe fields already set.
    // It also lets one buffer serve many workers without remains of the previous one.
    pds::recordVuoto(at::tracciato, blocco);
    *pds::posto(blocco, at::ATTR) = 'A';
    pds::setIntero(blocco, at::ATANNO, pds::intero(lavoratore, mt::MT_ANNO));
    pds::setIntero(blocco, at::ATMESE, pds::intero(lavoratore, mt::MT_MESE));
    pds::setIntero(blocco, at::ATCODAZI, azienda);
    std::memcpy(pds::posto(blocco, at::ATMATRINPS), pds::posto(lavoratore, mt::MT_POSIZIONE),
                at::ATMATRINPS.lunghezza);
    std::memcpy(pds::posto(blocco, at::DMAGA_SOMCIDA), pds::posto(lavoratore, mt::DMAGD_SOMCIDA),
                at::DMAGA_SOMCIDA.lunghezza);
    *pds::posto(blocco, at::DMAGA_TIPMAN) = *pds::posto(lavoratore, mt::DMAGD_TIPMAN);
}

// The start key of the month's "MC" records of mtele: blank worker, progressive 0, and the
// position given (blank for every position).
void chiaveInizioMC(char* r, int anno, int mese, std::string_view posizione) {
    // Blank sorts before letters and digits, so a blank position and worker with progressive 0
    // place the start ahead of the month's real records.
    std::memcpy(pds::posto(r, mt::MT_TIPO), TIPO_AGRICOLO, 2);
    pds::setIntero(r, mt::MT_MESE, mese);
    pds::setIntero(r, mt::MT_ANNO, anno);
    // The blanks go in before the filter is copied, so a filter shorter than the field is padded
    // on the right.
    std::fill_n(pds::posto(r, mt::MT_POSIZIONE), mt::MT_POSIZIONE.lunghezza, ' ');
    if (!posizione.empty())
        std::memcpy(pds::posto(r, mt::MT_POSIZIONE), posizione.data(),
                    std::min<std::size_t>(posizione.size(), mt::MT_POSIZIONE.lunghezza));
    std::fill_n(pds::posto(r, mt::MT_LAVORATORE), mt::MT_LAVORATORE.lunghezza, ' ');
    pds::setIntero(r, mt::MT_PROGRESSIVO, 0);
}

// Reading on by key runs past the month into whatever follows, so the rebuild and the detail both
// stop at the first record that fails this test.
bool recordMCDelMese(const char* r, int anno, int mese) {
    return std::memcmp(pds::posto(r, mt::MT_TIPO), TIPO_AGRICOLO, 2) == 0 &&
           pds::intero(r, mt::MT_ANNO) == anno && pds::intero(r, mt::MT_MESE) == mese;
}

bool stessaPosizione(const char* posizione, std::string_view filtro) {
    // The comparison covers the filter's own length, so a shorter filter accepts all positions
    // that begin with it.
    return std::memcmp(posizione, filtro.data(), filtro.size()) == 0;
}

// The detail line of a worker: cleared to blanks, then code, surname, first name, labour type.
void compilaRiga(char* riga, const char* lavoratore) {
    std::memset(riga, ' ', static_cast<std::size_t>(dt::tracciato.lunghezza));
    std::memcpy(pds::posto(riga, dt::DO_LAVORATORE), pds::posto(lavoratore, mt::MT_LAVORATORE),
                dt::DO_LAVORATORE.lunghezza);
    std::memcpy(pds::posto(riga, dt::DO_COGNOME), pds::posto(lavoratore, mt::MT_COGNOME),
                dt::DO_COGNOME.lunghezza);
    std::memcpy(pds::posto(riga, dt::DO_NOME), pds::posto(lavoratore, mt::MT_NOME),
                dt::DO_NOME.lunghezza);
    *pds::posto(riga, dt::DO_TIPO_MANODOPERA) = *pds::posto(lavoratore, mt::DMAGD_TIPMAN);
}

}  // namespace

// Returns 1 only when the archive cannot be opened; a failed delete is shown but does not change
// the result of 0.
int fnRecordAziendaDmag_Cancella(const char* parametri) {
    // Manual locking: a block that another handle holds makes its delete fail (shown), and the
    // walk goes on past it.
    isam::ArchivioAperto a(PERCORSO_ATELDMAG, 'u', 'm');
    if (!apriAteldmag(a)) return 1;
    Buffer buffer = bufferRecord(a, at::tracciato.lunghezza);
    char* r = buffer.data();
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int azienda = aziendaParametri(parametri);
    const bool filtra = filtroPosizioneImpostato(parametri);
    const std::string_view filtro = filtroPosizione(parametri);
    // The start key leaves the position empty, so the walk enters at the company's first block of
    // the month whether or not a filter is set.
    pds::recordVuoto(at::tracciato, r);
    *pds::posto(r, at::ATTR) = 'A';
    pds::setIntero(r, at::ATANNO, anno);
    pds::setIntero(r, at::ATMESE, mese);
    pds::setIntero(r, at::ATCODAZI, azienda);
    for (int rc = fnLeggiPrimoOSuccessivo(a.handle(), r, 0, 0); rc == 0;) {
        // The read may land on another month or company; stopping here is what keeps their blocks
        // from being deleted.
        if (*pds::posto(r, at::ATTR) != 'A' || pds::intero(r, at::ATANNO) != anno ||
            pds::intero(r, at::ATMESE) != mese || pds::intero(r, at::ATCODAZI) != azienda)
            break;
        bool cancellato = false;
        // A block of another position is stepped over instead of ending the walk, as the filtered
        // position may come later.
        if (!filtra || stessaPosizione(pds::posto(r, at::ATMATRINPS), filtro)) {
            if (isam::isamdr(a.handle(), r) == 0)
                cancellato = true;
            else
                mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s",
                                     isam::get_iserrno(), PERCORSO_ATELDMAG);
        }
        // After a delete the walk resumes at the first block at or after the deleted key.
        rc = fnLeggiPrimoOSuccessivo(a.handle(), r, 0, cancellato ? 0 : 1);
    }
    return 0;
}

int fnRecordAziendaDmag_Ricostruisci(const char* parametri) {
    isam::ArchivioAperto blocchi(PERCORSO_ATELDMAG, 'u', 'm');
    if (!apriAteldmag(blocchi)) return 1;
    const int azienda = aziendaParametri(parametri);
    const std::string percorsoMtele = percorsoArchivioLav(azienda, "mtele");
    isam::ArchivioAperto mtele(percorsoMtele, 'r', 'm');
    if (!mtele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mtele.errore(), percorsoMtele);
        return 1;
    }
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const bool filtra = filtroPosizioneImpostato(parametri);
    const std::string_view filtro = filtroPosizione(parametri);
    Buffer lavoratore(static_cast<std::size_t>(mtele.lunghezzaRecord()), '\0');
    Buffer blocco = bufferRecord(blocchi, at::tracciato.lunghezza);
    // With a filter the walk starts directly at that position, otherwise at the first position of
    // the month.
    chiaveInizioMC(lavoratore.data(), anno, mese, filtra ? filtro : std::string_view{});
    int esito = 0;
    for (int rc = mtele.leggiDaChiave(lavoratore); rc == 0;
         rc = mtele.leggiSuccessivo(lavoratore)) {
        const char* l = lavoratore.data();
        if (!recordMCDelMese(l, anno, mese)) break;
        // Positions after the filtered one are skipped one by one until the month ends.
        if (filtra && !stessaPosizione(pds::posto(l, mt::MT_POSIZIONE), filtro)) continue;
        compilaBlocco(blocco.data(), azienda, l);
        // A failed write is remembered and the remaining workers are still handled, so a result of
        // 1 can go with a partly rebuilt month.
        if (fnScriviRecord(blocchi.handle(), blocco.data(), PERCORSO_ATELDMAG) != 0) esito = 1;
    }
    return esito;
}

// Builds the same block as the full rebuild, with year, month and position taken from the worker
// record instead of the run parameters. The write's own result is passed on as it is.
int ExDmag_fnRecordAziendaDmag_RicostruisciSingolo(int azienda, const char* recordLavoratore) {
    if (recordLavoratore == nullptr) return 1;
    isam::ArchivioAperto a(PERCORSO_ATELDMAG, 'u', 'm');
    if (!apriAteldmag(a)) return 1;
    Buffer blocco = bufferRecord(a, at::tracciato.lunghezza);
    compilaBlocco(blocco.data(), azienda, recordLavoratore);
    return fnScriviRecord(a.handle(), blocco.data(), PERCORSO_ATELDMAG);
}

int ExDmag_fnDettaglio_OtdOti_Elabora(const char* archivioLavoro, int azienda, int anno, int mese,
                                      const char* posizioneInps, int* contatoreOtd,
                                      int* contatoreOti) {
    int otd = 0, oti = 0;
    // Captures the counters by reference, so each return hands out the counts reached at that
    // moment; either output pointer may be null.
    const auto restituisci = [&](int esito) {
        if (contatoreOtd != nullptr) *contatoreOtd = otd;
        if (contatoreOti != nullptr) *contatoreOti = oti;
        return esito;
    };
    // Zeroes the caller's counters at once, so the early returns below do not leave old values in
    // them.
    restituisci(0);
    if (posizioneInps == nullptr) return 0;
    const std::string percorsoMtele = percorsoArchivioLav(azienda, "mtele");
    isam::ArchivioAperto mtele(percorsoMtele, 'r', 'm');
    if (!mtele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mtele.errore(), percorsoMtele);
        return 0;
    }
    // The view always spans the full field length, so the caller must supply that many characters,
    // blanks included; no terminator is looked for.
    const std::string_view posizione(posizioneInps, mt::MT_POSIZIONE.lunghezza);
    Buffer lavoratore(static_cast<std::size_t>(mtele.lunghezzaRecord()), '\0');
    chiaveInizioMC(lavoratore.data(), anno, mese, posizione);
    char riga[dt::tracciato.lunghezza];
    std::string ultimo;  // the worker code just counted: his further progressives follow it
    for (int rc = mtele.leggiDaChiave(lavoratore); rc == 0;
         rc = mtele.leggiSuccessivo(lavoratore)) {
        const char* l = lavoratore.data();
        // Here another position ends the walk, because the start key holds the full position and
        // its records follow one another.
        if (!recordMCDelMese(l, anno, mese) ||
            !stessaPosizione(pds::posto(l, mt::MT_POSIZIONE), posizione))
            break;
        const std::string_view codice(pds::posto(l, mt::MT_LAVORATORE),
                                      mt::MT_LAVORATORE.lunghezza);
        // A worker with progressives 0, 1 and 2 is counted once, with the labour type of the first
        // record read. The empty initial value cannot match a code of full field length.
        if (codice == ultimo) continue;
        const char tipo = *pds::posto(l, mt::DMAGD_TIPMAN);
        // Workers of another labour type raise neither counter but still get their detail line, so
        // the lines can outnumber the two counts together.
        if (tipo == '1') ++otd;
        if (tipo == '2') ++oti;
        compilaRiga(riga, l);
        // A failed write ends the listing with 1; the counts returned then already include the
        // worker whose line failed.
        if (fnScriviRigaArchivioLavoro(archivioLavoro, riga, dt::tracciato.lunghezza) != 0)
            return restituisci(1);
        // The code has to be copied, since the view points into the record buffer that the next
        // read overwrites.
        ultimo.assign(codice);
    }
    return restituisci(0);
}

}  // namespace kal::filing

using namespace kal::filing;

extern "C" {

// Entry points with C linkage and fixed 32-bit integers, so callers outside C++ can bind to plain
// names; arguments and results pass through unchanged.
int32_t ExDmag_fnRecordAziendaDmag_RicostruisciSingoloW32(int32_t azienda,
                                                          const char* recordLavoratore) {
    return ExDmag_fnRecordAziendaDmag_RicostruisciSingolo(azienda, recordLavoratore);
}

int32_t ExDmag_fnDettaglio_OtdOti_ElaboraW32(const char* archivioLavoro, int32_t azienda,
                                             int32_t anno, int32_t mese, const char* posizione,
                                             int32_t* contatoreOtd, int32_t* contatoreOti) {
    return ExDmag_fnDettaglio_OtdOti_Elabora(archivioLavoro, azienda, anno, mese, posizione,
                                             contatoreOtd, contatoreOti);
}
}
