#include "filing_engine/employees/stessa_denuncia.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/letture_paghe.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/laborfiles.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

namespace bu = pds::buste;
constexpr int LUNGHEZZA_DATI = 2048;

// The payslip with its new-adjustment data and its employee's records.
struct DatiBusta {
    std::vector<char> nuovoConguaglio = std::vector<char>(LUNGHEZZA_DATI, ' ');
    std::vector<char> dipendente = std::vector<char>(LUNGHEZZA_DATI, ' ');
    std::vector<char> supplementari = std::vector<char>(LUNGHEZZA_DATI, ' ');
};

bool leggiDipendente(int azienda, const char* busta, DatiBusta& d) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    const std::string dip = fmt::format("/usr/pag/{:04d}/dip", azienda);
    const std::string dipa = fmt::format("/usr/pag/{:04d}/dipa", azienda);
    return labor::files::fnLAVAccessoAnagraficaDipendentiExW32(dip.c_str(), d.dipendente.data(),
                                                               anno, numero, 1, 0) == 0 &&
           labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiExW32(
               dipa.c_str(), d.supplementari.data(), anno, numero, 1, 0) == 0;
}

}  // namespace

int PAG_fnBustePagaStessaDenunciaUniemens(int azienda, const char* busta1,
                                          const char* nuovoConguaglio1, const char* busta2) {
    using namespace labor::files;
    if (pds::intero(busta1, bu::BU_QUALIFICA) != pds::intero(busta2, bu::BU_QUALIFICA)) return 0;
    DatiBusta d1, d2;
    if (nuovoConguaglio1 != nullptr)
        std::memcpy(d1.nuovoConguaglio.data(), nuovoConguaglio1, LUNGHEZZA_DATI);
    else if (fnLAVAccessoDatiNuovoConguaglioW32(busta1, d1.nuovoConguaglio.data(), 1, 0) != 0)
        return 0;
    if (fnLAVAccessoDatiNuovoConguaglioW32(busta2, d2.nuovoConguaglio.data(), 1, 0) != 0) return 0;
    if (!leggiDipendente(azienda, busta1, d1) || !leggiDipendente(azienda, busta2, d2)) return 0;
    if (fnCodificaTipoRapportoPT_FT(busta1, d1.dipendente.data(), azienda) !=
        fnCodificaTipoRapportoPT_FT(busta2, d2.dipendente.data(), azienda))
        return 0;
    const char ind1 = fnCodificaTipoRapportoInd_Det(azienda, pds::intero(busta1, bu::BU_ANNO),
                                                    d1.dipendente.data(), d1.supplementari.data(),
                                                    busta1, d1.nuovoConguaglio.data());
    const char ind2 = fnCodificaTipoRapportoInd_Det(azienda, pds::intero(busta2, bu::BU_ANNO),
                                                    d2.dipendente.data(), d2.supplementari.data(),
                                                    busta2, d2.nuovoConguaglio.data());
    return ind1 == ind2 ? 1 : 0;
}

}  // namespace kal::filing
