/*
 * Finds single records by key in tables opened for reading, and gives back a whole record, a
 * replaced code or a yes/no answer. The table readers lay the key in a zeroed Buffer and the exact
 * read fills that same Buffer, so the key has to be set first and the fields taken afterwards.
 * Codes passed in are overwritten in place and stay as they were when the look-up fails. The
 * registry check goes through fnLeggiAnagraficaUnica instead of opening an archive here.
 */
#include "filing_engine/archives/tabelle_condivise.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/codcnel.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/descriptors/lav/mapdm.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

// The format must hold exactly one %d, for the error number; a text over 255 characters is cut.
void mostra(const char* formato, int errore) {
    char testo[256];
    std::snprintf(testo, sizeof testo, formato, errore);
    base::errdisp(99, testo);
}

// Blanks and zero bytes both count as empty, so a field beyond the end of a short record, still
// zero, is empty too.
bool vuoto(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// A record buffer that reaches at least `minimo` bytes, so that a shorter record reads as empty
// beyond its end; the record manager sees exactly the record length.
struct Buffer {
    // Owns the bytes that `record` points into. With a record length of 100 and a minimum of 120
    // there are 120 zero bytes here, and `record` spans the first 100.
    std::vector<char> dati;
    std::span<char> record;
    Buffer(const isam::ArchivioAperto& a, int minimo)
        : dati(static_cast<std::size_t>(std::max(a.lunghezzaRecord(), minimo)), 0),
          record(dati.data(), static_cast<std::size_t>(a.lunghezzaRecord())) {}
    char* r() { return dati.data(); }
};

// 'A' and a 4-character code: the key of the contract and CNEL tables (both key as codcontr).
int leggiCodice(isam::ArchivioAperto& a, Buffer& b, const char* codice) {
    namespace cc = pds::codcontr;
    *pds::posto(b.r(), cc::CC_TIPO) = 'A';
    // Takes the field's full width from `codice`, which therefore needs that many characters but
    // no terminator.
    std::memcpy(pds::posto(b.r(), cc::CC_CODICE), codice, cc::CC_CODICE.lunghezza);
    return a.leggiEsatto(b.record);
}

}  // namespace

// `record` must have room for the table's record length. A read error other than a missing record
// also gives 1, but after a message.
int fnLeggiMappaturaDM(int numero, char* record) {
    isam::ArchivioAperto a("/usr/lav/base/mapdm", 'r', 'm');
    if (!a) {
        mostra("Errore <%d> in apertura archivio: /usr/lav/base/mapdm", a.errore());
        return -1;
    }
    Buffer b(a, pds::mapdm::tracciato.lunghezza);
    *pds::posto(b.r(), pds::mapdm::MD_TIPO) = 'A';
    pds::setIntero(b.r(), pds::mapdm::MD_NUMERO, numero);
    if (a.leggiEsatto(b.record) != 0) {
        if (a.errore() != isam::ENOREC)
            mostra("Errore %d in lettura archivio: /usr/lav/base/mapdm", a.errore());
        return 1;
    }
    // The size is the table's record length, not the layout's: bytes of `record` beyond it keep
    // their old content.
    std::memcpy(record, b.r(), b.record.size());
    return 0;
}

// Does not pad: "AB" copied into a field holding "WXYZ" leaves "ABYZ", so the caller blanks the
// field first if it needs that. `lunghezza` must not be negative, as it is converted to an
// unsigned size.
void sbCopiaTestoCampo(char* campo, const char* testo, int lunghezza) {
    const std::size_t n = std::min(std::strlen(testo), static_cast<std::size_t>(lunghezza));
    std::memcpy(campo, testo, n);
}

int fnLeggiCodiceContrattoUniemens(char* codiceContratto, const char* predefinito) {
    isam::ArchivioAperto a("/usr/lav/base/codcontr", 'r', 'm');
    if (!a) {
        mostra("Errore %d in apertura archivio: /usr/lav/base/codcontr", a.errore());
        return -1;
    }
    namespace cc = pds::codcontr;
    Buffer b(a, cc::CC_CODICE_UNIEMENS.fine());
    // A failed read of whatever kind ends here without a message, and `predefinito` is not
    // applied.
    if (leggiCodice(a, b, codiceContratto) != 0) return 0;
    const char* uniemens = pds::posto(b.r(), cc::CC_CODICE_UNIEMENS);
    if (!vuoto(uniemens, cc::CC_CODICE_UNIEMENS.lunghezza))
        std::memcpy(codiceContratto, uniemens, cc::CC_CODICE_UNIEMENS.lunghezza);
    else if (predefinito != nullptr)
        std::memcpy(codiceContratto, predefinito, 4);
    // Also 1 when the UniEmens code is blank and no default was given, with the contract code
    // unchanged.
    return 1;
}

int fnAggiornaCodiceCnel(const char* parametri, char* codiceCnel) {
    isam::ArchivioAperto a("/usr/lav/base/codcnel", 'r', 'm');
    if (!a) {
        mostra("Errore %d in apertura archivio: /usr/lav/base/codcnel", a.errore());
        return -1;
    }
    namespace cn = pds::codcnel;
    Buffer b(a, cn::tracciato.lunghezza);
    if (leggiCodice(a, b, codiceCnel) != 0) return 0;
    const core::DataCivile d = core::dataDaNumero(pds::data(b.r(), cn::CNEL_DATA_SOSTITUTO));
    const char* sostituto = pds::posto(b.r(), cn::CNEL_SOSTITUTO);
    // A successor without a date, or a date without a successor, leaves the code alone.
    if (d.anno == 0 || vuoto(sostituto, cn::CNEL_SOSTITUTO.lunghezza)) return 0;
    // Month and year alone are compared; the day of the date plays no part.
    if (!fnConfrontaConPeriodoDenuncia(parametri, d.mese, d.anno, PERIODO_SUCCESSIVO)) return 0;
    // One step only: the successor is not itself looked up for a further successor.
    std::memcpy(codiceCnel, sostituto, cn::CNEL_SOSTITUTO.lunghezza);
    return 1;
}

int fnLeggiPersonalizzazioneStudio(char* record) {
    isam::ArchivioAperto a("/usr/base/studio", 'r', 'm');
    if (!a) {
        mostra("Errore <%d> in apertura archivio: /usr/base/studio", a.errore());
        return -1;
    }
    Buffer b(a, pds::studio::ST_PROCEDURA.fine());
    // The key is four characters long, its trailing blank included.
    pds::setTesto(b.r(), pds::studio::ST_PROCEDURA, "lav ");
    if (a.leggiEsatto(b.record) != 0) {
        base::KalMessaggio(0, 0, 0, 12,
                           "Non \xE8 stata inserita la personalizzazione dello studio "
                           "dall'apposita gestione nei LAVORI DI SERVIZIO.");
        return -1;
    }
    std::memcpy(record, b.r(), b.record.size());
    return 0;
}

int fnPeriodoDaPersonalizzazioneStudio(const char* parametri) {
    isam::ArchivioAperto a("/usr/base/studio", 'r', 'm');
    if (!a) return 0;
    namespace st = pds::studio;
    // Sized to the full layout so that month and year can be read even from a shorter record; they
    // are then zero and the answer is 0.
    Buffer b(a, st::tracciato.lunghezza);
    pds::setTesto(b.r(), st::ST_PROCEDURA, "lav ");
    if (a.leggiEsatto(b.record) != 0) return 0;
    const int mese = static_cast<int>(pds::intero(b.r(), st::ST_MESE_DECORRENZA));
    const int anno = static_cast<int>(pds::intero(b.r(), st::ST_ANNO_DECORRENZA));
    if (mese == 0 || anno == 0) return 0;
    return fnConfrontaConPeriodoDenuncia(parametri, mese, anno, PERIODO_NON_SUCCESSIVO);
}

// An unreadable registry record also gives 0, so 0 does not prove that the company has another
// code.
int fnIsAziendaCodice822000(int azienda) {
    std::vector<char> unica(pds::MAX_LUNGHEZZA_RECORD, 0);
    if (fnLeggiAnagraficaUnica(azienda, unica.data()) != 0) return 0;
    return pds::inizia(unica.data(), pds::unica::AU_1106, "822000");
}

}  // namespace kal::filing
