#include "payslip_engine/contributi/arretrati_contributi.hpp"

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace sb = pds::sbuste;
namespace tb = pds::tabae;

constexpr const char* ARCHIVIO_TABAE = "/usr/pag/base/tabae";
constexpr int RIGHE_ENTI = 10;
constexpr int FONDI_DIRIGENTI = 8;
// The employee rate of a managers' fund among the amounts of the rate record 'B'.
constexpr const pds::Campo& ALIQUOTA_DIPENDENTE_FONDO = tb::TB_IMPORTI_B[2];

// A row whose base is the month's contribution base: no pay element, ordinary amount, 'T' item,
// conventional wage or fixed base chosen, at percentage rates.
bool rigaSullImponibilePrevidenziale(const char* settore, int i) {
    for (const pds::Campo* c :
         {&tb::TB_RIGA_PAGA_BASE, &tb::TB_RIGA_CONTINGENZA, &tb::TB_RIGA_SUPERMINIMO,
          &tb::TB_RIGA_SCATTI, &tb::TB_RIGA_ORDINARIO, &tb::TB_RIGA_CAUSALI_T,
          &tb::TB_RIGA_CONVENZIONALE})
        if (pds::lettera(settore, *c, i) == '1') return false;
    return pds::dec(settore, tb::TB_RIGA_IMPONIBILE_FISSO, i).zero() &&
           pds::lettera(settore, tb::TB_RIGA_TIPO_ALIQUOTA, i) == 'P';
}

Dec minore(Dec a, Dec b) {
    return a < b ? a : b;
}

}  // namespace

void sbArretratiPerEnte(CalcoloBustaContext* ctx, char* busta, const char* altriDati,
                        const char* settore, Dec arretrati) {
    const bool enpals = ctx->testata.partecipaEnte != 0 && ctx->testata.indiceEnte >= 0;
    Dec quota;
    for (int i = 0; i < RIGHE_ENTI; ++i) {
        if (enpals && i == ctx->testata.indiceEnte) continue;
        const Dec aliquota = pds::dec(settore, tb::TB_ALIQUOTA_LAVORATORE, i);
        const Dec imponibile = pds::dec(altriDati, ab::AB_IMPONIBILI_ENTI, i);
        // A row out of its months, or without a worker's rate, took nothing on the arrears.
        if (aliquota.zero() || imponibile.zero() || !rigaSullImponibilePrevidenziale(settore, i))
            continue;
        // A row of base kind '1' is worked on the INPS contribution of its base.
        const Dec base = pds::lettera(settore, tb::TB_RIGA_TIPO_IMPONIBILE, i) == '1'
                             ? arrotonda(perc(arretrati, pds::dec(busta, bu::BU_ALIQUOTA)), 0)
                             : arretrati;
        quota += perc(minore(base, imponibile), aliquota);
    }
    aggiungi(busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA, quota);
}

void sbArretratiPerFondo(CalcoloBustaContext* /*ctx*/, char* busta, const char* altriDati,
                         const char* settore, Dec arretrati) {
    Dec quota;
    for (int k = 0; k < FONDI_DIRIGENTI; ++k) {
        const char tipo = pds::lettera(settore, tb::TB_B_CARATTERE, k);
        if (tipo != 'L' && tipo != 'M') continue;
        // The fund's base of the month already holds the arrears, up to the band's upper limit.
        const Dec imponibile = pds::dec(altriDati, ab::AB_BASE_FONDO_DIRIGENTI, k);
        if (imponibile <= Dec{}) continue;
        quota +=
            perc(minore(arretrati, imponibile), pds::dec(settore, ALIQUOTA_DIPENDENTE_FONDO, k));
    }
    aggiungi(busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA, quota);
}

void sbArretratiAltriEntiFondi(CalcoloBustaContext* ctx, char* busta, const char* altriDati) {
    const int codice = pds::intero(busta, bu::BU_SETTORE);
    if (codice == 0) return;
    const Dec arretrati = arrotonda(pds::dec(busta, bu::BU_TOTALE_FISCALE_2), 1);
    if (arretrati <= Dec{}) return;
    char settore[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'A', ARCHIVIO_TABAE, settore, 1) == 1)
        sbArretratiPerEnte(ctx, busta, altriDati, settore, arretrati);
    char fondi[DIMENSIONE_RECORD] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'B', ARCHIVIO_TABAE, fondi, 1) == 1)
        sbArretratiPerFondo(ctx, busta, altriDati, fondi, arretrati);
}

void sbQuotaArretratiSBuste(char* busta, const char* sBuste) {
    if (sBuste == nullptr) return;
    const Dec riduzione = pds::dec(sBuste, sb::SB_ALIQUOTA_TAGLIO_CUNEO);
    if (riduzione.zero()) return;
    aggiungi(busta, bu::BU_CONTRIBUTI_TASSAZIONE_SEPARATA,
             -perc(pds::dec(busta, bu::BU_TOTALE_FISCALE_2), riduzione));
}

}  // namespace kal::payslip
