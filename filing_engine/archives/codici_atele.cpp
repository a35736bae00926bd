/*
 * Fills a month's atele record with company codes, either from an INPS position record or from the
 * company registry. The position path sets the key, reads the archive record into the caller's
 * buffer and then fills its free slots, while the registry path only copies two fields into the
 * buffer. Neither path writes the record to the archive; that is left to the caller.
 */
#include "filing_engine/archives/codici_atele.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// The position record's code pairs (16 and 6 characters): the first pair, then the three of the
// repeated fields.
constexpr int NUMERO_COPPIE = 1 + pds::inps::IN_CODICE_ATELE.ripetizioni;

// Pair 0 sits in fields of its own and pairs 1 to 3 in the repeated ones, hence the shift: pair 3
// is occurrence 2.
const char* codiceCoppia(const char* recordPosizione, int coppia) {
    return coppia == 0 ? pds::posto(recordPosizione, pds::inps::IN_CODICE_ATELE_1)
                       : pds::posto(recordPosizione, pds::inps::IN_CODICE_ATELE, coppia - 1);
}
const char* breveCoppia(const char* recordPosizione, int coppia) {
    return coppia == 0 ? pds::posto(recordPosizione, pds::inps::IN_CODICE_BREVE_1)
                       : pds::posto(recordPosizione, pds::inps::IN_CODICE_BREVE, coppia - 1);
}

}  // namespace

void sbCopiaCodiciPosizioneAtele(int fd, char* recordAtele, const char* recordPosizione) {
    using namespace pds::atele;
    std::memcpy(pds::posto(recordAtele, AT_POSIZIONE),
                pds::posto(recordPosizione, pds::inps::IN_CODICE), AT_POSIZIONE.lunghezza);
    // The read needs the key set just above and must precede the loop, which judges slots free or
    // taken by what the archive holds.
    isam::isamrk(fd, recordAtele, 0);
    int coppia = 0;
    // A pair is used up only when a slot takes it: with slot 0 taken and slots 1 and 2 free, these
    // get pairs 0 and 1. The loop ends when slots or pairs run out.
    for (int s = 0; s < AT_CODICE.ripetizioni && coppia < NUMERO_COPPIE; ++s) {
        char* codice = pds::posto(recordAtele, AT_CODICE, s);
        char* breve = pds::posto(recordAtele, AT_CODICE_BREVE, s);
        if (!vuoto(codice, AT_CODICE.lunghezza) || !vuoto(breve, AT_CODICE_BREVE.lunghezza))
            continue;
        std::memcpy(codice, codiceCoppia(recordPosizione, coppia), AT_CODICE.lunghezza);
        std::memcpy(breve, breveCoppia(recordPosizione, coppia), AT_CODICE_BREVE.lunghezza);
        ++coppia;
    }
}

int fnCodiciAnagraficaUnica(const char* parametri, char* recordAtele) {
    using namespace pds::atele;
    // Room for the longest record, so that a shorter unica record reads as blank beyond its end.
    std::vector<char> unica(pds::MAX_LUNGHEZZA_RECORD, 0);
    if (fnLeggiAnagraficaUnica(aziendaParametri(parametri), unica.data()) != 0) return 1;
    const pds::Campo& primo =
        vuoto(pds::posto(unica.data(), pds::unica::AU_CAP_229), pds::unica::AU_CAP_229.lunghezza)
            ? pds::unica::AU_CAP_131
            : pds::unica::AU_CAP_229;
    // The length is that of the source field chosen above, so the destination must be at least as
    // wide as either of the two.
    std::memcpy(pds::posto(recordAtele, AT_CODICE_ANAGRAFICO), pds::posto(unica.data(), primo),
                primo.lunghezza);
    std::memcpy(pds::posto(recordAtele, AT_CODICE_ANAGRAFICO_2),
                pds::posto(unica.data(), pds::unica::AU_1106), pds::unica::AU_1106.lunghezza);
    return 0;
}

}  // namespace kal::filing
