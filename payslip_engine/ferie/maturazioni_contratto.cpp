/*
 * Moves the accrual figures that fit the employee's accrual mode from the calculation context into
 * the payslip, lets the supplementary-accrual step work on the records, and may bring the figures
 * back. One list of pairs, context value and record field, drives both copies, so the two
 * directions always cover the same figures. The contract is read before the first write, because
 * its accrual letter helps to choose the list and a failed read must leave the records untouched.
 */
#include "payslip_engine/ferie/maturazioni_contratto.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/ferie/ratei_supplementari.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace tc = pds::tabco;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

}  // namespace

MaturazioniContratto& maturazioniContratto(CalcoloBustaContext* ctx) {
    return ctx->maturazioni;
}

namespace {

// Pairs a 7-byte decimal of the context with its place in a record. Both pointers are borrowed, so
// a list of these must not outlive the context. The flag picks the record the field's offset
// applies to.
struct CampoFigura {
    char* valore;
    const pds::Campo* campo;
    bool suAltriDati;
};

std::vector<CampoFigura> figure(MaturazioniContratto& m, char modo) {
    std::vector<CampoFigura> f = {{m.rateoAnnuoFerie, &bu::BU_RATEO_ANNUO_FERIE, false},
                                  {m.rateoAnnuoPermessi, &ab::AB_RATEO_ANNUO_PERMESSI, true},
                                  {m.rateoAnnuoAltri, &bu::BU_RATEO_ANNUO_ALTRI, false}};
    // A mode other than 'A' is handled as monthly. 'A' gives nine entries, the rest six.
    if (modo == 'A') {
        f.push_back({m.maturatoFerie, &bu::BU_MATURATO_FERIE, false});
        f.push_back({m.residuoFerie, &bu::BU_RESIDUO_FERIE, false});
        f.push_back({m.maturatoPermessi, &bu::BU_MATURATO_PERMESSI, false});
        f.push_back({m.residuoPermessi, &bu::BU_RESIDUO_PERMESSI, false});
        f.push_back({m.maturatoAltri, &bu::BU_MATURATO_ALTRI, false});
        f.push_back({m.residuoAltri, &bu::BU_RESIDUO_ALTRI, false});
    } else {
        f.push_back({m.rateoMensileFerie, &bu::BU_RATEO_MENSILE_FERIE, false});
        f.push_back({m.rateoMensilePermessi, &ab::AB_RATEO_MENSILE_PERMESSI, true});
        f.push_back({m.rateoMensileAltri, &bu::BU_RATEO_MENSILE_ALTRI, false});
    }
    return f;
}

}  // namespace

int fnCaricaMaturazioniContratto(CalcoloBustaContext* ctx, char* altriDati) {
    if (ctx == nullptr || altriDati == nullptr) return 1;
    const char* anagrafica = ctx->anagraficaDipendente;
    std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                pds::posto(anagrafica, pds::dip::DIP_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), tc::TC_LIVELLO),
                pds::posto(anagrafica, pds::dip::DIP_LIVELLO), tc::TC_LIVELLO.lunghezza);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, contratto.data(), 1) != 1)
        return 1;

    char* busta = ctx->recordBusta;
    MaturazioniContratto& m = maturazioniContratto(ctx);
    const char modo = labor::svc5::fnGetMaturazioneFerieW32(
        anagrafica, pds::lettera(contratto.data(), tc::TC_MATURAZIONE_FERIE));
    const std::vector<CampoFigura> elenco = figure(m, modo);
    for (const CampoFigura& f : elenco)
        std::memcpy(pds::posto(f.suAltriDati ? altriDati : busta, *f.campo), f.valore, 7);

    // Must follow the copy above, since the step is handed the records and not the context's
    // figures.
    fnAggiornaRateiSupplementari(ctx->recordDitta, anagrafica, busta, altriDati);

    // One nonzero supplement brings the whole list back, including the kinds whose own supplement
    // is zero: 0, 0.5 and 0 copy everything, while three zeros leave the context as it was.
    if (pds::dec(altriDati, ab::AB_RATEO_SUPPLEMENTARE_FERIE).zero() &&
        pds::dec(altriDati, ab::AB_RATEO_SUPPLEMENTARE_PERMESSI).zero() &&
        pds::dec(altriDati, ab::AB_RATEO_SUPPLEMENTARE_ALTRI).zero())
        return 0;
    for (const CampoFigura& f : elenco)
        std::memcpy(f.valore, pds::posto(f.suAltriDati ? altriDati : busta, *f.campo), 7);
    return 0;
}

}  // namespace kal::payslip
