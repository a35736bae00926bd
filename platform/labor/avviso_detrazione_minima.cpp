#include "platform/labor/avviso_detrazione_minima.hpp"

#include <cstdio>

#include "platform/base/testi.hpp"

namespace kal::labor {

namespace {

// The amount with two decimals in the Italian display form, without the leading blanks.
std::string importoTesto(const core::Dec& importo) {
    char testo[16];
    std::snprintf(testo, sizeof testo, "%12s", importo.testo(2).c_str());
    base::FormatStr(testo, 5, 12, 2);
    const char* inizio = testo;
    while (*inizio == ' ')
        ++inizio;
    return inizio;
}

}  // namespace

bool fnDetrazioneSottoMinimo(const core::Dec& reddito, const core::Dec& detrazione,
                             const core::Dec& limite, const core::Dec& minimo) {
    return !reddito.zero() && !(reddito > limite) && detrazione < minimo;
}

std::string fnTestoAvvisoDetrazioneMinima(const core::Dec& limite, const core::Dec& spettante,
                                          const core::Dec& minimo) {
    const std::string l = importoTesto(limite);
    const std::string s = importoTesto(spettante);
    const std::string m = importoTesto(minimo);
    return "Il reddito utile al calcolo della detrazione lavoro dipendente non \xe8 superiore a " +
           l + " euro, la detrazione spetta nella misura di " + s +
           " euro da rapportare ai giorni. La detrazione non pu\xf2 comunque essere inferiore a " +
           m + " euro.\nSe si vuole utilizzare come detrazione spettante " + m +
           " euro, occorre indicare 'S' in corrispondenza del campo \"Importo minimo\" presente "
           "nei dati di testata.\nSi vuole procedere comunque alla registrazione della busta "
           "paga?";
}

}  // namespace kal::labor
