/*
 * Looks up DM10 codes in the code table to find their section, and removes one group of records
 * from a company's tele_cig archive. The three yes/no tests share one path: each goes through
 * sezioneTra to fnSezioneCodiceDM10, which reads the table again on every call and keeps nothing
 * in between. The deletion walks the archive by key and, for two record kinds, also passes a zero
 * amount to the reconciliation.
 */
#include "filing_engine/cig/sezioni_tele_cig.hpp"

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/posting/aggiorna_file_ril_sal.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cig.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace tc = pds::tele_cig;

// A null code, or one missing from the table, has section 0. No list passed here contains 0, so
// such a code answers false without a check of its own.
bool sezioneTra(const char* codice, std::initializer_list<int> sezioni) {
    const int s = fnSezioneCodiceDM10(codice, nullptr);
    for (int x : sezioni)
        if (s == x) return true;
    return false;
}

}  // namespace

int fnSezioneCodiceDM10(const char* codice, char* record) {
    if (codice == nullptr)
        return record != nullptr ? pds::intero(record, pds::codm10::CDM_SEZIONE) : 0;
    std::vector<char> letto(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    // At most four characters are read, so a fixed-width field without a terminator can be passed;
    // after a shorter code the zero bytes of the memset remain.
    std::memcpy(voce.Codice, codice, strnlen(codice, 4));
    // On a failed lookup the function leaves before the copy, so the caller's record keeps its
    // earlier content.
    if (fnLeggiTabellaCodiceDM10(&voce, letto.data()) != 1) return 0;
    if (record != nullptr) std::memcpy(record, letto.data(), LUNGHEZZA_RECORD_CODICE_DM10);
    return pds::intero(letto.data(), pds::codm10::CDM_SEZIONE);
}

int fnIsSezioneTeleCig(const char* codice) {
    return sezioneTra(codice, {15, 17, 18, 20, 21, 23, 25}) ? 1 : 0;
}

int fnIsSezioneCig17_20_23(const char* codice) {
    return sezioneTra(codice, {17, 20, 23}) ? 1 : 0;
}

int fnIsSezioneCig16_19_22_24(const char* codice) {
    return sezioneTra(codice, {16, 19, 22, 24}) ? 1 : 0;
}

int fnSezioneUniEmens_CancellaFileTeleCig(int azienda, const char* tipo, int anno, int mese,
                                          const char* posizione, int progressivo,
                                          int progressivoTeleCig) {
    const std::string nome = percorsoArchivioLav(azienda, "tele_cig");
    isam::ArchivioAperto a(nome, 'u', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), nome);
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    std::memcpy(pds::posto(r.data(), tc::CIG_TIPO), tipo, 2);
    pds::setIntero(r.data(), tc::CIG_MESE, mese);
    pds::setIntero(r.data(), tc::CIG_ANNO, anno);
    std::memcpy(pds::posto(r.data(), tc::CIG_POSIZIONE), posizione, tc::CIG_POSIZIONE.lunghezza);
    pds::setIntero(r.data(), tc::CIG_PROGRESSIVO, progressivoTeleCig);
    // After a deletion the walk starts again from the deleted key: the next record follows it.
    for (int rc = a.leggiDaChiave(r); rc == 0; rc = a.leggiDaChiave(r)) {
        // The read can land on a record beyond the requested group, so all five fields are
        // compared before anything is deleted. The first mismatch is the normal end of the walk
        // and still returns 0.
        if (std::memcmp(pds::posto(r.data(), tc::CIG_TIPO), tipo, 2) != 0 ||
            pds::intero(r.data(), tc::CIG_ANNO) != anno ||
            pds::intero(r.data(), tc::CIG_MESE) != mese ||
            std::memcmp(pds::posto(r.data(), tc::CIG_POSIZIONE), posizione,
                        tc::CIG_POSIZIONE.lunghezza) != 0 ||
            pds::intero(r.data(), tc::CIG_PROGRESSIVO) != progressivoTeleCig)
            break;
        if (a.cancella(r) != 0) {
            mostraErroreArchivio("Errore <%d> in cancellazione archivio: %s", a.errore(), nome);
            return -1;
        }
        // The deleted record is still in r, which supplies both the item code needed here and the
        // key from which the next read continues.
        const bool ad = std::memcmp(tipo, "AD", 2) == 0, ac = std::memcmp(tipo, "AC", 2) == 0;
        if (!ad && !ac) continue;
        char codice[5] = {};
        std::memcpy(codice, pds::posto(r.data(), ad ? tc::CIG_CODICE_AD : tc::CIG_CODICE_AC), 4);
        char zero[7];
        core::Dec().salva(zero, 7);
        // The position field is not terminated; the sized string adds the terminator that c_str()
        // hands on.
        const std::string pos(posizione, tc::CIG_POSIZIONE.lunghezza);
        fnAggiornaRilSalBase(azienda, anno, mese, pos.c_str(), nullptr, progressivo, codice, zero,
                             progressivoTeleCig);
    }
    return 0;
}

}  // namespace kal::filing
