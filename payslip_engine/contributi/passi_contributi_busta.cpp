#include "payslip_engine/contributi/passi_contributi_busta.hpp"

#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/causali/indennita_una_tantum_2022.hpp"
#include "payslip_engine/causali/retribuzione_contrattuale_busta.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contributi/fondo_pensione_esonerato.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_busta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_rapporti.hpp"
#include "payslip_engine/contributi/nuovo_conguaglio_contributi.hpp"
#include "payslip_engine/contributi/quota_mensile_massima.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/fondi/fondi_pensione_anno.hpp"
#include "payslip_engine/fondi/tfr_fondo_anno.hpp"
#include "payslip_engine/imposta/totali_busta.hpp"
#include "payslip_engine/mensilita_tfr/quote_tfr_mensili.hpp"
#include "payslip_engine/mensilita_tfr/tfr_busta.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
using P = PassoContributiINPS;

}  // namespace

void sbImpostaPassiContributiBusta(PassiContributiINPS& passi) {
    auto imposta = [&passi](P passo, PassoContributi routine) {
        passi.passi[static_cast<int>(passo)] = routine;
    };
    imposta(P::PreparaNuovoConguaglio, [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
        const char* busta = ctx->recordBusta;
        sbPreparaDatiNuovoConguaglio(ctx->recordDitta, ctx->anagraficaDipendente, busta,
                                     ctx->datiNuovoConguaglio, pds::intero(busta, bu::BU_MESE),
                                     pds::intero(busta, bu::BU_ANNO));
        return 0;
    });
    // The contract that cannot be read leaves the contractual pay at zero and the minimum step
    // goes on with the base; only a missing routine of the additional pays stops.
    imposta(P::AggiustaImponibileAssenze, [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
        return sbCalcolaRetribuzioneContrattuale(ctx) == 1 ? 1 : 0;
    });
    imposta(P::FondoSolidarieta, [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
        sbContributoFondoSolidarietaBusta(ctx);
        return 0;
    });
    imposta(P::ArrotondaTotali, [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
        sbArrotondaTotaliBusta(ctx);
        return 0;
    });
    imposta(P::NettoCIG, [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
        sbQuotaTfrOreCig(ctx, d.altriDati);
        return 0;
    });
    imposta(P::QuotaMensileMassima, [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
        sbCalcolaQuotaMensileMassima(ctx);
        return 0;
    });
    imposta(P::QuoteTFR,
            [](CalcoloBustaContext* ctx, DatiPassoContributi&) { return sbCalcolaQuIR(ctx); });
    // The solidarity fund settled over months and its settlement item.
    imposta(P::ImponibileFondoSolidarieta, [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
        return sbImponibileFondoSolidarietaRapporti(ctx);
    });
    imposta(P::RigheFondoSolidarieta, [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
        return sbRigheFondoSolidarieta(ctx);
    });
    // The one-off indemnity of 2022, a routine of the statutory items.
    imposta(P::IndennitaUnaTantum, [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
        fnIndennitaUnaTantumINDEN2(ctx, ctx->recordBusta, ctx->anagraficaDipendente,
                                   ctx->recordDitta, 0);
        return 0;
    });
    // The pension-fund share of the payslip and its exemptions, into the payslip and the
    // new-adjustment record, with the two exempted-fund totals kept for the TFR steps.
    imposta(P::FondoPensioneEsonerato, [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
        char* busta = ctx->recordBusta;
        char* nc = ctx->datiNuovoConguaglio;
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), SEZIONE_LOG_FONDO_PENSIONE);
        fnCalcolaFondoPensioneEsonerato(
            busta, d.altriDati, ctx->anagraficaDipendente, nullptr,
            pds::posto(busta, bu::BU_IMPONIBILE_CONTRIBUTI),
            pds::posto(busta, bu::BU_CONTRIBUTO_FONDO),
            pds::posto(nc, pds::abuste::AB_NC_FONDO_ESONERATO),
            pds::posto(nc, pds::abuste::AB_NC_CONTRIBUTI_ESONERATI),
            pds::posto(nc, pds::abuste::AB_NC_CONTRIBUTI_ESONERATI_2), d.totaleFondo1,
            d.totaleFondo2, std::atoi(ctx->codiceDittaTesto), 1,
            ctx->contributiInps.fondoPensionePrimoGiro == 0 ? 1 : 0, ctx, nc, ctx->datiSBuste, 0);
        return 0;
    });
    // The TFR of the payslip after the net pay; a general table that cannot be read leaves the
    // TFR as it stands and the contributions go on.
    imposta(P::FondoPensioneBusta, [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
        sbCalcolaTFRBusta(ctx, d.altriDati, d.totaleFondo1);
        return 0;
    });
    // The supplementary pension funds of a payslip that carries the fund key.
    imposta(P::FondoPensione, [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
        sbCalcolaContributiFondiPensione(ctx, d.altriDati);
        return 0;
    });
    // At year end: the COMIAN item of the month's previous payslip, then the company's minimum.
    // Taking the item off a stored payslip means computing that payslip again: without that
    // routine a payslip whose previous one holds the item stops by its name.
    imposta(P::FondoPensioneFineAnno, [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
        if (sbEliminaCausaleBustaPrecedente(ctx, "COMIAN") != 0) return 1;
        sbContributoMinimoAnnuoFondo(ctx, ctx->recordDitta, ctx->anagraficaDipendente,
                                     ctx->recordBusta);
        return 0;
    });
    // The working-time figures of an employee whose hours are declared; only a reading this
    // engine does not do yet stops.
    imposta(P::OreMensiliPartTime, [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
        return sbCalcolaOreMensiliPartTime(ctx, ctx->recordDitta, ctx->anagraficaDipendente,
                                           ctx->recordBusta, ctx->datiNuovoConguaglio) ==
                       ORE_PART_TIME_NON_DISPONIBILE
                   ? 1
                   : 0;
    });
    // The year-end TFR net of the year's pension-fund share, with the exempted fund of the payslip
    // and of the year.
    imposta(P::TotaliFondoPensioneAnno, [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
        return sbCalcolaNettoTFRFondoPensione(ctx, d.altriDati, d.totaleFondo1, d.totaleFondo2);
    });
}

int passoFondoSolidarietaBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    std::vector<char> fondo(2048, '\0');
    const int trovato = fnLeggiTabellaFondoSolidarieta(
        std::atoi(ctx->codiceDittaTesto),
        pds::intero(ctx->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA),
        pds::intero(ctx->recordBusta, bu::BU_POSIZIONE_INPS), fondo.data());
    if (trovato <= 0) return 1;
    char* busta = ctx->recordBusta;
    char* nc = ctx->datiNuovoConguaglio;
    fnAliquotaFondoSolidarietaBusta(
        busta, ctx->altriDatiBusta, nc, ctx->anagraficaDipendente, ctx->datiSupplementariDipendente,
        ctx->recordDitta, 1, pds::posto(nc, ab::AB_NC_ALIQUOTA),
        pds::posto(nc, ab::AB_NC_ALIQUOTA_LAVORATORE), nullptr, nullptr, fondo.data());
    // The fund's rates join the payslip's contribution rates and the context's figures.
    const core::Dec totale = pds::dec(nc, ab::AB_NC_ALIQUOTA);
    const core::Dec dipendente = pds::dec(nc, ab::AB_NC_ALIQUOTA_LAVORATORE);
    pds::setDec(busta, bu::BU_ALIQUOTA_2, pds::dec(busta, bu::BU_ALIQUOTA_2) + totale);
    pds::setDec(busta, bu::BU_ALIQUOTA, pds::dec(busta, bu::BU_ALIQUOTA) + dipendente);
    TabellePeriodo& t = ctx->tabelle;
    if (core::Dec::carica(t.aliquotaQualifica, 7).zero())
        pds::dec(busta, bu::BU_ALIQUOTA_2).salva(t.aliquotaQualifica, 7);
    if (core::Dec::carica(t.aliquotaSgravio[0], 7).zero())
        pds::dec(busta, bu::BU_ALIQUOTA_SGRAVIO).salva(t.aliquotaSgravio[0], 7);
    char* categoria = t.aliquoteCategorie[t.codiceRetribuzioneQualifica[0] == 'A' ? 1 : 0];
    (core::Dec::carica(categoria, 7) + dipendente).salva(categoria, 7);
    // The exemption of 2022 is kept from the FIS classes: the fund named in the other data when
    // it names one, else the company's.
    const int codiceAltriDati = pds::intero(ctx->altriDatiBusta, ab::AB_CODICE_FONDO);
    if (codiceAltriDati != 0) {
        std::vector<char> nominato(2048, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(codiceAltriDati, 0, 70, "/usr/pag/base/fonsol",
                                                nominato.data(), 0) != 1)
            return 1;
        return pds::testo(nominato.data(), pds::fonsol::FS_TIPO_FONDO) == "11" ? 1 : 0;
    }
    return pds::testo(fondo.data(), pds::fonsol::FS_TIPO_FONDO) == "11" ? 1 : 0;
}

}  // namespace kal::payslip
