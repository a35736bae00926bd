/*
 * Settles on one fund code for a payslip and reads that one record. The entry point without other
 * data loads them itself, but just for payslips of kind 'A' or 'B', and hands over to the variant
 * that takes them, which chooses between the payslip's own code and the company's. Both routes end
 * in the same reader.
 */
#include "filing_engine/calendar/fondo_solidarieta.hpp"

#include <cstring>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

// The fonsol record of `codice` into `fondo`; 1 read.
int leggiFondo(int codice, char* fondo) {
    if (codice <= 0) return 0;
    std::vector<char> letto(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, ' ');
    // Reading into a scratch buffer keeps `fondo` unchanged when the read fails.
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'F', "/usr/pag/base/fonsol", letto.data(),
                                            0) != 1)
        return 0;
    std::memcpy(fondo, letto.data(), letto.size());
    return 1;
}

// The fund of the company for an INPS position: the company's own fund code names its fonsol
// record, for every position of the company.
int leggiFondoAzienda(int azienda, int campoFondo, int posizioneInps, char* fondo) {
    if (azienda <= 0) return 0;
    return leggiFondo(campoFondo, fondo);
}

bool bustaBaseOAggiuntiva(const char* busta) {
    return busta != nullptr && (pds::inizia(busta, pds::buste::BU_GENERE, "A") ||
                                pds::inizia(busta, pds::buste::BU_GENERE, "B"));
}

}  // namespace

int fnLeggiFondoSolidarietaDaDati(int azienda, int campoFondo, int posizioneInps, char* fondo,
                                  const char* busta, const char* altriDati) {
    if (fondo == nullptr) return 0;
    if (bustaBaseOAggiuntiva(busta) && altriDati != nullptr) {
        // A positive code of the payslip's own is final: when its record cannot be read the result
        // is 0 and the company's fund is not tried. Zero or a negative code falls through to the
        // company's.
        const int proprio = pds::intero(altriDati, pds::abuste::AB_CODICE_FONDO);
        if (proprio > 0) return leggiFondo(proprio, fondo);
    }
    return leggiFondoAzienda(azienda, campoFondo, posizioneInps, fondo);
}

int fnLeggiFondoSolidarieta(int azienda, int campoFondo, int posizioneInps, char* fondo,
                            const char* busta) {
    if (!bustaBaseOAggiuntiva(busta))
        return fnLeggiFondoSolidarietaDaDati(azienda, campoFondo, posizioneInps, fondo, busta,
                                             nullptr);
    std::vector<char> altriDati(labor::files::LUNGHEZZA_RECORD_BUSTA, '\0');
    // A failed read passes null below, so the zero-filled buffer is not taken for data and the
    // company's fund applies.
    const bool letti = labor::files::fnLAVAccessoAltriDatiBustaW32(
                           busta, altriDati.data(), labor::files::MODO_LEGGI, 0) == 0;
    return fnLeggiFondoSolidarietaDaDati(azienda, campoFondo, posizioneInps, fondo, busta,
                                         letti ? altriDati.data() : nullptr);
}

}  // namespace kal::filing
