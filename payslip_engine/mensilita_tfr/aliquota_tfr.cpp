/*
 * Tries the possible sources of the rate in a fixed order and stops at the first that gives one.
 * The withholding asks for the rate, which may ask for the liquidation search; that search passes
 * a small structure on the stack through the payslip reader to its callback, so no state outlives
 * a call.
 */
#include "payslip_engine/mensilita_tfr/aliquota_tfr.hpp"

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;

struct RicercaLiquidazione {
    int assunzione;
    Dec aliquota;
    bool trovata = false;
};

// The reader calls this for the payslips it goes through. It returns 1 whether or not the hiring
// date matches, and a later match overwrites the rate of an earlier one.
int liquidazioneStessoRapporto(char* liquidazione, void* dati) {
    auto* r = static_cast<RicercaLiquidazione*>(dati);
    if (pds::data(liquidazione, bu::BU_DATA_ASSUNZIONE_CIL) == r->assunzione) {
        r->aliquota = pds::dec(liquidazione, bu::BU_ALIQUOTA_MEDIA_TFR_CIL);
        r->trovata = true;
    }
    return 1;
}

}  // namespace

int fnAliquotaLiquidazioneTFR(int anno, int dipendente, char* aliquota, const char* busta) {
    RicercaLiquidazione r{pds::data(busta, bu::BU_DATA_ASSUNZIONE), Dec{}};
    // With `anno` 2020 the order is 2020, then 2019. The earlier year is read only when the first
    // leaves `trovata` false, so a match in the current year wins.
    for (const int a : {anno, anno - 1}) {
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(a, 1, dipendente, "L", 0, 12, ' ', 0, 0,
                                                           liquidazioneStessoRapporto, &r);
        if (r.trovata) {
            scrivi(aliquota, r.aliquota);
            return 1;
        }
    }
    return 0;
}

void sbAliquotaTFR(const char* busta, int anno, int dipendente, int annoFiscale, char codiceFiscale,
                   const char* aliquotaRiga, char* aliquota) {
    if (codiceFiscale == '6') {
        scrivi(aliquota, leggi(aliquotaRiga));
        return;
    }
    if (fnAliquotaLiquidazioneTFR(anno, dipendente, aliquota, busta) == 1) return;
    std::string datiC(static_cast<std::size_t>(pds::dipc::tracciato.lunghezza), '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(datiC.data(), anno, dipendente,
                                                                     1, 1) == 0) {
        const Dec propria = pds::dec(datiC.data(), pds::dipc::DC_ALIQUOTA_TFR);
        // A rate of zero counts as not set and falls through to the tax table, just like a failed
        // read.
        if (!propria.zero()) {
            scrivi(aliquota, propria);
            return;
        }
    }
    std::vector<char> detraz(DIMENSIONE_RECORD, '\0');
    const bool letta = labor::svc4::LeggiArchivioLire_Euro(annoFiscale, 0, 'I', "/usr/base/detraz",
                                                           detraz.data(), 0) > 0;
    // Writing zero when the table can't be read means `aliquota` is set on every path of this
    // routine.
    scrivi(aliquota, letta ? pds::dec(detraz.data(), pds::detraz::DZ_ALIQUOTA, 0) : Dec{});
}

void sbRitenutaAltraIndennita(char* ritenuta, const char* busta, int anno, int dipendente,
                              int annoFiscale, const char* importo, char codiceFiscale,
                              const char* aliquotaRiga) {
    char aliquota[7] = {};
    sbAliquotaTFR(busta, anno, dipendente, annoFiscale, codiceFiscale, aliquotaRiga, aliquota);
    scrivi(ritenuta, arrotonda(perc(leggi(importo), leggi(aliquota)), 0));
}

}  // namespace kal::payslip
