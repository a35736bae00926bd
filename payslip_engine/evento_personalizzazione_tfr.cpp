#include "payslip_engine/evento_personalizzazione_tfr.hpp"

#include <cstdio>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto_busta.hpp"
#include "payslip_engine/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ev = pds::eventi;

// The items, each compared over its own length (the five-letter ones also match the six-letter
// personalisations that begin with them).
constexpr std::string_view VOCI_TFR[] = {"CONOR",  "CMCIN",  "ALCIN",  "DOSAN",  "DOSAH",
                                         "MCAREN", "HANDIC", "ASHAND", "FAHAN1", "FAHAN2",
                                         "FIHAN1", "CDVVGG", "CDVVHH"};

void errore(const char* formato, int numero) {
    char testo[96];
    std::snprintf(testo, sizeof testo, formato, numero);
    sbErroreBusta(99, testo);
}

}  // namespace

int fnEventoPersonalizzazioneTfr(int evento) {
    isam::ArchivioAperto eventi("/usr/pag/base/eventi", 'r', 'm');
    if (!eventi) {
        errore("Errore <%d> in apertura archivio pag\\base\\eventi", eventi.errore());
        return 0;
    }
    std::vector<char> r(static_cast<std::size_t>(eventi.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), ev::EV_TIPO, 'A');
    pds::setIntero(r.data(), ev::EV_CODICE, evento);
    if (const int esito = eventi.leggiEsatto(r); esito != 0) {
        errore("Errore <%d> in lettura archivio pag\\base\\eventi", esito);
        return 0;
    }
    const int causale = pds::intero(r.data(), ev::EV_CAUSALE);
    char definizione[DIMENSIONE_RECORD] = {};
    if (causale <= 0 || labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', "/usr/pag/base/causa",
                                                            definizione, 0) != 1)
        return 0;
    const std::string_view personalizzazione = pds::testo(definizione, pds::causa::CA_CLASSE);
    for (const std::string_view v : VOCI_TFR)
        if (personalizzazione.substr(0, v.size()) == v) return 1;
    return 0;
}

}  // namespace kal::payslip
