#include "filing_engine/declarants/aziende_dmag.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/company_items/dettaglio_forza_aziendale.hpp"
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
    pds::recordVuoto(at::tracciato, blocco);
    blocco[at::ATTR.offset] = 'A';
    isam::stint(isam::ldint(lavoratore + mt::MT_ANNO.offset), blocco + at::ATANNO.offset);
    isam::stint(isam::ldint(lavoratore + mt::MT_MESE.offset), blocco + at::ATMESE.offset);
    isam::stint(azienda, blocco + at::ATCODAZI.offset);
    std::memcpy(blocco + at::ATMATRINPS.offset, lavoratore + mt::MT_POSIZIONE.offset,
                at::ATMATRINPS.lunghezza);
    std::memcpy(blocco + at::DMAGA_SOMCIDA.offset, lavoratore + mt::DMAGD_SOMCIDA.offset,
                at::DMAGA_SOMCIDA.lunghezza);
    blocco[at::DMAGA_TIPMAN.offset] = lavoratore[mt::DMAGD_TIPMAN.offset];
}

// The start key of the month's "MC" records of mtele: blank worker, progressive 0, and the
// position given (blank for every position).
void chiaveInizioMC(char* r, int anno, int mese, std::string_view posizione) {
    std::memcpy(r + mt::MT_TIPO.offset, TIPO_AGRICOLO, 2);
    isam::stint(mese, r + mt::MT_MESE.offset);
    isam::stint(anno, r + mt::MT_ANNO.offset);
    std::fill_n(r + mt::MT_POSIZIONE.offset, mt::MT_POSIZIONE.lunghezza, ' ');
    if (!posizione.empty())
        std::memcpy(r + mt::MT_POSIZIONE.offset, posizione.data(),
                    std::min<std::size_t>(posizione.size(), mt::MT_POSIZIONE.lunghezza));
    std::fill_n(r + mt::MT_LAVORATORE.offset, mt::MT_LAVORATORE.lunghezza, ' ');
    isam::stint(0, r + mt::MT_PROGRESSIVO.offset);
}

bool recordMCDelMese(const char* r, int anno, int mese) {
    return std::memcmp(r + mt::MT_TIPO.offset, TIPO_AGRICOLO, 2) == 0 &&
           isam::ldint(r + mt::MT_ANNO.offset) == anno &&
           isam::ldint(r + mt::MT_MESE.offset) == mese;
}

bool stessaPosizione(const char* posizione, std::string_view filtro) {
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
    pds::recordVuoto(at::tracciato, r);
    r[at::ATTR.offset] = 'A';
    isam::stint(anno, r + at::ATANNO.offset);
    isam::stint(mese, r + at::ATMESE.offset);
    isam::stint(azienda, r + at::ATCODAZI.offset);
    for (int rc = fnLeggiPrimoOSuccessivo(a.handle(), r, 0, 0); rc == 0;) {
        if (r[at::ATTR.offset] != 'A' || isam::ldint(r + at::ATANNO.offset) != anno ||
            isam::ldint(r + at::ATMESE.offset) != mese ||
            isam::ldint(r + at::ATCODAZI.offset) != azienda)
            break;
        bool cancellato = false;
        if (!filtra || stessaPosizione(r + at::ATMATRINPS.offset, filtro)) {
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
    chiaveInizioMC(lavoratore.data(), anno, mese, filtra ? filtro : std::string_view{});
    int esito = 0;
    for (int rc = mtele.leggiDaChiave(lavoratore); rc == 0;
         rc = mtele.leggiSuccessivo(lavoratore)) {
        const char* l = lavoratore.data();
        if (!recordMCDelMese(l, anno, mese)) break;
        if (filtra && !stessaPosizione(l + mt::MT_POSIZIONE.offset, filtro)) continue;
        compilaBlocco(blocco.data(), azienda, l);
        if (fnScriviRecord(blocchi.handle(), blocco.data(), PERCORSO_ATELDMAG) != 0) esito = 1;
    }
    return esito;
}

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
    const auto restituisci = [&](int esito) {
        if (contatoreOtd != nullptr) *contatoreOtd = otd;
        if (contatoreOti != nullptr) *contatoreOti = oti;
        return esito;
    };
    restituisci(0);
    if (posizioneInps == nullptr) return 0;
    const std::string percorsoMtele = percorsoArchivioLav(azienda, "mtele");
    isam::ArchivioAperto mtele(percorsoMtele, 'r', 'm');
    if (!mtele) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", mtele.errore(), percorsoMtele);
        return 0;
    }
    const std::string_view posizione(posizioneInps, mt::MT_POSIZIONE.lunghezza);
    Buffer lavoratore(static_cast<std::size_t>(mtele.lunghezzaRecord()), '\0');
    chiaveInizioMC(lavoratore.data(), anno, mese, posizione);
    char riga[dt::tracciato.lunghezza];
    std::string ultimo;  // the worker code just counted: his further progressives follow it
    for (int rc = mtele.leggiDaChiave(lavoratore); rc == 0;
         rc = mtele.leggiSuccessivo(lavoratore)) {
        const char* l = lavoratore.data();
        if (!recordMCDelMese(l, anno, mese) ||
            !stessaPosizione(l + mt::MT_POSIZIONE.offset, posizione))
            break;
        const std::string_view codice(l + mt::MT_LAVORATORE.offset, mt::MT_LAVORATORE.lunghezza);
        if (codice == ultimo) continue;
        const char tipo = l[mt::DMAGD_TIPMAN.offset];
        if (tipo == '1') ++otd;
        if (tipo == '2') ++oti;
        compilaRiga(riga, l);
        if (fnScriviRigaArchivioLavoro(archivioLavoro, riga) != 0) return restituisci(1);
        ultimo.assign(codice);
    }
    return restituisci(0);
}

}  // namespace kal::filing

using namespace kal::filing;

extern "C" {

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
