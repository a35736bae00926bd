#include "platform/toolbox/descrittori.hpp"

#include <algorithm>
#include <cctype>

#include "platform/core/nomi.hpp"
#include "platform/descriptors/base/cauinps.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"

namespace kal::toolbox {

namespace {

constexpr DefinizioneDescrittore descrittoriCatalogo[] = {
    {"lavmente", "DENUNCIA MENSILE", "", &pds::lavmente::tracciato},
    // The deletion of computed months: its options lie where the monthly computation reads them.
    {"lavazmen", "AZZERAMENTO MENSILIZZAZIONI", "", &pds::lavmente::tracciato},
    // The same options as the declaration prints read them.
    {"lavmente_stampa", "STAMPE DENUNCIA MENSILE", "", &pds::lavmente_stampa::tracciato},
    // The R668 arrears print: the position and the print date where the monthly options hold them.
    {"Lav668St", "STAMPA ARRETRATI R668", "", &pds::lavmente_stampa::tracciato},
    // The L.190/2014 exemption print and its state-aid summary: the period's first and last
    // month and year and the position where the engine's print reads them.
    {"Lav190St", "STAMPA ESONERO CONTRIBUTIVO L.190/2014", "", &pds::lavmente_stampa::tracciato},
    // The check of the two-year exemption of April 2017: year and month as the computation has
    // them.
    {"LavVeEso", "VERIFICA ESONERO BIENNALE", "", &pds::lavmente_stampa::tracciato},
    // The CF03 payment detail: only the year, where the monthly options hold it.
    {"lavcf3st", "DETTAGLIO VERSAMENTI CF03", "", &pds::lavmente_stampa::tracciato},
    // The building-sector reduction arrears print: year and position as the R668 print has them.
    {"lavL207", "STAMPA ARRETRATI RIDUZIONE EDILIZIA L207", "", &pds::lavmente_stampa::tracciato},
    {"unicainp", "CAUSALI INPS", "", &pds::cauinps::tracciato},
    // The declaration file import: its options record is the monthly options' layout.
    {"lavmeimp", "", "", &pds::lavmente::tracciato},
};

using core::stessoNome;

class FonteCatalogo : public FonteDescrittori {
  public:
    const DefinizioneDescrittore* trova(std::string_view nome) const override {
        for (const auto& d : descrittoriCatalogo)
            if (stessoNome(d.nome, nome)) return &d;
        return nullptr;
    }
};

const FonteDescrittori* fonteCorrente = nullptr;

}  // namespace

const FonteDescrittori& fonteDescrittoriCatalogo() {
    static const FonteCatalogo fonte;
    return fonte;
}

void impostaFonteDescrittori(const FonteDescrittori* fonte) {
    fonteCorrente = fonte;
}

const FonteDescrittori& fonteDescrittori() {
    return fonteCorrente != nullptr ? *fonteCorrente : fonteDescrittoriCatalogo();
}

}  // namespace kal::toolbox
