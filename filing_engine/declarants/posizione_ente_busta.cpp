#include "filing_engine/declarants/posizione_ente_busta.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/declarants/sport_spettacolo_malattia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace pe = pds::posent;

constexpr const char* POSENT = "/usr/pag/base/posent";

bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

}  // namespace

int fnLeggiPosizioneEnte(int azienda, int codice, char* record) {
    isam::ArchivioAperto archivio(POSENT, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), POSENT);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    *pds::posto(r.data(), pe::PE_TIPO) = 'A';
    core::salvaInt16(pds::posto(r.data(), pe::PE_DITTA), static_cast<int16_t>(azienda));
    core::salvaInt16(pds::posto(r.data(), pe::PE_CODICE), static_cast<int16_t>(codice));
    if (archivio.leggiEsatto(r) != 0) return 2;
    std::memcpy(record, r.data(), std::min<std::size_t>(r.size(), pe::tracciato.lunghezza));
    return 0;
}

int fnCodiciPosizioneEnteBusta(int azienda, const char* busta, char* codice6, char* codice3) {
    const int indice = fnIndiceEnteSpettacolo(busta);
    if (indice < 0) return 0;
    std::vector<char> altriDati(labor::files::LUNGHEZZA_RECORD_BUSTA, 0);
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(),
                                                    labor::files::MODO_LEGGI, 0) != 0)
        return 0;
    // The entity positions of the other data, one code per body of the sector.
    const int codice = pds::intero(altriDati.data(), pds::abuste::AB_POSIZIONI_ENTE, indice);
    if (codice == 0) return 0;
    std::vector<char> posizione(static_cast<std::size_t>(pe::tracciato.lunghezza), ' ');
    if (fnLeggiPosizioneEnte(azienda, codice, posizione.data()) != 0) return 0;
    if (vuoto(pds::posto(posizione.data(), pe::PE_POSIZIONE), pe::PE_POSIZIONE.lunghezza)) return 0;
    std::memcpy(codice6, pds::posto(posizione.data(), pe::PE_CODICE_6), pe::PE_CODICE_6.lunghezza);
    std::memcpy(codice3, pds::posto(posizione.data(), pe::PE_CODICE_3), pe::PE_CODICE_3.lunghezza);
    return 0;
}

}  // namespace kal::filing
