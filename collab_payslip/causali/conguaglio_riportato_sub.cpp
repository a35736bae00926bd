#include "collab_payslip/causali/conguaglio_riportato_sub.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "collab_payslip/causali/riga_udatt_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/testata/fine_collaborazione_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace rcb = pds::riga_causale_busta;

constexpr std::string_view IMCODE = "IMCODE";

// The scan record of the "IMCODE" total: the payslip in work, then the running sum.
struct ScansioneIMCODE {
    char busta[LUNGHEZZA_RECORD] = {};
    Dec somma;
    bool illeggibili = false;
};

}  // namespace

int fnSommaIMCODEBusta(char* busta, void* dati) {
    auto* s = static_cast<ScansioneIMCODE*>(dati);
    const std::string_view classi[] = {IMCODE};
    if (!fnImportoCausaliBustaRegistrataSub(busta, classi, true, s->somma)) s->illeggibili = true;
    return 1;
}

bool sbTotaleCausaliIMCODEAnno(CalcoloBustaSubContext*, const char* busta, Dec& totale) {
    ScansioneIMCODE s;
    std::memcpy(s.busta, busta, LUNGHEZZA_RECORD);
    const int mese = pds::intero(busta, sb::SB_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, sb::SB_ANNO), mese, pds::intero(busta, sb::SB_COLLABORATORE), "B", -1,
        mese, pds::lettera(busta, sb::SB_GENERE), pds::intero(busta, sb::SB_NUMERO), 0,
        fnSommaIMCODEBusta, &s);
    totale = s.somma;
    return !s.illeggibili;
}

int fnTotaleCausaliRICODE(CalcoloBustaSubContext*, const char* fine, Dec& totale) {
    const std::string_view classi[] = {"RICODE"};
    Dec ricode;
    if (!fnImportoCausaliBustaRegistrataSub(fine, classi, false, ricode)) return -1;
    // A refund item of no amount carries nothing over.
    if (ricode.zero()) return 0;
    totale -= ricode;
    return 1;
}

void sbInserisciCausaleIMCODESub(CalcoloBustaSubContext* ctx, char* busta) {
    std::vector<char> fine(LUNGHEZZA_RECORD, '\0');
    const int meseFine = fnLeggiBustaFineCollaborazioneSub(
        ctx->busta, pds::intero(busta, sb::SB_COLLABORATORE), fine.data());
    if (meseFine > 0) {
        std::vector<char> e(LUNGHEZZA_RECORD, '\0');
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(fine.data(), e.data(), 1, 0) == 0)
            sbImpostaRigaUDATTSub(ctx, busta,
                                  pds::dec(e.data(), sc::SC_ULTERIORE_FAMIGLIE_ECCEDENZA));
    }
    sbEliminaRighePersonalizzazioneSub(ctx, IMCODE);
    if (meseFine <= 0) return;
    // What the end-of-collaboration payslip refunded (negative) or recovered; nothing to carry
    // when it set no such item.
    Dec ricode;
    const int trovato = fnTotaleCausaliRICODE(ctx, fine.data(), ricode);
    Dec imcode;
    if (trovato < 0 || (trovato == 1 && !sbTotaleCausaliIMCODEAnno(ctx, busta, imcode))) {
        sbRifiutaCalcoloSub(ctx,
                            "Le voci di conguaglio riportato (RICODE, IMCODE) delle buste "
                            "precedenti del collaboratore non sono leggibili");
        return;
    }
    if (trovato == 0) return;
    Dec saldo = ricode.segno() < 0 ? ricode + imcode : ricode - imcode;
    if (saldo.zero()) return;
    const char segno = saldo.segno() > 0 ? '+' : '-';
    if (segno == '-') saldo = -saldo;
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    const int n = fnPrimaRigaLiberaSub(ctx);
    // The amount carried is owed one way or the other: without its item or a free row the payslip
    // stops rather than drop it.
    if (fnLeggiCausalePersonalizzazioneTipoSub(IMCODE, segno, definizione.data()) != 1 || n < 0) {
        sbRifiutaCalcoloSub(ctx, n < 0 ? "Nessuna riga libera per la causale IMCODE"
                                       : "Manca la causale IMCODE del conguaglio riportato");
        return;
    }
    sbIntestaRigaCausaleSub(ctx, n, definizione.data());
    char* riga = ctx->righe[n];
    const Dec importo = fnArrotondatoSub(saldo, 0);
    pds::setDec(riga, rcb::RCB_IMPORTO_UNITARIO, importo);
    pds::setDec(riga, rcb::RCB_IMPORTO, importo);
    *pds::posto(riga, rcb::RCB_BLOCCATA) = 1;
    sbCompattaRigheCausaliSub(ctx);
}

}  // namespace kal::collab
