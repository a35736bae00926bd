/*
 * Works out the contribution relief due to an employee for the month and puts it on the payslip as
 * an item row. The relief record chooses which employee contribution rates count and what
 * percentage of them is relieved; the rates come from the sector and band in force at the
 * payslip's date. The resulting amount is then lowered in turn by the reductions already on the
 * rows, the relief already given and the hiring incentive. Dates and the contribution base are
 * read from the payslip record passed in, while rows are read and set through the context.
 */
#include "payslip_engine/contributi/imponibile_sgravi.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/incentivo_dl76.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace sg = pds::sgravi;
namespace tq = pds::tabqu;
using core::Dec;

constexpr int CAUSALE_SGRAVIO = 10453;

// A rate of 5 on a base of 2000 gives 100; rounding is left to the caller.
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}

// The IVS reduction items the payslip already pays (10465 to 10470).
Dec totaleRiduzioniIVS(const CalcoloBustaContext* ctx) {
    // The scan ends at the first row with code 0, and both ends of the code range are included.
    Dec t;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const int codice = codiceRiga(ctx, n);
        if (codice >= 10465 && codice <= 10470) t += valori::importo(riga(ctx, n));
    }
    return t;
}

}  // namespace

int sbValorizzaCausaleSgravioContributivo(CalcoloBustaContext* ctx, const char* anagrafica,
                                          const char* supplementari, const char* busta,
                                          const char* giaSgravato) {
    (void)supplementari;
    // The old row goes before any test, so every early return below leaves the payslip without a
    // relief row from a previous calculation, and a repeated run does not add a second one.
    fnRimuoviRigheCodiceCausale(ctx, CAUSALE_SGRAVIO);
    const int codice = pds::intero(anagrafica, pds::dip::DIP_CODICE_SGRAVIO);
    if (codice == 0) return 0;
    std::vector<char> sgravio(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'A', "/usr/pag/base/sgravi", sgravio.data(),
                                            1) != 1 ||
        pds::lettera(sgravio.data(), sg::SG_ATTIVO) != 'S')
        return 0;
    // The qualification in force: the payslip's during the year-end check of an entry, else the
    // master's.
    const int qualifica = ctx->valutazione.controlloConguaglioFineAnno != 0
                              ? pds::intero(busta, bu::BU_QUALIFICA)
                              : pds::intero(anagrafica, pds::dip::DIP_QUALIFICA);
    std::vector<char> q(DIMENSIONE_RECORD, '\0');
    // The payslip's date is placed in the record before the read, so the order of these two steps
    // matters.
    pds::setData(q.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    if (fnLeggiTabellaBusta(qualifica, 1, '2', "/usr/pag/base/tabqu", q.data(), 0) != 1) return 0;
    const char* nc = ctx->datiNuovoConguaglio;
    int settore = pds::intero(q.data(), tq::TQ_SETTORE);
    int fascia = pds::intero(q.data(), tq::TQ_FASCIA);
    // The context's sector and band replace the table's only as a pair: if either is zero, both
    // table values stay, so the two sources are never mixed.
    if (pds::intero(nc, ab::AB_NC_SETTORE) != 0 && pds::intero(nc, ab::AB_NC_FASCIA) != 0) {
        settore = pds::intero(nc, ab::AB_NC_SETTORE);
        fascia = pds::intero(nc, ab::AB_NC_FASCIA);
    }
    std::vector<char> el(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
    if (labor::files::fnLAVTrovaDecorrenzaW32(settore, fascia, pds::posto(busta, bu::BU_DATA),
                                              el.data()) <= 0)
        return 0;
    // The flags can select either rate, both or neither; with neither, the rate stays zero and the
    // base yields no relief.
    Dec aliquota;
    if (pds::lettera(sgravio.data(), sg::SG_BASE_PRIMA_ALIQUOTA) == 'S')
        aliquota += pds::dec(el.data(), pds::idsett::IS_ALIQUOTA_IVS_DIPENDENTE);
    if (pds::lettera(sgravio.data(), sg::SG_BASE_SECONDA_ALIQUOTA) == 'S')
        aliquota += pds::dec(el.data(), pds::idsett::IS_ALIQUOTA_CIGS_DIPENDENTE);
    const Dec percentuale = pds::dec(sgravio.data(), sg::SG_ALIQUOTA);
    // The percentage is applied to the rate before the base: rates adding up to 10 with a relief
    // of 50 give 5, and a base of 2000 then gives 100.
    aliquota = percento(aliquota, percentuale);
    Dec sgravioMese =
        valori::arrotonda(percento(pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI), aliquota), 0);
    if (sgravioMese > Dec{}) {
        // The existing reductions are scaled by the same relief percentage before they are taken
        // off, since the relief covers only that part of the contribution. Reductions of 40 at 50
        // percent lower 100 to 80.
        const Dec altre = valori::arrotonda(percento(totaleRiduzioniIVS(ctx), percentuale), 0);
        sgravioMese = sgravioMese - altre;
        if (sgravioMese < Dec{}) sgravioMese = Dec{};
    }
    // A null pointer means nothing was relieved before. Otherwise it must point to a 7-byte
    // decimal; 30 already given turns 80 into 50, and a larger sum stops at zero.
    if (giaSgravato != nullptr) {
        sgravioMese -= Dec::carica(giaSgravato, 7);
        if (sgravioMese < Dec{}) sgravioMese = Dec{};
    }
    // The hiring incentive is taken out of the relief as its own item.
    if (sgravioMese > Dec{}) {
        char contributo[7] = {}, incentivo[7] = {};
        sgravioMese.salva(contributo, 7);
        // The incentive is computed on what is left after the earlier deductions, so this step
        // must come after them.
        sbIncentivoAssunzioniDL76(ctx, contributo, incentivo, 1);
        const Dec i = Dec::carica(incentivo, 7);
        if (!i.zero()) {
            // The incentive row takes its full amount and the relief row the rest: an incentive of
            // 15 out of 50 leaves 35. One larger than the relief leaves no relief row, though its
            // own row stays.
            fnImpostaRigaPersonalizzazioneImporto(ctx, "INCGIO", 'C', incentivo);
            sgravioMese -= i;
            if (sgravioMese < Dec{}) sgravioMese = Dec{};
        }
    }
    if (!(sgravioMese > Dec{})) return 0;
    char importo[7] = {};
    sgravioMese.salva(importo, 7);
    return fnImpostaRigaCausaleDaCodice(ctx, busta, CAUSALE_SGRAVIO, 'C', nullptr, importo, importo,
                                        1);
}

// Passes `importo` on as the amount already relieved, so null is accepted here too. The result of
// setting the row is dropped: the return is 0 in every case and tells the caller nothing about
// whether a row was written.
int sbImponibileSgravi(CalcoloBustaContext* ctx, const char* anagrafica, const char* supplementari,
                       const char* busta, const char* importo) {
    sbValorizzaCausaleSgravioContributivo(ctx, anagrafica, supplementari, busta, importo);
    return 0;
}

}  // namespace kal::payslip
