#include "payslip_engine/ferie/righe_residui.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/feper.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;
constexpr std::size_t LUNGHEZZA_DESCRIZIONE = 256;

namespace bu = pds::buste;
namespace fp = pds::feper;

// The item names of a kind: carried-over quantity in hours and days, residue in hours and days
// (nullptr where the kind has none).
struct NomiResidui {
    const char* riportoOre;
    const char* riportoGiorni;
    const char* residuoOre;
    const char* residuoGiorni;
};

NomiResidui nomiResidui(char tipo) {
    switch (tipo) {
        case 'F':
            return {"FGOACH", "FGOACG", "FERCOH", "FERCOG"};
        case 'A':
            return {"AGOACH", "AGOACG", "ALTCOH", "ALTCOG"};
        default:
            return {"PGOACH", nullptr, "PERCOH", nullptr};
    }
}

// Log fields of the holiday groups (days 110-114, hours 115-119) and of the residue.
constexpr int LOG_GRUPPI_GIORNI = 110;
constexpr int LOG_GRUPPI_ORE = 115;
constexpr int LOG_RESIDUO_GIORNI = 108;
constexpr int LOG_RESIDUO_ORE = 109;
// The quantity of this payslip's takings from earlier residue among the ledger's totals.
constexpr int TOTALE_GODUTO_PRECEDENTI_BUSTA = 5;
constexpr int TOTALI_LIBRO = 8;

void cancellaLog(CalcoloBustaContext* ctx, int primo, int quanti) {
    for (int i = 0; i < quanti; ++i)
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), primo + i);
}

Dec converti(CalcoloBustaContext* ctx, Dec q, char unita) {
    char da[7], a[7];
    q.salva(da, 7);
    fnConvertiOreGiorniFeriePermessi(ctx->anagraficaDipendente, ctx->recordBusta, da, a, unita);
    return Dec::carica(a, 7);
}

}  // namespace

GruppoResidui* gruppiResidui() {
    static GruppoResidui gruppi[GRUPPI_RESIDUI];
    return gruppi;
}

void sbDescrizioneResiduiAnni(int gruppo, const char* unita, char* testo) {
    std::string descrizione;
    if (gruppo >= 0 && gruppo < GRUPPI_RESIDUI) {
        const char* parole = std::strcmp(unita, "ore") == 0 ? "ore residue" : "giorni residui";
        for (const auto& a : gruppiResidui()[gruppo].anni) {
            if (a.anno == 0) break;
            char parte[80];
            std::snprintf(parte, sizeof parte, "da %12s %s %04d", a.quantita.testo(2).c_str(),
                          parole, a.anno);
            descrizione += parte;
        }
    }
    const std::size_t n = std::min(descrizione.size(), LUNGHEZZA_DESCRIZIONE - 1);
    std::memcpy(testo, descrizione.data(), n);
    testo[n] = '\0';
}

int fnImpostaRigaResiduo(CalcoloBustaContext* ctx, const char* personalizzazione, char tipoRiga,
                         const char* quantita, const char* unitario) {
    const Dec q = Dec::carica(quantita, 7);
    if (q <= Dec{}) return 0;
    const std::string_view nome(personalizzazione, strnlen(personalizzazione, 6));
    int n = -1;
    for (int i = 0; i < RIGHE && n < 0; ++i) {
        const char* r = riga(ctx, i);
        if (codiceRiga(ctx, i) > 0 && pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, nome) &&
            (unitario == nullptr ||
             pds::dec(r, rcb::RCB_IMPORTO_UNITARIO) == Dec::carica(unitario, 7)))
            n = i;
    }
    int esito = 0;
    if (n < 0) {
        for (int i = 0; i < RIGHE && n < 0; ++i)
            if (codiceRiga(ctx, i) <= 0) n = i;
        if (n < 0) return 0;
        esito = 1;
    } else if (pds::dec(riga(ctx, n), rcb::RCB_ORE) == q) {
        return 0;
    }

    fnEliminaRigaCausale(ctx, n);
    char definizione[DIMENSIONE_RECORD] = {};
    const std::string cercato(nome);
    if (fnLeggiCausalePersonalizzazione(cercato.c_str(), definizione) != 1 ||
        fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE)) != 0) {
        // The cleared row must not stay between used ones.
        sbCompattaRigheCausali(ctx);
        return 0;
    }
    sbImpostaRigaDaDefinizione(ctx, n, definizione, tipoRiga);
    char* r = riga(ctx, n);
    pds::setDec(r, rcb::RCB_ORE, q);
    if (unitario != nullptr) pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec::carica(unitario, 7));
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    sbCompattaRigheCausali(ctx);
    return esito;
}

int sbValorizzaResiduiFeriePermessi(CalcoloBustaContext* ctx, char tipo) {
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' ||
        pds::lettera(busta, bu::BU_FLAG_CALCOLO) != 'S' || !fnNuovaGestioneFeriePermessi(anno))
        return 0;
    const NomiResidui nomi = nomiResidui(tipo);
    const char unitaTipo = fnUnitaTipoFeper(anagrafica, tipo);
    const bool ferie = tipo == 'F';

    // The ledger is read before any row goes, so that a ledger that cannot be read changes
    // nothing on the payslip.
    char totali[TOTALI_LIBRO * 7];
    if (fnContributiFeriePermessiNonGoduti(totali, busta, anagrafica, ctx->recordDitta, tipo) != 0)
        return 1;
    char anniObbligo[fp::tracciato.lunghezza];
    const Dec daContribuire = Dec::carica(totali + 7 * TOTALE_GODUTO_PRECEDENTI_BUSTA, 7);
    const int conAnni =
        daContribuire.zero()
            ? 0
            : fnLeggiResiduiAnniObbligo(ctx->recordDitta, anagrafica, anniObbligo, tipo, busta);

    for (const char* nome :
         {nomi.riportoOre, nomi.residuoOre, nomi.riportoGiorni, nomi.residuoGiorni})
        if (nome != nullptr) sbEliminaRighePersonalizzazione(ctx, nome);

    if (ferie) cancellaLog(ctx, LOG_GRUPPI_GIORNI, 2 * GRUPPI_RESIDUI);
    GruppoResidui locali[GRUPPI_RESIDUI];
    GruppoResidui* gruppi = ferie ? gruppiResidui() : locali;
    for (int g = 0; g < GRUPPI_RESIDUI; ++g)
        gruppi[g] = GruppoResidui{};

    if (!daContribuire.zero()) {
        if (conAnni != 0) {
            for (int k = GRUPPI_RESIDUI - 1; k >= 0; --k) {
                const int annoSlot = pds::intero(anniObbligo, fp::FP_ANNO_MATURAZIONE, k);
                const Dec quantita = pds::dec(anniObbligo, fp::FP_RESIDUO_2, k);
                if (annoSlot == 0 || quantita.zero()) continue;
                const char unita = pds::lettera(anniObbligo, fp::FP_UNITA_SLOT, k);
                const Dec unitario = pds::dec(anniObbligo, fp::FP_IMPORTO_3, k);
                GruppoResidui* gruppo = nullptr;
                for (int g = 0; g < GRUPPI_RESIDUI && gruppo == nullptr; ++g)
                    if (gruppi[g].unita == unita && gruppi[g].importoUnitario == unitario)
                        gruppo = &gruppi[g];
                for (int g = 0; g < GRUPPI_RESIDUI && gruppo == nullptr; ++g)
                    if (gruppi[g].unita == ' ') gruppo = &gruppi[g];
                if (gruppo == nullptr) continue;
                gruppo->unita = unita;
                gruppo->importoUnitario = unitario;
                gruppo->quantita += quantita;
                if (ferie) {
                    for (AnnoResiduo& a : gruppo->anni) {
                        if (a.anno != 0) continue;
                        a = {annoSlot, quantita};
                        break;
                    }
                }
            }
        }

        Dec q = daContribuire;
        for (int g = 0; g < GRUPPI_RESIDUI && gruppi[g].unita != ' ' && !q.zero(); ++g) {
            GruppoResidui& gruppo = gruppi[g];
            const bool altraUnita = (gruppo.unita == 'H') != (unitaTipo == 'H');
            if (altraUnita) q = converti(ctx, q, unitaTipo);
            if (!(gruppo.quantita < q)) {
                gruppo.quantita = q;
                q = Dec{};
            } else {
                q -= gruppo.quantita;
            }
            if (altraUnita) q = converti(ctx, q, gruppo.unita);
            const bool inOre = gruppo.unita == 'H';
            char quantita[7], unitario[7];
            gruppo.quantita.salva(quantita, 7);
            gruppo.importoUnitario.salva(unitario, 7);
            if (ferie) {
                char descrizione[LUNGHEZZA_DESCRIZIONE];
                sbDescrizioneResiduiAnni(g, inOre ? "ore" : "gg", descrizione);
                char importo[7] = {};
                LogCalcoliArg dq{}, du{}, di{};
                mul_buf_log(ctx, (inOre ? LOG_GRUPPI_ORE : LOG_GRUPPI_GIORNI) + g, "", quantita,
                            fnLogArgTesto(&dq, descrizione), unitario,
                            fnLogArgTesto(&du, "Importo Causale"), importo, fnLogArgTesto(&di, ""));
            }
            const char* nome =
                inOre || nomi.riportoGiorni == nullptr ? nomi.riportoOre : nomi.riportoGiorni;
            fnImpostaRigaResiduo(ctx, nome, 'C', quantita, unitario);
        }
    }

    if (pds::intero(busta, bu::BU_NUMERO) != 0) return 0;
    const int campoLog = !ferie ? -1 : unitaTipo == 'H' ? LOG_RESIDUO_ORE : LOG_RESIDUO_GIORNI;
    char residuo[7];
    fnCalcolaResiduiFeper(ctx, ctx->recordDitta, anagrafica, tipo, anno,
                          pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_DIPENDENTE),
                          '*', residuo, 0, campoLog >= 0 ? -1 : 0, campoLog, "Residuo ferie");
    if (!Dec::carica(residuo, 7).zero()) {
        const char* nome = unitaTipo == 'H' || nomi.residuoGiorni == nullptr ? nomi.residuoOre
                                                                             : nomi.residuoGiorni;
        fnImpostaRigaResiduo(ctx, nome, 'C', residuo, nullptr);
    } else if (campoLog >= 0) {
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), campoLog);
    }
    return 0;
}

}  // namespace kal::payslip
