/*
 * Walks the employee's payslips in key order, one year at a time, and lets the labour library
 * judge each base payslip until one is reported as ending the employment. The earlier year goes
 * first, so the first match in key order is the one returned.
 */
#include "filing_engine/declarants/busta_licenziamento.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {
namespace bu = pds::buste;
constexpr std::size_t LUNGHEZZA_BUSTA = 2048;
}  // namespace

int fnCercaBustaLicenziamento(const char* recordChiave, const char* /*azienda*/,
                              const char* dipendente, char* risultato) {
    isam::ArchivioAperto archivio("buste", 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), "buste");
        return -1;
    }
    const int anno = pds::intero(recordChiave, pds::mtele::MT_ANNO);
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    // The buffer holds at least the 2,048 bytes copied out below, even when the archive's record
    // is shorter.
    std::vector<char> r(std::max<std::size_t>(static_cast<std::size_t>(archivio.lunghezzaRecord()),
                                              LUNGHEZZA_BUSTA),
                        '\0');
    std::span<char> record(r.data(), static_cast<std::size_t>(archivio.lunghezzaRecord()));
    for (int y = anno - 1; y <= anno; ++y) {
        // Clearing wipes the last record read for the earlier year; month, kind and number at zero
        // make the read start at the first payslip of year y.
        std::fill(r.begin(), r.end(), '\0');
        *pds::posto(r.data(), bu::BU_TIPO) = 'B';
        core::salvaInt16(pds::posto(r.data(), bu::BU_ANNO), static_cast<int16_t>(y));
        core::salvaInt16(pds::posto(r.data(), bu::BU_DIPENDENTE), static_cast<int16_t>(numero));
        for (int rc = archivio.leggiDaChiave(record); rc == 0;
             rc = archivio.leggiSuccessivo(record)) {
            if (*pds::posto(r.data(), bu::BU_TIPO) != 'B' ||
                pds::intero(r.data(), bu::BU_ANNO) != y ||
                pds::intero(r.data(), bu::BU_DIPENDENTE) != numero)
                break;
            // Other kinds lie between the base payslips of different months, so they are skipped
            // and do not end the walk.
            if (*pds::posto(r.data(), bu::BU_GENERE) != 'B') continue;
            if (labor::svc5::fnLicenziamentoRapportoCorrenteW32(dipendente, r.data()) == 1) {
                // `risultato` needs room for 2,048 bytes and stays untouched on 0 and -1.
                std::memcpy(risultato, r.data(), LUNGHEZZA_BUSTA);
                return 1;
            }
        }
    }
    return 0;
}

}  // namespace kal::filing
