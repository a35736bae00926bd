/*
 * Lists the employee numbers under which one person, recognised by tax code, appears in the
 * company's master for the year of the given record. It follows the key on the person and stops at
 * the first record of someone else. The given employee's own number is not left out.
 */
#include "filing_engine/company/rapporti_persona.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {
constexpr int DIP_TIPO = 1;
constexpr int DIP_NUMERO = 2;
constexpr int DIP_ANNO = 1821;
constexpr int DIP_CODICE_FISCALE = 60;
constexpr int LUNGHEZZA_CODICE_FISCALE = 16;
// The master's key on type, year, tax code and number.
constexpr int CHIAVE_PERSONA = 1;

bool stessaPersona(const char* r, const char* dipendente) {
    return r[DIP_TIPO] == 'A' && std::memcmp(r + DIP_ANNO, dipendente + DIP_ANNO, 2) == 0 &&
           std::memcmp(r + DIP_CODICE_FISCALE, dipendente + DIP_CODICE_FISCALE,
                       LUNGHEZZA_CODICE_FISCALE) == 0;
}
}  // namespace

int fnRapportiStessaPersona(int azienda, const char* dipendente, int* numeri, int massimo) {
    if (dipendente == nullptr || numeri == nullptr || massimo <= 0) return 0;
    const std::string percorso = fmt::format("/usr/pag/{:04d}/dip", azienda);
    const int fd = isam::isamoo(percorso.c_str(), 'r', 'm');
    if (fd < 0) return 0;
    int trovati = 0;
    std::vector<char> r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    // A record length below the expected layout, or a key that cannot be selected, gives 0
    // numbers, and the archive is still closed below.
    if (r.size() >= static_cast<std::size_t>(labor::files::LUNGHEZZA_RECORD_DIPENDENTE) &&
        isam::isamkey(fd, CHIAVE_PERSONA) >= 0) {
        r[DIP_TIPO] = 'A';
        std::memcpy(r.data() + DIP_ANNO, dipendente + DIP_ANNO, 2);
        std::memcpy(r.data() + DIP_CODICE_FISCALE, dipendente + DIP_CODICE_FISCALE,
                    LUNGHEZZA_CODICE_FISCALE);
        // The number in the key stays at zero, so the read starts from the person's lowest number.
        // The limit is tested before each store: with `massimo` 2 and three relationships, two are
        // stored and 2 is returned.
        for (int rc = isam::isamrg(fd, r.data(), 0);
             rc == 0 && stessaPersona(r.data(), dipendente) && trovati < massimo;
             rc = isam::isamrn(fd, r.data(), 0))
            numeri[trovati++] = core::caricaInt16(r.data() + DIP_NUMERO);
    }
    isam::isamcl(fd);
    return trovati;
}

}  // namespace kal::filing
