/*
 * Writes an empty tele_r record for a worker's declaration record, carrying only the category from
 * the employee master. Returns 0 when written, and 1 on a null argument, a failed preparation or a
 * failed write.
 */
#include "filing_engine/company/tele_r_vuoto.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/descriptors/lav/tele_r.hpp"

namespace kal::filing {

namespace {

constexpr int TR_CATEGORIA = 80;
constexpr int DIP_CATEGORIA = 618;

}  // namespace

int sbScriviTeleRVuoto(const char* parametri, const char* dipendente, const char* mtele) {
    if (parametri == nullptr || dipendente == nullptr || mtele == nullptr) return 1;
    const int azienda = aziendaParametri(parametri);
    std::vector<char> r(static_cast<std::size_t>(pds::tele_r::tracciato.lunghezza), '\0');
    if (pds::recordVuoto(pds::tele_r::tracciato, r.data(), static_cast<int>(r.size())) != 0)
        return 1;
    // The blank layout has to be laid down first, or it would overwrite the category.
    std::memcpy(r.data() + TR_CATEGORIA, dipendente + DIP_CATEGORIA, 2);
    return fnAccessoRecordTeleR(azienda, mtele, r.data(), mtele[1], ACCESSO_SCRIVI) == 0 ? 0 : 1;
}

}  // namespace kal::filing
