#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"

#include <fmt/format.h>

#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/assistenza_730.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/assistenza_730_sub.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace a7 = pds::assistenza_730;

// The year whose advance rose to 100 % of the tax.
constexpr int ANNO_ACCONTO_100 = 2013;
namespace s7 = pds::sub_assistenza_730;
namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace dd = pds::dipd;
namespace rcb = pds::riga_causale_busta;

constexpr int CODICE_TABE = 49;
constexpr const char* ARCHIVIO_STUDIO = "/usr/base/studio";
// The office options of this engine's procedure.
constexpr const char* PROCEDURA_STUDIO = "subh";

const std::array<VoceDebito730, NUMERO_DEBITI_730> VOCI_DEBITO = {{
    {"IRPVER", &a7::A7_NC_NON_TRATTENUTO_IRPVER, &a7::A7_NC_INTERESSE_IRPVER,
     &a7::A7_NC_COMP_IRPVER},
    {"IRPAC1", &a7::A7_NC_NON_TRATTENUTO_IRPAC1, &a7::A7_NC_INTERESSE_IRPAC1,
     &a7::A7_NC_COMP_IRPAC1},
    {"ADDREG", &a7::A7_NC_NON_TRATTENUTO_ADDREG, &a7::A7_NC_INTERESSE_ADDREG,
     &a7::A7_NC_COMP_ADDREG},
    {"ADDCOM", &a7::A7_NC_NON_TRATTENUTO_ADDCOM, &a7::A7_NC_INTERESSE_ADDCOM,
     &a7::A7_NC_COMP_ADDCOM},
    {"TASACC", &a7::A7_NC_NON_TRATTENUTO_TASACC, &a7::A7_NC_INTERESSE_TASACC,
     &a7::A7_NC_COMP_TASACC},
    {"AACOMD", &a7::A7_NC_NON_TRATTENUTO_AACOMD, &a7::A7_NC_INTERESSE_AACOMD,
     &a7::A7_NC_COMP_AACOMD},
    {"IMPVER", &a7::A7_NC_NON_TRATTENUTO_IMPVER, &a7::A7_NC_INTERESSE_IMPVER,
     &a7::A7_NC_COMP_IMPVER},
    {"CEDVER", &a7::A7_NC_NON_TRATTENUTO_CEDVER, &a7::A7_NC_INTERESSE_CEDVER,
     &a7::A7_NC_COMP_CEDVER},
    {"CEDAC1", &a7::A7_NC_NON_TRATTENUTO_CEDAC1, &a7::A7_NC_INTERESSE_CEDAC1,
     &a7::A7_NC_COMP_CEDAC1},
    {"IRPVEC", &a7::A7_NC_NON_TRATTENUTO_IRPVEC, &a7::A7_NC_INTERESSE_IRPVEC,
     &a7::A7_NC_COMP_IRPVEC},
    {"IRPAC3", &a7::A7_NC_NON_TRATTENUTO_IRPAC3, &a7::A7_NC_INTERESSE_IRPAC3,
     &a7::A7_NC_COMP_IRPAC3},
    {"ADCREG", &a7::A7_NC_NON_TRATTENUTO_ADCREG, &a7::A7_NC_INTERESSE_ADCREG,
     &a7::A7_NC_COMP_ADCREG},
    {"ADCCOM", &a7::A7_NC_NON_TRATTENUTO_ADCCOM, &a7::A7_NC_INTERESSE_ADCCOM,
     &a7::A7_NC_COMP_ADCCOM},
    {"TASACO", &a7::A7_NC_NON_TRATTENUTO_TASACO, &a7::A7_NC_INTERESSE_TASACO,
     &a7::A7_NC_COMP_TASACO},
    {"AACOMC", &a7::A7_NC_NON_TRATTENUTO_AACOMC, &a7::A7_NC_INTERESSE_AACOMC,
     &a7::A7_NC_COMP_AACOMC},
    {"IMPVEC", &a7::A7_NC_NON_TRATTENUTO_IMPVEC, &a7::A7_NC_INTERESSE_IMPVEC,
     &a7::A7_NC_COMP_IMPVEC},
    {"CEDVEC", &a7::A7_NC_NON_TRATTENUTO_CEDVEC, &a7::A7_NC_INTERESSE_CEDVEC,
     &a7::A7_NC_COMP_CEDVEC},
    {"CEDAC3", &a7::A7_NC_NON_TRATTENUTO_CEDAC3, &a7::A7_NC_INTERESSE_CEDAC3,
     &a7::A7_NC_COMP_CEDAC3},
    {"IRPAC2", &a7::A7_NC_NON_TRATTENUTO_IRPAC2, &a7::A7_NC_INTERESSE_IRPAC2, nullptr},
    {"IRPAC4", &a7::A7_NC_NON_TRATTENUTO_IRPAC4, &a7::A7_NC_INTERESSE_IRPAC4, nullptr},
    {"CEDAC2", &a7::A7_NC_NON_TRATTENUTO_CEDAC2, &a7::A7_NC_INTERESSE_CEDAC2, nullptr},
    {"CEDAC4", &a7::A7_NC_NON_TRATTENUTO_CEDAC4, &a7::A7_NC_INTERESSE_CEDAC4, nullptr},
}};

// Where the year's figures of a debt with a plan lie: in the other data ('A') or on the numeric
// sheet ('N'); what is due, one instalment and what was already withheld.
struct FontePiano730 {
    char record;
    const pds::Campo *dovuto, *rata, *trattenuto;
};
const std::array<FontePiano730, DEBITI_CON_PIANO_730> FONTI_PIANO = {{
    {'A', &a7::A7_IRPVER_DOVUTO, &a7::A7_IRPVER_RATA, &a7::A7_IRPVER_TRATTENUTO},
    {'A', &a7::A7_IRPAC1_DOVUTO, &a7::A7_IRPAC1_RATA, &a7::A7_IRPAC1_TRATTENUTO},
    {'A', &a7::A7_ADDREG_DOVUTO, &a7::A7_ADDREG_RATA, &a7::A7_ADDREG_TRATTENUTO},
    {'A', &a7::A7_ADDCOM_DOVUTO, &a7::A7_ADDCOM_RATA, &a7::A7_ADDCOM_TRATTENUTO},
    {'A', &a7::A7_TASACC_DOVUTO, &a7::A7_TASACC_RATA, &a7::A7_TASACC_TRATTENUTO},
    {'A', &s7::S7_AACOMD_DOVUTO, &s7::S7_AACOMD_RATA, &s7::S7_AACOMD_TRATTENUTO},
    {'A', &s7::S7_IMPVER_DOVUTO, &s7::S7_IMPVER_RATA, &s7::S7_IMPVER_TRATTENUTO},
    {'N', &s7::S7_CEDVER_DOVUTO, &s7::S7_CEDVER_RATA, &s7::S7_CEDVER_TRATTENUTO},
    {'N', &s7::S7_CEDAC1_DOVUTO, &s7::S7_CEDAC1_RATA, &s7::S7_CEDAC1_TRATTENUTO},
    {'A', &s7::S7_IRPVEC_DOVUTO, &s7::S7_IRPVEC_RATA, &s7::S7_IRPVEC_TRATTENUTO},
    {'A', &s7::S7_IRPAC3_DOVUTO, &s7::S7_IRPAC3_RATA, &s7::S7_IRPAC3_TRATTENUTO},
    {'A', &a7::A7_ADCREG_DOVUTO, &a7::A7_ADCREG_RATA, &a7::A7_ADCREG_TRATTENUTO},
    {'A', &a7::A7_ADCCOM_DOVUTO, &a7::A7_ADCCOM_RATA, &a7::A7_ADCCOM_TRATTENUTO},
    {'A', &s7::S7_TASACO_DOVUTO, &s7::S7_TASACO_RATA, &s7::S7_TASACO_TRATTENUTO},
    {'A', &s7::S7_AACOMC_DOVUTO, &s7::S7_AACOMC_RATA, &s7::S7_AACOMC_TRATTENUTO},
    {'A', &s7::S7_IMPVEC_DOVUTO, &s7::S7_IMPVEC_RATA, &s7::S7_IMPVEC_TRATTENUTO},
    {'N', &s7::S7_CEDVEC_DOVUTO, &s7::S7_CEDVEC_RATA, &s7::S7_CEDVEC_TRATTENUTO},
    {'N', &s7::S7_CEDAC3_DOVUTO, &s7::S7_CEDAC3_RATA, &s7::S7_CEDAC3_TRATTENUTO},
}};

// The credits: their item, where the year's figure lies and the new-adjustment data's field of
// what the compensation set off. C1 .. C7 of the declarant, then the spouse's.
enum Credito730 : int { C1, C2, C3, C4, C5, C6, C7, C1S, C2S, C3S, C4S, C5S, C6S, C7S };
// What the refund left of a credit lies on the payslip ('B'), its other data ('D') or its
// new-adjustment data ('E').
struct VoceCredito730 {
    std::string_view codice;
    char record;
    const pds::Campo *fonte, *compensato;
    char recordResiduo;
    const pds::Campo* residuo;
};
const std::array<VoceCredito730, NUMERO_CREDITI_730> VOCI_CREDITO = {{
    {"IRPVER", 'A', &dd::DD_CREDITO_ASSISTENZA_915, &a7::A7_NC_COMP_CRED_IRPEF_D, 'B',
     &a7::A7_BU_RESIDUO_IRPVER},
    {"TASACC", 'A', &dd::DD_CREDITO_ASSISTENZA_1013, &a7::A7_NC_COMP_CRED_TAS_D, 'B',
     &a7::A7_BU_RESIDUO_TASACC},
    {"ADDCOM", 'A', &dd::DD_CREDITO_ASSISTENZA_1132, &a7::A7_NC_COMP_CRED_COM_D, 'B',
     &a7::A7_BU_RESIDUO_ADDCOM},
    {"AACOMD", 'A', &s7::S7_CREDITO_AACOMD, &a7::A7_NC_COMP_CRED_ACC_D, 'D',
     &s7::S7_AD_RESIDUO_AACOMD},
    {"IMPVER", 'A', &s7::S7_CREDITO_IMPVER, &a7::A7_NC_COMP_CRED_IMP_D, 'D',
     &s7::S7_AD_RESIDUO_IMPVER},
    {"ADDREG", 'A', &dd::DD_CREDITO_ASSISTENZA_1062, &a7::A7_NC_COMP_CRED_REG_D, 'B',
     &a7::A7_BU_RESIDUO_ADDREG},
    {"CEDVER", 'N', &s7::S7_CREDITO_CEDVER, &a7::A7_NC_COMP_CRED_CED_D, 'E',
     &a7::A7_NC_RESIDUO_CEDVER},
    {"IRPVEC", 'A', &s7::S7_CREDITO_IRPVEC, &a7::A7_NC_COMP_CRED_IRPEF_C, 'B',
     &s7::S7_BU_RESIDUO_IRPVEC},
    {"TASACO", 'A', &s7::S7_CREDITO_TASACO, &a7::A7_NC_COMP_CRED_TAS_C, 'B',
     &s7::S7_BU_RESIDUO_TASACO},
    {"ADCCOM", 'A', &dd::DD_CREDITO_ASSISTENZA_1167, &a7::A7_NC_COMP_CRED_COM_C, 'B',
     &a7::A7_BU_RESIDUO_ADCCOM},
    {"AACOMC", 'A', &s7::S7_CREDITO_AACOMC, &a7::A7_NC_COMP_CRED_ACC_C, 'D',
     &s7::S7_AD_RESIDUO_AACOMC},
    {"IMPVEC", 'A', &s7::S7_CREDITO_IMPVEC, &a7::A7_NC_COMP_CRED_IMP_C, 'D',
     &s7::S7_AD_RESIDUO_IMPVEC},
    {"ADCREG", 'A', &dd::DD_CREDITO_ASSISTENZA_1097, &a7::A7_NC_COMP_CRED_REG_C, 'B',
     &a7::A7_BU_RESIDUO_ADCREG},
    {"CEDVEC", 'N', &s7::S7_CREDITO_CEDVEC, &a7::A7_NC_COMP_CRED_CED_C, 'E',
     &a7::A7_NC_RESIDUO_CEDVEC},
}};

const std::array<Tipo730, NUMERO_TIPI_730> TIPI = {{
    {"IRPAC1", IRPAC1, false, "IRPIN1", "INCIN1"},
    {"IRPAC2", IRPAC2, false, "", "INCIN2"},
    {"TASACC", TASACC, false, "TASINT", "TASINC"},
    {"IRPVER", IRPVER, false, "IRPINS", "IRPINC"},
    {"ADCREG", ADCREG, false, "INACRE", "INCACR"},
    {"IRPIN1", IRPAC1, true, "", ""},
    {"INACRE", ADCREG, true, "", ""},
    {"TASINT", TASACC, true, "", ""},
    {"IRPINS", IRPVER, true, "", ""},
    {"ADCCOM", ADCCOM, false, "INACCO", "INCACC"},
    {"ADDREG", ADDREG, false, "INADRE", "INCADR"},
    {"INADRE", ADDREG, true, "", ""},
    {"ADDCOM", ADDCOM, false, "INADCO", "INCADC"},
    {"INADCO", ADDCOM, true, "", ""},
    {"INACCO", ADCCOM, true, "", ""},
    {"AACOMD", AACOMD, false, "INAACO", "INCAAD"},
    {"AACOMC", AACOMC, false, "INAACC", "INCAAC"},
    {"INAACO", AACOMD, true, "", ""},
    {"INAACC", AACOMC, true, "", ""},
    {"IRPVEC", IRPVEC, false, "INIRPC", "INIRPI"},
    {"IRPAC3", IRPAC3, false, "IRPIN3", "IRPIC3"},
    {"IRPAC4", IRPAC4, false, "", "IRPIC4"},
    {"INIRPC", IRPVEC, true, "", ""},
    {"IRPIN3", IRPAC3, true, "", ""},
    {"TASACO", TASACO, false, "TASIN1", "TASIN2"},
    {"TASIN1", TASACO, true, "", ""},
    {"IMPVER", IMPVER, false, "IMPINS", "IMPINC"},
    {"IMPVEC", IMPVEC, false, "IMIRPC", "IMIRPI"},
    {"IMPINS", IMPVER, true, "", ""},
    {"IMIRPC", IMPVEC, true, "", ""},
    {"CEDVER", CEDVER, false, "CEDINS", "CEDINT"},
    {"CEDVEC", CEDVEC, false, "CEINSC", "CEINTC"},
    {"CEDINS", CEDVER, true, "", ""},
    {"CEINSC", CEDVEC, true, "", ""},
    {"CEINS1", CEDAC1, true, "", ""},
    {"CEDAC1", CEDAC1, false, "CEINS1", "CEINT1"},
    {"CEINS3", CEDAC3, true, "", ""},
    {"CEDAC3", CEDAC3, false, "CEINS3", "CEINT3"},
    {"CEDAC2", CEDAC2, false, "", "CEINT2"},
    {"CEDAC4", CEDAC4, false, "", "CEINT4"},
}};

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}

// The general table of the collaborators, record 1: false when it cannot be read.
bool leggiTabe(std::vector<char>& tabe) {
    tabe.assign(pds::sub_tabe::tracciato.lunghezza, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABE, "/usr/sub/base/tabe",
                                               tabe.data(), 1) == 1;
}

// Rate of `mesi` months of a monthly rate of the table and the interest of the amount at it.
void interessi(Dec importo, int mesi, const pds::Campo& tassoMensile, Dec& tasso, Dec& interesse) {
    tasso = interesse = Dec{};
    std::vector<char> tabe;
    if (!leggiTabe(tabe)) return;
    tasso = val(tabe.data(), tassoMensile) * Dec::daIntero(mesi);
    interesse = fnArrotondatoSub(fnPercentualeSub(importo, tasso), 0);
}

int meseBusta(const CalcoloBustaSubContext* ctx) {
    return pds::intero(ctx->busta, sb::SB_MESE);
}

bool principale(const char* busta) {
    return pds::lettera(busta, sb::SB_GENERE) == 'B' && pds::intero(busta, sb::SB_NUMERO) == 0;
}

bool esclusa(const CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    return fnAssuntoEntroMeseConFlagSub(sd::SD_IRPEF_SOSPESA, pds::intero(b, sb::SB_ANNO),
                                        pds::intero(b, sb::SB_MESE),
                                        pds::intero(b, sb::SB_COLLABORATORE)) == 1;
}

// One credit against one debt (`fnCompensaCreditoDebito730`): 0 a zero credit; -1 when it pays
// the whole residue (residue and instalment become 0); 1 when it is used up (the instalment is
// the new residue spread over the plan). Both compensation fields grow by what was set off.
int compensa(Dec& credito, Dec& residuo, Dec& rata, int numeroRate, char* e,
             const pds::Campo& campoCredito, const pds::Campo& campoDebito) {
    if (credito.zero()) return 0;
    const Dec compensato = credito >= residuo ? residuo : credito;
    pds::setDec(e, campoCredito, val(e, campoCredito) + compensato);
    pds::setDec(e, campoDebito, val(e, campoDebito) + compensato);
    credito -= compensato;
    residuo -= compensato;
    if (residuo.zero()) {
        rata = Dec{};
        return -1;
    }
    rata = numeroRate > 0 ? Dec::dividi(residuo, Dec::daIntero(numeroRate)) : residuo;
    return 1;
}

void azzeraCompensazioni(char* e) {
    for (const VoceCredito730& c : VOCI_CREDITO)
        pds::setDec(e, *c.compensato, Dec{});
    for (int d = 0; d < DEBITI_CON_PIANO_730; ++d)
        pds::setDec(e, *VOCI_DEBITO[static_cast<std::size_t>(d)].compensato, Dec{});
}

}  // namespace

const std::array<VoceDebito730, NUMERO_DEBITI_730>& vociDebito730Sub() {
    return VOCI_DEBITO;
}

const std::array<Tipo730, NUMERO_TIPI_730>& sbVociTipo730Sub() {
    return TIPI;
}

int fnIsCodiceInteressi730(std::string_view codice) {
    static constexpr std::string_view CODICI[] = {
        "IRPIN1", "TASINT", "IRPINS", "INADRE", "INADCO", "INACRE", "INAACO",
        "INAACC", "INIRPC", "IRPIN3", "TASIN1", "IMPINS", "IMIRPC", "IMINSQ",
        "IMINSC", "CEDINS", "CEINSC", "CEINS1", "CEINS3", "INACCO"};
    const std::string_view sei = codice.substr(0, 6);
    for (const std::string_view c : CODICI)
        if (c == sei) return 1;
    return 0;
}

bool fnTipoAcconto730Sub(int tipo) {
    const int d = TIPI[static_cast<std::size_t>(tipo)].debito;
    return !TIPI[static_cast<std::size_t>(tipo)].interessi && d >= DEBITI_CON_PIANO_730;
}

void sbCaricaDati730Sub(CalcoloBustaSubContext* ctx, const char* altriDati, const char* scheda) {
    ctx->mesePrimaRataAssistenzaFiscale = pds::intero(altriDati, a7::A7_PRIMO_MESE);
    auto fonte = [&](char record) { return record == 'N' ? scheda : altriDati; };
    for (std::size_t c = 0; c < VOCI_CREDITO.size(); ++c)
        ctx->crediti730[c] = val(fonte(VOCI_CREDITO[c].record), *VOCI_CREDITO[c].fonte);
    ctx->residui730 = {};
    ctx->rate730 = {};
    const char* b = ctx->busta;
    if (pds::intero(b, sb::SB_NUMERO) != 0) return;
    // The second advances are withheld whole in November.
    ctx->residui730[IRPAC2] = val(altriDati, a7::A7_IRPAC2_DOVUTO);
    ctx->residui730[IRPAC4] = val(altriDati, s7::S7_IRPAC4_DOVUTO);
    if (pds::intero(b, sb::SB_ANNO) == ANNO_ACCONTO_100) {
        // The 2013 advance raised from 99 % to 100 % of the tax (D.L. 133/2013): the second
        // advance is what the whole advance at 100 % leaves after the first, less what the
        // year's payslips already withheld of it; never below zero.
        const auto cento = [](Dec primo, Dec secondo) {
            const Dec totale = primo + secondo;
            if (totale.zero()) return totale;
            return fnArrotondatoSub(
                Dec::dividi(totale * Dec::daIntero(100), Dec::daIntero(99)) - primo, 0);
        };
        Dec dichiarante = cento(val(altriDati, a7::A7_IRPAC1_DOVUTO), ctx->residui730[IRPAC2]);
        Dec coniuge = cento(val(altriDati, s7::S7_IRPAC3_DOVUTO), ctx->residui730[IRPAC4]);
        sbRiduzioniBuste2013Sub(ctx, dichiarante, coniuge);
        ctx->residui730[IRPAC2] = dichiarante.segno() < 0 ? Dec{} : dichiarante;
        ctx->residui730[IRPAC4] = coniuge.segno() < 0 ? Dec{} : coniuge;
    }
    ctx->residui730[CEDAC2] = val(scheda, s7::S7_CEDAC2_DOVUTO);
    ctx->residui730[CEDAC4] = val(scheda, s7::S7_CEDAC4_DOVUTO);
    const int n = ctx->rateAssistenzaFiscale;
    if (meseBusta(ctx) - ctx->mesePrimaRataAssistenzaFiscale + 1 > n) return;
    for (std::size_t d = 0; d < FONTI_PIANO.size(); ++d) {
        const FontePiano730& f = FONTI_PIANO[d];
        const char* r = fonte(f.record);
        const Dec dovuto = val(r, *f.dovuto);
        ctx->rate730[d] = n == 1 ? dovuto : val(r, *f.rata);
        const Dec residuo = dovuto - val(r, *f.trattenuto);
        ctx->residui730[d] = residuo.segno() < 0 ? Dec{} : residuo;
    }
}

void sbRiduzioniBuste2013Sub(CalcoloBustaSubContext* ctx, Dec& dichiarante, Dec& coniuge) {
    struct Trattenuti {
        Dec dichiarante, coniuge;
    } t;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        ANNO_ACCONTO_100, 1, pds::intero(ctx->busta, sb::SB_COLLABORATORE), "B", 0, 10, ' ', 0, 0,
        [](char* busta, void* dati) {
            auto* somme = static_cast<Trattenuti*>(dati);
            for (auto [voce, totale] : {std::pair{std::string_view("IRPAC2"), &somme->dichiarante},
                                        std::pair{std::string_view("IRPAC4"), &somme->coniuge}}) {
                Dec importo;
                fnImportoCausaliBustaRegistrataSub(busta, {&voce, 1}, false, importo);
                *totale -= importo;
            }
            return 1;
        },
        &t);
    dichiarante -= t.dichiarante;
    coniuge -= t.coniuge;
}

int fnAssuntoEntroMeseConFlagSub(const pds::Campo& flag, int anno, int mese, int collaboratore) {
    std::vector<char> a(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(a.data(), anno, collaboratore, 1, 0) != 0)
        return 0;
    if (pds::lettera(a.data(), flag) != 'S') return 0;
    const int data = pds::data(a.data(), sd::SD_FINE_INDICATORE_1724);
    if (data == 0) return 0;
    const core::DataCivile fine = core::dataDaNumero(data);
    return anno < fine.anno || (anno == fine.anno && mese <= fine.mese) ? 1 : 0;
}

void sbInteressiRateizzazione730(Dec importo, int mesi, Dec& tasso, Dec& interesse) {
    interessi(importo, mesi, s7::S7_TE_INTERESSE_RATE, tasso, interesse);
}

void sbInteressiIncapienza730Sub(Dec importo, Dec& tasso, Dec& interesse) {
    interessi(importo, 1, s7::S7_TE_INTERESSE_INCAPIENZA, tasso, interesse);
}

int fnImportoAssistenzaFiscaleNumericaSub(CalcoloBustaSubContext* ctx, int tipo, Dec& importo,
                                          Dec& interesse, Dec& tasso) {
    std::vector<char> tabe;
    if (!leggiTabe(tabe)) return 0;
    importo = interesse = tasso = Dec{};
    const char* b = ctx->busta;
    const char sottotipo = pds::lettera(b, sb::SB_TIPO_COLLABORATORE);
    if (pds::lettera(b, sb::SB_GENERE) != 'B' || sottotipo == '4' || sottotipo == '2') return 0;
    if (fnEsisteIncapienzaPrecedente730Sub(ctx) == 0 && pds::intero(b, sb::SB_NUMERO) != 0)
        return 0;
    const Tipo730& t = TIPI[static_cast<std::size_t>(tipo)];
    const auto d = static_cast<std::size_t>(t.debito);
    if (fnTipoAcconto730Sub(tipo) && !ctx->residui730[d].zero()) {
        const int mm = core::dataDaNumero(pds::data(b, sb::SB_DATA_PAGAMENTO)).mese;
        if (mm == 11) {
            importo = ctx->residui730[d];
            return 1;
        }
        if (mm == 12 && !ctx->incapienzaPrecedente730[d].zero()) {
            importo = ctx->incapienzaPrecedente730[d];
            return 1;
        }
        return 0;
    }
    const int n = ctx->rateAssistenzaFiscale;
    const int m0 = ctx->mesePrimaRataAssistenzaFiscale;
    if (n == 0 || meseBusta(ctx) < m0) return 0;
    const int k = meseBusta(ctx) - m0;
    const bool ultima = k + 1 >= n;
    tasso = val(tabe.data(), s7::S7_TE_INTERESSE_RATE) * Dec::daIntero(k);
    importo = ctx->rate730[d] >= ctx->residui730[d] || ultima ? ctx->residui730[d]
                                                              : ctx->rate730[d];
    interesse = fnArrotondatoSub(fnPercentualeSub(importo, tasso), 0);
    if (t.interessi) {
        if (n == 1 && k >= 1) interesse = Dec{};
        return interesse.segno() > 0 ? 1 : 0;
    }
    return importo.segno() > 0 ? 1 : 0;
}

int fnCalcolaAssistenzaFiscale730Sub(CalcoloBustaSubContext* ctx, char* busta, int azzeraPrima) {
    char& fatta = *pds::posto(busta, s7::S7_BU_COMPENSAZIONE_FATTA);
    if (fatta == ' ' || fatta == '\0') fatta = 'N';
    // A collaborator without 730 has nothing compensated; only the main payslip of the first 730
    // month compensates, and no other payslip needs the other data or the office options.
    if (ctx->mesePrimaRataAssistenzaFiscale == 0) return 0;
    char* e = ctx->datiConguaglio;
    if (azzeraPrima != 0) azzeraCompensazioni(e);
    if (!principale(busta) || pds::lettera(busta, sb::SB_TIPO_COLLABORATORE) == '7' ||
        pds::intero(busta, sb::SB_MESE) != ctx->mesePrimaRataAssistenzaFiscale)
        return 0;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(
            altri.data(), valoriModuloSub().annoBusta, pds::intero(busta, sb::SB_COLLABORATORE),
            1, 1) != 0)
        return -1;
    std::vector<char> opzioni(pds::studio::tracciato.lunghezza, '\0');
    {
        isam::ArchivioAperto studio(ARCHIVIO_STUDIO, 'r', 'm');
        if (!studio) {
            sbErroreSub(fmt::format("Errore <{}> in apertura archivio: {}", studio.errore(),
                                    ARCHIVIO_STUDIO));
            return -1;
        }
        opzioni.resize(static_cast<std::size_t>(studio.lunghezzaRecord()));
        pds::setTesto(opzioni.data(), pds::studio::ST_PROCEDURA, PROCEDURA_STUDIO);
        if (studio.leggiEsatto(opzioni) != 0) {
            fnMessaggioSub(0, 0, 0, 0,
                           " Non e' stata inserita la personalizzazione \n dello  studio  "
                           "dall'apposita  gestione nei \n LAVORI DI SERVIZIO");
            return -1;
        }
    }
    if (pds::lettera(opzioni.data(), pds::studio::ST_COMPENSA_730) != 'S' || esclusa(ctx))
        return 0;
    bool debiti = false, crediti = false;
    for (int d = 0; d < DEBITI_CON_PIANO_730; ++d)
        debiti = debiti || !ctx->rate730[static_cast<std::size_t>(d)].zero();
    for (const Dec& c : ctx->crediti730)
        crediti = crediti || !c.zero();
    if (!debiti || !crediti) return 1;
    if (azzeraPrima == 0) azzeraCompensazioni(e);
    pds::setLettera(busta, s7::S7_BU_COMPENSAZIONE_APPLICATA, 'S');
    const int n = ctx->rateAssistenzaFiscale;
    auto coppia = [&](int credito, int debito) {
        const auto c = static_cast<std::size_t>(credito);
        const auto d = static_cast<std::size_t>(debito);
        return compensa(ctx->crediti730[c], ctx->residui730[d], ctx->rate730[d], n, e,
                        *VOCI_CREDITO[c].compensato, *VOCI_DEBITO[d].compensato);
    };
    // Each credit first meets the debts of its own kind, of its family then of the other.
    static constexpr std::pair<int, int> COPPIE[] = {
        {C1, IRPVER},   {C1, IRPAC1},   {C2, TASACC},   {C3, ADDCOM},   {C4, AACOMD},
        {C3, AACOMD},   {C4, ADDCOM},   {C5, IMPVER},   {C6, ADDREG},   {C7, CEDVER},
        {C7, CEDAC1},   {C1S, IRPVEC},  {C1S, IRPAC3},  {C2S, TASACO},  {C3S, ADCCOM},
        {C4S, AACOMC},  {C4S, ADCCOM},  {C3S, AACOMC},  {C5S, IMPVEC},  {C6S, ADCREG},
        {C7S, CEDVEC},  {C7S, CEDAC3},  {C1, IRPVEC},   {C1, IRPAC3},   {C2, TASACO},
        {C3, ADCCOM},   {C4, AACOMC},   {C3, AACOMC},   {C4, ADCCOM},   {C5, IMPVEC},
        {C6, ADCREG},   {C7, CEDVEC},   {C7, CEDAC3},   {C1S, IRPVER},  {C1S, IRPAC1},
        {C2S, TASACC},  {C3S, ADDCOM},  {C4S, AACOMD},  {C3S, AACOMD},  {C4S, ADDCOM},
        {C5S, IMPVER},  {C6S, ADDREG},  {C7S, CEDVER},  {C7S, CEDAC1}};
    for (const auto& [credito, debito] : COPPIE)
        coppia(credito, debito);
    pds::setLettera(busta, s7::S7_BU_COMPENSAZIONE_FATTA, 'S');
    // What is left of each credit meets every debt still due.
    static constexpr int ORDINE_CREDITI[] = {C1, C6, C3, C2, C4, C5, C7,
                                             C1S, C6S, C3S, C2S, C4S, C5S, C7S};
    for (const int credito : ORDINE_CREDITI)
        for (int debito = 0; debito < DEBITI_CON_PIANO_730; ++debito)
            coppia(credito, debito);
    return 0;
}

int fnAvvisoCompensazioneAssistenzaFiscaleSub(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    const int m0 = ctx->mesePrimaRataAssistenzaFiscale;
    if (meseBusta(ctx) <= m0) return 0;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio : buste", buste.errore()));
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    pds::setIntero(r.data(), sb::SB_ANNO, pds::intero(b, sb::SB_ANNO));
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, pds::intero(b, sb::SB_COLLABORATORE));
    pds::setIntero(r.data(), sb::SB_MESE, m0);
    pds::setLettera(r.data(), sb::SB_GENERE, 'B');
    pds::setIntero(r.data(), sb::SB_NUMERO, 0);
    if (buste.leggiEsatto(r) != 0) return 0;
    if (pds::lettera(r.data(), s7::S7_BU_COMPENSAZIONE_FATTA) != 'S' ||
        pds::lettera(r.data(), sb::SB_AGGIORNATA) == 'S')
        return 0;
    fnMessaggioSub(13, 18, 0, 12,
                   "Per il dipendente  in oggetto \xe8 stata effettuata la compensazione degli "
                   "importi derivanti da assistenza fiscale, cos\xec da rateizzare solo eventuali "
                   "debiti residui non coperti da crediti da rimborsare al dipendente. E' "
                   "obbligatorio pertanto, aggiornare la busta del mese precedente per il corretto "
                   "riporto degli importi in busta.");
    return 1;
}

void sbCaricaIncapienzaPrecedente730Sub(CalcoloBustaSubContext* ctx, const char* bustaPrecedente) {
    const int mese = meseBusta(ctx);
    if (mese < ctx->mesePrimaRataAssistenzaFiscale ||
        pds::intero(bustaPrecedente, sb::SB_MESE) < mese - 1)
        return;
    std::vector<char> e(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(bustaPrecedente, e.data(), 1, 1) != 0)
        return;
    const char* b = ctx->busta;
    const bool conInteressi =
        (pds::lettera(b, sb::SB_GENERE) == 'A' || pds::lettera(b, sb::SB_GENERE) == 'B') &&
        pds::intero(b, sb::SB_NUMERO) == 0;
    if (conInteressi) ctx->totaleInteressiIncapienzaPrecedente730 = Dec{};
    for (std::size_t d = 0; d < VOCI_DEBITO.size(); ++d) {
        ctx->incapienzaPrecedente730[d] = val(e.data(), *VOCI_DEBITO[d].riportato);
        if (!conInteressi) continue;
        ctx->interessiIncapienzaPrecedente730[d] = val(e.data(), *VOCI_DEBITO[d].interesse);
        ctx->totaleInteressiIncapienzaPrecedente730 += ctx->interessiIncapienzaPrecedente730[d];
    }
}

void sbRiportaIncapienzaSuRate730Sub(CalcoloBustaSubContext* ctx) {
    const int n = ctx->rateAssistenzaFiscale;
    const int j = meseBusta(ctx) - ctx->mesePrimaRataAssistenzaFiscale + 1;
    for (std::size_t d = 0; d < VOCI_DEBITO.size(); ++d) {
        const Dec x = ctx->incapienzaPrecedente730[d];
        if (x.zero()) continue;
        Dec& residuo = ctx->residui730[d];
        Dec& rata = ctx->rate730[d];
        if (d >= static_cast<std::size_t>(DEBITI_CON_PIANO_730)) {
            residuo += x;  // a second advance
            continue;
        }
        if (residuo.zero() && rata.zero()) {
            residuo += x;
            rata += x;
        } else if (rata >= residuo) {
            residuo += x;
        } else {
            // Within the plan the carried amount joins the next instalment; past its end it joins
            // what is still due. In the month of the last instalment, which takes the whole
            // residue, it joins the residue too, so that nothing carried is lost.
            if (j >= n) residuo += x;
            if (j < n) rata += x;
        }
    }
}

void sbInserisciCausaliCredito730Sub(CalcoloBustaSubContext* ctx, int& riga) {
    static constexpr int ORDINE[] = {C1, C1S, C6, C3, C2, C2S, C6S, C3S, C4, C4S, C5, C5S, C7, C7S};
    for (const int c : ORDINE)
        fnInserisciCausaleCredito730Sub(ctx, VOCI_CREDITO[static_cast<std::size_t>(c)].codice,
                                        ctx->crediti730[static_cast<std::size_t>(c)], riga);
}

void fnInserisciCausaleCredito730Sub(CalcoloBustaSubContext* ctx, std::string_view codice,
                                     Dec residuo, int& riga) {
    if (meseBusta(ctx) < ctx->mesePrimaRataAssistenzaFiscale || !principale(ctx->busta)) return;
    if (residuo.segno() <= 0 || riga >= NUMERO_RIGHE) return;
    std::vector<char> definizione(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), '\0');
    if (fnLeggiCausalePersonalizzazioneTipoSub(codice, '+', definizione.data()) != 1) return;
    const int n = riga++;
    fnEliminaRigaCausaleSub(ctx, n);
    sbIntestaRigaCausaleSub(ctx, n, definizione.data());
    pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO_UNITARIO, fnArrotondatoSub(residuo, 0));
    *pds::posto(ctx->righe[n], rcb::RCB_BLOCCATA) = 1;
}

void sbResiduoCredito730Sub(CalcoloBustaSubContext* ctx, const char* riga) {
    if (pds::lettera(riga, rcb::RCB_SEGNO) != '+') return;
    for (std::size_t c = 0; c < VOCI_CREDITO.size(); ++c) {
        const VoceCredito730& v = VOCI_CREDITO[c];
        if (!personalizzazioneE(riga, v.codice) || ctx->crediti730[c].zero()) continue;
        char* r = v.recordResiduo == 'B'   ? ctx->busta
                  : v.recordResiduo == 'D' ? ctx->altriDati
                                           : ctx->datiConguaglio;
        const Dec residuo = ctx->crediti730[c] - importoRiga(riga);
        pds::setDec(r, *v.residuo, residuo.segno() < 0 ? Dec{} : residuo);
    }
}

namespace {

// The record of the payslip that holds what the refunds left of a credit.
char* recordResiduo(CalcoloBustaSubContext* ctx, char quale) {
    return quale == 'B' ? ctx->busta : quale == 'D' ? ctx->altriDati : ctx->datiConguaglio;
}

// The host's tax-assistance totals of the payslip: which total feeds the '+' row of which item.
// Each item's residue is that of its credit; the carried further deduction's ("UDATT") lies in
// the other data. Totals 12, 13, 17 and 18 feed no row.
struct TotaleHost730 {
    int indice;
    std::string_view codice;
};
constexpr TotaleHost730 TOTALI_HOST[] = {
    {0, "IRPVER"},  {1, "IRPVEC"},  {2, "ADDREG"},  {3, "ADDCOM"}, {4, "TASACC"},
    {5, "TASACO"},  {6, "ADCREG"},  {7, "ADCCOM"},  {8, "AACOMD"}, {9, "AACOMC"},
    {10, "IMPVER"}, {11, "IMPVEC"}, {14, "UDATT"},  {15, "CEDVER"}, {16, "CEDVEC"},
};
constexpr std::string_view UDATT = "UDATT";

bool rigaDellaVoce(const char* riga, std::string_view codice) {
    return codice == UDATT ? personalizzazioneInizia(riga, codice)
                           : personalizzazioneE(riga, codice);
}

// The field of the residue of an item's credit, and its record.
std::pair<char*, const pds::Campo*> campoResiduo(CalcoloBustaSubContext* ctx,
                                                 std::string_view codice) {
    if (codice == UDATT) return {ctx->altriDati, &pds::sub_abuste::SA_RESIDUO_UDATT};
    for (const VoceCredito730& v : VOCI_CREDITO)
        if (v.codice == codice) return {recordResiduo(ctx, v.recordResiduo), v.residuo};
    return {nullptr, nullptr};
}

}  // namespace

void sbRipristinaResiduoCredito730Sub(CalcoloBustaSubContext* ctx, const char* riga) {
    if (pds::lettera(riga, rcb::RCB_SEGNO) != '+') return;
    // These residues go back even when nothing is left of the credit.
    constexpr std::string_view sempre[] = {"AACOMD", "AACOMC", "IMPVER", "IMPVEC", "CEDVER"};
    for (std::size_t c = 0; c < VOCI_CREDITO.size(); ++c) {
        const VoceCredito730& v = VOCI_CREDITO[c];
        if (!personalizzazioneE(riga, v.codice)) continue;
        bool ripristina = !ctx->crediti730[c].zero();
        for (std::string_view s : sempre) ripristina = ripristina || s == v.codice;
        if (ripristina)
            pds::setDec(recordResiduo(ctx, v.recordResiduo), *v.residuo, ctx->crediti730[c]);
    }
}

int sbTotaliHostAssistenzaFiscaleSub(CalcoloBustaSubContext* ctx) {
    for (const TotaleHost730& t : TOTALI_HOST) {
        const std::string_view classi[] = {t.codice};
        Dec importo;
        if (!fnImportoCausaliBustaRegistrataSub(ctx->busta, classi, false, importo, '+')) return 1;
        if (importo.segno() < 0) continue;
        const auto [record, campo] = campoResiduo(ctx, t.codice);
        (importo + pds::dec(record, *campo)).salva(ctx->totaliHost[t.indice], 7);
    }
    return 0;
}

int fnRigheAssistenzaFiscaleSub(CalcoloBustaSubContext* ctx, int salta) {
    if (salta != 0) return 0;
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k) {
        char* riga = ctx->righe[k];
        if (pds::lettera(riga, rcb::RCB_SEGNO) != '+') continue;
        for (const TotaleHost730& t : TOTALI_HOST) {
            if (!rigaDellaVoce(riga, t.codice)) continue;
            char* totale = ctx->totaliHost[t.indice];
            const Dec importo = Dec::carica(totale, 7);
            if (importo.segno() > 0) {
                pds::setDec(riga, rcb::RCB_IMPORTO_UNITARIO, importo);
                pds::setDec(riga, rcb::RCB_IMPORTO, importo);
                Dec{}.salva(totale, 7);
                const auto [record, campo] = campoResiduo(ctx, t.codice);
                pds::setDec(record, *campo, Dec{});
            }
            break;
        }
    }
    return 0;
}

int fnIsIncapienzaCodice730(const char* record, std::string_view codice) {
    for (const VoceDebito730& d : VOCI_DEBITO)
        if (codice.substr(0, 6) == d.codice) return val(record, *d.riportato).zero() ? 0 : 1;
    return 0;
}

int fnControllaCampoIncapienzaImpostaAssFiscSub(const char* record, int codice) {
    std::vector<char> definizione(static_cast<std::size_t>(pds::causa::tracciato.lunghezza), '\0');
    if (!fnLeggiCausaleCodiceSub(codice, definizione.data())) return 0;
    return fnIsIncapienzaCodice730(record, pds::testo(definizione.data(), pds::causa::CA_CLASSE));
}

int fnEsisteIncapienzaPrecedente730Sub(const CalcoloBustaSubContext* ctx) {
    for (const Dec& x : ctx->incapienzaPrecedente730)
        if (!x.zero()) return 1;
    return 0;
}

int fnEsisteAssistenzaFiscaleSub(const CalcoloBustaSubContext* ctx) {
    if (ctx->rateAssistenzaFiscale != 0 || ctx->mesePrimaRataAssistenzaFiscale != 0 ||
        fnEsisteIncapienzaPrecedente730Sub(ctx) == 1 ||
        !ctx->totaleInteressiIncapienzaPrecedente730.zero())
        return 1;
    for (const Dec& x : ctx->residui730)
        if (!x.zero()) return 1;
    for (const Dec& x : ctx->crediti730)
        if (!x.zero()) return 1;
    return 0;
}

int fnBustePrecedentiAssistenzaFiscaleSub(CalcoloBustaSubContext* ctx) {
    // A collaborator without any 730 figure of the year has nothing to bring up to date.
    if (fnEsisteAssistenzaFiscaleSub(ctx) == 0) return 0;
    const char* b = ctx->busta;
    const int mese = meseBusta(ctx);
    const int m0 = ctx->mesePrimaRataAssistenzaFiscale;
    bool crediti = false;
    if (principale(b) && mese == m0)
        for (const Dec& c : ctx->crediti730)
            crediti = crediti || !c.zero();
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbRifiutaCalcoloSub(ctx,
                            fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
        return 1;
    }
    const int anno = pds::intero(b, sb::SB_ANNO);
    const int collaboratore = pds::intero(b, sb::SB_COLLABORATORE);
    const char genere = pds::lettera(b, sb::SB_GENERE);
    const int numero = pds::intero(b, sb::SB_NUMERO);
    const bool piano = numero == 0 && ctx->rateAssistenzaFiscale >= mese - m0 + 1;
    bool bloccati = false;
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), sb::SB_TIPO, 'B');
    pds::setIntero(r.data(), sb::SB_ANNO, anno);
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, collaboratore);
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* x = r.data();
        if (pds::lettera(x, sb::SB_TIPO) != 'B' || pds::intero(x, sb::SB_ANNO) != anno ||
            pds::intero(x, sb::SB_COLLABORATORE) != collaboratore ||
            pds::intero(x, sb::SB_MESE) > mese)
            break;
        const int meseR = pds::intero(x, sb::SB_MESE);
        const char genereR = pds::lettera(x, sb::SB_GENERE);
        const bool stessaSerie = meseR == mese && genereR == genere;
        if (stessaSerie && pds::intero(x, sb::SB_NUMERO) >= numero) continue;
        if (genereR != 'A' && genereR != 'B') continue;
        sbCaricaIncapienzaPrecedente730Sub(ctx, x);
        if (pds::lettera(x, sb::SB_STATO_PAGAMENTO) == 'E' ||
            pds::lettera(x, sb::SB_AGGIORNATA) == 'S')
            continue;
        // What an earlier payslip not yet on the numeric sheet withheld of each debt.
        if ((meseR < mese || stessaSerie) && piano) {
            for (int d = 0; d < DEBITI_CON_PIANO_730; ++d) {
                const std::string_view codice = VOCI_DEBITO[static_cast<std::size_t>(d)].codice;
                Dec trattenuto;
                if (!fnImportoCausaliBustaRegistrataSub(x, {&codice, 1}, false, trattenuto, '-'))
                    continue;
                if (trattenuto.segno() >= 0) continue;
                Dec& residuo = ctx->residui730[static_cast<std::size_t>(d)];
                residuo += trattenuto;
                if (residuo.segno() < 0) residuo = Dec{};
            }
        }
        // The main payslip of an earlier month leaves the credits as its refunds left them.
        if (genereR == 'B' && pds::intero(x, sb::SB_NUMERO) == 0 && meseR < mese) {
            std::vector<char> d(LUNGHEZZA_RECORD, '\0'), e(LUNGHEZZA_RECORD, '\0');
            const bool altri = labor::files::fnLAVAccessoAltriDatiBustaW32(x, d.data(), 1, 1) == 0;
            const bool conguaglio =
                labor::files::fnLAVAccessoDatiNuovoConguaglioW32(x, e.data(), 1, 1) == 0;
            for (std::size_t c = 0; c < VOCI_CREDITO.size(); ++c) {
                const VoceCredito730& v = VOCI_CREDITO[c];
                if (v.recordResiduo == 'B')
                    ctx->crediti730[c] = val(x, *v.residuo);
                else if (v.recordResiduo == 'D' && altri)
                    ctx->crediti730[c] = val(d.data(), *v.residuo);
                else if (v.recordResiduo == 'E' && conguaglio)
                    ctx->crediti730[c] = val(e.data(), *v.residuo);
            }
        }
        if (crediti && meseR < mese) bloccati = true;
    }
    if (bloccati) {
        fnMessaggioSub(0, 0, 0, 4,
                       "In numerica risultano presenti crediti da assistenza fiscale da "
                       "rimborsare.\nPer poter effettuare il riporto automatico del rimborso sulla "
                       "busta in elaborazione \xe8 obbligatorio aggiornare tutte le buste sino al "
                       "mese precedente a quello di inizio delle operazioni di assistenza "
                       "fiscale.\nProcedere all'aggiornamento della numerica prima di proseguire "
                       "con l'elaborazione della busta.");
        sbRifiutaCalcoloSub(ctx, "La scheda numerica del collaboratore non e' aggiornata per il "
                                 "rimborso dei crediti di assistenza fiscale");
        return 1;
    }
    return 0;
}

}  // namespace kal::collab
