#include "collab_payslip/contesto/righe_sub.hpp"

#include <cstring>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"

namespace kal::collab {

namespace {
namespace rcb = pds::riga_causale_busta;
}  // namespace

int codiceRiga(const CalcoloBustaSubContext* ctx, int k) {
    return pds::intero(ctx->righe[k], rcb::RCB_CODICE);
}

int fnRigheInUsoSub(const CalcoloBustaSubContext* ctx) {
    int k = 0;
    while (k < NUMERO_RIGHE && codiceRiga(ctx, k) != 0)
        ++k;
    return k;
}

bool personalizzazioneE(const char* riga, std::string_view testo) {
    const std::string_view p = pds::testo(riga, rcb::RCB_PERSONALIZZAZIONE);
    return p.substr(0, testo.size()) == testo &&
           p.find_first_not_of(' ', testo.size()) == std::string_view::npos;
}

bool personalizzazioneInizia(const char* riga, std::string_view inizio) {
    return pds::inizia(riga, rcb::RCB_PERSONALIZZAZIONE, inizio);
}

char assoggettamentoFiscale(const char* riga) {
    return *pds::posto(riga, rcb::RCB_CODICE_FISCALE);
}

char assoggettamentoPrevidenziale(const char* riga) {
    return *pds::posto(riga, rcb::RCB_CODICE_PREVIDENZIALE);
}

Dec importoRiga(const char* riga) {
    return pds::dec(riga, rcb::RCB_IMPORTO);
}

}  // namespace kal::collab
