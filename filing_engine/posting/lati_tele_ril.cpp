#include "filing_engine/posting/lati_tele_ril.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/aggiorna_file_ril_sal.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_CODICE = 4;
// Where the pay-item code of a pay variation "11  " starts in the code text.
constexpr std::size_t INIZIO_CAUSALE = 5;

// Pay items that decide the side of a pay variation "11  ".
struct LatoCausale {
    const char* causale;
    bool debito;
};
constexpr LatoCausale LATI_CAUSALE[] = {
    {"AUMMAS", true},  {"MANMAS", true},  {"DIMMAS", false}, {"DIMSTK", false}, {"FERIE", false},
    {"IMNEFI", false}, {"IMPNEG", false}, {"ROL", false},    {"FRIBEN", false}, {"FRBDIM", false},
    {"FRBMAS", false}, {"MANCE", false},  {"MANDIM", false}};

bool codiceBianco(const char* codice) {
    return std::memcmp(codice, "    ", LUNGHEZZA_CODICE) == 0 ||
           std::memcmp(codice, "\0\0\0\0", LUNGHEZZA_CODICE) == 0;
}

}  // namespace

const LatoTeleRil* fnLatoCodiceTeleRil(const char* codice, std::vector<char>& recordCodice) {
    char chiave[LUNGHEZZA_CODICE] = {' ', ' ', ' ', ' '};
    std::memcpy(chiave, codice, std::min<std::size_t>(std::strlen(codice), LUNGHEZZA_CODICE));
    if (codiceBianco(chiave)) return nullptr;
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    std::memcpy(voce.Codice, chiave, LUNGHEZZA_CODICE);
    recordCodice.assign(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    if (fnLeggiTabellaCodiceDM10(&voce, recordCodice.data()) != 1) return nullptr;
    const std::string_view testo(codice);
    if (std::memcmp(chiave, "11  ", LUNGHEZZA_CODICE) == 0 && testo.size() > INIZIO_CAUSALE)
        for (const LatoCausale& l : LATI_CAUSALE)
            if (testo.substr(INIZIO_CAUSALE).starts_with(l.causale))
                return l.debito ? &LATO_DEBITO_RIL : &LATO_CREDITO_RIL;
    return pds::posto(recordCodice.data(), pds::codm10::CDM_TIPO)[0] == 'D' ? &LATO_DEBITO_RIL
                                                                            : &LATO_CREDITO_RIL;
}

int fnSlotVoceTeleRil(const char* r, const LatoTeleRil& lato, const char* codice, int elemento) {
    for (int i = 0; i < SLOT_LATO_RIL; ++i)
        if (pds::inizia(r, *lato.codice, std::string_view(codice, LUNGHEZZA_CODICE), i) &&
            pds::intero(r, *lato.elemento, i) == elemento)
            return i;
    return -1;
}

void sbCompattaTeleRil(char* r) {
    for (const LatoTeleRil& l : {LATO_DEBITO_RIL, LATO_CREDITO_RIL})
        sbCompattaLatoTeleRil(r, l);
}

int fnNumeroPosizioneTeleRil(int azienda, const char* posizione) {
    return fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) != 0
               ? 0
               : fnCercaPosizioneINPS_DaMatricola(azienda, posizione);
}

std::vector<std::vector<char>> fnRecordMeseTeleRil(isam::ArchivioAperto& archivio, int anno,
                                                   int mese, int numeroPosizione) {
    namespace ril = pds::tele_ril;
    std::vector<std::vector<char>> elenco;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setTesto(r.data(), ril::RIL_TIPO, "A");
    pds::setIntero(r.data(), ril::RIL_ANNO, anno);
    pds::setIntero(r.data(), ril::RIL_MESE, mese);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (!pds::inizia(r.data(), ril::RIL_TIPO, "A") ||
            pds::intero(r.data(), ril::RIL_ANNO) != anno ||
            pds::intero(r.data(), ril::RIL_MESE) != mese)
            break;
        if (numeroPosizione != 0 &&
            pds::intero(r.data(), ril::RIL_NUMERO_POSIZIONE) != numeroPosizione)
            continue;
        elenco.push_back(r);
    }
    return elenco;
}

}  // namespace kal::filing
