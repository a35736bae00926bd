#include "collab_payslip/causali/preparazione_causali_sub.hpp"

#include <span>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/causali/aliquote_2017_sub.hpp"
#include "collab_payslip/causali/aliquote_2022_sub.hpp"
#include "collab_payslip/causali/conguaglio_riportato_sub.hpp"
#include "collab_payslip/causali/fringe_benefit_sub.hpp"
#include "collab_payslip/causali/rate_addizionali_sub.hpp"
#include "collab_payslip/causali/recuperi_sospesi_sub.hpp"
#include "collab_payslip/causali/riduzione_acconto_2011_sub.hpp"
#include "collab_payslip/causali/rimborsi_forfetari_2007_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/busta_principale_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"
#include "collab_payslip/testata/fine_collaborazione_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/ritenute_assistenza_730.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;
namespace dd = pds::dipd;
using pds::host_busta::scriviParola;

constexpr const char* ARCHIVIO_CAUSALI = "/usr/sub/base/causa";
constexpr int CODICE_CAUSA = ' ';

Dec arrotondato(Dec v) { return fnArrotondatoSub(v, 0); }

// A standing item of the month: with a code, dated in the payslip's month or undated, a pay
// item ('C').
bool vocePerIlMese(const VoceFissa& v, int anno, int mese) {
    if (v.codice == 0 || v.tipoRiga != 'C') return false;
    if (v.dataValidita == 0) return true;
    const core::DataCivile d = core::dataDaNumero(v.dataValidita);
    return d.anno == anno && d.mese == mese;
}

void vociFisse(CalcoloBustaSubContext* ctx, int& riga) {
    char* b = ctx->busta;
    const int anno = pds::intero(b, sb::SB_ANNO), mese = pds::intero(b, sb::SB_MESE);
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    for (const VoceFissa& v : ctx->vociFisse) {
        if (riga >= NUMERO_RIGHE || !vocePerIlMese(v, anno, mese)) continue;
        char* r = ctx->righe[riga++];
        scriviParola(r, rcb::RCB_CODICE, v.codice);
        pds::setLettera(r, rcb::RCB_TIPO, v.tipoRiga);
        pds::setDec(r, rcb::RCB_PERCENTUALE, v.percentuale);
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, v.importoUnitario);
        pds::setDec(r, rcb::RCB_ORE, v.quantita);
        if (ctx->modo == 0) *pds::posto(r, rcb::RCB_BLOCCATA) = v.importoUnitario.zero() ? 0 : 1;
        if (labor::svc4::LeggiArchivioLire_Euro(v.codice, 0, CODICE_CAUSA, ARCHIVIO_CAUSALI,
                                                definizione.data(), 1) < 1)
            continue;
        const char* d = definizione.data();
        std::memcpy(pds::posto(r, rcb::RCB_DESCRIZIONE), pds::posto(d, ca::CA_DESCRIZIONE),
                    rcb::RCB_DESCRIZIONE.lunghezza);
        pds::setLettera(r, rcb::RCB_TIPO_CALCOLO, pds::lettera(d, ca::CA_TIPO_CALCOLO));
        pds::setLettera(r, rcb::RCB_UNITA, pds::lettera(d, ca::CA_UNITA));
        fnCaricaRigaCausaleSub(ctx, riga - 1, d);
        if (pds::lettera(d, ca::CA_CODICE_FISCALE) == '2' &&
            pds::intero(b, sb::SB_ANNO_TASSAZIONE_SEPARATA) == 0)
            pds::setIntero(b, sb::SB_ANNO_TASSAZIONE_SEPARATA, anno);
    }
}

// The recovery of an undue amount, as fixed as the amount still to recover.
void recupero(CalcoloBustaSubContext* ctx, int& riga) {
    if (ctx->importoDaRecuperare.zero() || riga >= NUMERO_RIGHE) return;
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazioneSub("RECOM", definizione.data()) != 1) return;
    const int n = riga++;
    sbIntestaRigaCausaleSub(ctx, n, definizione.data());
    pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO_UNITARIO, ctx->importoDaRecuperare);
    *pds::posto(ctx->righe[n], rcb::RCB_BLOCCATA) = 1;
}

// The family bonus of the collaborator's other data, on the month's main payslip it is paid in.
void bonusFamiglia(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(
            altri.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
            pds::intero(b, sb::SB_COLLABORATORE), 1, 1) != 0)
        return;
    const int mese = pds::intero(altri.data(), dd::DD_MESE_BONUS_FAMIGLIA);
    const Dec bonus = pds::dec(altri.data(), dd::DD_BONUS_FAMIGLIA);
    if (mese == 0 || mese != pds::intero(b, sb::SB_MESE) || !principaleDelMese(b) ||
        bonus.segno() <= 0)
        return;
    int n = -1;
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0 && n < 0; ++k)
        if (personalizzazioneE(ctx->righe[k], "BONFAM")) n = k;
    if (n < 0) n = fnPrimaRigaLiberaSub(ctx);
    if (n < 0) return;
    fnEliminaRigaCausaleSub(ctx, n);
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazioneSub("BONFAM", definizione.data()) == 1) {
        sbIntestaRigaCausaleSub(ctx, n, definizione.data());
        const Dec importo = arrotondato(bonus);
        pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO_UNITARIO, importo);
        pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO, importo);
        *pds::posto(ctx->righe[n], rcb::RCB_BLOCCATA) = 1;
    }
    sbCompattaRigheCausaliSub(ctx);
}

// The 730 items of the month, each with its kind and sign (blank any), unless the collaborator's
// withholdings are suspended; then the credits to refund.
void vociAssistenzaFiscale(CalcoloBustaSubContext* ctx, int& riga) {
    const char* b = ctx->busta;
    const bool con730 = fnEsisteAssistenzaFiscaleSub(ctx) != 0;
    if (!con730 && pds::intero(b, sb::SB_ANNO) != 2011) return;
    if (fnAssuntoEntroMeseConFlagSub(pds::sub_dip::SD_IRPEF_SOSPESA, pds::intero(b, sb::SB_ANNO),
                                     pds::intero(b, sb::SB_MESE),
                                     pds::intero(b, sb::SB_COLLABORATORE)) == 1)
        return;
    if (con730)
        for (const labor::Ritenuta730& v : labor::RITENUTE_730_PRIMA_ACCONTO)
            fnInserisciCausaleAddizionaleSub(ctx, v.personalizzazione, v.selezione, v.segno, riga);
    // The reduction of the second advances of 2011 between the advances and the rest: it reads
    // the advances of the other data, which need no plan of the month.
    sbRiduzioneSecondoAcconto2011Sub(ctx, riga);
    if (!con730) return;
    for (const labor::Ritenuta730& v : labor::RITENUTE_730_DOPO_ACCONTO)
        fnInserisciCausaleAddizionaleSub(ctx, v.personalizzazione, v.selezione, v.segno, riga);
    sbInserisciCausaliCredito730Sub(ctx, riga);
}

// Takes away the rows of the items the preparation inserts from the surtax plans and the 730:
// the surtax instalments, the 730 debts and interests by their sign, and the 730 refunds ('+').
void togliVociInserite(CalcoloBustaSubContext* ctx) {
    for (std::string_view voce : {"COMUN", "REGION", "COMACC"})
        sbEliminaRighePersonalizzazioneSub(ctx, voce);
    using Elenco = std::span<const labor::Ritenuta730>;
    for (const Elenco elenco :
         {Elenco(labor::RITENUTE_730_PRIMA_ACCONTO), Elenco(labor::RITENUTE_730_DOPO_ACCONTO)})
        for (const labor::Ritenuta730& v : elenco) {
            if (v.segno == ' ')
                sbEliminaRighePersonalizzazioneSub(ctx, v.personalizzazione);
            else
                sbEliminaRighePersonalizzazioneTipoSub(ctx, v.personalizzazione, v.segno);
        }
    for (std::string_view credito :
         {"IRPVER", "IRPVEC", "ADDREG", "ADDCOM", "TASACC", "TASACO", "ADCREG", "ADCCOM", "AACOMD",
          "AACOMC", "IMPVER", "IMPVEC", "CEDVER", "CEDVEC"})
        sbEliminaRighePersonalizzazioneTipoSub(ctx, credito, '+');
}

}  // namespace

int fnPreparaCausaliBustaSub(CalcoloBustaSubContext* ctx, int aggiorna) {
    {
        isam::ArchivioAperto causali(ARCHIVIO_CAUSALI, 'r', 'm');
        if (!causali) {
            sbRifiutaCalcoloSub(ctx, fmt::format("Errore <{}> in apertura archivio: {}",
                                                 causali.errore(), ARCHIVIO_CAUSALI));
            return 1;
        }
    }
    if (aggiorna != 0) {
        // The surtax and 730 items the preparation inserted are taken away and inserted afresh
        // after the rows in use, from the figures as they stand now (an end of the collaboration
        // makes the whole residual of each plan due); the other rows stay as they are.
        togliVociInserite(ctx);
        int riga = fnRigheInUsoSub(ctx);
        fnInserisciCausaleAddizionaleSub(ctx, "COMUN ", 0, ' ', riga);
        fnInserisciCausaleAddizionaleSub(ctx, "REGION", 1, ' ', riga);
        fnInserisciCausaleAddizionaleSub(ctx, "COMACC", 2, ' ', riga);
        vociAssistenzaFiscale(ctx, riga);
        sbCompattaRigheCausaliSub(ctx);
        return ctx->motivoRifiuto[0] != '\0' ? 1 : 0;
    }
    char* b = ctx->busta;
    for (int k = 0; k < NUMERO_RIGHE; ++k)
        fnEliminaRigaCausaleSub(ctx, k);
    int riga = 0;
    // The main payslip of a ceased collaborator takes only the surtax items.
    const bool soloAddizionali = principaleTipo5(b);
    if (!soloAddizionali) {
        if (!(pds::lettera(b, sb::SB_GENERE) == 'A' && ctx->codiceElaborazione == 3))
            vociFisse(ctx, riga);
        recupero(ctx, riga);
        ctx->rispostaRateSingola = fnDomandaRateAddizionaliSub(ctx);
        // The 730 credits are set against the debts before the instalments are valued (a
        // failure has told its reason; the debts are then withheld as they stand).
        fnCalcolaAssistenzaFiscale730Sub(ctx, b, 1);
    }
    // The surtax instalments of the month, then the 730 amounts of the month.
    fnInserisciCausaleAddizionaleSub(ctx, "COMUN ", 0, ' ', riga);
    fnInserisciCausaleAddizionaleSub(ctx, "REGION", 1, ' ', riga);
    fnInserisciCausaleAddizionaleSub(ctx, "COMACC", 2, ' ', riga);
    if (soloAddizionali) return ctx->motivoRifiuto[0] != '\0' ? 1 : 0;
    vociAssistenzaFiscale(ctx, riga);
    sbCatchUpAliquota2017Sub(ctx);
    sbCatchUpAliquota2022Sub(ctx, b);
    sbRimborsiForfetari2007Sub(ctx, b);
    sbInserisciCausaleIMCODESub(ctx, b);
    if (ctx->motivoRifiuto[0] != '\0') return 1;
    bonusFamiglia(ctx);
    sbRecuperoRitenuteSospeseSub(ctx, b);
    if (pds::intero(b, sb::SB_ANNO) == 2019) sbRecuperoImposteForfetarieSub(ctx, b);
    sbLimiteFringeBenefitSub(ctx);
    return ctx->motivoRifiuto[0] != '\0' ? 1 : 0;
}

void sbAggiornaCausaliAccontoSub(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    if (principaleTipo5(b)) return;
    // The advances' refunds of the tax assistance, taken afresh from the month's 730 figures.
    constexpr std::string_view acconti[] = {"IRPAC2", "IRPAC4", "CEDAC2", "CEDAC4"};
    const auto eAcconto = [&acconti](const labor::Ritenuta730& v) {
        for (std::string_view a : acconti)
            if (a == v.personalizzazione && v.segno == '-') return true;
        return false;
    };
    for (std::string_view a : acconti)
        sbEliminaRighePersonalizzazioneTipoSub(ctx, a, '-');
    if (fnAssuntoEntroMeseConFlagSub(sd::SD_IRPEF_SOSPESA, pds::intero(b, sb::SB_ANNO),
                                     pds::intero(b, sb::SB_MESE),
                                     pds::intero(b, sb::SB_COLLABORATORE)) == 1)
        return;
    int riga = fnRigheInUsoSub(ctx);
    using Elenco = std::span<const labor::Ritenuta730>;
    for (const Elenco elenco :
         {Elenco(labor::RITENUTE_730_PRIMA_ACCONTO), Elenco(labor::RITENUTE_730_DOPO_ACCONTO)})
        for (const labor::Ritenuta730& v : elenco)
            if (eAcconto(v))
                fnInserisciCausaleAddizionaleSub(ctx, v.personalizzazione, v.selezione, v.segno,
                                                 riga);
}

}  // namespace kal::collab
