/*
 * Works out what the seniority increments contribute to a 13th-pay row. The payslip's increments
 * are first scaled by the row's percentage, then converted by the hours of the 13th where that
 * applies, then brought to the row's unit and multiplied by its quantity. The amount goes out
 * through the buffer, and the return value is 0 on every path.
 */
#include "payslip_engine/regole_comuni/tredicesima_riga.hpp"

#include <string>

#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/regole_comuni/ratei_mensilita.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace di = pds::dip;

// The pay-base column whose percentage the row takes of the increments.
constexpr int COLONNA_SCATTI = 3;

}  // namespace

int fnValorizzaTredicesima(CalcoloBustaContext* ctx, int n, char* importo) {
    scrivi(importo, Dec{});
    const char* r = riga(ctx, n);
    const Dec q = quantita(r);
    // Leaves the amount at the zero written above; negative quantities end here too.
    if (!(q > Dec{})) return 0;
    const char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    Dec base = pds::dec(busta, bu::BU_SCATTI);
    // The column index counts from 0, so 3 is the fourth; 100 leaves the increments whole, and 50
    // would halve them.
    const Dec colonna = pds::dec(r, rcb::RCB_PERCENTUALI_PAGA, COLONNA_SCATTI);
    if (colonna != cento()) base = perc(base, colonna);

    const bool partTime = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) == "TREDIP";
    // TREDIP also begins with TREDI, so it has to be excluded or a part-time row would pass for
    // both.
    const bool tredi = personalizzazione(r, "TREDI") && !partTime;
    const bool anttre = personalizzazione(r, "ANTTRE");
    if (partTime || tredi || anttre) {
        char ore13[7] = {}, ore14[7] = {};
        scrivi(ore13, Dec{});
        scrivi(ore14, Dec{});
        fnParametriMensilitaAggiuntiveTabco(ctx, ore13, ore14, partTime ? 1 : 0);
        const Dec mesi = leggi(ore13);
        const bool bustaTredicesima = pds::lettera(busta, bu::BU_GENERE) == 'A' &&
                                      pds::lettera(busta, bu::BU_SOTTOGENERE) == 'T';
        if (!mesi.zero() && !partTime && ctx->mensilitaAggiuntive.tipoRetribuzione == 'M' &&
            (!tredi || bustaTredicesima || (anttre && fnDipendenteConImportoFisso(ctx) == 0)))
            base = dividi(base, pds::dec(a, di::DIP_ORE_TEMPO_PIENO)) * mesi;
    }
    const char u = unita(r);
    // Any unit other than 'G' and 'H' counts in twelfths: increments of 120 give 10 a month, and a
    // quantity of 6 makes 60.
    base = u == 'G'   ? dividi(base, pds::dec(a, di::DIP_ORE_MENSILI))
           : u == 'H' ? dividi(base, pds::dec(a, di::DIP_ORE_TEMPO_PIENO))
                      : dividi(base, Dec::daIntero(12));
    // Rounding down comes before the multiplication, so the lost fraction grows with the quantity:
    // 40 / 12 becomes 3.333, and 6 of them 19.998, not 20.
    if (valoriModulo().flagValuta == 0)
        base = base.arrotondato(3, core::ModoArrotondamento::Difetto);
    scrivi(importo, base * q);
    return 0;
}

}  // namespace kal::payslip
