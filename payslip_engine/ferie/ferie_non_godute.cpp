#include "payslip_engine/ferie/ferie_non_godute.hpp"

#include <cstdio>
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
#include "payslip_engine/regole_comuni/movimenti_ferie_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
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

// The residue available to a paid-out row, kept beside its quantity among the row's work amounts.
constexpr int RESIDUO_DISPONIBILE = 0;

char unitaDi(const char* dip, const NonGoduta& g) {
    return g.unita == nullptr ? 'H' : (pds::lettera(dip, *g.unita) == 'H' ? 'H' : 'G');
}
const char* personalizzazioneDi(const char* dip, const NonGoduta& g) {
    return unitaDi(dip, g) == 'H' ? g.inOre : g.inGiorni;
}

// The paid-out kind row `r` pays (by the employee's units), nullptr for any other row.
const NonGoduta* nonGodutaDi(const char* dip, const char* r) {
    for (const NonGoduta& g : NON_GODUTE)
        if (pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, personalizzazioneDi(dip, g))) return &g;
    return nullptr;
}

// Any of the paid-out personalisations, whatever the unit.
bool rigaNonGoduta(const char* r) {
    for (const NonGoduta& g : NON_GODUTE)
        if (pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, g.inOre) ||
            pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, g.inGiorni))
            return true;
    return false;
}

// The residues carried in from the earlier payslips.
ResiduiNonGoduti baseRiportata(const CalcoloBustaContext* ctx) {
    ResiduiNonGoduti b;
    for (int k = 0; k < 3; ++k) {
        b.residuoPrecedente[k] =
            Dec::carica(ctx->feriePermessi.riportati[k][RESIDUO_PRECEDENTE], 7);
        b.residuo[k] = Dec::carica(ctx->feriePermessi.riportati[k][RESIDUO], 7);
    }
    return b;
}

bool socioCooperativa(const char* dip) {
    return pds::lettera(dip, di::DIP_TIPO_DIPENDENTE) == 'D';
}

// The ledger's balance of a kind at the payslip's month: the year's residue and the signed
// earlier residue, leaving out the movements of the paid-out row's own item.
Dec saldoLibro(CalcoloBustaContext* ctx, char tipo, int causale) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    char corrente[7], precedente[7];
    fnCalcolaResiduiFeper(ctx, ctx->recordDitta, ctx->anagraficaDipendente, tipo, anno, mese,
                          dipendente, '5', corrente, causale, 0, 0, nullptr);
    fnCalcolaResiduiFeper(ctx, ctx->recordDitta, ctx->anagraficaDipendente, tipo, anno, mese,
                          dipendente, '#', precedente, causale, 0, 0, nullptr);
    return Dec::carica(corrente, 7) + Dec::carica(precedente, 7);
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

// Which rule of the days worked decides the month's accrual of a paid-out balance: the payment
// (a hiring in the month needs more than 14 days from the hiring day, a termination before the
// 15th of an earlier month takes the accrual off) or the residue of a row (more than 14 days
// counting the hiring day).
enum class RegolaMese { Pagamento, Residuo };

// The month's accrual `mensile` as the days the employee works in the payslip's month count it.
Dec rateoDelMese(const char* busta, const Dec& mensile, RegolaMese regola) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const Giorno assunzione = giornoDi(busta, bu::BU_DATA_ASSUNZIONE);
    const Giorno cessazione = giornoDi(busta, bu::BU_DATA_CESSAZIONE);
    const bool assuntoNelMese = assunzione.anno == anno && assunzione.mese == mese;
    const bool cessatoNelMese = cessazione.anno == anno && cessazione.mese == mese;
    if (assuntoNelMese) {
        const int ultimo = cessatoNelMese ? cessazione.giorno : core::giorniNelMese(anno, mese);
        const int giorni = ultimo - assunzione.giorno + (regola == RegolaMese::Residuo ? 1 : 0);
        return giorni > GIORNI_MINIMI - 1 ? mensile : Dec{};
    }
    if (cessatoNelMese) return cessazione.giorno >= GIORNI_MINIMI ? mensile : Dec{};
    if (regola == RegolaMese::Pagamento && cessazione.anno != 0 &&
        (cessazione.anno < anno || (cessazione.anno == anno && cessazione.mese < mese)) &&
        cessazione.giorno < GIORNI_MINIMI)
        return -mensile;
    return Dec{};
}

// The kind's reduction of this calculation re-proportioned against its annual entitlement.
Dec riduzioneRiproporzionata(CalcoloBustaContext* ctx, int k, char unita) {
    const FeriePermessiContesto& fp = ctx->feriePermessi;
    char riduzione[7], annuo[7];
    std::memcpy(riduzione, fp.correnti[k][RIDUZIONE], 7);
    std::memcpy(annuo, fp.correnti[k][ANNUO], 7);
    sbRiproporzionaMaturazione(ctx, annuo, riduzione, unita);
    return Dec::carica(riduzione, 7);
}

// The ex-holidays left on the payslip's other data: the earlier residue and the residue, the
// month's quantity already in them.
Dec residuoExFestivita(const CalcoloBustaContext* ctx) {
    const char* a = ctx->altriDatiBusta;
    if (a == nullptr) return Dec{};
    return pds::dec(a, pds::abuste::AB_ORE_RIPOSO_COMPENSATIVO) +
           pds::dec(a, pds::abuste::AB_ORE_RIPOSO_COMPENSATIVO_2);
}

// Before the ledger: what the paid-out row of kind `g` can pay, from the carried-in residues and
// the month's accrual as the days worked count it (ex-holidays from the payslip's other data).
Dec residuoSenzaLibro(CalcoloBustaContext* ctx, const NonGoduta& g, const ResiduiNonGoduti& base,
                      RegolaMese regola) {
    if (g.saldo < 0) return residuoExFestivita(ctx);
    const Dec mensile = Dec::carica(ctx->feriePermessi.riportati[g.saldo][MENSILE], 7);
    return base.residuoPrecedente[g.saldo] + base.residuo[g.saldo] +
           rateoDelMese(ctx->recordBusta, mensile, regola);
}

Dec residuoDisponibile(const char* r) {
    return pds::dec(r, rcb::RCB_LAVORO, RESIDUO_DISPONIBILE);
}

// Applies taking row `n` to the paid-out row of its kind among the first rows (up to row `n` in
// mode 1, all of them otherwise): mode 2 gives the paid-out row back its whole residue (the
// taking row went), the other modes take the row's quantity off it.
void fnGodutoRigaVecchiaGestione(CalcoloBustaContext* ctx, int n, int modo) {
    const char* dip = ctx->anagraficaDipendente;
    const char* r = ctx->righeCausali[n];
    if (leggiParola(r, rcb::RCB_CODICE) == 0 || rigaNonGoduta(r)) return;
    const NonGoduta* g = nullptr;
    switch (pds::lettera(r, rcb::RCB_CLASSE_ASSENZA)) {
        case '1':
        case '5':
        case '6':
            g = &NON_GODUTE[0];
            break;
        case '2':
        case '7':
        case '8':
            g = &NON_GODUTE[2];
            break;
        case '3':
            g = &NON_GODUTE[1];
            break;
        default:
            return;
    }
    const char* personalizzazione = personalizzazioneDi(dip, *g);
    const int ultima = modo == 1 ? n : riga_causale::NUMERO_RIGHE - 1;
    for (int j = 0; j <= ultima; ++j) {
        char* p = ctx->righeCausali[j];
        if (leggiParola(p, rcb::RCB_CODICE) == 0) break;
        if (!pds::inizia(p, rcb::RCB_PERSONALIZZAZIONE, personalizzazione) || bloccata(p)) continue;
        pds::setDec(p, rcb::RCB_ORE,
                    modo == 2 ? residuoDisponibile(p)
                              : pds::dec(p, rcb::RCB_ORE) - pds::dec(r, rcb::RCB_ORE));
        return;
    }
}

}  // namespace

void sbLeggiValoriUltimaBusta(CalcoloBustaContext* ctx, ResiduiNonGoduti* valori) {
    *valori = ResiduiNonGoduti{};
    const char* busta = ctx->recordBusta;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        char testo[96];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return;
    }
    const Giorno cessazione = giornoDi(busta, bu::BU_DATA_CESSAZIONE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int ultimoMese =
        cessazione.anno == anno && cessazione.mese == mese ? mese - 1 : cessazione.mese;
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    pds::setLettera(record.data(), bu::BU_TIPO, 'B');
    pds::setIntero(record.data(), bu::BU_ANNO, cessazione.anno);
    pds::setIntero(record.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(record.data(), bu::BU_MESE, 1);
    // The additional payslips of a month come before its base ones in the key.
    pds::setLettera(record.data(), bu::BU_GENERE, 'A');
    pds::setIntero(record.data(), bu::BU_NUMERO, 0);
    bool letta = false;
    std::vector<char> ultima;
    for (int rc = buste.leggiDaChiave(record); rc == 0; rc = buste.leggiSuccessivo(record)) {
        const char* r = record.data();
        if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r, bu::BU_ANNO) != cessazione.anno ||
            pds::intero(r, bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r, bu::BU_MESE) > ultimoMese)
            break;
        const char genere = pds::lettera(r, bu::BU_GENERE);
        // A base payslip, or an additional one that pays none of the additional months.
        if (genere != 'B' && !(genere == 'A' && pds::lettera(r, bu::BU_SOTTOGENERE) == 'N'))
            continue;
        const bool questa = pds::intero(r, bu::BU_ANNO) == anno &&
                            pds::intero(r, bu::BU_MESE) == mese &&
                            genere == pds::lettera(busta, bu::BU_GENERE) &&
                            pds::intero(r, bu::BU_NUMERO) == pds::intero(busta, bu::BU_NUMERO);
        if (questa) continue;
        ultima = record;
        letta = true;
    }
    if (!letta) return;
    struct Campi {
        const pds::Campo* residuoPrecedente;
        const pds::Campo* residuo;
        const pds::Campo* maturato;
    };
    constexpr Campi CAMPI[3] = {
        {&bu::BU_RESIDUO_PRECEDENTE_FERIE, &bu::BU_RESIDUO_FERIE, &bu::BU_MATURATO_FERIE},
        {&bu::BU_RESIDUO_PRECEDENTE_PERMESSI, &bu::BU_RESIDUO_PERMESSI, &bu::BU_MATURATO_PERMESSI},
        {&bu::BU_RESIDUO_PRECEDENTE_ALTRI, &bu::BU_RESIDUO_ALTRI, &bu::BU_MATURATO_ALTRI}};
    for (int k = 0; k < 3; ++k) {
        valori->residuoPrecedente[k] = pds::dec(ultima.data(), *CAMPI[k].residuoPrecedente);
        valori->residuo[k] = pds::dec(ultima.data(), *CAMPI[k].residuo);
        pds::dec(ultima.data(), *CAMPI[k].maturato)
            .salva(ctx->feriePermessi.correnti[k][MATURATO], 7);
    }
}

void sbResiduiRigheNonGodute(CalcoloBustaContext* ctx, int n) {
    char* r = ctx->righeCausali[n];
    const char* dip = ctx->anagraficaDipendente;
    const NonGoduta* g = nonGodutaDi(dip, r);
    if (g == nullptr || ctx->modoCalcolo == 1) return;
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    std::vector<char> scheda(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), anno, pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) != 0)
        return;
    if (socioCooperativa(dip) && pds::lettera(dip, di::DIP_TIPO_COLLABORATORE) != '2') return;
    Dec residuo;
    if (fnNuovaGestioneFeriePermessi(anno) == 1) {
        residuo = saldoLibro(ctx, g->tipo, leggiParola(r, rcb::RCB_CODICE));
    } else {
        sbCaricaFeriePermessiRiportati(ctx, ctx->altriDatiBusta);
        residuo = residuoSenzaLibro(ctx, *g, baseRiportata(ctx), RegolaMese::Residuo);
    }
    pds::setDec(r, rcb::RCB_LAVORO, residuo, RESIDUO_DISPONIBILE);
}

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
    // A termination of an earlier month pays what the last payslip before it left.
    ResiduiNonGoduti base = baseRiportata(ctx);
    const Giorno cessazione = giornoDi(busta, bu::BU_DATA_CESSAZIONE);
    if (cessazione.anno != 0 &&
        (cessazione.anno < anno || (cessazione.anno == anno && cessazione.mese < mese)))
        sbLeggiValoriUltimaBusta(ctx, &base);
    riproporzionaAnnuale(ctx, chiedi);
    std::vector<char> contratto;
    if (leggiContratto(dip, contratto))
        sbMaturazioneLavoratoreIntermittente(ctx, contratto.data(), altriDati);
    sbRiportaFeriePermessiInBusta(ctx, altriDati);

    const bool socioModoUno =
        socioCooperativa(dip) && pds::lettera(dip, di::DIP_TIPO_COLLABORATORE) == '1';
    const bool libro = fnNuovaGestioneFeriePermessi(anno) == 1;
    bool tolte = false;
    if (!socioModoUno) {
        for (const NonGoduta& g : NON_GODUTE) {
            const char unita = unitaDi(dip, g);
            const int n = rigaLibera(ctx, personalizzazioneDi(dip, g));
            if (n < 0) continue;
            char* r = ctx->righeCausali[n];
            Dec residuo, q;
            if (libro) {
                residuo = saldoLibro(ctx, g.tipo, leggiParola(r, rcb::RCB_CODICE));
                q = residuo;
            } else {
                residuo = residuoSenzaLibro(ctx, g, base, RegolaMese::Pagamento);
                q = g.saldo < 0 ? residuo : residuo - riduzioneRiproporzionata(ctx, g.saldo, unita);
            }
            pds::setDec(r, rcb::RCB_LAVORO, residuo, RESIDUO_DISPONIBILE);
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

int sbFeriePermessiGodutiInBusta(CalcoloBustaContext* ctx, int riga, int modo) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (fnNuovaGestioneFeriePermessi(anno) == 1) return 0;
    if (riga > 0 || modo != 1) {
        if (riga >= 0 && riga < riga_causale::NUMERO_RIGHE)
            fnGodutoRigaVecchiaGestione(ctx, riga, modo);
        return 0;
    }
    std::vector<char> altri(DIMENSIONE_RECORD, '\0');
    const int letto = labor::files::fnLAVAccessoAltriDatiDipendentiW32(
        altri.data(), anno, pds::intero(busta, bu::BU_DIPENDENTE), 1, 1);
    if (letto != 0) {
        // The calculation stops here: say why rather than leave the payslip half computed.
        char testo[64];
        std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio: dipd", letto);
        sbErroreBusta(99, testo);
        return -1;
    }
    const char* dip = ctx->anagraficaDipendente;
    // Each paid-out row starts again from its whole residue, less the kind's reduction.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        char* r = ctx->righeCausali[n];
        if (leggiParola(r, rcb::RCB_CODICE) == 0) break;
        const NonGoduta* g = nonGodutaDi(dip, r);
        if (g == nullptr || bloccata(r)) continue;
        if (residuoDisponibile(r).zero()) sbResiduiRigheNonGodute(ctx, n);
        Dec riduzione;
        if (g->saldo >= 0)
            riduzione = riduzioneRiproporzionata(ctx, g->saldo, unitaDi(dip, *g));
        else
            riduzione = pds::dec(busta, bu::BU_RIDUZIONE_MATURAZIONE_ALTRI);
        pds::setDec(r, rcb::RCB_ORE, residuoDisponibile(r) - riduzione);
    }
    // Then the month's takings come off them.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (leggiParola(ctx->righeCausali[n], rcb::RCB_CODICE) == 0) break;
        fnGodutoRigaVecchiaGestione(ctx, n, modo);
    }
    return 0;
}

void sbNettaCausaliGiorniNonGoduti(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    if (fnNuovaGestioneFeriePermessi(pds::intero(busta, bu::BU_ANNO)) == 1) return;
    const char* dip = ctx->anagraficaDipendente;
    // The last paid-out row of holidays [0] and of leave [1].
    int pagata[2] = {-1, -1};
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const char* r = ctx->righeCausali[n];
        if (leggiParola(r, rcb::RCB_CODICE) == 0) break;
        if (pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, "NGOFEG") ||
            pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, "NGOFEH"))
            pagata[0] = n;
        else if (pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, "NGOPER"))
            pagata[1] = n;
    }
    Dec presi[2];
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const char* r = ctx->righeCausali[n];
        if (leggiParola(r, rcb::RCB_CODICE) == 0) break;
        if (rigaNonGoduta(r)) continue;
        int k;
        switch (pds::lettera(r, rcb::RCB_CLASSE_ASSENZA)) {
            case '1':
            case '5':
            case '6':
                k = 0;
                break;
            case '2':
            case '7':
            case '8':
                k = 1;
                break;
            default:
                continue;
        }
        if (pagata[k] < 0) continue;
        Dec q = pds::dec(r, rcb::RCB_ORE);
        const char unita = pds::lettera(r, rcb::RCB_UNITA) == 'H' ? 'H' : 'G';
        const char unitaPagata =
            pds::lettera(ctx->righeCausali[pagata[k]], rcb::RCB_UNITA) == 'H' ? 'H' : 'G';
        if (unita != unitaPagata) {
            char in7[7], esito[7];
            q.salva(in7, 7);
            fnConvertiOreGiorniFeriePermessi(dip, busta, in7, esito, unita);
            q = Dec::carica(esito, 7);
        }
        presi[k] += q;
    }
    for (int k = 0; k < 2; ++k) {
        if (pagata[k] < 0) continue;
        char* p = ctx->righeCausali[pagata[k]];
        const Dec resto = residuoDisponibile(p) - presi[k];
        pds::setDec(p, rcb::RCB_ORE, resto < Dec{} ? Dec{} : resto);
    }
}

}  // namespace kal::payslip
