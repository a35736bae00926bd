#include "payslip_engine/ferie/ferie_non_godute.hpp"

#include <cstring>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/solidarieta_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"
#include "payslip_engine/ferie/permessi_sospesi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
using namespace saldo_ferie;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace rcb = pds::riga_causale_busta;

constexpr int GIORNI_MINIMI = 15;
constexpr int MESI_ANNO = 12;
// The style of the engine's yes/no questions.
constexpr int STILE_DOMANDA = 68;

struct Giorno {
    int anno = 0, mese = 0, giorno = 0;
};

Giorno giornoDi(const char* record, const pds::Campo& campo) {
    const int n = pds::data(record, campo);
    if (n <= 0) return {};
    const core::DataCivile d = core::dataDaNumero(n);
    return {d.anno, d.mese, d.giorno};
}

// A paid-out row: its personalisation by the unit of the kind, the ledger kind it draws on and
// the balance of the work values (none for the ex-holidays).
struct NonGoduta {
    const char* inOre;
    const char* inGiorni;
    const pds::Campo* unita;  // the master's unit of the kind; leave is always in hours
    char tipo;
    int saldo;  // -1: no balance of the work values
};
constexpr NonGoduta NON_GODUTE[] = {{"NGOFEH", "NGOFEG", &di::DIP_PERMESSI_IN_ORE, 'F', TIPO_FERIE},
                                    {"NGOEXH", "NGOEXG", &di::DIP_UNITA_EX_FESTIVITA, 'A', -1},
                                    {"NGOPER", "NGOPER", nullptr, 'P', TIPO_PERMESSI}};

const pds::Campo& inizioAnnoLibro(char tipo) {
    return tipo == 'F'   ? pds::ditte::DT_INIZIO_FERIE
           : tipo == 'P' ? pds::ditte::DT_INIZIO_PERMESSI
                         : pds::ditte::DT_INIZIO_ALTRI;
}

bool bloccata(const char* r) {
    return pds::lettera(r, rcb::RCB_BLOCCATA) == 1;
}

// The row of a personalisation not locked by the user, -1 when none.
int rigaLibera(CalcoloBustaContext* ctx, const char* personalizzazione) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const char* r = ctx->righeCausali[n];
        if (leggiParola(r, rcb::RCB_CODICE) == 0) break;
        if (pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, personalizzazione) && !bloccata(r)) return n;
    }
    return -1;
}

bool leggiContratto(const char* dip, std::vector<char>& contratto) {
    contratto.assign(DIMENSIONE_RECORD, ' ');
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_CONTRATTO),
                pds::posto(dip, di::DIP_CONTRATTO), pds::tabco::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), pds::tabco::TC_LIVELLO),
                pds::posto(dip, di::DIP_LIVELLO), pds::tabco::TC_LIVELLO.lunghezza);
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto.data(),
                                               1) == 1;
}

// Under annual accrual, an employment that ends in the payslip's year keeps of each kind's
// accrued value the share of the months worked: M1 months employed in the year, M2 worked (a
// hiring before the 15th and a termination after the 14th count their month). With the ledger in
// force, what the ledger year accrued beyond that share becomes the kind's reduction, written as
// a reduction movement.
void riproporzionaAnnuale(CalcoloBustaContext* ctx, int chiedi) {
    char* busta = ctx->recordBusta;
    const char* dip = ctx->anagraficaDipendente;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const Giorno cessazione = giornoDi(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione.anno != anno) return;
    std::vector<char> contratto;
    if (!leggiContratto(dip, contratto) ||
        labor::svc5::fnGetMaturazioneFerieW32(
            dip, pds::lettera(contratto.data(), pds::tabco::TC_MATURAZIONE_FERIE)) != 'A')
        return;
    if (chiedi == 0 ||
        fnMessaggioBusta(0, 0, 0, STILE_DOMANDA,
                         "E' stata selezionata la maturazione delle ferie/permessi su base "
                         "annuale. Si desidera riproporzionare il valore del maturato annuale per "
                         "i mesi effettivamente lavorati?") != 0)
        return;
    const Giorno assunzione = giornoDi(busta, bu::BU_DATA_ASSUNZIONE);
    const bool assuntoNellAnno = assunzione.anno == anno;
    const int m1 = assuntoNellAnno
                       ? MESI_ANNO - assunzione.mese + (assunzione.giorno < GIORNI_MINIMI ? 1 : 0)
                       : MESI_ANNO;
    const int m2 = assuntoNellAnno ? cessazione.mese - assunzione.mese +
                                         (cessazione.giorno >= GIORNI_MINIMI ? 1 : 0)
                                   : cessazione.mese - (cessazione.giorno < GIORNI_MINIMI ? 1 : 0);
    FeriePermessiContesto& fp = ctx->feriePermessi;
    const bool libro = fnNuovaGestioneFeriePermessi(anno) == 1;
    for (int k = 0; k < 3; ++k) {
        const char tipo = k == TIPO_FERIE ? 'F' : k == TIPO_PERMESSI ? 'P' : 'A';
        if (pds::intero(ctx->recordDitta, inizioAnnoLibro(tipo)) == mese) continue;
        const Dec maturato = Dec::carica(fp.correnti[k][MATURATO], 7);
        const Dec quota = m2 <= 0 || m1 <= 0
                              ? Dec{}
                              : Dec::dividi(maturato * Dec::daIntero(m2), Dec::daIntero(m1));
        quota.salva(fp.correnti[k][MATURATO], 7);
        if (!libro) continue;
        char q[7], riduzione[7];
        quota.salva(q, 7);
        fnResiduoMaturatoMeseFeper(ctx->recordDitta, dip, busta, tipo, anno, mese,
                                   pds::intero(busta, bu::BU_DIPENDENTE), q, riduzione);
        std::memcpy(fp.correnti[k][RIDUZIONE], riduzione, 7);
        fnScriviMovimentoFeper(ctx->recordDitta, dip, busta, tipo, '6', ' ', '-',
                               fnUnitaTipoFeper(dip, tipo), 0, riduzione);
    }
}

// The balance of a paid-out row's kind from the carried-in work values: both residues, with the
// month's accrual when the employee works at least 15 days of it, less the re-proportioned
// reduction.
Dec saldoRiportato(CalcoloBustaContext* ctx, int k, char unita) {
    const char* busta = ctx->recordBusta;
    const FeriePermessiContesto& fp = ctx->feriePermessi;
    Dec q = Dec::carica(fp.riportati[k][RESIDUO_PRECEDENTE], 7) +
            Dec::carica(fp.riportati[k][RESIDUO], 7);
    const Dec mensile = Dec::carica(fp.riportati[k][MENSILE], 7);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const Giorno assunzione = giornoDi(busta, bu::BU_DATA_ASSUNZIONE);
    const Giorno cessazione = giornoDi(busta, bu::BU_DATA_CESSAZIONE);
    const bool assuntoNelMese = assunzione.anno == anno && assunzione.mese == mese;
    const bool cessatoNelMese = cessazione.anno == anno && cessazione.mese == mese;
    if (assuntoNelMese) {
        const int ultimo = cessatoNelMese ? cessazione.giorno : core::giorniNelMese(anno, mese);
        if (ultimo - assunzione.giorno > GIORNI_MINIMI - 1) q += mensile;
    } else if (cessatoNelMese && cessazione.giorno >= GIORNI_MINIMI) {
        q += mensile;
    } else if (cessazione.anno != 0 &&
               (cessazione.anno < anno || (cessazione.anno == anno && cessazione.mese < mese)) &&
               cessazione.giorno < GIORNI_MINIMI) {
        q -= mensile;
    }
    char riduzione[7], annuo[7];
    std::memcpy(riduzione, fp.correnti[k][RIDUZIONE], 7);
    std::memcpy(annuo, fp.correnti[k][ANNUO], 7);
    sbRiproporzionaMaturazione(ctx, annuo, riduzione, unita);
    return q - Dec::carica(riduzione, 7);
}

}  // namespace

void sbPagamentoFeriePermessiNonGoduti(CalcoloBustaContext* ctx, char* altriDati, int chiedi) {
    char* busta = ctx->recordBusta;
    char* dip = ctx->anagraficaDipendente;
    // A payslip without automatic items ("N") keeps its rows as they are.
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'N' ||
        (pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' && fnIsBustaSecondaria(busta) == 0))
        return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> datiC(4 * DIMENSIONE_RECORD, '\0');
    {
        std::vector<char> scheda(DIMENSIONE_RECORD, '\0'), altri(DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, dipendente, 1,
                                                            1) != 0 ||
            labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), anno, dipendente, 1,
                                                             1) != 0 ||
            labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                datiC.data(), anno, dipendente, labor::files::MODO_LEGGI_ESTESO, 1) != 0)
            return;
    }
    sbCaricaFeriePermessiRiportati(ctx, altriDati);
    riproporzionaAnnuale(ctx, chiedi);
    std::vector<char> contratto;
    if (leggiContratto(dip, contratto))
        sbMaturazioneLavoratoreIntermittente(ctx, contratto.data(), altriDati);
    sbRiportaFeriePermessiInBusta(ctx, altriDati);

    const bool socioModoUno = pds::lettera(dip, di::DIP_TIPO_DIPENDENTE) == 'D' &&
                              pds::lettera(dip, di::DIP_TIPO_COLLABORATORE) == '1';
    const bool libro = fnNuovaGestioneFeriePermessi(anno) == 1;
    bool tolte = false;
    if (!socioModoUno) {
        for (const NonGoduta& g : NON_GODUTE) {
            const char unita =
                g.unita == nullptr ? 'H' : (pds::lettera(dip, *g.unita) == 'H' ? 'H' : 'G');
            const int n = rigaLibera(ctx, unita == 'H' ? g.inOre : g.inGiorni);
            if (n < 0) continue;
            char* r = ctx->righeCausali[n];
            Dec q;
            if (libro) {
                const int causale = leggiParola(r, rcb::RCB_CODICE);
                char corrente[7], precedente[7];
                fnCalcolaResiduiFeper(ctx, ctx->recordDitta, dip, g.tipo, anno, mese, dipendente,
                                      '5', corrente, causale, 0, 0, nullptr);
                fnCalcolaResiduiFeper(ctx, ctx->recordDitta, dip, g.tipo, anno, mese, dipendente,
                                      '#', precedente, causale, 0, 0, nullptr);
                q = Dec::carica(corrente, 7) + Dec::carica(precedente, 7);
            } else if (g.saldo >= 0) {
                q = saldoRiportato(ctx, g.saldo, unita);
            } else {
                continue;
            }
            pds::setDec(r, rcb::RCB_ORE, q);
            if (q.zero()) {
                fnEliminaRigaCausale(ctx, n);
                tolte = true;
            }
        }
    }
    if (tolte) sbCompattaRigheCausali(ctx);

    // The leave suspended in 2017 and 2018 (2019 under the contract's option "2").
    if (anno == 2017 || anno == 2018 ||
        (anno == 2019 && !contratto.empty() &&
         pds::lettera(contratto.data(), pds::tabco::TC_OPZIONE_PERMESSI_SOSPESI) == '2')) {
        const int persos = fnTrovaRigaPersonalizzazione(ctx, "PERSOS");
        if (persos >= 0) {
            if (fnTrovaRigaPersonalizzazione(ctx, "STPERM") >= 0)
                sbEliminaRighePersonalizzazione(ctx, "PERSOS");
            else
                sbRegistraPermessiSospesiFeper(ctx, busta, dip, ctx->datiSupplementariDipendente,
                                               ctx->recordDitta, persos);
        }
    }

    sbStornoFeriePermessiNonGoduti(ctx, busta, altriDati, datiC.data());
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (leggiParola(ctx->righeCausali[n], rcb::RCB_CODICE) == 0) break;
        fnScaricaAssenzeGoduteFeper(ctx, busta, ctx->recordDitta, dip, n);
    }
}

int sbFeriePermessiGodutiInBusta(CalcoloBustaContext* ctx, int /*riga*/, int /*modo*/) {
    if (fnNuovaGestioneFeriePermessi(pds::intero(ctx->recordBusta, bu::BU_ANNO)) == 1) return 0;
    sbErroreBusta(99,
                  "Calcolo della busta interrotto: il passo sbFeriePermessiGodutiInBusta non e' "
                  "ancora disponibile per gli anni senza libro ferie. La busta non e' stata "
                  "calcolata e non va registrata.");
    return -1;
}

}  // namespace kal::payslip
