/*
 * Rebuilds the sickness and maternity rows of one payslip from the month's statements linked to
 * it. The run reads the contract and qualification settings, zeroes the totals, removes the rows
 * an earlier run made, then takes the statements one by one. Each statement adds to the totals in
 * the context and passes through the row makers in a fixed order, all using the unit chosen for it
 * beforehand. Several of these add to rows already on the grid, so the removal has to come first.
 * A failed step ends the run, leaving the remaining statements untouched.
 */
#include "payslip_engine/fondi/integrazione_malattia.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/causali/impostazione_righe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/busta_successiva_mese.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tabelle_base.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/eventi/assenze_malattia_mensili.hpp"
#include "payslip_engine/eventi/carenza_malattia.hpp"
#include "payslip_engine/eventi/eventi_periodici_busta.hpp"
#include "payslip_engine/eventi/integrazione_malattia.hpp"
#include "payslip_engine/eventi/paghe_evento.hpp"
#include "payslip_engine/ferie/ferie_non_godute.hpp"
#include "payslip_engine/ferie/maturazione_cig.hpp"
#include "payslip_engine/fondi/carenza_cassa_edile.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace pm = pds::prospetto_malattia;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
using core::Dec;

constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";

// The personalisations whose rows the statements make; CAREN is any code beginning with it.
constexpr std::array<std::string_view, 18> PERSONALIZZAZIONI = {
    "ASMALH", "ASMALG", "ASMMPG", "ASMMPH", "INAOMT", "INFAMT", "INMLRP", "INMLSP", "INRCSP",
    "INTREM", "ITMLDT", "ITMTDT", "INRCRP", "CAREN",  "HHLMAL", "MALDEG", "MALDEH", "GGLMAL"};

// Every letter other than '2' and '3', an unknown one included, is handled as sickness in the
// totals and in the choice of the top-up item.
bool maternita(char tipoEvento) {
    return tipoEvento == '2' || tipoEvento == '3';
}

// A relapse changes the item only for types '1' and '4'. An unlisted type gives null, on which
// rigaInps makes no row and still reports success.
const char* personalizzazioneInps(char tipoEvento, bool ricaduta) {
    switch (tipoEvento) {
        case '1':
            return ricaduta ? "INRCRP" : "INMLRP";
        case '2':
            return "INAOMT";
        case '3':
            return "INFAMT";
        case '4':
            return ricaduta ? "INRCSP" : "INMLSP";
        case '5':
            return "INTREM";
        default:
            return nullptr;
    }
}

// A zero divisor gives zero instead of a division error. With 4 first-day hours at 8 hours a day
// the answer is 0.5 days; with no hours a day on the master it is 0.
Dec riduzione(Dec a, Dec b) {
    return b.zero() ? Dec{} : Dec::dividi(a, b);
}

// What the run keeps of the contract and the qualification.
struct Tabelle {
    bool contrattoLetto = false;
    char contratto[DIMENSIONE_RECORD] = {};
    // Blank until the tables are read, so without a contract or qualification the comparisons with
    // '1' and '2' simply fail.
    char c468 = ' ', c469 = ' ', q538 = ' ';
};

// The first definition of the personalisation, in personalisation order, that `prendi` accepts.
bool cercaDefinizione(std::string_view testo, char* record,
                      const std::function<bool(const char*)>& prendi) {
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (!causa || causa.selezionaChiave(ca::CHIAVE_PERSONALIZZAZIONE) != 0) return false;
    // The buffer has at least DIMENSIONE_RECORD bytes because that many are copied out on a match,
    // while the reads below are given just the archive's own record length.
    std::vector<char> r(std::max(causa.lunghezzaRecord(), DIMENSIONE_RECORD), '\0');
    const std::span<char> immagine(r.data(), static_cast<std::size_t>(causa.lunghezzaRecord()));
    pds::setTesto(r.data(), ca::CA_CLASSE, testo);
    // The key holds only the searched text, and the walk goes on while the class begins with it,
    // so "CAREN" also reaches longer codes. The caller's record is written only on a match.
    for (int rc = causa.leggiDaChiave(immagine); rc == 0; rc = causa.leggiSuccessivo(immagine)) {
        if (!pds::inizia(r.data(), ca::CA_CLASSE, testo)) break;
        if (prendi(r.data())) {
            std::memcpy(record, r.data(), DIMENSIONE_RECORD);
            return true;
        }
    }
    return false;
}

// The row carrying the item, else the first free row set up for it (code, definition, type
// 'C'); -1 when all rows are taken by other items.
int rigaDellaCausale(CalcoloBustaContext* ctx, int codice) {
    // One pass is enough because used rows stand together from the top: the first free row proves
    // the item is absent. With codes 10, 20, 0, asking for 20 gives row 1 and asking for 30 sets
    // up row 2.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const int c = codiceRiga(ctx, n);
        if (c == codice) return n;
        if (c < 1) {
            char* r = riga(ctx, n);
            // The code is written before the reload of the row, and the type after it, so that 'C'
            // stands whatever the reload puts there.
            scriviParola(r, rcb::RCB_CODICE, codice);
            fnRicaricaRigaCausale(ctx, n);
            pds::setLettera(r, rcb::RCB_TIPO, 'C');
            return n;
        }
    }
    return -1;
}

// Removes the rows `togli` picks, moving the rows below up one place each time.
void rimuoviRigheSe(CalcoloBustaContext* ctx, const std::function<bool(const char*, int)>& togli) {
    // The index stays put after a removal, because the next row has moved into its place and must
    // be tested too. With codes 10, 20, 30 and 20 removed at index 1, the next row tested is 30,
    // again at index 1.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) >= 1;) {
        if (!togli(riga(ctx, n), codiceRiga(ctx, n))) {
            ++n;
            continue;
        }
        // This call comes before the shift, which overwrites the row being removed.
        fnEliminaRigaCausale(ctx, n);
        for (int k = n; k + 1 < riga_causale::NUMERO_RIGHE; ++k)
            std::memcpy(riga(ctx, k), riga(ctx, k + 1), riga_causale::DIMENSIONE);
        // After the shift the last row would still hold a copy of the one above it, so it is
        // cleared to keep the end of the grid free.
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], riga_causale::NUMERO_RIGHE - 1);
    }
}

void rimuoviRighe(CalcoloBustaContext* ctx) {
    // All the listed codes are matched by their beginning, so a row whose personalisation is
    // longer than a listed code goes as well.
    rimuoviRigheSe(ctx, [](const char* r, int) {
        return std::any_of(
            PERSONALIZZAZIONI.begin(), PERSONALIZZAZIONI.end(),
            [r](std::string_view p) { return pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, p); });
    });
}

// With aggiungi the figures already on the row are included, so statements sharing an item share
// its row: 3 days there plus 2 new ones give 5, and the amounts are summed likewise.
void impostaQuantitaImporto(char* r, Dec quantita, Dec importo, bool aggiungi) {
    if (aggiungi) {
        quantita += pds::dec(r, rcb::RCB_ORE);
        importo += pds::dec(r, rcb::RCB_IMPORTO);
    }
    pds::setDec(r, rcb::RCB_ORE, quantita);
    pds::setDec(r, rcb::RCB_IMPORTO, importo);
}

void impostaTariffa(char* r, Dec tariffa) {
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, tariffa);
    // The flag is a byte of value 0 or 1, not a digit character; a rate other than zero sets it.
    pds::setLettera(r, rcb::RCB_BLOCCATA, tariffa.zero() ? 0 : 1);
}

// The run over one payslip's statements.
class Integrazione {
  public:
    // The pointers are borrowed for the length of the run. The accumulator is a seven-byte decimal
    // that is added to and never zeroed here, so its starting value belongs to the caller;
    // recordFerie may be null.
    Integrazione(CalcoloBustaContext* ctx, char* accumulatore, char* recordFerie)
        : ctx_(ctx), accumulatore_(accumulatore), recordFerie_(recordFerie) {}
    void esegui();

  private:
    const char* master() const { return ctx_->anagraficaDipendente; }
    char* busta() const { return ctx_->recordBusta; }
    Dec oreGiorno() const { return pds::dec(master(), di::DIP_ORE_GIORNALIERE); }
    // This letter steers the units further down: '1' leads to rows in hours, while '3' is the
    // monthly pay that the rest-day marks and the monthly ceiling look for.
    char tipoPaga() const { return pds::lettera(master(), di::DIP_CLASSE_ORARIO); }
    bool cassaEdile() const { return pds::intero(busta(), bu::BU_CODICE_CASSA_EDILE) != 0; }
    char categoria() const { return ctx_->tabelle.codiceRetribuzioneQualifica[0]; }
    char tipoCategoria() const { return ctx_->tabelle.codiceRetribuzioneQualifica[1]; }
    // Category 'O' qualifies by itself, while 'C', 'A' and 'L' each need '2' in their own table
    // byte. So 'A' with contract byte 468 at '2' qualifies, and 'A' with '1' does not.
    bool categoriaCarenza() const {
        const char c = categoria();
        return c == 'O' || (c == 'C' && tab_.q538 == '2') || (c == 'A' && tab_.c468 == '2') ||
               (c == 'L' && tab_.c469 == '2');
    }
    // The hours of the event recounted from the attendance sheet over the days of count type
    // `tipo`, with the rest-day marks `segni`; without attendance, or for a statement whose days
    // are taken as registered, the figure stands, and so it does when a day of the event has no
    // sheet record. False: the employee's master or agreement could not be read (told).
    bool ricontoPresenze(Dec& ore, const char* prospetto, int tipo, int limite,
                         std::array<char, 4> segni) {
        if (ctx_->gestionePresenze == 0 ||
            pds::lettera(prospetto, pm::PM_GIORNI_COME_REGISTRATI) == 'S')
            return true;
        char conto[7];
        // conto goes in holding the computed figure and is read back afterwards as the recounted
        // one, so a count that leaves it alone leaves the hours unchanged.
        ore.salva(conto, 7);
        char perGiorno[7];
        oreGiorno().salva(perGiorno, 7);
        const int esito = fnGiorniEventoMalattiaInfortunio(
            prospetto, conto, perGiorno, tipo, limite, segni[0], segni[1], segni[2], segni[3]);
        if (esito < 0) {
            // The failure is also kept in the object, because rigaMaggiorazione returns nothing
            // and could not otherwise pass it on to prospetto.
            fermo_ = true;
            return false;
        }
        ore = Dec::carica(conto, 7);
        return true;
    }
    // The rest-day marks of the integration hours: a monthly fixed-amount employee counts the
    // days as the month does, and the sixth day too when his daily divisor is above 22.
    std::array<char, 4> segniIntegrazione() const {
        if (!fissoMese_) return {' ', ' ', ' ', ' '};
        const bool sestoGiorno = divisoreGiornaliero() > Dec::daIntero(22) && !importoFisso_;
        return {'X', sestoGiorno ? 'X' : ' ', ' ', ' '};
    }
    // The contract's rest-day rules of the category: contract bytes 468 and 469, qualification 538.
    std::array<char, 4> segniCategoria() const {
        return {categoria(), tab_.c468, tab_.c469, tab_.q538};
    }
    // The marks of the further integration rows in hours.
    std::array<char, 4> segniMaggiorazione() const {
        if (cassaEdile()) return segniCategoria();
        // Fixed monthly pay, or category 'A' with byte 468 at '1', sets the first mark and adds
        // the second only for a divisor above 22: 26 gives both, 22 gives the first alone.
        if (fissoMese_ || (categoria() == 'A' && tab_.c468 == '1'))
            return {'X', divisoreGiornaliero() > Dec::daIntero(22) ? 'X' : ' ', ' ', ' '};
        return {fnOrarioContrattualeDipendente(ctx_, busta()) == 1 ? 'X' : ' ', ' ', ' ', ' '};
    }
    Dec divisoreGiornaliero() const { return pds::dec(master(), di::DIP_ORE_MENSILI); }
    bool prospetto(const char* p);
    bool accumula(const char* p);
    void unitaIntegrazione();
    bool rigaIntegrazione(const char* p);
    bool rigaInps(const char* p);
    void rigaMaggiorazione(const char* p);
    void righePrimoGiorno(const char* p);
    bool pagheEvento(const char* p, Dec& oraria, Dec& giornaliera);

    CalcoloBustaContext* ctx_;
    char* accumulatore_;
    char* recordFerie_;
    Tabelle tab_;
    bool importoFisso_ = false;
    // Narrower than importoFisso_: it also needs pay letter '3' and re-proportioning 'S', so it
    // cannot be true when importoFisso_ is false.
    bool fissoMese_ = false;
    // Worked out afresh for each statement by unitaIntegrazione, before any row is made from it.
    char unita_ = ' ';
    // Not blank only when the employee's own unit replaces the contract's; rigaMaggiorazione then
    // passes over the contract's item and searches by unit.
    char forzatura_ = ' ';
    bool fermo_ = false;
};

// Gives the hourly and daily pay at which the integration is valued, normally those of the payslip
// itself. The choice compares the payslip's month with the months in which the statement's period
// starts and ends: a period from 28 April to 3 May on a May payslip is judged on 5, 4 and 5.
bool Integrazione::pagheEvento(const char* p, Dec& oraria, Dec& giornaliera) {
    const int mese = pds::intero(busta(), bu::BU_MESE);
    const int m1 = core::dataDaNumero(pds::data(p, pm::PM_INIZIO_PERIODO)).mese;
    const int m2 = core::dataDaNumero(pds::data(p, pm::PM_FINE_PERIODO)).mese;
    // A company that values events of earlier months at the pay of their own months takes them
    // from the payslips of those months.
    if (fnIsRecordVConValoreDiverso(ctx_->recordDitta, mese, m1, m2) != 0) {
        char o[7], g[7];
        fnScorriBustePerEvento(ctx_, nullptr, o, g, ctx_->malattiaFondi.codiceCausaleIntegrazione);
        oraria = Dec::carica(o, 7);
        giornaliera = Dec::carica(g, 7);
        return true;
    }
    oraria = pds::dec(busta(), bu::BU_PAGA_ORARIA);
    giornaliera = pds::dec(busta(), bu::BU_PAGA_GIORNALIERA);
    return true;
}

// Adds one statement's hours to the caller's accumulator, by arithmetic in mode 0 and from the
// attendance sheet in the other modes. False ends the whole run, since prospetto and esegui both
// pass it on.
bool Integrazione::accumula(const char* p) {
    Dec lavoro;
    if (ctx_->modoCalcolo == 0) {
        char giorni[7];
        Dec::daIntero(pds::intero(p, pm::PM_GIORNI_INTEGRAZIONE)).salva(giorni, 7);
        // The days may be changed in place by this call, so they are read back from giorni below
        // and not from the statement.
        if (sbRiduciGiorniCarenzaEdili(ctx_, giorni, p) == 1) return false;
        // The building fund's sickness step takes the month's sickness hours: the integration
        // days at the employee's hours a day, less the first day's hours, which have a row of
        // their own.
        lavoro = Dec::carica(giorni, 7) + pds::dec(p, pm::PM_GIORNI_AGGIUNTI);
        // The added days are valued at full hours too, and the first day's hours come off last: 5
        // days plus 1 added, at 8 hours with 4 on the first day, make 6 * 8 - 4 = 44.
        lavoro = lavoro * oreGiorno() - pds::dec(p, pm::PM_ORE_PRIMO_GIORNO);
        (Dec::carica(accumulatore_, 7) + lavoro).salva(accumulatore_, 7);
        return true;
    }
    // Outside immission the event hours come from the attendance sheet: the waiting days up to
    // two days after the first day of the illness, then each further period.
    if (!maternita(pds::lettera(p, pm::PM_TIPO_EVENTO)) && categoriaCarenza() &&
        ctx_->gestionePresenze != 0) {
        char oreGiorno[7];
        pds::dec(master(), di::DIP_ORE_GIORNALIERE).salva(oreGiorno, 7);
        auto aggiungi = [&](int32_t dal, int32_t al) {
            char ore[7];
            // Each stretch starts from zero, so only its own hours are added to the running total.
            Dec{}.salva(ore, 7);
            sbCodiciEventoMalattiaInfortunio(p, dal, al, ore, oreGiorno, "MAL", -1, ' ', ' ', ' ',
                                             ' ');
            (Dec::carica(accumulatore_, 7) + Dec::carica(ore, 7)).salva(accumulatore_, 7);
        };
        // The letter 'N' leaves out just this first stretch; the further periods are added
        // regardless. For an illness begun on the 10th the stretch ends on the 12th.
        if (pds::lettera(p, pm::PM_INTEGRAZIONE) != 'N')
            aggiungi(pds::data(p, pm::PM_INIZIO_PERIODO), pds::data(p, pm::PM_INIZIO_EVENTO) + 2);
        for (int k = 0; k < pm::PM_INIZIO_ALTRO_PERIODO.ripetizioni; ++k)
            aggiungi(pds::data(p, pm::PM_INIZIO_ALTRO_PERIODO, k),
                     pds::data(p, pm::PM_FINE_ALTRO_PERIODO, k));
    }
    return true;
}

// Settles the unit, and sometimes the item, of the integration before the rows are made. The
// contract's item gives the unit; the employee's own setting overrides it only when he has a fixed
// amount.
void Integrazione::unitaIntegrazione() {
    unita_ = ' ';
    forzatura_ = ' ';
    char def[DIMENSIONE_RECORD];
    const int codice = ctx_->malattiaFondi.codiceCausaleIntegrazione;
    // The unit stays blank when the contract names no item or the item has no definition. Later
    // tests look for 'H', so rigaIntegrazione then counts in days.
    if (codice > 0 && fnCausaleEsiste(codice, def) == 1) unita_ = pds::lettera(def, ca::CA_UNITA);
    const char override_ =
        pds::lettera(ctx_->datiSupplementariDipendente, pds::dipa::DA_UNITA_EVENTI);
    if (override_ == ' ' || override_ == '\0' || !importoFisso_) return;
    // When the units differ, the first CAREN definition in the wanted unit takes the contract
    // item's place in the context, and stays there for the following statements. If none exists
    // the item is kept, but the unit is forced all the same.
    if (unita_ != override_ && cercaDefinizione("CAREN", def, [override_](const char* d) {
            return pds::lettera(d, ca::CA_UNITA) == override_;
        }))
        ctx_->malattiaFondi.codiceCausaleIntegrazione = pds::intero(def, ca::CA_CODICE);
    unita_ = override_;
    forzatura_ = override_;
}

// Makes or extends the row of the employer's integration. The row is found or set up first, then
// the quantity is added in the current unit, and finally rate and amount are set, by one path for
// building-fund workers and another for everybody else.
bool Integrazione::rigaIntegrazione(const char* p) {
    MalattiaFondiDirigenti& mf = ctx_->malattiaFondi;
    const int giorniInt = pds::intero(p, pm::PM_GIORNI_INTEGRAZIONE);
    const int codice = mf.codiceCausaleIntegrazione;
    if (giorniInt == 0 || codice == 0) {
        // Cleared so that the percentage of an earlier statement does not linger in the context
        // when this one has no integration.
        Dec{}.salva(mf.percentualeIntegrazione, 7);
        return true;
    }
    const Dec percentuale = pds::dec(p, pm::PM_PERCENTUALE_INTEGRAZIONE);
    int n = -1;
    // Statements share a row only at the same item and percentage: two at 50 go together, one at
    // 50 and one at 100 stay apart. A building-fund worker gets a new row for each statement, as
    // its rate may differ.
    if (!cassaEdile()) {
        for (int k = 0; k < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_, k) >= 1; ++k)
            if (codiceRiga(ctx_, k) == codice &&
                pds::dec(riga(ctx_, k), rcb::RCB_PERCENTUALE) == percentuale) {
                n = k;
                break;
            }
    }
    if (n < 0) {
        for (int k = 0; k < riga_causale::NUMERO_RIGHE; ++k)
            if (codiceRiga(ctx_, k) < 1) {
                n = k;
                break;
            }
        if (n < 0) return true;  // no free row: the grid is full
        char* r = riga(ctx_, n);
        scriviParola(r, rcb::RCB_CODICE, codice);
        fnRicaricaRigaCausale(ctx_, n);
        pds::setLettera(r, rcb::RCB_TIPO, 'C');
        // Written after the reload, so the unit chosen for the statement prevails over the
        // definition's.
        pds::setLettera(r, rcb::RCB_UNITA, unita_);
    }
    char* r = riga(ctx_, n);
    Dec oraria, giornaliera;
    if (!pagheEvento(p, oraria, giornaliera)) return false;
    const Dec giorni = Dec::daIntero(giorniInt);
    const Dec primoGiorno = pds::dec(p, pm::PM_ORE_PRIMO_GIORNO);
    const bool ricaduta = pds::lettera(p, pm::PM_RICADUTA) == 'R';
    auto ore = [&](Dec& h) {
        // 5 days at 8 hours with 4 on the first day give 36; these first-day hours are handled by
        // righePrimoGiorno.
        h = giorni * oreGiorno() - primoGiorno;
        if (ctx_->modoCalcolo != 0) {
            Dec riconto = h;
            if (!ricontoPresenze(riconto, p, 0, std::atoi(ctx_->codiceDittaTesto),
                                 segniIntegrazione()))
                return false;
            // In a relapse the recount may lower the hours but not raise them: 36 computed and 40
            // recounted stay 36. Otherwise the recount replaces the computed figure, here with 40.
            if (ricaduta)
                h = std::min(h, riconto);
            else
                h = riconto;
        }
        return true;
    };
    // The same deduction expressed in days: 5 days less 4 hours out of 8 leave 4.5.
    const Dec giorniNetti = giorni - riduzione(primoGiorno, oreGiorno());
    if (cassaEdile()) {
        // The percentage is not shown on a building-fund row: either it goes to the fund's
        // calculation as a factor, or the statement's rate is applied whole.
        pds::setDec(r, rcb::RCB_PERCENTUALE, Dec{});
        Dec q;
        if (unita_ == 'H') {
            if (!ore(q)) return false;
        } else {
            q = giorniNetti;
        }
        pds::setDec(r, rcb::RCB_ORE, pds::dec(r, rcb::RCB_ORE) + q);
        // The rate worked out from the contract: the fund's hourly or daily value of the worker's
        // pay, taken at the statement's integration percentage; it sets the amount as well.
        if (pds::lettera(p, pm::PM_ALIQUOTA_EDILI_DA_CONTRATTO) == 'N') {
            char fattore[7];
            percentuale.salva(fattore, 7);
            sbValoriOrariCassaEdile(ctx_, n, fattore);
            return true;
        }
        const Dec tariffa = pds::dec(p, pm::PM_ALIQUOTA_EDILI);
        impostaTariffa(r, tariffa);
        // No percentage enters here: 4.5 days at a rate of 60 give 270.
        pds::setDec(r, rcb::RCB_IMPORTO, pds::dec(r, rcb::RCB_ORE) * tariffa);
        return true;
    }
    percentuale.salva(mf.percentualeIntegrazione, 7);
    pds::setDec(r, rcb::RCB_PERCENTUALE, percentuale);
    Dec tariffa;
    if (unita_ == 'H') {
        Dec q;
        if (!ore(q)) return false;
        pds::setDec(r, rcb::RCB_ORE, pds::dec(r, rcb::RCB_ORE) + q);
        tariffa = oraria;
    } else {
        pds::setDec(r, rcb::RCB_ORE, pds::dec(r, rcb::RCB_ORE) + giorniNetti);
        tariffa = giornaliera;
    }
    // The row carries the full rate; the percentage reduces only the amount.
    impostaTariffa(r, tariffa);
    // The employer pays the percentage of the day's (or hour's) pay over the integration days.
    const Dec quota = Dec::dividi(tariffa * percentuale, Dec::daIntero(100));
    // The amount is worked out again on the row's whole quantity, not added to. With 4 days
    // already there and 2 more, at 80 a day and 50 per cent, it becomes 6 * 40 = 240, so the
    // latest statement's rate values the entire row.
    pds::setDec(r, rcb::RCB_IMPORTO, pds::dec(r, rcb::RCB_ORE) * quota);
    // A monthly-ised fixed-amount employee paid by the month is never integrated beyond his
    // monthly quantity.
    const Dec fissa = pds::dec(master(), di::DIP_ORE_MENSILI_PROPRIE);
    const std::string_view cod(ctx_->tabelle.codiceRetribuzioneQualifica, 2);
    // The ceiling is compared with the quantity accumulated over all statements on the row, not
    // with this statement's share. A zero monthly quantity means there is no ceiling.
    if (tipoPaga() == '3' && pds::lettera(master(), di::DIP_MODO_RIPROPORZIONE) == 'S' &&
        (cod == "O2" || cod == "I2" || pds::lettera(master(), di::DIP_FLAG_PART_TIME) == 'S') &&
        !fissa.zero() && pds::lettera(master(), di::DIP_TIPO_PART_TIME) == 'I' &&
        pds::dec(r, rcb::RCB_ORE) > fissa) {
        pds::setDec(r, rcb::RCB_ORE, fissa);
        pds::setDec(r, rcb::RCB_IMPORTO, tariffa * fissa);
    }
    return true;
}

// Adds the INPS indemnity to the row of its item. The contract's item comes first, and only
// without one is the archive searched by personalisation and unit. A missing item is reported and
// the run goes on; false is kept for failures that must stop it.
bool Integrazione::rigaInps(const char* p) {
    const char tipo = pds::lettera(p, pm::PM_TIPO_EVENTO);
    const char* pers = personalizzazioneInps(tipo, pds::lettera(p, pm::PM_RICADUTA) == 'R');
    if (pers == nullptr) return true;
    char def[DIMENSIONE_RECORD] = {};
    int codice = 0;
    bool inOre;
    if (fnCausaleIntegrazioneContratto(ctx_, pers, &codice, def, p) == 1) {
        inOre = pds::lettera(def, ca::CA_UNITA) == 'H';
    } else {
        codice = 0;
        const bool orario = tipoPaga() == '1';
        if (tipo == '3') {
            // The maternity definition has to agree with the statement both ways: its DM10 code
            // begins with L061 when the statement says '2', and does not otherwise. An hourly
            // employee also needs a definition in hours.
            const bool l061 = pds::lettera(p, pm::PM_MATERNITA_L061) == '2';
            if (cercaDefinizione(pers, def, [&](const char* d) {
                    return (pds::lettera(d, ca::CA_UNITA) == 'H' || !orario) &&
                           pds::inizia(d, ca::CA_CODICE_DM10, "L061") == l061;
                }))
                codice = pds::intero(def, ca::CA_CODICE);
            else
                sbMessaggioPersonalizzazioneMancante(pers, "valore cercato", orario ? 'H' : 'G');
        } else if (cercaDefinizione(pers, def, [&](const char* d) {
                       return pds::lettera(d, ca::CA_UNITA) == (orario ? 'H' : 'G');
                   })) {
            codice = pds::intero(def, ca::CA_CODICE);
        }
        inOre = orario;
    }
    if (codice == 0) {
        fnSegnalaPersonalizzazioneAssente(pers);
        return true;
    }
    const int n = rigaDellaCausale(ctx_, codice);
    if (n < 0) return true;
    char* r = riga(ctx_, n);
    Dec q = Dec::daIntero(pds::intero(p, pm::PM_GIORNI_INPS));
    if (inOre) {
        // Statement days become hours before the recount, which works on hours: 10 days at 8 make
        // 80.
        q = q * oreGiorno();
        if (ctx_->modoCalcolo != 0 && !ricontoPresenze(q, p, 1, -1, segniCategoria())) return false;
    }
    impostaQuantitaImporto(r, q, pds::dec(p, pm::PM_INDENNITA_INPS), true);
    // The unit amount already on the row is kept and the flag follows it, because the amount comes
    // from the statement and not from quantity times rate.
    pds::setLettera(r, rcb::RCB_BLOCCATA, pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).zero() ? 0 : 1);
    if (std::string_view(pers) == "INFAMT") {
        // Through July 2022 the accruals are always reduced again; from August 2022 this happens
        // only when byte 215 of the row is 'X'.
        const int anno = pds::intero(busta(), bu::BU_ANNO);
        const int mese = pds::intero(busta(), bu::BU_MESE);
        // The accruals reduced again for the month's wage-supplement hours (mode 2); the holidays
        // taken follow whatever it answers.
        if (anno < 2022 || (anno == 2022 && mese < 8) || pds::lettera(r, rcb::RCB_BYTE_215) == 'X')
            fnMaturazioneFeriePermessiDuranteCig(
                ctx_, 2, recordFerie_ != nullptr ? recordFerie_ : ctx_->altriDatiBusta);
        if (sbFeriePermessiGodutiInBusta(ctx_, 0, 1) != 0) {
            fermo_ = true;
            return false;
        }
    }
    return true;
}

// Adds the further integration, a top-up whose amount is given by the statement. The item comes
// from the contract or, failing that, from a search by unit, and the quantity is converted only in
// the first case.
void Integrazione::rigaMaggiorazione(const char* p) {
    const Dec importo = pds::dec(p, pm::PM_IMPORTO_INTEGRAZIONE);
    if (importo.zero()) return;
    const char* pers = maternita(pds::lettera(p, pm::PM_TIPO_EVENTO)) ? "ITMTDT" : "ITMLDT";
    char def[DIMENSIONE_RECORD] = {};
    int codice = 0;
    bool daContratto = false;
    // A forced unit skips the contract's item, whose unit could be a different one.
    if (forzatura_ == ' ' && fnCausaleIntegrazioneContratto(ctx_, pers, &codice, def, p) == 1)
        daContratto = true;
    if (!daContratto) {
        codice = 0;
        // Days are used for a forced 'G', for the building fund, and for pay other than hourly
        // without a fixed amount; the rest goes in hours. Pay letter '2' without a fixed amount
        // therefore looks for a 'G' definition.
        const bool giorni =
            forzatura_ == 'G' || cassaEdile() || (tipoPaga() != '1' && !importoFisso_);
        if (cercaDefinizione(pers, def, [giorni](const char* d) {
                return pds::lettera(d, ca::CA_UNITA) == (giorni ? 'G' : 'H');
            }))
            codice = pds::intero(def, ca::CA_CODICE);
        if (codice == 0) {
            fnSegnalaPersonalizzazioneAssente(pers);
            return;
        }
    }
    Dec q;
    for (int i = 0; i < 3; ++i)
        q += pds::dec(p, pm::PM_QUANTITA_INTEGRAZIONE, i);
    // Only a contract item can have a unit unlike that of the statement's quantity, since the
    // search above already asks for the matching one. At 8 hours a day, 24 hours become 3 days for
    // a 'G' item, and 3 days become 24 hours for an 'H' item.
    if (daContratto) {
        const char u = pds::lettera(def, ca::CA_UNITA);
        if (u == 'G' && !cassaEdile() && (tipoPaga() == '1' || importoFisso_))
            q = riduzione(q, oreGiorno());
        else if (u == 'H' && (cassaEdile() || (tipoPaga() != '1' && !importoFisso_))) {
            q = q * oreGiorno();
            // Leaving here makes no row; prospetto finds fermo_ set and ends the run.
            if (ctx_->modoCalcolo != 0 && !ricontoPresenze(q, p, 1, -1, segniMaggiorazione()))
                return;
            // A recount above the full-time hours is cut back to them: 184 against 173 gives 173.
            if (fissoMese_ || (categoria() == 'A' && tab_.c468 == '1'))
                q = std::min(q, pds::dec(master(), di::DIP_ORE_TEMPO_PIENO));
        }
    }
    const int n = rigaDellaCausale(ctx_, codice);
    if (n < 0) return;
    char* r = riga(ctx_, n);
    // A building-fund worker whose fund table has rates is topped up by the fund's own amount.
    const Dec dovuto = cassaEdile() && fnCassaEdileSenzaAliquote(busta()) == 0
                           ? pds::dec(p, pm::PM_INTEGRAZIONE_EDILI)
                           : importo;
    impostaQuantitaImporto(r, q, dovuto, true);
    // The rate is cleared because the amount is the statement's own, not a product of quantity and
    // rate.
    impostaTariffa(r, Dec{});
}

// Makes the row for the first day of illness when it was only partly lost. The contract's mode and
// the type of pay decide whether the row shows the hours lost or the rest of the day; a
// combination covered by neither test makes no row.
void Integrazione::righePrimoGiorno(const char* p) {
    const Dec ore = pds::dec(p, pm::PM_ORE_PRIMO_GIORNO);
    if (ore.zero()) return;
    const char modo = ctx_->malattiaFondi.tipoOreMalattiaContratto;
    const char paga = tipoPaga();
    const char* m = master();
    // Wider than the member fissoMese_: own monthly hours are enough when the second category
    // letter is '2' or the employee is part-time of type 'I'.
    const bool fissoMese =
        (paga == '3' && pds::lettera(m, di::DIP_MODO_RIPROPORZIONE) == 'S') ||
        (!pds::dec(m, di::DIP_ORE_MENSILI_PROPRIE).zero() &&
         (tipoCategoria() == '2' || (pds::lettera(m, di::DIP_FLAG_PART_TIME) == 'S' &&
                                     pds::lettera(m, di::DIP_TIPO_PART_TIME) == 'I')));
    auto metti = [&](const char* persOre, const char* persGiorni, Dec quantita, Dec divisore) {
        char def[DIMENSIONE_RECORD] = {};
        int codice = 0;
        char unita = unita_;
        // The contract is asked for each item, but its answer counts only when it is the item
        // wanted by this call, and it then decides the unit too.
        if (fnCausaleIntegrazioneContratto(ctx_, "HHLMAL", &codice, def, p) == 1 &&
            std::string_view(persOre) == "HHLMAL") {
            unita = pds::lettera(def, ca::CA_UNITA);
        } else if (fnCausaleIntegrazioneContratto(ctx_, "MALDEH", &codice, def, p) == 1 &&
                   std::string_view(persOre) == "MALDEH") {
            unita = pds::lettera(def, ca::CA_UNITA);
        } else {
            const char* pers = unita == 'G' ? persGiorni : persOre;
            // The lookups above may have left the code of the other item here, so it is cleared
            // before the search.
            codice = 0;
            if (cercaDefinizione(pers, def, [](const char*) { return true; }))
                codice = pds::intero(def, ca::CA_CODICE);
            if (codice == 0) {
                fnSegnalaPersonalizzazioneAssente(pers);
                return;
            }
        }
        const int n = rigaDellaCausale(ctx_, codice);
        if (n < 0) return;
        char* r = riga(ctx_, n);
        // The quantity is set, not added, so a later statement that reaches the same row replaces
        // it.
        pds::setDec(r, rcb::RCB_ORE, unita == 'G' ? riduzione(quantita, divisore) : quantita);
        impostaTariffa(r, Dec{});
    };
    // Mode '1' shows the lost hours whatever the pay; mode '2' does so only for fixed monthly pay.
    if (modo == '1' || (modo == '2' && paga == '3' && fissoMese))
        metti("HHLMAL", "GGLMAL", ore, oreGiorno());
    const Dec giornata = pds::dec(busta(), bu::BU_ORE_GIORNALIERE);
    // This row holds what remains of the day: with 8 hours and 3 lost it is 5 hours, or 5 / 8 =
    // 0.625 when counted in days.
    if (modo == '2' && (paga == '2' || (paga == '3' && !fissoMese &&
                                        pds::lettera(m, di::DIP_MODO_RIPROPORZIONE) == 'N')))
        metti("MALDEH", "MALDEG", giornata - ore, giornata);
}

// Takes one statement through all the steps. The accumulator and totals come first, then the unit,
// and then the rows that depend on it. False tells esegui to stop.
bool Integrazione::prospetto(const char* p) {
    pds::setLettera(busta(), bu::BU_MALATTIA, 'S');
    if (!accumula(p)) return false;
    MalattiaFondiDirigenti& mf = ctx_->malattiaFondi;
    (Dec::carica(mf.totaleProspettiMalattia, 7) + pds::dec(p, pm::PM_IMPORTO_PROSPETTO))
        .salva(mf.totaleProspettiMalattia, 7);
    const char tipo = pds::lettera(p, pm::PM_TIPO_EVENTO);
    // An indemnity kept off the payslip is left out of the sickness or maternity total as well as
    // of the INPS row, so the two agree.
    const bool inBusta = pds::lettera(p, pm::PM_INDENNITA_NON_IN_BUSTA) != 'S';
    if (inBusta) {
        char* totale = maternita(tipo) ? mf.indennitaMaternita : mf.indennitaMalattia;
        (Dec::carica(totale, 7) + pds::dec(p, pm::PM_INDENNITA_INPS)).salva(totale, 7);
    }
    // Must precede the row makers, which all read the unit or the item code it settles.
    unitaIntegrazione();
    char lavoro[3 * 7] = {};
    sbRigheAssenzaMalattiaMensili(ctx_, p, lavoro, unita_, forzatura_);
    if (pds::lettera(p, pm::PM_INTEGRAZIONE) == 'S' && !rigaIntegrazione(p)) return false;
    if (!pds::dec(p, pm::PM_INDENNITA_INPS).zero() && inBusta && !rigaInps(p)) return false;
    rigaMaggiorazione(p);
    // Catches a failed recount in rigaMaggiorazione, which has no result of its own.
    if (fermo_) return false;
    righePrimoGiorno(p);
    return true;
}

// Prepares the settings, clears the old rows and walks the month's statements. The contract has to
// be read before the removal, because the second removal needs the code of its integration item.
void Integrazione::esegui() {
    MalattiaFondiDirigenti& mf = ctx_->malattiaFondi;
    if (haContratto(ctx_) && leggiContrattoIntegrazione(ctx_, tab_.contratto) == 1) {
        tab_.contrattoLetto = true;
        tab_.c468 = pds::lettera(tab_.contratto, tc::TC_GIORNI_CONTATI_QUALIFICA_A);
        tab_.c469 = pds::lettera(tab_.contratto, tc::TC_GIORNI_CONTATI_QUALIFICA_L);
        mf.codiceCausaleIntegrazione = pds::intero(tab_.contratto, tc::TC_SEZIONE_I_453);
        mf.tipoOreMalattiaContratto = pds::lettera(tab_.contratto, tc::TC_MESI_MN);
    } else {
        // Reset so that values left in the context by another payslip are not applied to an
        // employee without a readable contract.
        mf.codiceCausaleIntegrazione = 0;
        mf.tipoOreMalattiaContratto = ' ';
    }
    char q[DIMENSIONE_RECORD] = {};
    // The payslip's date is put in the record before the read, to ask for the qualification as of
    // that period.
    pds::setData(q, pds::tabqu::TQ_DATA_PERIODO, pds::data(busta(), bu::BU_DATA));
    if (fnLeggiTabellaBusta(pds::intero(busta(), bu::BU_QUALIFICA), 1, '2', ARCHIVIO_TABQU, q, 0) ==
        1)
        tab_.q538 = pds::lettera(q, pds::tabqu::TQ_538);
    // The statements add to these totals, so a recalculation has to start from zero.
    Dec{}.salva(mf.indennitaMalattia, 7);
    Dec{}.salva(mf.indennitaMaternita, 7);
    Dec{}.salva(mf.totaleProspettiMalattia, 7);
    importoFisso_ = fnDipendenteConImportoFisso(ctx_) == 1;
    fissoMese_ = importoFisso_ && tipoPaga() == '3' &&
                 pds::lettera(master(), di::DIP_MODO_RIPROPORZIONE) == 'S';

    // Opened ahead of the removals, so that if the definitions cannot be read the payslip keeps
    // its existing rows.
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (!causa) {
        sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        return;
    }
    rimuoviRighe(ctx_);
    // The integration rows are made from the statements alone too: rows of the contract's
    // integration item left by an earlier run would otherwise be added to again, and a
    // recalculation would pay the integration twice.
    if (const int integrazione = mf.codiceCausaleIntegrazione; integrazione > 0)
        rimuoviRigheSe(ctx_, [integrazione](const char* r, int codice) {
            // Rows of the same item with another type are left in place, as the statements only
            // make type 'C'.
            return codice == integrazione && pds::lettera(r, rcb::RCB_TIPO) == 'C';
        });
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return;
    }
    std::vector<char> p(std::max(buste.lunghezzaRecord(), DIMENSIONE_RECORD), '\0');
    // These fields select the employee's statements for the payslip's year and month before the
    // first read.
    pds::setLettera(p.data(), pm::PM_TIPO, 'B');
    pds::setIntero(p.data(), pm::PM_ANNO, pds::intero(busta(), bu::BU_ANNO));
    pds::setIntero(p.data(), pm::PM_DIPENDENTE, pds::intero(busta(), bu::BU_DIPENDENTE));
    pds::setIntero(p.data(), pm::PM_MESE, pds::intero(busta(), bu::BU_MESE));
    pds::setLettera(p.data(), pm::PM_GENERE, 'M');
    int numero = -1;
    bool trovato = false;
    while (fnLeggiBustaSuccessivaMese(ctx_, buste.handle(), p.data(), &numero, 0) == 1) {
        // The statement's link is compared with the opening bytes of the payslip record, so
        // statements belonging to another payslip of the same month are skipped.
        if (std::memcmp(pds::posto(p.data(), pm::PM_BUSTA_COLLEGATA), busta(),
                        pm::PM_BUSTA_COLLEGATA.lunghezza) != 0)
            continue;
        trovato = true;
        // A failed statement also skips the closing steps below.
        if (!prospetto(p.data())) return;
    }
    if (!trovato) {
        rimuoviRighe(ctx_);
        // Undoes an 'S' left by an earlier run whose statements no longer exist.
        pds::setLettera(busta(), bu::BU_MALATTIA, 'N');
    }
    // A stored payslip computed again checks its waiting days against the year's count anew.
    if (ctx_->modoCalcolo == 1) sbVerificaCarenzeMCAREN(ctx_);
}

}  // namespace

// The working state lasts for one call; the results are left in the context, the payslip record
// and the accumulator.
void sbIntegrazioneMalattia(CalcoloBustaContext* ctx, char* accumulatore, char* recordFerie) {
    Integrazione(ctx, accumulatore, recordFerie).esegui();
}

}  // namespace kal::payslip
