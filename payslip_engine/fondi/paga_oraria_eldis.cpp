/*
 * Computes the base of the sickness gratuity as a net hourly pay times the sickness hours, and
 * then the gratuity as a percentage of that base. The net pay is the payslip's hourly pay less the
 * hourly share of the ELDIS row, times a coefficient that differs from 1 only for fixed-amount
 * employees. The sickness total, the refund days and the pay item rows must already be in the
 * context when `sbPagaOrariaNettaELDIS` runs.
 */
#include "payslip_engine/fondi/paga_oraria_eldis.hpp"

#include <string_view>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_cassa_edile.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/regole_comuni/tabella_cassa_edile.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabcae.hpp"

namespace kal::payslip {

using namespace valori;
using namespace cassa_edile_log;

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tce = pds::tabcae;

// The sickness gratuity is accrued on the sickness gratuity base.
constexpr char GRATIFICA_SU_BASE_MALATTIA = '2';

// `i` counts from zero inside the field and must stay within its length.
char byteTabella(const char* t, const pds::Campo& f, std::size_t i) {
    return pds::testo(t, f)[i];
}

// The amount of the first filled row whose personalisation begins with "ELDIS"; zero when none.
Dec importoELDIS(const CalcoloBustaContext* ctx) {
    // Rows are filled without gaps, so the first code of zero ends the search.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, "ELDIS")) return importo(r);
    }
    return Dec{};
}

// The fund's gratuity percentage during sickness, the ordinary one when the table sets none.
Dec percentualeGratificaMalattia(const char* t) {
    const Dec p = pds::dec(t, tce::TCE_PERCENTUALI_MALATTIA, 0);
    return p.zero() ? pds::dec(t, tce::TCE_PERC_GRATIFICA) : p;
}

}  // namespace

void sbCoefficientePagaOraria(CalcoloBustaContext* ctx, char* coefficiente) {
    const char* a = ctx->anagraficaDipendente;
    const std::string_view codice(ctx->tabelle.codiceRetribuzioneQualifica, 2);
    const bool importoFisso =
        codice == "O2" || codice == "I2" || pds::lettera(a, dip::DIP_FLAG_PART_TIME) == 'S';
    if (!importoFisso || pds::dec(a, dip::DIP_ORE_MENSILI_PROPRIE).zero()) return;
    const Dec oreGiorno = pds::dec(a, dip::DIP_ORE_GIORNALIERE);
    const bool sabatiLiberi =
        fnCalendarioHaGiorniS(ctx, pds::intero(a, dip::DIP_CODICE_ORARIO)) == 1;
    // With 8 hours a day, a calendar with 'S' days gives 8 x 5 / 6, about 6.67; any other gives 8
    // x 6 / 6, which is 8 again.
    const Dec giorni = Dec::daIntero(sabatiLiberi ? 5 : 6);
    scrivi(coefficiente, dividi(oreGiorno * giorni, Dec::daIntero(6)));
}

void sbPagaOrariaNettaELDIS(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char t[DIMENSIONE_RECORD];
    if (!leggiTabellaCassaEdile(pds::intero(busta, bu::BU_CODICE_CASSA_EDILE), t)) return;
    if (byteTabella(t, tce::TCE_RETFIG_IMPONIBILI, 3) != GRATIFICA_SU_BASE_MALATTIA) return;

    // The ELDIS amount per hour of the master's hourly divisor comes off the hourly pay.
    const Dec divisore = pds::dec(ctx->anagraficaDipendente, dip::DIP_ORE_TEMPO_PIENO);
    char coefficiente[7];
    // Preset to 1 because `sbCoefficientePagaOraria` writes nothing for an employee who is not on
    // a fixed amount; without it the product would use an unset buffer.
    scrivi(coefficiente, Dec::daIntero(1));
    sbCoefficientePagaOraria(ctx, coefficiente);
    // With an hourly pay of 12, an ELDIS amount of 173 and a divisor of 173, the net pay is 11
    // before the coefficient.
    const Dec netta = (pds::dec(busta, bu::BU_PAGA_ORARIA) - dividi(importoELDIS(ctx), divisore)) *
                      leggi(coefficiente);
    const Dec ore = leggi(ctx->malattiaFondi.totaleProspettiMalattia) +
                    leggi(ctx->apertura.giorniRimborsoMalattia);
    // The base is rounded before it is stored, and the gratuity below is taken from the rounded
    // figure, so the two payslip fields agree.
    const Dec base =
        arrotonda(per(ctx, LOG_GRATIFICA_MALATTIA, netta,
                      "Paga oraria al netto di causali ELDIS (lordizzata) x coeff. paga oraria",
                      ore, "Ore/Giorni malattia"),
                  0);
    pds::setDec(busta, bu::BU_IMPONIBILE_GRATIFICA_MALATTIA, base);

    // The tenth byte of this option field set to 'S' zeroes the gratuity only; the base stays on
    // the payslip.
    const bool esclusa = byteTabella(t, tce::TCE_BASE_CONTRIBUTO_APPRENDISTI, 9) == 'S';
    pds::setDec(busta, bu::BU_GRATIFICA_MALATTIA_CE,
                esclusa ? Dec{} : arrotonda(perc(base, percentualeGratificaMalattia(t)), 0));
}

}  // namespace kal::payslip
