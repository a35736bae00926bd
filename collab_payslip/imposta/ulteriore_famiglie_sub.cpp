#include "collab_payslip/imposta/ulteriore_famiglie_sub.hpp"

#include <vector>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/causali/riga_udatt_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/familiari_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/detrazioni_sub.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/labor/familiari_carico.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace rcb = pds::riga_causale_busta;
namespace sd = pds::sub_dip;
namespace dz = pds::detraz;
using core::Dec;

constexpr int CODICE_DETRAZ_I = 'I';
constexpr int MESI = 12;

constexpr std::string_view UDATT = "UDATT";
constexpr std::string_view RIMDTL = "RIMDTL";
// The two amounts of the carried deduction: the part the tax absorbs, the part paid back.
constexpr int ASSORBITA = 0;
constexpr int RIMBORSATA = 1;


// What the collaborator's payslips of the year before this one paid back through "UDATT"; false
// when one of them cannot be read.
bool udattPagatoAnno(const char* busta, Dec& totale) {
    const std::string_view classi[] = {UDATT};
    bool letti = true;
    sbScorriBustePrecedentiSub(busta, [&](const char* x) {
        const char genere = pds::lettera(x, sb::SB_GENERE);
        if ((genere == 'A' || genere == 'B') &&
            !fnImportoCausaliBustaRegistrataSub(x, classi, false, totale, '+'))
            letti = false;
        return letti;
    });
    return letti;
}

}  // namespace

int fnUlterioreDetrazioneFamiglieSub(CalcoloBustaSubContext* ctx, char* anagrafica,
                                     const char* busta, Dec reddito, Dec& risultato, int tipo) {
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int mese = pds::intero(busta, sb::SB_MESE);
    const bool annoPrecedente = (mese == 1 || mese == 2) &&
                                mese == pds::intero(ctx->ditta, pds::sub_ditte::DS_MESE_CONGUAGLIO);
    const bool differita = pds::lettera(busta, sb::SB_FINE_COLLABORAZIONE) == 'S';
    Dec pagato;
    if (tipo == 3 && !(annoPrecedente && differita) && !udattPagatoAnno(busta, pagato)) {
        sbRifiutaCalcoloSub(ctx, "Le voci UDATT di una busta precedente del collaboratore non si "
                                 "possono leggere");
        return 0;
    }
    if (pds::lettera(anagrafica, sd::SD_ULTERIORE_FAMIGLIE_NUMEROSE) != 'S') {
        if (pagato.segno() <= 0) return 0;
        risultato = -pagato;
        return 1;
    }
    int annoTabella = pds::intero(busta, sb::SB_ANNO_DETRAZIONI);
    if ((annoPrecedente && !differita) || ctx->codiceElaborazione == 5) --annoTabella;
    std::vector<char> familiari(
        static_cast<std::size_t>(pds::familiari_carico::tracciato.lunghezza), ' ');
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    if (fnLeggiFamiliariACaricoSub(anagrafica, busta, pds::intero(anagrafica, sd::SD_CODICE),
                                   pds::intero(anagrafica, sd::SD_ANNO_FAMILIARI),
                                   familiari.data(), tipo) != 0 ||
        labor::svc4::LeggiArchivioLire_Euro(annoTabella, 0, CODICE_DETRAZ_I, "/usr/base/detraz",
                                            tabella.data(), 1) < 1)
        return 0;
    const char* t = tabella.data();
    Dec k;
    bool figli = false;
    for (int m = 0; m < fnNumeroFamiliariSub(anagrafica); ++m)
        if (labor::fnParentelaFamiliare(anagrafica, familiari.data(), m) == 'F') figli = true;
    if (figli) {
        // The children's income limit, raised for each child after the first.
        const Dec limite =
            pds::dec(t, dz::DZ_FIGLI_LIMITE) +
            pds::dec(t, dz::DZ_FIGLI_AUMENTO_LIMITE) *
                Dec::daIntero(fnMassimoFigliACaricoMese(familiari.data(), anagrafica) - 1);
        k = fnCoefficienteDetrazioneSub(limite - reddito, limite);
    }
    if (k.segno() <= 0 && reddito > pds::dec(t, dz::DZ_CONIUGE_LIMITE, 2)) return 0;
    const Dec annua = pds::dec(t, dz::DZ_ULTERIORE_FAMIGLIE_NUMEROSE);
    const int meseFine = core::dataDaNumero(pds::data(busta, sb::SB_DATA_CESSAZIONE)).mese;
    Dec base;
    if (tipo == 1) {
        // Monthly only up to February 2022.
        if (anno * 100 + mese > 202202) return 0;
        char mesi[MESI];
        sbMesiDetrazioneBustaSub(mesi, busta);
        base = Dec::dividi(annua, Dec::daIntero(MESI)) * Dec::daIntero(fnContaMesiSub(mesi));
    } else if (annoTabella < 2022) {
        base = differita ? Dec::dividi(annua, Dec::daIntero(MESI)) * Dec::daIntero(meseFine)
                         : annua;
    } else if (annoTabella == 2022) {
        // January and February 2022, or up to the end month of a deferred adjustment.
        const int mesi = differita && meseFine >= 1 && meseFine <= 2 ? meseFine : 2;
        base = Dec::dividi(annua, Dec::daIntero(MESI)) * Dec::daIntero(mesi);
    }
    risultato =
        fnArrotondatoSub(
            fnPercentualeSub(base, pds::dec(anagrafica, sd::SD_QUOTA_FAMIGLIE_NUMEROSE)), 0) -
        pagato;
    return 1;
}

void sbImpostaRigaRIMDTLSub(CalcoloBustaSubContext* ctx, char* busta, Dec importo) {
    if (pds::lettera(busta, sb::SB_RICALCOLABILE) == 'N') return;
    sbEliminaRighePersonalizzazioneTipoSub(ctx, RIMDTL, '+');
    if (importo.zero()) return;
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    // A credit owed to the collaborator that finds no item, or no free row, stops the payslip
    // rather than go unpaid.
    if (fnLeggiCausalePersonalizzazioneTipoSub(RIMDTL, '+', definizione.data()) != 1) {
        sbRifiutaCalcoloSub(ctx, "Manca la causale RIMDTL del rimborso del credito d'imposta non "
                                 "utilizzato");
        return;
    }
    const int n = fnPrimaRigaLiberaSub(ctx);
    if (n < 0) {
        sbRifiutaCalcoloSub(ctx, "Nessuna riga libera per la causale RIMDTL");
        return;
    }
    sbIntestaRigaCausaleSub(ctx, n, definizione.data());
    pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO_UNITARIO, importo);
    pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO, importo);
    sbCompattaRigheCausaliSub(ctx);
}

void sbConguagliaUDATTSub(CalcoloBustaSubContext* ctx, char* busta, char* e) {
    if (pds::lettera(busta, sb::SB_TIPO_COLLABORATORE) == '5') return;
    if (pds::lettera(busta, sb::SB_CONGUAGLIO) == 'C') {
        pds::setDec(e, sc::SC_ULTERIORE_DETRAZIONE, Dec{}, ASSORBITA);
        pds::setDec(e, sc::SC_ULTERIORE_DETRAZIONE, Dec{}, RIMBORSATA);
        if (!pds::dec(e, sc::SC_ULTERIORE_FAMIGLIE_ECCEDENZA).zero()) return;
    }
    // The whole deduction of the month, the part paid back by an earlier computation included.
    Dec daAssorbire = pds::dec(e, sc::SC_ULTERIORE_DETRAZIONE, ASSORBITA) +
                      pds::dec(e, sc::SC_ULTERIORE_DETRAZIONE, RIMBORSATA);
    const Dec imposta = pds::dec(busta, sb::SB_IRPEF_NETTA);
    Dec rimborsata;
    if (imposta.segno() <= 0) {
        rimborsata = daAssorbire;
        daAssorbire = Dec{};
    } else if (imposta >= daAssorbire) {
        pds::setDec(busta, sb::SB_IRPEF_NETTA, imposta - daAssorbire);
    } else {
        rimborsata = daAssorbire - imposta;
        daAssorbire = imposta;
        pds::setDec(busta, sb::SB_IRPEF_NETTA, Dec{});
    }
    pds::setDec(e, sc::SC_ULTERIORE_DETRAZIONE, daAssorbire, ASSORBITA);
    pds::setDec(e, sc::SC_ULTERIORE_DETRAZIONE, rimborsata, RIMBORSATA);
    sbImpostaRigaUDATTSub(ctx, busta, rimborsata);
}

}  // namespace kal::collab
