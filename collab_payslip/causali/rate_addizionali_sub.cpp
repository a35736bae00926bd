#include "collab_payslip/causali/rate_addizionali_sub.hpp"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/causali/voci_sospese_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/busta_principale_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/testata/assistenza_fiscale_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;

constexpr int COMUNALE = 0, REGIONALE = 1, ACCONTO = 2;

Dec arrotondato(Dec v) { return fnArrotondatoSub(v, 0); }

const CalcoloBustaSubContext::PianoRate& piano(const CalcoloBustaSubContext* ctx, int tipo) {
    return tipo == COMUNALE    ? ctx->rateAddCom
           : tipo == REGIONALE ? ctx->rateAddReg
                               : ctx->rateAccCom;
}

int numeroRate(const CalcoloBustaSubContext* ctx, int tipo) {
    return tipo == COMUNALE    ? ctx->rateAddComNumero
           : tipo == REGIONALE ? ctx->rateAddRegNumero
                               : ctx->rateAccComNumero;
}

void eliminaAcconto(CalcoloBustaSubContext* ctx) {
    sbEliminaRighePersonalizzazioneSub(ctx, "COMACC");
    sbEliminaRighePersonalizzazioneTipoSub(ctx, "ACCSOS", '+');
}

}  // namespace

int fnImportoRataAddizionaleSub(CalcoloBustaSubContext* ctx, Dec& importo, int tipo) {
    const char* b = ctx->busta;
    const int mese = pds::intero(b, sb::SB_MESE);
    if (pds::data(b, sb::SB_DATA_CESSAZIONE) != 0) {
        if (mese == 12) return 0;
        if (tipo == ACCONTO) {
            if (pds::lettera(b, sb::SB_CONGUAGLIO) == 'C' ||
                pds::lettera(b, sb::SB_TIPO_COLLABORATORE) == '5')
                return 1;
            eliminaAcconto(ctx);
            return 0;
        }
        importo = piano(ctx, tipo).residuo;
        return importo.zero() ? 0 : 1;
    }
    if (!principaleDelMese(b) || numeroRate(ctx, tipo) == 0) return 0;
    if (tipo == ACCONTO && pds::lettera(b, sb::SB_CONGUAGLIO) == 'C') return 0;
    const CalcoloBustaSubContext::PianoRate& p = piano(ctx, tipo);
    if (mese < p.meseInizio || p.residuo.segno() <= 0 || p.importo.zero()) return 0;
    const int scadute = mese - p.meseInizio - p.giaTrattenute + 1;
    const Dec cumulo =
        ctx->rispostaRateSingola != 0 ? p.importo : Dec::daIntero(scadute) * p.importo;
    if (mese < numeroRate(ctx, tipo) + p.meseInizio - 1) {
        if (scadute <= 0) return 0;
        importo = cumulo < p.residuo ? cumulo : p.residuo;
    } else {
        importo = p.residuo;
    }
    return importo.zero() ? 0 : 1;
}

int fnDomandaRateAddizionaliSub(CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    if (!principaleDelMese(b)) return 0;
    const int mese = pds::intero(b, sb::SB_MESE);
    const char* cosa[] = {"addizionale comunale", "addizionale regionale",
                          "acconto addiz. comunale"};
    std::string testo;
    for (int tipo : {COMUNALE, REGIONALE, ACCONTO}) {
        const CalcoloBustaSubContext::PianoRate& p = piano(ctx, tipo);
        const int numero = numeroRate(ctx, tipo);
        if (numero == 0 || mese < p.meseInizio || mese >= numero + p.meseInizio - 1 ||
            p.residuo.segno() <= 0 || p.importo.zero())
            continue;
        const int scadute = mese - p.meseInizio - p.giaTrattenute + 1;
        const Dec cumulo = Dec::daIntero(scadute) * p.importo;
        if (scadute <= 0 || cumulo == p.importo) continue;
        if (!testo.empty()) testo += "\n";
        testo += fmt::format(
            "Risultano n. {} rate di {} non versate, per un importo unitario pari a E. {}.\nSi "
            "vuole trattenere l'importo cumulativo delle rate pari ad E. {} nella busta in "
            "inserimento?\nIn caso contrario sulla busta verr\xe0 riportata e trattenuta una "
            "singola rata.{}",
            scadute, cosa[tipo], p.importo.testo(2), cumulo.testo(2), tipo == ACCONTO ? "" : "\n");
    }
    return testo.empty() ? 0 : fnMessaggioSub(0, 0, 0, 76, testo);
}

void fnInserisciCausaleAddizionaleSub(CalcoloBustaSubContext* ctx, const char* personalizzazione,
                                      int tipo, char segno, int& riga) {
    const std::string_view codice(personalizzazione, 6);
    // A surtax item takes its instalment; a 730 item the month's amount of its kind, and an
    // instalment-interest item also the interest and its rate.
    const bool addizionale = codice == "COMUN " || codice == "REGION" || codice == "COMACC";
    Dec importo, interesse, tasso;
    if (riga >= NUMERO_RIGHE) return;
    if (addizionale ? fnImportoRataAddizionaleSub(ctx, importo, tipo) == 0 || importo.zero()
                    : fnImportoAssistenzaFiscaleNumericaSub(ctx, tipo, importo, interesse,
                                                            tasso) == 0)
        return;
    isam::ArchivioAperto causali("/usr/sub/base/causa", 'r', 'm');
    if (!causali || causali.selezionaChiave(ca::CHIAVE_PERSONALIZZAZIONE) != 0) {
        sbErroreSub(
            fmt::format("Errore <{}> in apertura archivio: /usr/sub/base/causa", causali.errore()));
        return;
    }
    std::vector<char> r(static_cast<std::size_t>(causali.lunghezzaRecord()), '\0');
    pds::setTesto(r.data(), ca::CA_CLASSE, codice);
    int rc = causali.leggiDaChiave(r);
    for (; rc == 0; rc = causali.leggiSuccessivo(r)) {
        if (pds::testo(r.data(), ca::CA_CLASSE) != codice) {
            rc = isam::ENOREC;
            break;
        }
        if (segno == ' ' || pds::lettera(r.data(), ca::CA_SEGNO) == segno) break;
    }
    if (rc != 0) {
        if (codice == "COMACC") return;
        if (rc == isam::ENOREC || rc == isam::ENOCURR)
            sbSegnalaPersonalizzazioneAssenteSub(codice);
        else
            sbErroreSub(fmt::format(" Errore {} in lettura archivio : /usr/sub/base/causa", rc));
        return;
    }
    const int n = riga++;
    fnEliminaRigaCausaleSub(ctx, n);
    sbIntestaRigaCausaleSub(ctx, n, r.data());
    pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO_UNITARIO, arrotondato(importo));
    if (!addizionale && fnIsCodiceInteressi730(codice) == 1) {
        pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO, arrotondato(interesse));
        pds::setDec(ctx->righe[n], rcb::RCB_PERCENTUALE, tasso);
    }
    *pds::posto(ctx->righe[n], rcb::RCB_BLOCCATA) = 1;
    sbInserisciSospesaAddizionaleSub(ctx, codice, importo, riga);
}

int sbValorizzaCausaliAddizionaliSub(CalcoloBustaSubContext* ctx) {
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        char* r = ctx->righe[n];
        const bool piu = pds::lettera(r, rcb::RCB_SEGNO) == '+';
        const bool fissato = *pds::posto(r, rcb::RCB_BLOCCATA) == 1;
        int tipo = -1;
        bool conSegno = true;
        if (personalizzazioneInizia(r, "COMUN"))
            tipo = COMUNALE;
        else if (personalizzazioneE(r, "REGION"))
            tipo = REGIONALE;
        else if (personalizzazioneE(r, "COMACC"))
            tipo = ACCONTO;
        else if (personalizzazioneInizia(r, "COMSO") && piu && !fissato)
            tipo = COMUNALE, conSegno = false;
        else if (personalizzazioneE(r, "REGSOS") && piu && !fissato)
            tipo = REGIONALE, conSegno = false;
        else if (personalizzazioneE(r, "ACCSOS") && piu)
            tipo = ACCONTO, conSegno = false;
        if (tipo < 0) continue;
        Dec importo;
        if (fnImportoRataAddizionaleSub(ctx, importo, tipo) != 1) importo = Dec{};
        // The advance's rows may have gone with the instalment: the walk goes on from this row.
        if (codiceRiga(ctx, n) <= 0) break;
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, importo);
        pds::setDec(r, rcb::RCB_IMPORTO,
                    conSegno && pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -importo : importo);
    }
    return 0;
}

void sbAssicuraRigaComaccSub(CalcoloBustaSubContext* ctx) {
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0; ++k)
        if (personalizzazioneE(ctx->righe[k], "COMACC")) return;
    {
        isam::ArchivioAperto causali("/usr/sub/base/causa", 'r', 'm');
        if (!causali) {
            sbErroreSub(fmt::format("Errore <{}> in apertura archivio: /usr/sub/base/causa",
                                    causali.errore()));
            return;
        }
    }
    int riga = fnRigheInUsoSub(ctx);
    fnInserisciCausaleAddizionaleSub(ctx, "COMACC", ACCONTO, ' ', riga);
}

int sbRipristinaCausaliAddizionaliSub(CalcoloBustaSubContext* ctx) {
    if (pds::intero(ctx->busta, sb::SB_NUMERO) > 0) {
        for (std::string_view sospesa : {"COMSOS", "REGSOS", "ACCSOS"})
            sbEliminaRighePersonalizzazioneTipoSub(ctx, sospesa, '+');
        for (std::string_view voce : {"COMUN", "REGION", "COMACC"})
            sbEliminaRighePersonalizzazioneSub(ctx, voce);
    }
    bool acconto = false;
    for (int n = 0; n < NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        char* r = ctx->righe[n];
        const bool piu = pds::lettera(r, rcb::RCB_SEGNO) == '+';
        if (personalizzazioneInizia(r, "COMUN") || personalizzazioneE(r, "REGION") ||
            (piu && (personalizzazioneE(r, "COMSOS") || personalizzazioneE(r, "REGSOS")))) {
            pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
            pds::setDec(r, rcb::RCB_IMPORTO, Dec{});
        }
        if (personalizzazioneE(r, "COMACC")) acconto = true;
    }
    if (!acconto) {
        int riga = fnRigheInUsoSub(ctx);
        fnInserisciCausaleAddizionaleSub(ctx, "COMACC", ACCONTO, ' ', riga);
    }
    return sbValorizzaCausaliAddizionaliSub(ctx);
}

}  // namespace kal::collab
