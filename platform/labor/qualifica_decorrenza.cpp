#include "platform/labor/qualifica_decorrenza.hpp"

#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::labor::files {

namespace {

namespace tq = pds::tabqu;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr int LETTURA_IN_VIGORE = 1;

}  // namespace

int fnLAVAccessoQualifContribuzDecorrW32(QualificaContribuzioneDecorrenza* richiesta) {
    if (richiesta == nullptr) return -1;
    const int32_t giorno = core::caricaInt32(richiesta->data);
    if (giorno <= 0 || richiesta->codice <= 0) return 1;
    std::vector<char> versione(LUNGHEZZA_QUALIFICA, '\0');
    std::memcpy(pds::posto(versione.data(), tq::TQ_DATA_PERIODO), richiesta->data, 4);
    // The record kind of the qualification the caller read.
    const int tipo = static_cast<unsigned char>(pds::lettera(richiesta->qualifica, tq::TQ_TIPO));
    const int rc = svc4::LeggiArchivioLire_Euro(richiesta->codice, LETTURA_IN_VIGORE, tipo,
                                                ARCHIVIO_TABQU, versione.data(), 0);
    if (rc < 0) return -1;
    if (rc == 0 || pds::intero(versione.data(), tq::TQ_CODICE) != richiesta->codice ||
        pds::data(versione.data(), tq::TQ_DATA_PERIODO) > giorno)
        return 1;
    std::memcpy(richiesta->importo, pds::posto(versione.data(), tq::TQ_RIFERIMENTO_PRIMO), 7);
    return 0;
}

}  // namespace kal::labor::files
