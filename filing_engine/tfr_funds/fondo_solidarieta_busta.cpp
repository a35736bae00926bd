#include "filing_engine/tfr_funds/fondo_solidarieta_busta.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/calendar/fondo_solidarieta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace fs = pds::fonsol;

constexpr char TIPO_FONDO = 'F';
constexpr const char* TIPO_11 = "11";

}  // namespace

int fnIsFondoTipo11(const char* fondo) {
    return fondo != nullptr && std::memcmp(pds::posto(fondo, fs::FS_TIPO_FONDO), TIPO_11, 2) == 0
               ? 1
               : 0;
}

int fnFondoSolidarietaBusta(const char* azienda, const char* busta, int* tipo11) {
    if (azienda == nullptr || busta == nullptr) return 0;
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
    if (fnLeggiFondoSolidarieta(pds::intero(azienda, pds::ditte::DT_DITTA),
                                pds::intero(azienda, pds::ditte::DT_CAMPO_FONDO),
                                pds::intero(busta, pds::buste::BU_POSIZIONE_INPS), fondo.data(),
                                nullptr) != 1)
        return 0;
    std::vector<char> altriDati(labor::files::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altriDati.data(),
                                                    labor::files::MODO_LEGGI, 0) == 0) {
        const int proprio = pds::intero(altriDati.data(), pds::abuste::AB_CODICE_FONDO);
        if (proprio > 0 &&
            labor::svc4::LeggiArchivioLire_Euro(proprio, 0, TIPO_FONDO, "/usr/pag/base/fonsol",
                                                fondo.data(), 0) != 1)
            return 1;
    }
    if (tipo11 != nullptr) *tipo11 = fnIsFondoTipo11(fondo.data());
    return 1;
}

}  // namespace kal::filing
