#include "filing_engine/employees/tele_r_vuoto.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

int sbScriviTeleRVuoto(const char* parametri, const char* dipendente, const char* mtele) {
    if (parametri == nullptr || dipendente == nullptr || mtele == nullptr) return 1;
    const int azienda = aziendaParametri(parametri);
    std::vector<char> r(static_cast<std::size_t>(pds::tele_r::tracciato.lunghezza), '\0');
    if (pds::recordVuoto(pds::tele_r::tracciato, r.data(), static_cast<int>(r.size())) != 0)
        return 1;
    std::memcpy(pds::posto(r.data(), pds::tele_r::TR_CATEGORIA),
                pds::posto(dipendente, pds::dip::DIP_CATEGORIA),
                pds::tele_r::TR_CATEGORIA.lunghezza);
    return fnAccessoRecordTeleR(azienda, mtele, r.data(), pds::posto(mtele, pds::mtele::MT_TIPO)[1],
                                ACCESSO_SCRIVI) == 0
               ? 0
               : 1;
}

}  // namespace kal::filing
