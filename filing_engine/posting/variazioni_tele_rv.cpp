#include "filing_engine/posting/variazioni_tele_rv.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"

namespace kal::filing {

namespace {

namespace rv = pds::tele_rv;

constexpr int LUNGHEZZA_TELE_RV = rv::tracciato.lunghezza;
// Type and worker key with the first two progressives; the third progressive follows.
constexpr int LUNGHEZZA_CHIAVE = rv::RV_PROGRESSIVO_3.offset;
constexpr int INIZIO_CHIAVE_LAVORATORE = rv::RV_MESE.offset;

// The fields beyond the key that make two records one: the reference period, the name and the
// fields from 292 to 308.
constexpr const pds::Campo* identita[] = {&rv::RV_ANNO_RIFERIMENTO,
                                          &rv::RV_MESE_RIFERIMENTO,
                                          &rv::RV_DENOMINAZIONE,
                                          &rv::RV_292,
                                          &rv::RV_302,
                                          &rv::RV_303,
                                          &rv::RV_304,
                                          &rv::RV_305,
                                          &rv::RV_307};

bool stessaIdentita(const char* a, const char* b) {
    if (std::memcmp(a, b, LUNGHEZZA_CHIAVE) != 0) return false;
    for (const pds::Campo* c : identita)
        if (pds::testo(a, *c) != pds::testo(b, *c)) return false;
    return true;
}

void somma(char* destinazione, const char* origine, const pds::Campo& campo) {
    pds::setDec(destinazione, campo, pds::dec(destinazione, campo) + pds::dec(origine, campo));
}

}  // namespace

int fnScriviRecordTeleRV(const char* parametri, const char* recordLavoratore, const char* tipo,
                         char* record) {
    std::memcpy(pds::posto(record, rv::RV_TIPO), tipo, rv::RV_TIPO.lunghezza);
    std::memcpy(record + INIZIO_CHIAVE_LAVORATORE, recordLavoratore + INIZIO_CHIAVE_LAVORATORE,
                LUNGHEZZA_CHIAVE - INIZIO_CHIAVE_LAVORATORE);
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_rv");
    isam::ArchivioAperto a(percorso, 'u', 'm');
    if (!a || a.lunghezzaRecord() != LUNGHEZZA_TELE_RV) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s",
                             a ? isam::ELUNGHEZZA : a.errore(), "tele_rv");
        return 1;
    }
    std::vector<char> r(LUNGHEZZA_TELE_RV, 0);
    std::memcpy(r.data(), record, LUNGHEZZA_CHIAVE);
    pds::setIntero(r.data(), rv::RV_PROGRESSIVO_3, 0);
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiSuccessivo(r)) {
        if (std::memcmp(r.data(), record, LUNGHEZZA_CHIAVE) != 0) break;
        if (!stessaIdentita(r.data(), record)) continue;
        somma(r.data(), record, rv::RV_278);
        somma(r.data(), record, rv::RV_285);
        if (a.riscrivi(r) != 0) {
            mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", a.errore(), "tele_rv");
            return 1;
        }
        std::memcpy(record, r.data(), LUNGHEZZA_TELE_RV);
        return 0;
    }
    const int progressivo = fnProssimoProgressivoTele(record, percorso.c_str());
    if (progressivo < 0) return 1;
    pds::setIntero(record, rv::RV_PROGRESSIVO_3, progressivo);
    if (a.aggiungi(std::span<const char>(record, LUNGHEZZA_TELE_RV)) != 0) {
        mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", a.errore(), "tele_rv");
        return 1;
    }
    return 0;
}

}  // namespace kal::filing
