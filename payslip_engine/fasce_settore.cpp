#include "payslip_engine/fasce_settore.hpp"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace is = pds::idsett;
namespace ab = pds::abuste;

constexpr int LUNGHEZZA_DESCRIZIONE_FASCIA = 50;

void chiave(char* record, char tipo, int settore, int fascia) {
    std::memset(record, 0, LUNGHEZZA_RECORD_IDSETT);
    pds::setLettera(record, is::IS_TIPO, tipo);
    pds::setIntero(record, is::IS_SETTORE, settore);
    pds::setIntero(record, is::IS_FASCIA, fascia);
    pds::setIntero(record, is::IS_ELEMENTO, 0);
}

// The family of a band: its description (first 50 characters) up to the first "(".
std::string famiglia(const char* fascia) {
    std::string_view d = pds::testo(fascia, is::IS_DESCRIZIONE).substr(0, LUNGHEZZA_DESCRIZIONE_FASCIA);
    const auto parentesi = d.find('(');
    if (parentesi != std::string_view::npos) d = d.substr(0, parentesi);
    return std::string(d);
}

}  // namespace

int fnLeggiIdentificativoSettore(int settore, int fascia, char* recordSettore, char* recordFascia) {
    isam::ArchivioAperto idsett(ARCHIVIO_IDSETT, 'r', 'm');
    if (!idsett) {
        sbErroreAperturaArchivio(ARCHIVIO_IDSETT, idsett.errore());
        return -1;
    }
    std::vector<char> record(LUNGHEZZA_RECORD_IDSETT);
    chiave(record.data(), 'A', settore, 0);
    if (idsett.leggiEsatto(record) != 0) return -1;
    if (recordSettore != nullptr) std::memcpy(recordSettore, record.data(), record.size());
    chiave(record.data(), 'B', settore, fascia);
    if (idsett.leggiEsatto(record) == 0 && recordFascia != nullptr)
        std::memcpy(recordFascia, record.data(), record.size());
    return 0;
}

int fnCercaFasciaSettoreMedia(int settore, int fascia, int media, char* recordFascia) {
    std::vector<char> attuale(LUNGHEZZA_RECORD_IDSETT, ' ');
    std::vector<char> settoreLetto(LUNGHEZZA_RECORD_IDSETT);
    if (fnLeggiIdentificativoSettore(settore, fascia, settoreLetto.data(), attuale.data()) != 0)
        return 0;
    if (pds::lettera(attuale.data(), is::IS_TIPO) != 'B') return 0;  // no current band
    const std::string prefisso = famiglia(attuale.data());

    isam::ArchivioAperto idsett(ARCHIVIO_IDSETT, 'r', 'm');
    if (!idsett) {
        sbErroreAperturaArchivio(ARCHIVIO_IDSETT, idsett.errore());
        return -1;
    }
    std::vector<char> record(LUNGHEZZA_RECORD_IDSETT);
    chiave(record.data(), 'B', settore, 0);
    for (int esito = idsett.leggiDaChiave(record); esito == 0;
         esito = idsett.leggiSuccessivo(record)) {
        if (pds::lettera(record.data(), is::IS_TIPO) != 'B' ||
            pds::intero(record.data(), is::IS_SETTORE) != settore)
            break;
        const int minimo = pds::intero(record.data(), is::IS_FASCIA_MINIMO);
        const int massimo = pds::intero(record.data(), is::IS_FASCIA_MASSIMO);
        if (minimo <= media && media <= massimo &&
            pds::testo(record.data(), is::IS_DESCRIZIONE).starts_with(prefisso)) {
            if (recordFascia != nullptr) std::memcpy(recordFascia, record.data(), record.size());
            return 1;
        }
    }
    return 0;
}

int fnAggiornaFasciaSettore(const char* /*ditta*/, const char* /*busta*/, char* nuovoConguaglio,
                            int media, const char* elementoInVigore) {
    const int minimo = pds::intero(elementoInVigore, is::IS_REQUISITO_MINIMO);
    const int massimo = pds::intero(elementoInVigore, is::IS_REQUISITO_MASSIMO);
    if (minimo <= media && media <= massimo) return 0;
    std::vector<char> fascia(LUNGHEZZA_RECORD_IDSETT);
    if (fnCercaFasciaSettoreMedia(pds::intero(elementoInVigore, is::IS_SETTORE),
                                  pds::intero(elementoInVigore, is::IS_FASCIA), media,
                                  fascia.data()) != 1)
        return -1;
    pds::setIntero(nuovoConguaglio, ab::AB_SETTORE,
                   pds::intero(fascia.data(), is::IS_SETTORE));
    pds::setIntero(nuovoConguaglio, ab::AB_FASCIA,
                   pds::intero(fascia.data(), is::IS_FASCIA));
    return 1;
}

}  // namespace kal::payslip
