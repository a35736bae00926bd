#include "payslip_engine/imposta/visite_buste_conguaglio.hpp"

#include <cstring>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
using core::Dec;

constexpr int CAUSALE_RECUPERO_FRINGE_BENEFIT = 10525;
constexpr int TIPO_CONGUAGLIO_RICALCOLO_ANNO_PRECEDENTE = 5;
constexpr int LUNGHEZZA_BUSTA = 2048;

bool conConguaglio(const char* busta) {
    return pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C';
}
bool sullaScheda(const char* busta) {
    return pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S';
}
bool tipo5(const char* busta) {
    return pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == TIPO_CONGUAGLIO_RICALCOLO_ANNO_PRECEDENTE;
}

}  // namespace

int fnVisitaBustaCausale10525(char* busta, void* dati) {
    std::vector<char> causali(LUNGHEZZA_BUSTA, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 1;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        if (codice == CAUSALE_RECUPERO_FRINGE_BENEFIT)
            pds::dec(causali.data(), cb::CB_TARIFFA, i).salva(static_cast<char*>(dati), 7);
    }
    return 1;
}

int fnVisitaBustaTotaliRitenute(char* busta, void* dati) {
    auto* t = static_cast<TotaliRitenuteBuste*>(dati);
    if (conConguaglio(busta)) {
        const Dec saldo = pds::dec(busta, bu::BU_SALDO_CONGUAGLIO);
        t->conguaglio = saldo.segno() < 0 ? saldo : pds::dec(busta, bu::BU_1560);
    } else {
        t->trattenute += pds::dec(busta, bu::BU_IMPOSTA_DOVUTA);
        t->ulteriore += pds::dec(busta, bu::BU_IRPEF_ASSORBITA_CREDITO);
    }
    t->giorni += pds::intero(busta, bu::BU_GIORNI_DETRAZIONE);
    return 1;
}

int fnVisitaEsisteBusta(char* /*busta*/, void* dati) {
    *static_cast<int*>(dati) = 1;
    return 2;
}

int fnVisitaBustaNonAggiornataTipo5(char* busta, void* dati) {
    if (sullaScheda(busta) || !tipo5(busta)) return 1;
    *static_cast<int*>(dati) = 1;
    return 2;
}

int fnVisitaBustaAggiornataTipo5(char* busta, void* dati) {
    if (!sullaScheda(busta) || !tipo5(busta)) return 1;
    *static_cast<int*>(dati) = 1;
    return 2;
}

int fnVisitaCopiaBustaConguaglio(char* busta, void* dati) {
    if (conConguaglio(busta)) std::memcpy(dati, busta, LUNGHEZZA_BUSTA);
    return 1;
}

}  // namespace kal::payslip
