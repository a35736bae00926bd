#include "payslip_engine/imposta/imposta_netta.hpp"

#include <string>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/gruppi_detrazioni.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/imposta/driver_detrazioni.hpp"
#include "payslip_engine/imposta/imponibile_irpef.hpp"
#include "payslip_engine/imposta/oneri_deducibili.hpp"
#include "payslip_engine/imposta/ulteriore_detrazione.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace dz = pds::detraz;
namespace nu = pds::numerica;
namespace sb = pds::sbuste;

constexpr int DIMENSIONE_DATI_C = 4096;
// The deductions table keeps the rates of the charges from 2015.
constexpr int PRIMO_ANNO_ALIQUOTE = 2015;

bool mesePrimoBimestreConguaglio(const CalcoloBustaContext* ctx, const char* busta) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    return (mese == 1 || mese == 2) &&
           mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
}

// Where each deduction for declared charges takes its amount and keeps its figures.
enum class Fonte { DatiSupplementari, DatiC };
struct OneriDichiarati {
    Fonte fonte;
    const pds::Campo& importo;   // in the supplementary data or the data C
    const pds::Campo& accumulo;  // in the target record
    int ripetizioneAccumulo;
    const pds::Campo& detrazione;  // in the target record
    int ripetizioneDetrazione;
    const pds::Campo& aliquota;  // in the deductions table
};

// The tax year the declared charges belong to: the payslip's year in the company's adjustment
// month (January and February excepted, which settle the year before), in December for a company
// without an adjustment month and on a deferred adjustment; the year before otherwise.
int annoFiscaleOneri(const CalcoloBustaContext* ctx, const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int meseConguaglio = pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    if (mese == meseConguaglio && mese != 1 && mese != 2) return anno;
    if (mese == 12 && meseConguaglio == 0) return anno;
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') return anno;
    return anno - 1;
}

int detrazioneOneri(CalcoloBustaContext* ctx, int caso, char* destinazione,
                    const OneriDichiarati& o) {
    const char* busta = ctx->recordBusta;
    pds::setDec(destinazione, o.detrazione, Dec{}, o.ripetizioneDetrazione);
    const int anno = annoFiscaleOneri(ctx, busta);
    const int dipendente = pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO);
    std::vector<char> dati(DIMENSIONE_DATI_C, '\0');
    const int letti = o.fonte == Fonte::DatiSupplementari
                          ? labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(
                                dati.data(), anno, dipendente, 1, 0)
                          : labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                                dati.data(), anno, dipendente, 1, 0);
    if (letti != 0) return letti;
    std::vector<char> tabella(DIMENSIONE_RECORD, '\0');
    const int tabellaLetta =
        labor::svc4::LeggiArchivioLire_Euro(anno < PRIMO_ANNO_ALIQUOTE ? PRIMO_ANNO_ALIQUOTE : anno,
                                            0, 'O', "/usr/base/detraz", tabella.data(), 1);
    if (tabellaLetta != 1) return tabellaLetta;
    if (caso == 3 || caso == 4) {
        if (ctx->terzoSegnoConguaglio == 'S') return 0;
        if (pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO) == 11 &&
            pds::intero(busta, bu::BU_MESE) == 12 &&
            pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S')
            return 0;
    }
    const Dec accumulato = pds::dec(destinazione, o.accumulo, o.ripetizioneAccumulo) +
                           pds::dec(dati.data(), o.importo);
    pds::setDec(destinazione, o.accumulo, accumulato, o.ripetizioneAccumulo);
    pds::setDec(destinazione, o.detrazione,
                valori::perc(accumulato, pds::dec(tabella.data(), o.aliquota)),
                o.ripetizioneDetrazione);
    return 0;
}

}  // namespace

int fnLeggiProgressiviNumerica(CalcoloBustaContext* ctx, Dec* primo, Dec* secondo) {
    *primo = Dec{};
    *secondo = Dec{};
    std::vector<char> scheda(DIMENSIONE_DATI_C, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(ctx->recordBusta, bu::BU_ANNO),
            pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO), 1, 0) != 0)
        return 0;
    *primo = pds::dec(scheda.data(), nu::NU_PROGRESSIVI[4]);
    *secondo = pds::dec(scheda.data(), nu::NU_PROGRESSIVI[5]);
    return 1;
}

int sbCalcolaImpostaNetta(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    char imposta[7];
    pds::dec(busta, bu::BU_IMPOSTA_LORDA).salva(imposta, 7);
    sbSottraiCampiGruppoBusta(busta, ctx->datiSBuste, imposta, 1);
    const Dec netta = valori::leggi(imposta);
    if (netta.segno() < 0) {
        pds::setDec(altriDati, ab::AB_IMPOSTA_NEGATIVA, -netta);
        pds::setDec(busta, bu::BU_IMPOSTA_DOVUTA, Dec{});
    } else {
        pds::setDec(altriDati, ab::AB_IMPOSTA_NEGATIVA, Dec{});
        pds::setDec(busta, bu::BU_IMPOSTA_DOVUTA, netta);
    }
    sbConguagliaUDATT(ctx, busta, ctx->datiNuovoConguaglio);
    sbAllineaCampiImpostaBusta(ctx);
    return 0;
}

int sbDetrazioniEOneriConguaglio(CalcoloBustaContext* ctx, int /*giorni*/, int tipo, char* busta,
                                 char* /*recordA*/, char* /*recordB*/, int opzione) {
    for (const pds::Campo* c : {&bu::BU_DETRAZIONE_ONERI_DETRAIBILI, &bu::BU_ONERI_DETRAIBILI_ANNO,
                                &bu::BU_ONERI_DATI_SUPPLEMENTARI})
        pds::setDec(busta, *c, Dec{});
    if (ctx->datiSBuste != nullptr)
        for (int k = 0; k < sb::SB_DETRAZIONI_ONERI.ripetizioni; ++k)
            pds::setDec(ctx->datiSBuste, sb::SB_DETRAZIONI_ONERI, Dec{}, k);
    sbAzzeraCampiGruppoBusta(busta, ctx->datiSBuste, 3);
    pds::setDec(busta, bu::BU_TOTALE_DETRAZIONI_ANNUE, Dec{});

    if (pds::lettera(ctx->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE) == '7' ||
        fnOpzioneDittaDataDipendenteMese(ctx) != 0)
        return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (tipo == 0 || tipo == 3 || tipo == 4) {
        // The deductible and tax-deductible charges of the adjustment.
        fnCalcolaOneriDeducibiliDetraibili(ctx, ctx->altriDatiBusta, tipo, busta, opzione);
        sbDetrazioneOneriDatiSupplementari(ctx, tipo, busta);
        if (anno >= 2018 && ctx->datiSBuste != nullptr) {
            sbDetrazioneOneriDatiC(ctx, tipo, ctx->datiSBuste);
            sbDetrazioneOneriDatiCSecondaVoce(ctx, tipo, ctx->datiSBuste);
        }
    }
    const bool primoBimestreFino2007 = mesePrimoBimestreConguaglio(ctx, busta) &&
                                       pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S' &&
                                       anno <= 2007;
    if (primoBimestreFino2007) return 0;
    // The employee and family deductions of the adjustment.
    sbCalcolaDetrazioniDipendenteFamiliari(ctx, busta, nullptr, ctx->altriDatiBusta, anno,
                                           pds::intero(busta, bu::BU_MESE) - 1, 0, 0,
                                           DETRAZIONI_CONGUAGLIO, 0);
    return 0;
}

int sbDetrazioneOneriDatiSupplementari(CalcoloBustaContext* ctx, int caso, char* destinazione) {
    return detrazioneOneri(
        ctx, caso, destinazione,
        {Fonte::DatiSupplementari, pds::dipa::DA_ONERI_DETRAIBILI, bu::BU_ONERI_DATI_SUPPLEMENTARI,
         0, bu::BU_503, 0, dz::DZ_DETRAZIONE_10});
}

int sbDetrazioneOneriDatiC(CalcoloBustaContext* ctx, int caso, char* destinazione) {
    return detrazioneOneri(ctx, caso, destinazione,
                           {Fonte::DatiC, pds::dipc::DC_ONERI_DETRAIBILI, sb::SB_DETRAZIONI_ONERI,
                            0, sb::SB_DETRAZIONI_ONERI, 1, dz::DZ_DETRAZIONE_17});
}

int sbDetrazioneOneriDatiCSecondaVoce(CalcoloBustaContext* ctx, int caso, char* destinazione) {
    return detrazioneOneri(ctx, caso, destinazione,
                           {Fonte::DatiC, pds::dipc::DC_ONERI_DETRAIBILI_2, sb::SB_DETRAZIONI_ONERI,
                            2, sb::SB_DETRAZIONI_ONERI, 3, dz::DZ_ALIQUOTA_ONERI_DATI_C_2});
}

}  // namespace kal::payslip
