/*
 * Follows a chain from the payslip to its entity codes: the sector gives the index of body "0001",
 * the same index in the payslip's other data gives a position code, and company and code give the
 * posent record. A missing link ends the search early and leaves the caller's buffers unchanged.
 */
#include "filing_engine/posting/posizione_ente_busta.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tabella_settore.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace pe = pds::posent;
namespace tb = pds::tabae;

constexpr const char* POSENT = "/usr/pag/base/posent";
constexpr int ENTI_SETTORE = pds::tabae::TB_CODICE_ENTE.ripetizioni;

// The bodies of the payslip's sector; false when the sector or its record is missing.
bool entiSettore(const char* busta, std::vector<char>& tabae) {
    return fnLeggiTabellaSettore(pds::intero(busta, pds::buste::BU_SETTORE), tabae);
}

bool enteSpettacolo(const std::vector<char>& tabae, int k) {
    return pds::inizia(tabae.data(), tb::TB_CODICE_ENTE_MAPPATO, "0001", k);
}

// Blanks and zero bytes both count as empty, in any mixture.
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

}  // namespace

int fnIndiceEnteSpettacolo(const char* busta) {
    std::vector<char> tabae;
    if (!entiSettore(busta, tabae)) return -1;
    // The first match wins if the body is listed more than once.
    for (int k = 0; k < ENTI_SETTORE; ++k)
        if (enteSpettacolo(tabae, k)) return k;
    return -1;
}

bool fnIsEnteSpettacoloSettore(const char* busta, int indice) {
    std::vector<char> tabae;
    // The range test comes first, so an index outside the table reads neither the archive nor the
    // record.
    return indice >= 0 && indice < ENTI_SETTORE && entiSettore(busta, tabae) &&
           enteSpettacolo(tabae, indice);
}

int fnLeggiPosizioneEnte(int azienda, int codice, char* record) {
    isam::ArchivioAperto archivio(POSENT, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), POSENT);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    *pds::posto(r.data(), pe::PE_TIPO) = 'A';
    // leggiEsatto takes its key from the buffer it fills, so kind, company and code must be in
    // place before the call; the two numbers are stored as 2-byte integers.
    core::salvaInt16(pds::posto(r.data(), pe::PE_DITTA), static_cast<int16_t>(azienda));
    core::salvaInt16(pds::posto(r.data(), pe::PE_CODICE), static_cast<int16_t>(codice));
    if (archivio.leggiEsatto(r) != 0) return 2;
    // The shorter of the two lengths bounds the copy. `record` must have room for the whole
    // descriptor length, and after a shorter archive record its tail keeps the caller's bytes.
    std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), pe::tracciato.lunghezza));
    return 0;
}

int fnCodiciPosizioneEnteBusta(int azienda, const char* busta, char* codice6, char* codice3) {
    // The index serves two tables, the sector's bodies and the position codes of the other data,
    // which must therefore keep the same order.
    const int indice = fnIndiceEnteSpettacolo(busta);
    if (indice < 0) return 0;
    std::vector<char> altriDati(labor::files::LUNGHEZZA_RECORD_BUSTA, 0);
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(),
                                                    labor::files::MODO_LEGGI, 0) != 0)
        return 0;
    // The entity positions of the other data, one code per body of the sector.
    const int codice = pds::intero(altriDati.data(), pds::abuste::AB_POSIZIONI_ENTE, indice);
    // With body "0001" at index 3, the fourth code of the other data is the one read; zero means
    // that no position is named there.
    if (codice == 0) return 0;
    std::vector<char> posizione(static_cast<std::size_t>(pe::tracciato.lunghezza), ' ');
    if (fnLeggiPosizioneEnte(azienda, codice, posizione.data()) != 0) return 0;
    if (vuoto(pds::posto(posizione.data(), pe::PE_POSIZIONE), pe::PE_POSIZIONE.lunghezza)) return 0;
    // Characters only, with no terminator added: the caller's buffers need the field lengths, and
    // a terminator of their own if used as strings.
    std::memcpy(codice6, pds::posto(posizione.data(), pe::PE_CODICE_6), pe::PE_CODICE_6.lunghezza);
    std::memcpy(codice3, pds::posto(posizione.data(), pe::PE_CODICE_3), pe::PE_CODICE_3.lunghezza);
    return 0;
}

}  // namespace kal::filing
