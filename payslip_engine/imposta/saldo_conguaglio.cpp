/*
 * Settles the year's tax in a fixed order: deductions, further deduction, credit of the other
 * data, threshold, solidarity contribution. Each step works on the net tax left by the one before,
 * so changing the order changes what is absorbed and what is paid out through payslip rows. The
 * adjustment record is both input and output: the credit field ends up holding only the absorbed
 * part, so a second run on the same record would not find the full credit again. A separate
 * function derives the tax recorded on the payslip from the net tax and the tax withheld.
 */
#include "payslip_engine/imposta/saldo_conguaglio.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/imposta/ulteriore_detrazione.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
using core::Dec;
using valori::arrotonda;

// A net tax of the year up to this amount is not charged.
constexpr Dec SOGLIA_IMPOSTA_MINIMA = Dec::daIntero(12);

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}
void put(char* r, const pds::Campo& c, Dec v) {
    pds::setDec(r, c, v);
}

}  // namespace

void sbCalcolaImpostaNettaAnnuaConguaglio(char* /*busta*/, char* conguaglio,
                                          CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char* anagrafica = ctx->anagraficaDipendente;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool differito =
        (mese == 1 || mese == 2) && mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    // True only for a termination payslip in month 1 or 2 that is also the adjustment month. It
    // holds back the RIMDTL row, not the UDATT one.
    const bool senzaRimborso =
        differito && pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const bool calcoloOrdinario = ctx->tipoConguaglio == 0;
    // These point into the adjustment record itself: what the table calculation stores through
    // assorbita is read back below as the field AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA, and daPagare
    // follows each later change of the _UDATT field.
    char* assorbita = pds::posto(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA);
    char* daPagare = pds::posto(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA_UDATT);
    const char* reddito = pds::posto(conguaglio, ab::AB_NC_REDDITO_DETRAZIONI);
    put(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA_UDATT, Dec{});
    put(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA, Dec{});

    const Dec lorda = val(conguaglio, ab::AB_NC_IMPOSTA_LORDA_ANNUA);
    // The comparison uses the total before rounding. Deductions equal to the gross tax take the
    // other branch, which subtracts them.
    if (val(conguaglio, ab::AB_NC_TOTALE_DETRAZIONI_ANNUE) > lorda) {
        // Deductions above the gross tax: nothing is due, and the further deduction and the credit
        // are paid whole. Outside the ordinary calculation the rows stay as they are.
        put(conguaglio, ab::AB_NC_IMPOSTA_NETTA_ANNUA, Dec{});
        if (calcoloOrdinario) {
            if (fnCalcolaDetrazioneDaTabella(ctx, anagrafica, busta, reddito, assorbita, 3) != 0) {
                put(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA_UDATT,
                    val(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA));
                put(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA, Dec{});
            }
            sbImpostaRigaUDATT(ctx, busta, daPagare);
            if (!senzaRimborso) {
                // The row must be set before the field is cleared, because it is given a pointer
                // to that same field; the other way round it would get zero.
                sbImpostaRigaRIMDTL(ctx, busta,
                                    pds::posto(conguaglio, ab::AB_NC_CREDITO_ALTRI_DATI));
                put(conguaglio, ab::AB_NC_CREDITO_ALTRI_DATI, Dec{});
            }
        }
    } else {
        // The rounded total is stored back before it is subtracted, so the record and the net tax
        // agree.
        put(conguaglio, ab::AB_NC_TOTALE_DETRAZIONI_ANNUE,
            arrotonda(val(conguaglio, ab::AB_NC_TOTALE_DETRAZIONI_ANNUE), 0));
        Dec netta = lorda - val(conguaglio, ab::AB_NC_TOTALE_DETRAZIONI_ANNUE);

        // The further deduction as far as the tax absorbs it; a negative one (more paid in the
        // year than due) goes back through a negative UDATT row in the ordinary calculation.
        if (fnCalcolaDetrazioneDaTabella(ctx, anagrafica, busta, reddito, assorbita, 3) != 0) {
            const Dec ulteriore = val(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA);
            // Outside the ordinary calculation a negative amount goes on to the next test and
            // raises the tax: net 500 and further deduction -50 give 550.
            if (calcoloOrdinario && ulteriore.segno() < 0) {
                put(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA_UDATT, ulteriore);
                put(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA, Dec{});
            } else if (netta > ulteriore) {
                netta -= ulteriore;
                put(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA_UDATT, Dec{});
            } else {
                // With net 200 and further deduction 300, 100 is paid through UDATT, 200 is
                // recorded as absorbed and the net tax becomes 0. With net 500 the whole 300 is
                // absorbed and nothing is paid.
                put(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA_UDATT, ulteriore - netta);
                put(conguaglio, ab::AB_NC_DETRAZIONE_FAMIGLIA_NUMEROSA, netta);
                netta = Dec{};
            }
            sbImpostaRigaUDATT(ctx, busta, daPagare);
        }

        // The other data's credit as far as the tax absorbs it; the rest is refunded.
        Dec rimborso;
        // Net 200 and credit 260 give a refund of 60, an absorbed credit of 200 and net 0. With
        // credit 50 the net is 150 and the refund stays zero.
        const Dec credito = val(conguaglio, ab::AB_NC_CREDITO_ALTRI_DATI);
        if (netta > credito) {
            netta -= credito;
        } else {
            rimborso = credito - netta;
            put(conguaglio, ab::AB_NC_CREDITO_ALTRI_DATI, netta);
            netta = Dec{};
        }
        if (!senzaRimborso) {
            char importo[7];
            rimborso.salva(importo, 7);
            sbImpostaRigaRIMDTL(ctx, busta, importo);
        }

        // A net of exactly 12.00 is not charged; 12.01 is charged in full, not just the part above
        // the threshold.
        if (netta > SOGLIA_IMPOSTA_MINIMA) {
            put(conguaglio, ab::AB_NC_IMPOSTA_NETTA_ANNUA, netta);
            put(conguaglio, ab::AB_NC_IMPOSTA_NON_ADDEBITATA, Dec{});
        } else {
            put(conguaglio, ab::AB_NC_IMPOSTA_NETTA_ANNUA, Dec{});
            put(conguaglio, ab::AB_NC_IMPOSTA_NON_ADDEBITATA, netta);
        }
    }
    // The solidarity contribution still due is charged whatever the income tax.
    put(conguaglio, ab::AB_NC_IMPOSTA_NETTA_ANNUA,
        val(conguaglio, ab::AB_NC_IMPOSTA_NETTA_ANNUA) +
            val(conguaglio, ab::AB_NC_CONTRIBUTO_SOLIDARIETA_DOVUTO));
}

void sbRiportaImpostaAnnuaInBusta(char* busta, const char* record, const char* anagrafica) {
    const Dec dovuta = val(record, ab::AB_NC_IMPOSTA_NETTA_ANNUA);
    const Dec trattenuta = val(record, ab::AB_NC_RITENUTE_ANNUE);
    if (dovuta >= trattenuta || pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') {
        put(busta, bu::BU_IMPOSTA_ANNUA, dovuta);
        return;
    }
    // The master's letter chooses which payslip field holds the part set aside, so the balance
    // must have filled that field before this call.
    const Dec accantonato = pds::lettera(anagrafica, dip::DIP_CREDITO_NON_RIMBORSATO) == 'N'
                                ? val(busta, bu::BU_1560)
                                : val(busta, bu::BU_FISCALE_1377);
    // With 1000 withheld, 800 due and 150 set aside, the payslip records 850.
    put(busta, bu::BU_IMPOSTA_ANNUA, trattenuta - accantonato);
}

}  // namespace kal::payslip
