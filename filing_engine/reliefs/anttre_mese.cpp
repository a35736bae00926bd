#include "filing_engine/reliefs/anttre_mese.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace ca = pds::causa;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_CAUSALI = 32;
constexpr const char* PERSONALIZZAZIONE = "ANTTRE";

struct ContestoANTTRE {
    char classe = ' ';
    core::Dec importo;
    bool trovato = false;
};

}  // namespace

int fnVisitaBustaANTTRE(char* busta, void* contesto) {
    auto& c = *static_cast<ContestoANTTRE*>(contesto);
    std::vector<char> causali(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 1;
    std::vector<char> definizione(LUNGHEZZA_RECORD, ' ');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_TABELLA_CAUSALI,
                                                "/usr/pag/base/causa", definizione.data(), 1) != 1)
            continue;
        if (std::memcmp(pds::posto(definizione.data(), ca::CA_CLASSE), PERSONALIZZAZIONE, 6) != 0)
            continue;
        c.classe = pds::lettera(definizione, ca::CA_UNITA);
        c.importo = pds::dec(causali.data(), cb::CB_IMPORTO, i);
        c.trovato = true;
        return 2;
    }
    return 1;
}

int fnCercaANTTREMese(const char* busta, char* classe, char* importo) {
    ContestoANTTRE contesto;
    if (busta != nullptr) {
        const int mese = pds::intero(busta, bu::BU_MESE);
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0,
            mese, ' ', 0, 0, fnVisitaBustaANTTRE, &contesto);
    }
    if (classe != nullptr) *classe = contesto.classe;
    if (importo != nullptr) campi::salvaDecimale(importo, 0, contesto.importo);
    return contesto.trovato ? 1 : 0;
}

}  // namespace kal::filing
