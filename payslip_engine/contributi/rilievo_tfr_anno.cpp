/*
 * Works out the TFR the company still owes for the year, on the payslip that closes the year for
 * the employee. sbQuotaTFRAnnoRilSalari fills a TotaliTFRAnno from three sources that must not
 * overlap: the month's other payslips, added through the visitor fnTotalizzaBustaMese, the payslip
 * in hand, and the year's figures on the employee's sheets. The base over the contract's
 * coefficient gives the accrued TFR, from which the pension fund's share, the fund payments and
 * the deductions are taken. A sheet that cannot be read adds nothing to the totals.
 */
#include "payslip_engine/contributi/rilievo_tfr_anno.hpp"

#include <vector>

#include "payslip_engine/contributi/fondo_pensione_esonerato.hpp"
#include "payslip_engine/contributi/rilievo_supporto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using namespace rilievo;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace nu = pds::numerica;
namespace tc = pds::tabco;
namespace lf = labor::files;

// Size of the buffers for the records read here and of the payslip copy, so the payslip handed in
// must have at least this many readable bytes.
constexpr int DIMENSIONE = 2048;
// The year whose TFR base leaves out the seniority increments taken out of it.
constexpr int ANNO_SCATTI_ESCLUSI = 2018;

// The numeric sheet's progressive TFR base of the year.
const pds::Campo& imponibileTfrScheda() {
    // The loop variable stays a reference because the function hands back the table's own entry,
    // not a copy that would die with the loop.
    for (const pds::Campo& c : nu::NU_PROGRESSIVI)
        if (c.nome == "NU_PROGRESSIVO_0090") return c;
    return nu::NU_PROGRESSIVI[0];
}

// Reaches the visitor as an untyped pointer: the payslip being worked, which the filters compare
// against, and the totals to add to.
struct VisitaMese {
    const char* busta;
    TotaliTFRAnno* totali;
};

int fnTotalizzaBustaMese(char* letta, void* dati) {
    const auto* v = static_cast<VisitaMese*>(dati);
    const char* busta = v->busta;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const char generaLetta = pds::lettera(letta, bu::BU_GENERE);
    // Within its own kind the payslip itself drops out too, its number being equal: number 2 takes
    // in 0 and 1. A payslip of the other kind passes this test whatever its number.
    if (generaLetta == genere &&
        pds::intero(letta, bu::BU_NUMERO) >= pds::intero(busta, bu::BU_NUMERO))
        return 3;
    if (genere == 'A' && generaLetta == 'B' && pds::lettera(busta, bu::BU_BASE_N) != 'N') return 3;
    // A payslip marked this way is already in the sheet's progressives, which
    // sbQuotaTFRAnnoRilSalari adds later; taking it here would count it twice.
    if (pds::lettera(letta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 3;
    TotaliTFRAnno& t = *v->totali;
    t.imponibileTfr += pds::dec(letta, bu::BU_IMPONIBILE_TFR_MESE);
    t.imponibileInps += pds::dec(letta, bu::BU_IMPONIBILE_CONTRIBUTI);
    t.deduzioni += pds::dec(letta, bu::BU_TESORERIA_1) + pds::dec(letta, bu::BU_TESORERIA_2);
    std::vector<char> nc(DIMENSIONE, '\0'), rbuste(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoDatiNuovoConguaglioW32(letta, nc.data(), lf::MODO_LEGGI, 0) == 0)
        t.fondi +=
            pds::dec(nc.data(), ab::AB_QUOTA_TFR_1) + pds::dec(nc.data(), ab::AB_QUOTA_TFR_2);
    if (lf::fnLAVAccessoDatiArchivioRBusteW32(letta, rbuste.data(), lf::MODO_LEGGI, 0) == 0)
        t.deduzioni += pds::dec(rbuste.data(), pds::rbuste::RB_QUOTA_TFR_OREPER);
    return 1;
}

// The TFR coefficient of the payslip's contract and level; false when the contract is missing.
bool coefficienteContratto(const char* busta, Dec* coefficiente) {
    // The record doubles as the search key: type, contract number and level are set before the
    // read, which then supplies the coefficient. A result other than 1 counts as a missing
    // contract.
    std::vector<char> record(DIMENSIONE, '\0');
    pds::setLettera(record.data(), tc::TC_TIPO, '1');
    pds::setIntero(record.data(), tc::TC_CONTRATTO_NUMERO,
                   pds::intero(busta, bu::BU_CONTRATTO_NUMERO));
    pds::setLettera(record.data(), tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_CONTRATTO_NUMERO), 0, '1',
                                            "/usr/pag/base/tabco", record.data(), 1) != 1)
        return false;
    *coefficiente = pds::dec(record.data(), tc::TC_COEFFICIENTE_TFR);
    return true;
}

}  // namespace

void sbTotaliBustePrecedentiMese(const char* busta, TotaliTFRAnno* totali) {
    VisitaMese v{busta, totali};
    const int mese = pds::intero(busta, bu::BU_MESE);
    lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(busta, bu::BU_ANNO), mese,
                                             pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0, mese,
                                             ' ', 0, 0, fnTotalizzaBustaMese, &v);
}

Dec sbQuotaTFRAnnoRilSalari(const RecordRilievo& r) {
    const char* busta = r.busta;
    const bool cessazione = pds::data(busta, bu::BU_DATA_CESSAZIONE) != 0;
    const bool dicembre = pds::intero(busta, bu::BU_MESE) == 12 &&
                          pds::lettera(busta, bu::BU_GENERE) == 'B' &&
                          pds::intero(busta, bu::BU_NUMERO) == 0;
    if (!cessazione && !dicembre) return Dec{};
    // 1. The month's other payslips not carried yet.
    TotaliTFRAnno t;
    sbTotaliBustePrecedentiMese(busta, &t);
    // 2. This payslip, and the year already carried onto the numeric sheet.
    const int anno = pds::intero(busta, bu::BU_ANNO);
    Dec tfrMese = pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE);
    // The increments come off this payslip's base, which stops at zero: a base of 1000 with 1200
    // to take out counts as 0, so the excess does not eat into the base of the other payslips.
    if (anno == ANNO_SCATTI_ESCLUSI && r.sbuste != nullptr)
        tfrMese = nonNegativo(tfrMese - pds::dec(r.sbuste, pds::sbuste::SB_STORNO_SCATTI));
    t.imponibileTfr += tfrMese;
    t.deduzioni += pds::dec(busta, bu::BU_TESORERIA_1) + pds::dec(busta, bu::BU_TESORERIA_2);
    if (r.rbuste != nullptr) t.deduzioni += pds::dec(r.rbuste, pds::rbuste::RB_QUOTA_TFR_OREPER);
    t.imponibileInps += pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> scheda(DIMENSIONE, '\0'), altri(DIMENSIONE, '\0'),
        supplementari(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, dipendente, lf::MODO_LEGGI, 0) ==
        0) {
        t.imponibileTfr += pds::dec(scheda.data(), imponibileTfrScheda());
        t.deduzioni += pds::dec(scheda.data(), nu::NU_BASE_FONDO) +
                       pds::dec(scheda.data(), nu::NU_BASE_FONDO_2);
        t.imponibileInps += pds::dec(scheda.data(), nu::NU_IMPONIBILE_INPS);
    }
    if (lf::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), anno, dipendente, lf::MODO_LEGGI, 0) ==
        0)
        t.deduzioni += pds::dec(altri.data(), pds::dipd::DD_QUOTA_TFR_OREPER_ANNO);
    if (r.nuovoConguaglio != nullptr)
        t.fondi += pds::dec(r.nuovoConguaglio, ab::AB_QUOTA_TFR_1) +
                   pds::dec(r.nuovoConguaglio, ab::AB_QUOTA_TFR_2);
    if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari.data(), anno, dipendente,
                                                       lf::MODO_LEGGI, 0) == 0)
        t.fondi += pds::dec(supplementari.data(), pds::dipa::DA_QUIR_RIPORTATO);
    // 3. The year's TFR over the contract's coefficient.
    Dec coefficiente;
    // Without a coefficient there is no accrued TFR to work out, so the totals gathered so far are
    // dropped.
    if (!coefficienteContratto(busta, &coefficiente)) return Dec{};
    // Worked case: a base of 27000 over 13.5 gives 2000; with a fund share of 500, fund payments
    // of 300 and deductions of 200 the result is 1000. When the subtractions exceed the accrued
    // TFR the result is 0.
    const Dec tfr = dividi(t.imponibileTfr, coefficiente);
    // 4. The pension fund's share of the year's INPS base, worked on a copy of the payslip so
    // that the survey leaves the payslip's own exemption figures as they are.
    std::vector<char> copia(busta, busta + DIMENSIONE);
    // Amounts cross the call as 7-byte fields. The share starts as a stored zero, so it reads back
    // as no share if the call leaves it alone; s1 to s5 take results that are not read here.
    char imponibile[7], fondo[7] = {}, s1[7] = {}, s2[7] = {}, s3[7] = {}, s4[7] = {}, s5[7] = {};
    t.imponibileInps.salva(imponibile, 7);
    Dec{}.salva(fondo, 7);
    fnCalcolaFondoPensioneEsonerato(copia.data(), r.altriDati, r.anagrafica, nullptr, imponibile,
                                    fondo, s1, s2, s3, s4, s5, r.ditta, 1, 0, nullptr,
                                    r.nuovoConguaglio, r.sbuste, 0);
    // 5.
    return nonNegativo(arrotonda(tfr - Dec::carica(fondo, 7) - t.fondi - t.deduzioni, 0));
}

}  // namespace kal::payslip
