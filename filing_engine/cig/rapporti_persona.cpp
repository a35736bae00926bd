/*
 * Lists the numbers of the employee records that share the given employee's year and tax code,
 * read in key order from the company's dip archive. The given employee's own record is not left
 * out.
 */
#include "filing_engine/cig/rapporti_persona.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {
namespace dp = pds::dip;
// The master's key on type, year, tax code and number.
constexpr int CHIAVE_PERSONA = 1;

bool stessaPersona(const char* r, const char* dipendente) {
    return pds::inizia(r, dp::DIP_TIPO, "A") &&
           pds::testo(r, dp::DIP_ANNO) == pds::testo(dipendente, dp::DIP_ANNO) &&
           pds::testo(r, dp::DIP_CODICE_LAVORATORE) ==
               pds::testo(dipendente, dp::DIP_CODICE_LAVORATORE);
}
}  // namespace

int fnRapportiStessaPersona(int azienda, const char* dipendente, int* numeri, int massimo) {
    if (dipendente == nullptr || numeri == nullptr || massimo <= 0) return 0;
    const std::string percorso = fmt::format("/usr/pag/{:04d}/dip", azienda);
    const int fd = isam::isamoo(percorso.c_str(), 'r', 'm');
    if (fd < 0) return 0;
    int trovati = 0;
    std::vector<char> r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    // The length is checked before the key fields are written into the buffer. If it is too short
    // or the key cannot be selected, the result is 0 and the archive is still closed.
    if (r.size() >= static_cast<std::size_t>(labor::files::LUNGHEZZA_RECORD_DIPENDENTE) &&
        isam::isamkey(fd, CHIAVE_PERSONA) >= 0) {
        pds::setTesto(r.data(), dp::DIP_TIPO, "A");
        pds::copia(r.data(), dipendente, dp::DIP_ANNO);
        pds::copia(r.data(), dipendente, dp::DIP_CODICE_LAVORATORE);
        // The number is left at zero bytes so that the read starts ahead of the person's records.
        // `trovati` is tested before each store, so `numeri` never receives more than `massimo`
        // entries.
        for (int rc = isam::isamrg(fd, r.data(), 0);
             rc == 0 && stessaPersona(r.data(), dipendente) && trovati < massimo;
             rc = isam::isamrn(fd, r.data(), 0))
            numeri[trovati++] = pds::intero(r.data(), dp::DIP_NUMERO);
    }
    isam::isamcl(fd);
    return trovati;
}

}  // namespace kal::filing
