/*
 * Turns the injury statements linked to a payslip into pay item rows, payslip totals and building
 * fund bases. `Prospetti::esegui` clears the totals and the rows of an earlier run, passes each
 * linked statement to `prospetto`, and finally drops the rows left without value. Rows are found
 * or created by item code, so several statements add up in the same row. The absence hours saved
 * by the first cleaning feed the new absence rows, and the unit set by `fnGiornoInfortunio` must
 * be there before `righeGiornoEvento` uses it.
 */
#include "payslip_engine/fondi/prospetti_infortunio.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/calendario/ore_lavorabili_calendario.hpp"
#include "payslip_engine/causali/conteggi_infortunio.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/busta_successiva_mese.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/eventi/assenze_infortunio.hpp"
#include "payslip_engine/eventi/conteggi_infortunio.hpp"
#include "payslip_engine/eventi/paghe_evento.hpp"
#include "payslip_engine/ferie/festivita_infortunio.hpp"
#include "payslip_engine/fondi/carenza_cassa_edile.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/fondi/retribuzioni_convenzionali_cassa_edile.hpp"
#include "payslip_engine/presenze/ore_eventi_presenze.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/tabina.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace dp = pds::dip;
namespace inf = pds::infor;
namespace rcb = pds::riga_causale_busta;
namespace ti = pds::tabina;
namespace tq = pds::tabqu;
using core::Dec;

// A quotient of figures a record may leave at zero: a zero divisor gives 0, as an empty figure
// gives nothing to divide.
Dec quoziente(Dec a, Dec b) {
    return b.zero() ? Dec{} : Dec::dividi(a, b);
}

// The unit of the row of the day of the event as the last one left it; module-wide, as the
// hours of that day read it from one statement and one call to the next.
char unitaGiorno = ' ';

// The log sections of the two compensation bands and of the fund's waiting-day provisions.
constexpr int LOG_PRIMA_FASCIA = 6;
constexpr int LOG_SECONDA_FASCIA = 7;
constexpr int LOG_ACCANTONAMENTO_CARENZA = 3;
constexpr int LOG_GRATIFICA_CARENZA = 4;

// The log receives a payslip figure as a field offset within the record, and a bare figure as a
// text description through `testoLog`.
LogCalcoliArg campoLog(const pds::Campo& c) {
    return {c.offset, 0, calclog::ARG_NUMERO};
}
LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// The options of the payslip's Cassa Edile table that a building worker's statements follow, as
// the base-table set-up copied them into the context.
struct OpzioniCassaEdile {
    char prospetto = ' ';             // 890: ' ', '1', '2', '3'
    char carenza = ' ';               // 1255: 'N' the fund leaves the waiting days to the payslip
    char valoreCarenza = ' ';         // 1175: 'S' the waiting days at the statement's amount
    char pagaOraria = ' ';            // 703: '2' net of the ELDIS items, '1' or '3' conventional
    char inizioFasce = ' ';           // 1284: 'S' the first band starts after the waiting days
    char carenzaNonLavorativi = ' ';  // 1285: 'S' the waiting days count the rest days
};

// The indexes into `caratteri` follow the set-up that fills the context, not the order of the
// fields here. The numbers in the struct's comments are table bytes and cannot be used as indexes.
OpzioniCassaEdile opzioniCassaEdile(const CalcoloBustaContext* ctx) {
    const auto& ce = ctx->tabelle.cassaEdile;
    OpzioniCassaEdile o;
    o.prospetto = ce.caratteri[1];
    o.carenza = ce.caratteri[2];
    o.inizioFasce = ce.caratteri[6];
    o.carenzaNonLavorativi = ce.caratteri[7];
    o.valoreCarenza = ce.caratteri[10];
    o.pagaOraria = ce.carattere703;
    return o;
}

// The rows the statements make.
constexpr std::array<std::string_view, 28> RIGHE_PROSPETTO = {
    "ASINFH", "ASINFG", "ASIFPG", "ASIFPH", "INIFIA", "ITIFDT", "IFRCSP",
    "INFORE", "CARINF", "CAREIF", "FEINFG", "FEING1", "FEING2", "FEING3",
    "FEING4", "FEING5", "FEINFH", "FEINTH", "FEINTG", "FEINH1", "FEINH2",
    "FEINH3", "FEINH4", "FEINH5", "HHLINF", "INFDEG", "INFDEH", "GGLINF"};
// The rows that stay even when they are left without value: the absences and the hours of the
// day of the event.
constexpr std::array<std::string_view, 6> RIGHE_SEMPRE = {"ASINFH", "ASINFG", "ASIFPG",
                                                          "ASIFPH", "GGLINF", "HHLINF"};

// Compares by prefix, so an entry shorter than six characters would match every personalisation
// that begins with it. An empty entry is ignored, as it would match all rows.
bool personalizzazioneIn(const char* r, std::span<const std::string_view> elenco) {
    const std::string_view p(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), 6);
    return std::any_of(elenco.begin(), elenco.end(), [&](std::string_view e) {
        return !e.empty() && p.substr(0, e.size()) == e;
    });
}

// Only the length of `testo` is compared: "FERETG" asks for the whole code, while "ELDIS" also
// accepts a sixth character after it.
bool stessaPersonalizzazione(const char* r, std::string_view testo) {
    return std::string_view(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), testo.size()) == testo;
}

// Removes row n: its ledger movements go with it and the rows below, up to the first free one,
// move up one place.
void togliRiga(CalcoloBustaContext* ctx, int n) {
    // Must come before the rows move, because the row is named by its index and after the shift
    // that index holds another item.
    fnEliminaRigaCausale(ctx, n);
    int k = n;
    // With rows 0 to 5 filled and row 2 removed, rows 3, 4 and 5 move to 2, 3 and 4, and row 5 is
    // then cleared as a leftover copy.
    while (k + 1 < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, k + 1) >= 1) {
        std::memcpy(riga(ctx, k), riga(ctx, k + 1), riga_causale::DIMENSIONE);
        ++k;
    }
    // When n was the last filled row nothing has moved, and the row stays as
    // `fnEliminaRigaCausale` left it.
    if (k != n) sbAzzeraRigaCausale(&ctx->righeCausali[0][0], k);
}

Dec giorniEvento(const char* p) {
    return Dec::daIntero(pds::intero(p, inf::IF_GIORNI_PROSPETTO));
}

// True for a date in a month before the payslip's; a date in the same month is not before it.
bool primaDelMese(const CalcoloBustaContext* ctx, const char* data) {
    return fnConfrontaDataMeseAnno(data, ctx->annoRiferimento, ctx->meseRiferimento, 0) < 0;
}

// A missing date gives month 0, which matches no real month.
int meseDi(int32_t data) {
    return data > 0 ? core::dataDaNumero(data).mese : 0;
}

// The run over the payslip's statements.
class Prospetti {
  public:
    // `flag` is only handed on to `sbPulisciRigheProspetti`, where it matters in mode 0.
    Prospetti(CalcoloBustaContext* ctx, int flag) : ctx_(ctx), flag_(flag) {}
    void esegui();

  private:
    char* busta() const { return ctx_->recordBusta; }
    const char* master() const { return ctx_->anagraficaDipendente; }
    Dec oreGiorno() const { return pds::dec(master(), dp::DIP_ORE_GIORNALIERE); }
    char tipoPaga() const { return pds::lettera(master(), dp::DIP_CLASSE_ORARIO); }
    // The sheet is used only if the context works with attendance and the statement itself does
    // not opt out with 'S'.
    bool presenze(const char* p) const {
        return ctx_->gestionePresenze != 0 && pds::lettera(p, inf::IF_SENZA_PRESENZE) != 'S';
    }
    // The hours of the event from the attendance sheet in place of the computed figure.
    void ricontaOre(const char* p, Dec& ore, int tipo, char c0, char c1, char c2, char c3) {
        // Without attendance the computed hours stand. Otherwise they go in as the starting figure
        // and come back replaced by the count, with `tipo` and the four option characters passed
        // on unchanged.
        if (!presenze(p)) return;
        char v[7], h[7];
        ore.salva(v, 7);
        oreGiorno().salva(h, 7);
        fnGiorniEventoMalattiaInfortunio(p, v, h, tipo, -1, c0, c1, c2, c3);
        ore = Dec::carica(v, 7);
    }
    bool edile() const { return pds::intero(busta(), bu::BU_CODICE_CASSA_EDILE) != 0; }
    Dec indennitaAnticipata(const char* p) const;
    bool prospetto(char* p);
    void accantonamentoCarenza(char* p, Dec c0);
    void rigaCarenza(char* p, Dec c0);
    void fasceCompensazione(const char* p);
    char qualificaEdile();
    void rigaIndennita(char* p);
    void rigaAnticipo(char* p);
    void righeGiornoEvento(char* p);
    void pagheMeseEvento(const char* p, char* r, int codice, bool ore);
    int rigaVoce(int codice);
    bool definizioneVoce(const char* personalizzazione, char unita, int* codice, char* def,
                         bool* daTabella);

    CalcoloBustaContext* ctx_;
    int flag_;
    // Result of `fnDipendentePartTimeMese` for the payslip's month; 1 marks a part-timer. It is
    // set once in `esegui`, before the statements are read.
    int k_ = 0;
    // Index of the waiting-day row, -1 until a statement makes one. It is kept from statement to
    // statement for the part-time cap in `prospetto`, and it stays good only while no row above it
    // is removed.
    int rigaCarenza_ = -1;
    OpzioniCassaEdile opzioni_;
    // The qualification table's byte 538 for a building clerk's advanced indemnity, read once
    // ('?' not read yet).
    char qualifica538_ = '?';
    // Hours of the ASINF rows as they stood before the first cleaning removed them; the next field
    // holds the same for the ASIFP rows. Both are given to the functions that rebuild the
    // absences.
    char asinf_[7] = {};
    char asifp_[7] = {};
};

// Returns the row of the item, creating it in the first free place if it is not there yet. This is
// what lets a second statement add to the quantities of the first.
int Prospetti::rigaVoce(int codice) {
    int n = 0;
    for (; n < riga_causale::NUMERO_RIGHE; ++n) {
        const int c = codiceRiga(ctx_, n);
        if (c == codice) return n;
        if (c < 1) break;
    }
    // A full table builds the item in the context's work row, which never reaches the caller.
    char* r = riga(ctx_, n);
    sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    // The code goes in before the reload, which has only the row index to work from, and the type
    // goes in after it, so that the reload cannot overwrite it.
    scriviParola(r, rcb::RCB_CODICE, codice);
    fnRicaricaRigaCausale(ctx_, n);
    pds::setLettera(r, rcb::RCB_TIPO, 'C');
    return n;
}

bool Prospetti::definizioneVoce(const char* personalizzazione, char unita, int* codice, char* def,
                                bool* daTabella) {
    *daTabella = false;
    // The worker's injury table comes first and the general item archive is the fallback.
    // `daTabella` tells the caller which one answered, because the item's unit is then taken from
    // a different place.
    if (fnCausaleDaTabellaInail(ctx_, personalizzazione, codice, def) == 1) {
        *daTabella = true;
        return true;
    }
    // A blank `unita` accepts the personalisation in any unit; otherwise the item must also carry
    // the unit asked for.
    const int rc = unita == ' ' ? fnLeggiCausalePersonalizzazione(personalizzazione, def)
                                : fnLeggiCausalePersonalizzazioneCampo(
                                      personalizzazione, ' ', ca::CA_UNITA.offset, unita, def);
    if (rc != 1) return false;
    *codice = pds::intero(def, ca::CA_CODICE);
    return true;
}

// The indemnity the employer advances for the insurer: a building worker's statement carries it
// at its building-sector amount unless the injury rates of the three INFED items all exceed 1.
Dec Prospetti::indennitaAnticipata(const char* p) const {
    if (edile()) {
        const auto& aliquote = ctx_->infortunioEdile.aliquoteInfed;
        const bool tutteOltreUno =
            std::all_of(std::begin(aliquote), std::end(aliquote),
                        [](const char* a) { return Dec::carica(a, 7) > Dec::daIntero(1); });
        // Rates of 1.2, 1.5 and 1.1 all exceed 1, so the ordinary amount is used. With 1.2, 1 and
        // 1.5 the middle one does not, and the building-sector amount stays.
        if (!tutteOltreUno) return pds::dec(p, inf::IF_INDENNITA_EDILI);
    }
    return pds::dec(p, inf::IF_IMPORTO);
}

// The qualification table's byte 538 of the payslip's qualification; blank when the table cannot
// be read.
char Prospetti::qualificaEdile() {
    if (qualifica538_ == '?') {
        // Set to blank before the read, so that a table that cannot be read is not tried again for
        // every statement.
        qualifica538_ = ' ';
        std::vector<char> q(DIMENSIONE_RECORD, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta(), bu::BU_QUALIFICA), 0, '2',
                                                "/usr/pag/base/tabqu", q.data(), 0) == 1)
            qualifica538_ = pds::lettera(q.data(), tq::TQ_538);
    }
    return qualifica538_;
}

// The fund's provision and gratuity bases of the waiting days: the waiting hours at the fund's
// hourly pays of the provision and of the gratuity, added to the payslip's bases.
void Prospetti::accantonamentoCarenza(char* p, Dec c0) {
    const char o = opzioni_.prospetto;
    // A blank or '2' lets the provision through at once; '1' and '3' do so only if the fund leaves
    // the waiting days to the payslip. Any other value adds nothing.
    if (!(o == ' ' || o == '2' || ((o == '1' || o == '3') && opzioni_.carenza == 'N'))) return;
    // `c0` is the day count from before any recount: 3 waiting days of 8 hours give 24 hours,
    // which the attendance sheet may then replace.
    Dec ore = c0 * oreGiorno();
    ricontaOre(p, ore, 2, ' ',
               opzioni_.carenzaNonLavorativi == 'S' && opzioni_.inizioFasce != 'S' ? 'Y' : ' ', ' ',
               ' ');
    char paga[3][7];
    // Of the three hourly pays only the second, for the provision, and the third, for the
    // gratuity, are used below.
    sbPagheOrarieCassaEdile(ctx_, paga[0], paga[1], paga[2]);
    char accantonamento[7], gratifica[7];
    (Dec::carica(paga[1], 7) * ore).salva(accantonamento, 7);
    (Dec::carica(paga[2], 7) * ore).salva(gratifica, 7);
    char* b = busta();
    // The payslip field is both addend and target, so each statement adds its share. `esegui` does
    // not clear these two bases, unlike the band amounts, and whatever they already hold is kept.
    piu_dec_log(ctx_, LOG_ACCANTONAMENTO_CARENZA, "", b,
                campoLog(bu::BU_IMPONIBILE_ACCANTONAMENTO_CE), accantonamento,
                testoLog("Carenza infortunio"), b, campoLog(bu::BU_IMPONIBILE_ACCANTONAMENTO_CE));
    piu_dec_log(ctx_, LOG_GRATIFICA_CARENZA, "", b, campoLog(bu::BU_IMPONIBILE_GRATIFICA_CE),
                gratifica, testoLog("Carenza infortunio"), b,
                campoLog(bu::BU_IMPONIBILE_GRATIFICA_CE));
}

// The two compensation bands of a building worker's injury: the band's hours at the hourly pay
// the fund table names, added to the payslip's band amounts.
void Prospetti::fasceCompensazione(const char* p) {
    int giorni[2] = {0, 0};
    char ore[2][7];
    Dec{}.salva(ore[0], 7);
    Dec{}.salva(ore[1], 7);
    // Days and hours of both bands come from a single call. The days decide whether a band is
    // paid, and the hours are used only when attendance is managed.
    sbGiorniOreFasceInfortunio(ctx_, p, &giorni[0], &giorni[1], ore[0], ore[1]);
    const char opzione = opzioni_.pagaOraria;
    if (opzione != '1' && opzione != '2' && opzione != '3') return;
    char* b = busta();
    char paga[7];
    const char* recordPaga = paga;
    LogCalcoliArg descrizionePaga;
    if (opzione == '2') {
        // The hourly pay less the hourly share of the ELDIS items, never below nothing.
        char eldis[7];
        sbImportoRigaPersonalizzazione(ctx_, "ELDIS", 5, eldis);
        // With an hourly pay of 12, ELDIS items of 346 and a divisor of 173 the net pay is 10. A
        // zero divisor takes nothing off.
        Dec netta = pds::dec(b, bu::BU_PAGA_ORARIA) -
                    quoziente(Dec::carica(eldis, 7), pds::dec(master(), dp::DIP_ORE_TEMPO_PIENO));
        if (netta < Dec{}) netta = Dec{};
        netta.salva(paga, 7);
        descrizionePaga = testoLog("Paga oraria al netto di causali con pers. ELDIS");
    } else if (fnCaricaRetribuzioneConvenzionaleCassaEdile(ctx_) &&
               (ctx_->tabelle.opzioneRetribuzioneConvenzionale == '1' ||
                ctx_->tabelle.opzioneRetribuzioneConvenzionale == '2')) {
        // Conventional pay needs both a successful load and a table option of '1' or '2'; failing
        // either, the payslip's own hourly pay is used.
        std::memcpy(paga, ctx_->tabelle.retribuzioneOrariaConvenzionale, 7);
        descrizionePaga = testoLog("Retribuzione oraria convenzionale");
    } else {
        // Here the record is the whole payslip and the log argument carries the field's offset,
        // while in the other branches the record is the bare 7-byte pay. The two variables must be
        // changed together.
        recordPaga = b;
        descrizionePaga = campoLog(bu::BU_PAGA_ORARIA);
    }
    // The order of the targets matches the log sections: index 0 is the first band in section 6,
    // index 1 the second in section 7.
    const pds::Campo* totali[2] = {&bu::BU_IMPONIBILE_CE_PRIMA_FASCIA,
                                   &bu::BU_IMPONIBILE_CE_SECONDA_FASCIA};
    const char* numeroOre[2] = {"Numero ore 1\xb0 fascia", "Numero ore 2\xb0 fascia"};
    // Statement numbers start from zero, so number 0 is shown as the first. The space after the
    // degree sign's escape also ends it: a hexadecimal digit there would be read as part of the
    // escape.
    const std::string testo =
        std::to_string(pds::intero(p, inf::IF_NUMERO) + 1) + "\xb0 prospetto infortunio";
    for (int f = 0; f < 2; ++f) {
        // The day count decides, so a band without days adds nothing even if hours were returned
        // for it.
        if (giorni[f] == 0) continue;
        if (opzioni_.prospetto != ' ' && opzioni_.prospetto != '2') continue;
        char n[7];
        // With attendance the band's hours are those counted; without it they are days times daily
        // hours, such as 10 x 8 = 80.
        if (ctx_->gestionePresenze != 0)
            std::memcpy(n, ore[f], 7);
        else
            fnMoltiplicaDecimalePerIntero(giorni[f], pds::posto(master(), dp::DIP_ORE_GIORNALIERE),
                                          n);
        char importo[7];
        mul_buf_log(ctx_, LOG_PRIMA_FASCIA + f, "&", n, testoLog(numeroOre[f]), recordPaga,
                    descrizionePaga, importo, testoLog(testo.c_str()));
        piu_dec_log(ctx_, LOG_PRIMA_FASCIA + f, "@", b, campoLog(*totali[f]), importo,
                    testoLog(testo.c_str()), b, campoLog(*totali[f]));
    }
}

// Takes the unit pay of the row from the payslips of the event when `fnIsRecordVConValoreDiverso`
// reports a difference between the months concerned, and locks the row. Otherwise the row stays as
// the caller prepared it.
void Prospetti::pagheMeseEvento(const char* p, char* r, int codice, bool ore) {
    if (fnIsRecordVConValoreDiverso(ctx_->recordDitta, pds::intero(busta(), bu::BU_MESE),
                                    meseDi(pds::data(p, inf::IF_INIZIO)),
                                    meseDi(pds::data(p, inf::IF_FINE))) == 0)
        return;
    char oraria[7], giornaliera[7];
    fnScorriBustePerEvento(ctx_, nullptr, oraria, giornaliera, codice);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec::carica(ore ? oraria : giornaliera, 7));
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
}

// Builds the waiting-day row. The value of a day comes from the statement's own waiting pay, from
// the fund's amount net of deductions, or from the statement's amount divided by its days, tested
// in that order. An item in hours turns both the quantity and the rate into hours.
void Prospetti::rigaCarenza(char* p, Dec c0) {
    int codice = 0;
    bool daTabella = false;
    char def[DIMENSIONE_RECORD];
    // Pay type '1' looks for an item in hours; the other types accept the item in any unit.
    if (!definizioneVoce("CAREIF", tipoPaga() == '1' ? 'H' : ' ', &codice, def, &daTabella)) return;
    const int n = rigaVoce(codice);
    rigaCarenza_ = n;
    char* r = riga(ctx_, n);
    const char unita =
        daTabella ? pds::lettera(def, ca::CA_UNITA) : pds::lettera(r, rcb::RCB_UNITA);
    // The recount has to precede `giorniEvento`, which reads the day count from the statement as
    // the recount leaves it. `c0` still holds the count from before.
    sbContaGiorniEvento(ctx_, p, 3);
    Dec d = giorniEvento(p);
    const Dec h = oreGiorno();
    // The waiting days count the rest days unless the event's option or the worker's short week
    // says otherwise.
    const char c0x =
        k_ == 1 && pds::dec(master(), dp::DIP_ORE_MENSILI) <= Dec::daIntero(22) ? ' ' : 'X';
    const char c1y = pds::intero(p, inf::IF_OPZIONE_CARENZA) == 0 ||
                             (edile() && opzioni_.carenzaNonLavorativi == 'S')
                         ? 'Y'
                         : ' ';
    // Starts from what earlier statements left in the row, so the quantities build up.
    Dec q = pds::dec(r, rcb::RCB_ORE);
    Dec tariffa;
    if (pds::lettera(p, inf::IF_CARENZA_A_VALORE) == 'S') {
        if (unita == 'H') {
            d = d * h;
            ricontaOre(p, d, 2, c0x, c1y, ' ', ' ');
            // A waiting pay of 96 a day with 8 daily hours gives 12 an hour.
            tariffa = quoziente(pds::dec(p, inf::IF_PAGA_CARENZA), h);
        } else {
            tariffa = pds::dec(p, inf::IF_PAGA_CARENZA);
        }
        q = q + d;
    } else if (edile() && opzioni_.valoreCarenza == 'S') {
        // The fund values the waiting days at the statement's amount, net of the worker's fund
        // deductions; an hour is the day's value over the worker's daily hours.
        pds::setDec(r, rcb::RCB_PERCENTUALE, Dec{});
        // The amount covers all the waiting days: 300 over 3 days is 100 a day, and 12.50 an hour
        // with 8 daily hours. `c0` is not zero here, because `prospetto` calls this only with days
        // to count.
        const Dec giorno = quoziente(pds::dec(p, inf::IF_IMPORTO_CARENZA), c0);
        if (unita == 'H') {
            d = d * h;
            ricontaOre(p, d, 2, c0x, c1y, ' ', ' ');
            tariffa = quoziente(giorno, h);
        } else {
            tariffa = giorno;
        }
        q = q + d;
        // The gross rate is written to the row first because `sbNettoTrattenuteCassaEdile` works
        // on row n; the net rate is then read back from the same field.
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, tariffa);
        char lavorabili[7];
        fnOreLavorabiliMeseDaCalendario(ctx_, lavorabili);
        sbNettoTrattenuteCassaEdile(ctx_, lavorabili, n);
        tariffa = pds::dec(r, rcb::RCB_IMPORTO_UNITARIO);
    } else {
        pds::setDec(r, rcb::RCB_PERCENTUALE, Dec{});
        const Dec giorno = quoziente(pds::dec(p, inf::IF_IMPORTO_CARENZA), c0);
        if (unita == 'H') {
            Dec ore;
            std::vector<char> tabella(DIMENSIONE_RECORD, '\0');
            const int tab = pds::intero(master(), dp::DIP_TABELLA_INFORTUNI);
            if (pds::lettera(master(), dp::DIP_LAVORATORE_DOMESTICO) == 'S') {
                // A domestic worker's hour of a waiting day: his month over the table's days.
                Dec mese = pds::dec(master(), dp::DIP_ORE_MENSILI_PROPRIE);
                // Full-time hours stand in for a worker without monthly hours of his own.
                if (mese.zero()) mese = pds::dec(master(), dp::DIP_ORE_TEMPO_PIENO);
                if (tab != 0 && labor::svc4::LeggiArchivioLire_Euro(
                                    tab, 0, '1', "/usr/pag/base/tabina", tabella.data(), 1) >= 1) {
                    const int divisore = pds::intero(tabella.data(), ti::TI_DIVISORE_GIORNI);
                    if (divisore != 0) mese = quoziente(mese, Dec::daIntero(divisore));
                }
                // With 104 monthly hours and a table divisor of 26, a day is worth 4 hours and 3
                // days give 12. Without a divisor the monthly hours are used undivided.
                ore = mese * d;
            } else {
                ore = d * h;
                ricontaOre(p, ore, 2, c0x, c1y, ' ', ' ');
            }
            q = q + ore;
            tariffa = quoziente(giorno, h);
        } else {
            q = q + d;
            tariffa = giorno;
        }
    }
    pds::setDec(r, rcb::RCB_ORE, q);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, tariffa);
    // The rate of the latest statement prices the whole quantity: 16 hours already in the row and
    // 8 new ones at 12 give 24 x 12 = 288.
    pds::setDec(r, rcb::RCB_IMPORTO, tariffa * q);
    // A row is locked only when it has a rate.
    pds::setLettera(r, rcb::RCB_BLOCCATA, tariffa.zero() ? 0 : 1);
}

// Adds the days and the advanced indemnity to the row and derives the rate from them, the reverse
// of the waiting-day row, where the rate produces the amount.
void Prospetti::rigaIndennita(char* p) {
    int codice = 0;
    bool daTabella = false;
    char def[DIMENSIONE_RECORD];
    if (!definizioneVoce("ITIFDT", ' ', &codice, def, &daTabella)) return;
    char* r = riga(ctx_, rigaVoce(codice));
    Dec d = Dec::daIntero(pds::intero(p, inf::IF_GIORNI_INDENNITA));
    // Days become hours only when the injury table supplied the item and defines it in hours; an
    // item found in the general archive keeps days.
    if (daTabella && pds::lettera(def, ca::CA_UNITA) == 'H') {
        d = d * oreGiorno();
        if (edile()) {
            // A building worker's options follow his qualification: the labourers, and the
            // clerks whose qualification the table marks '2', take the third one.
            const char q0 = ctx_->tabelle.codiceRetribuzioneQualifica[0];
            const bool operaio = q0 == 'O' || (q0 == 'C' && qualificaEdile() == '2');
            ricontaOre(p, d, 3, ' ', 'X', operaio ? 'X' : ' ', ' ');
        } else {
            // For a worker outside building, the option is set only if he is a part-timer of the
            // month with a DIP_ORE_MENSILI above 22; exactly 22 leaves it blank.
            const bool lungo =
                k_ == 1 && pds::dec(master(), dp::DIP_ORE_MENSILI) > Dec::daIntero(22);
            ricontaOre(p, d, 3, ' ', lungo ? 'X' : ' ', ' ', ' ');
        }
    }
    const Dec q = pds::dec(r, rcb::RCB_ORE) + d;
    const Dec importo = pds::dec(r, rcb::RCB_IMPORTO) + indennitaAnticipata(p);
    // The rate is an average over the statements: 10 days for 500 and then 5 days for 400 give 15
    // days, 900 and a rate of 60. The earlier amounts are not priced again.
    const Dec tariffa = quoziente(importo, q);
    pds::setDec(r, rcb::RCB_ORE, q);
    pds::setDec(r, rcb::RCB_IMPORTO, importo);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, tariffa);
    pds::setLettera(r, rcb::RCB_BLOCCATA, tariffa.zero() ? 0 : 1);
}

void Prospetti::rigaAnticipo(char* p) {
    // Without advance days, with the advance excluded by '2', or with a zero amount there is no
    // row to make, so no empty one is created.
    if (pds::intero(p, inf::IF_GIORNI_ANTICIPO) == 0 ||
        pds::lettera(p, inf::IF_SENZA_ANTICIPO) == '2' ||
        pds::dec(p, inf::IF_IMPORTO_ANTICIPO).zero())
        return;
    // The two characters are read from the field without a terminator. "1R" has to be tested
    // before the leading '1', or it would fall under INIFIA with the other injuries.
    const std::string_view tipo(pds::posto(p, inf::IF_TIPO_EVENTO), 2);
    // An event type that is neither an injury nor an occupational disease names no advance item:
    // its advance stays in the payslip's total only.
    const char* personalizzazione = tipo == "1R"                       ? "IFRCSP"
                                    : tipo[0] == '1' || tipo[0] == '2' ? "INIFIA"
                                                                       : nullptr;
    if (personalizzazione == nullptr) return;
    // Hourly paid workers and part-timers look for the item in hours, the others in days.
    const bool ore = tipoPaga() == '1' || fnDipendentePartTime(ctx_) == 1;
    int codice = 0;
    bool daTabella = false;
    char def[DIMENSIONE_RECORD];
    if (!definizioneVoce(personalizzazione, ore ? 'H' : 'G', &codice, def, &daTabella)) return;
    char* r = riga(ctx_, rigaVoce(codice));
    Dec d = Dec::daIntero(pds::intero(p, inf::IF_GIORNI_ANTICIPO));
    // The table's own unit prevails when the table supplied the item; otherwise the unit that was
    // searched for holds.
    if (daTabella ? pds::lettera(def, ca::CA_UNITA) == 'H' : ore) {
        d = d * oreGiorno();
        ricontaOre(p, d, 3, ctx_->tabelle.codiceRetribuzioneQualifica[0], 'X', 'X', ' ');
    }
    const Dec q = pds::dec(r, rcb::RCB_ORE) + d;
    const Dec importo = pds::dec(r, rcb::RCB_IMPORTO) + pds::dec(p, inf::IF_IMPORTO_ANTICIPO);
    // Averaged as in `rigaIndennita`, so that quantity times rate leads back to the summed
    // advances, apart from rounding.
    const Dec tariffa = quoziente(importo, q);
    pds::setDec(r, rcb::RCB_ORE, q);
    pds::setDec(r, rcb::RCB_IMPORTO, importo);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, tariffa);
    pds::setLettera(r, rcb::RCB_BLOCCATA, tariffa.zero() ? 0 : 1);
}

// Writes the rows for the hours worked, or not worked, on the day of the event. It reads
// `unitaGiorno`, which is left by the last call of `fnGiornoInfortunio`, so it must run after that
// call. A statement with no hours worked makes no row.
void Prospetti::righeGiornoEvento(char* p) {
    const Dec lavorate = pds::dec(p, inf::IF_ORE);
    if (lavorate.zero()) return;
    const char* a = master();
    const char opzione = ctx_->tabelle.opzioneGiornoInfortunio;
    const bool oreProprie = !pds::dec(a, dp::DIP_ORE_MENSILI_PROPRIE).zero() &&
                            (ctx_->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
                             pds::lettera(a, dp::DIP_FLAG_PART_TIME) == 'S');
    const bool verticale = oreProprie && pds::lettera(a, dp::DIP_TIPO_PART_TIME) == 'I';
    const char regime = pds::lettera(p, inf::IF_REGIME_EVENTO);
    // Regime 'U' always passes; regime 'P' passes only for the first statement of an opened event
    // that starts on the very day of the event, so a continuation does not repeat the day.
    const bool apre =
        regime == 'U' || (regime == 'P' && pds::lettera(p, inf::IF_APERTURA_EVENTO) == 'A' &&
                          pds::lettera(p, inf::IF_PRIMO_PROSPETTO) == 'S' &&
                          pds::data(p, inf::IF_DATA_EVENTO) == pds::data(p, inf::IF_INIZIO));
    const bool malattiaProfessionale = pds::lettera(p, inf::IF_TIPO_EVENTO) == '2';
    const bool lavorateNelGiorno =
        opzione == '1' || (opzione == '2' && tipoPaga() == '3' &&
                           (pds::lettera(a, dp::DIP_MODO_RIPROPORZIONE) == 'S' || verticale));
    // Cannot be true together with `lavorateNelGiorno`: under option '2' both depend on the same
    // pay type, proportioning mode and part-time type, with opposite values. At most one of the
    // two rows is made.
    const bool nonLavorate =
        opzione == '2' &&
        (tipoPaga() == '2' ||
         (tipoPaga() == '3' && !verticale && pds::lettera(a, dp::DIP_MODO_RIPROPORZIONE) == 'N'));
    // Finds or creates the row in hours or days and adds the quantity. With 4 hours on an 8-hour
    // day an item in hours gets 4 and an item in days gets 0.5.
    auto riga_ = [&](const char* oreVoce, const char* giorniVoce, Dec quantitaOre, Dec divisore) {
        const char* personalizzazione = unitaGiorno == 'G' ? giorniVoce : oreVoce;
        int codice = 0;
        bool daTabella = false;
        char def[DIMENSIONE_RECORD];
        if (!definizioneVoce(personalizzazione, ' ', &codice, def, &daTabella)) return;
        char* r = riga(ctx_, rigaVoce(codice));
        const char unita = daTabella ? pds::lettera(def, ca::CA_UNITA) : unitaGiorno;
        const Dec q = unita == 'H' ? quantitaOre : quoziente(quantitaOre, divisore);
        pds::setDec(r, rcb::RCB_ORE, pds::dec(r, rcb::RCB_ORE) + q);
        // The row is left without a rate and unlocked; `pagheMeseEvento` may then set a rate and
        // lock it, so it has to come last.
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
        pds::setLettera(r, rcb::RCB_BLOCCATA, 0);
        pagheMeseEvento(p, r, codice, unita == 'H');
    };
    if (lavorateNelGiorno && apre && !malattiaProfessionale)
        riga_("HHLINF", "GGLINF", lavorate, oreGiorno());
    if (nonLavorate) {
        // Hours not worked are measured against the payslip's daily hours, not the master's: 8
        // less 3 worked gives 5 hours, or 0.625 of a day.
        const Dec giornata = pds::dec(busta(), bu::BU_ORE_GIORNALIERE);
        riga_("INFDEH", "INFDEG", giornata - lavorate, giornata);
    }
}

// Works one statement through: payslip totals, absence rows, day of the event, waiting days,
// indemnity, advance, holidays and, for a building worker, the bands. The steps share the
// statement record and change its counts in memory, so their order matters.
bool Prospetti::prospetto(char* p) {
    char* b = busta();
    pds::setLettera(b, bu::BU_INFORTUNIO, 'S');
    // The recounts change the statement in memory; the absence rows' counts are put back after.
    const int giorniPrima = pds::intero(p, inf::IF_GIORNI_PROSPETTO);
    Dec contati[3];
    for (int i = 0; i < 3; ++i)
        contati[i] = pds::dec(p, inf::IF_GIORNI_CONTATI, i);
    // Frozen here as the divisor of the waiting-day amount, which must not follow the later
    // recounts.
    const Dec c0 = Dec::daIntero(giorniPrima);

    // An advance excluded by '2' stays out of the total, just as `rigaAnticipo` makes no row for
    // it.
    if (pds::lettera(p, inf::IF_SENZA_ANTICIPO) != '2')
        pds::setDec(
            b, bu::BU_TOTALE_ANTICIPI_INFORTUNIO,
            pds::dec(b, bu::BU_TOTALE_ANTICIPI_INFORTUNIO) + pds::dec(p, inf::IF_IMPORTO_ANTICIPO));
    pds::setDec(b, bu::BU_TOTALE_INDENNITA_INFORTUNIO,
                pds::dec(b, bu::BU_TOTALE_INDENNITA_INFORTUNIO) + indennitaAnticipata(p));
    pds::setDec(
        b, bu::BU_TOTALE_PROSPETTI_INFORTUNIO,
        pds::dec(b, bu::BU_TOTALE_PROSPETTI_INFORTUNIO) + pds::dec(p, inf::IF_IMPORTO_TOTALE_454));

    // The absence rows: an event begun before the month goes to ASIFP, one of the month to ASINF.
    const char regime = pds::lettera(p, inf::IF_REGIME_EVENTO);
    const int32_t inizio = pds::data(p, inf::IF_INIZIO);
    // Under regime 'P' a start in an earlier month is not enough: the statement must also end in a
    // month lower than that of the comparison date, or the company record must carry 'V'.
    const bool iniziatoPrima =
        (regime == 'U' && primaDelMese(ctx_, pds::posto(p, inf::IF_INIZIO))) ||
        (regime == 'P' && primaDelMese(ctx_, pds::posto(p, inf::IF_INIZIO)) &&
         (meseDi(pds::data(p, inf::IF_FINE)) <
              meseDi(pds::data(p, inf::IF_DATA_EVENTO_CONFRONTO)) ||
          pds::lettera(ctx_->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V'));
    // A part-timer has both cases handled here. For the others only an event begun earlier is, and
    // an event of the month makes no absence row at this point.
    if (k_ == 1) {
        if (iniziatoPrima)
            sbAssenzeInfortunioPartTime(ctx_, p, asinf_, asifp_);
        else
            sbAssenzaInfortunioMese(ctx_, p, asinf_);
    } else if (iniziatoPrima) {
        sbAssenzaInfortunioPregressa(ctx_, p, asifp_);
    }
    // Without this, `giorniPrima` and the waiting-day steps would disagree with what the statement
    // says after the absence functions have recounted it.
    pds::setIntero(p, inf::IF_GIORNI_PROSPETTO, giorniPrima);
    for (int i = 0; i < 3; ++i)
        pds::setDec(p, inf::IF_GIORNI_CONTATI, contati[i], i);

    // The day of the event.
    const std::string_view tipo(pds::posto(p, inf::IF_TIPO_EVENTO), 2);
    const bool primo = pds::lettera(p, inf::IF_PRIMO_PROSPETTO) == 'S';
    // The day of the event is handled for an ordinary injury, for "1R" only on its first
    // statement, and under regime 'P' only where the event opens on the statement's first day.
    // This call also sets the unit for `righeGiornoEvento`.
    if ((regime == 'U' && (tipo == "1 " || (tipo == "1R" && primo))) ||
        (regime == 'P' && pds::lettera(p, inf::IF_APERTURA_EVENTO) == 'A' && primo &&
         pds::data(p, inf::IF_DATA_EVENTO) == inizio))
        fnGiornoInfortunio(ctx_, 0, p);

    // Guards the division by `c0` and keeps statements without waiting days from creating an empty
    // row.
    if (giorniPrima != 0) {
        if (edile()) accantonamentoCarenza(p, c0);
        rigaCarenza(p, c0);
    }
    rigaIndennita(p);
    rigaAnticipo(p);
    righeGiornoEvento(p);
    char lavoro[7] = {};
    int trovato = 1;
    fnFestivitaDuranteInfortunio(ctx_, p, &trovato, lavoro);
    if (edile()) fasceCompensazione(p);

    // A monthly part-timer's waiting days never exceed his month's own hours.
    const char* a = master();
    if (rigaCarenza_ >= 0 && tipoPaga() == '3' &&
        pds::lettera(a, dp::DIP_MODO_RIPROPORZIONE) == 'S' && fnDipendentePartTime(ctx_) == 1 &&
        pds::lettera(a, dp::DIP_TIPO_PART_TIME) == 'I') {
        char* r = riga(ctx_, rigaCarenza_);
        // If the row has reached 96 hours and the worker's own month is 80, it is cut to 80 and
        // the amount recomputed at the same rate. The test runs after every statement, since each
        // may add hours.
        if (pds::dec(r, rcb::RCB_ORE) > pds::dec(a, dp::DIP_ORE_MENSILI_PROPRIE)) {
            pds::setDec(r, rcb::RCB_ORE, pds::dec(a, dp::DIP_ORE_MENSILI_PROPRIE));
            pds::setDec(r, rcb::RCB_IMPORTO,
                        pds::dec(r, rcb::RCB_IMPORTO_UNITARIO) * pds::dec(r, rcb::RCB_ORE));
        }
    }
    return true;
}

// Runs the whole calculation for one payslip and can be repeated on it: the totals, the band
// amounts and the rows of an earlier run are cleared before anything is added.
void Prospetti::esegui() {
    char* b = busta();
    pds::setDec(b, bu::BU_TOTALE_PROSPETTI_INFORTUNIO, Dec{});
    pds::setDec(b, bu::BU_TOTALE_ANTICIPI_INFORTUNIO, Dec{});
    pds::setDec(b, bu::BU_TOTALE_INDENNITA_INFORTUNIO, Dec{});
    const LogCalcoliBinding binding = fnLogCalcoliContesto(ctx_);
    // The log of the two bands is emptied along with their amounts, so that it lists only the
    // additions of this run.
    calclog::cancella_campo_log(binding, LOG_PRIMA_FASCIA);
    calclog::cancella_campo_log(binding, LOG_SECONDA_FASCIA);
    pds::setDec(b, bu::BU_IMPONIBILE_CE_PRIMA_FASCIA, Dec{});
    pds::setDec(b, bu::BU_IMPONIBILE_CE_SECONDA_FASCIA, Dec{});
    k_ = fnDipendentePartTimeMese(ctx_);
    opzioni_ = opzioniCassaEdile(ctx_);

    // Opened before the rows are cleaned: if the item archive is not available, the run ends with
    // the totals at zero and the rows untouched.
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (!causa) {
        sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        return;
    }
    // Mode 0 saves the hours of the absence rows before removing them; the later modes do not
    // save, so this call has to come first.
    sbPulisciRigheProspetti(ctx_, asinf_, asifp_, 0, flag_);
    isam::ArchivioAperto infor("infor", 'r', 'm');
    if (!infor) {
        sbErroreAperturaArchivio("infor", infor.errore());
        return;
    }
    std::vector<char> p(
        static_cast<std::size_t>(std::max(infor.lunghezzaRecord(), DIMENSIONE_RECORD)), '\0');
    // Search key of the statements: type, year, worker, month and kind. It must be complete before
    // the first read of the loop.
    pds::setLettera(p.data(), inf::IF_TIPO, 'B');
    pds::setIntero(p.data(), inf::IF_ANNO, pds::intero(b, bu::BU_ANNO));
    pds::setIntero(p.data(), inf::IF_DIPENDENTE, pds::intero(b, bu::BU_DIPENDENTE));
    pds::setIntero(p.data(), inf::IF_MESE, pds::intero(b, bu::BU_MESE));
    pds::setLettera(p.data(), inf::IF_GENERE, 'I');
    int numero = -1;
    bool trovato = false;
    while (fnLeggiBustaSuccessivaMese(ctx_, infor.handle(), p.data(), &numero, 1) == 1) {
        // The month may hold statements of other payslips of the worker. Only those whose link
        // equals the opening bytes of this payslip's record belong here; the others are passed
        // over without ending the loop.
        if (std::memcmp(pds::posto(p.data(), inf::IF_BUSTA_COLLEGATA), b,
                        inf::IF_BUSTA_COLLEGATA.lunghezza) != 0)
            continue;
        trovato = true;
        prospetto(p.data());
    }
    if (!trovato) {
        sbPulisciRigheProspetti(ctx_, asinf_, asifp_, 1, flag_);
        // With no statement left, the first of these holiday rows is unlocked. The loop stops
        // there, so a second such row would keep its lock.
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_, n) >= 1; ++n) {
            const char* r = riga(ctx_, n);
            if (stessaPersonalizzazione(r, "FEFIG") || stessaPersonalizzazione(r, "FERETG") ||
                stessaPersonalizzazione(r, "FERETH")) {
                pds::setLettera(riga(ctx_, n), rcb::RCB_BLOCCATA, 0);
                break;
            }
        }
        pds::setLettera(b, bu::BU_INFORTUNIO, 'N');
    } else {
        // The final cleaning runs only after all statements, since a row still without value after
        // one may be filled by the next.
        sbPulisciRigheProspetti(ctx_, asinf_, asifp_, 2, flag_);
    }
}

}  // namespace

// Gives other code the unit of the day-of-event row; blank when the last call of
// `fnGiornoInfortunio` found no item.
char unitaGiornoInfortunio() {
    return unitaGiorno;
}

// Adds the day of the event to the CARINF row: the part of the day not worked, in the row's unit,
// at the payslip's pay and the statement's percentage. The result is 1 also when no item exists
// and nothing is written.
int fnGiornoInfortunio(CalcoloBustaContext* ctx, int, char* p) {
    // Reset first, so that leaving early does not keep the unit of an earlier statement.
    unitaGiorno = ' ';
    // The code is looked up once and then kept in the context; zero means not found yet and leads
    // to a new search.
    int codice = ctx->tabelle.codiceCausaleGiornoInfortunio;
    if (codice == 0) {
        sbCercaCodicePersonalizzazione("CARINF", 6, &codice);
        ctx->tabelle.codiceCausaleGiornoInfortunio = codice;
    }
    if (codice == 0) return 1;
    int n = 0;
    for (; n < riga_causale::NUMERO_RIGHE; ++n) {
        const int c = codiceRiga(ctx, n);
        if (c == codice || c < 1) break;
    }
    char* r = riga(ctx, n);
    // Same rule as `rigaVoce`: no row with the code means a new one, and a full table falls back
    // on the work row beyond the last place.
    if (n == riga_causale::NUMERO_RIGHE || codiceRiga(ctx, n) < 1) {
        sbAzzeraRigaCausale(&ctx->righeCausali[0][0], n);
        scriviParola(r, rcb::RCB_CODICE, codice);
        fnRicaricaRigaCausale(ctx, n);
        pds::setLettera(r, rcb::RCB_TIPO, 'C');
    }
    // Read after the reload, which gives a new row its unit.
    unitaGiorno = pds::lettera(r, rcb::RCB_UNITA);
    const char* a = ctx->anagraficaDipendente;
    const char* b = ctx->recordBusta;
    Dec oraria = pds::dec(b, bu::BU_PAGA_ORARIA);
    Dec giornaliera = pds::dec(b, bu::BU_PAGA_GIORNALIERA);
    // When this reports a difference between the months, the pays of the event's payslips take the
    // place of the current ones.
    if (fnIsRecordVConValoreDiverso(ctx->recordDitta, pds::intero(b, bu::BU_MESE),
                                    meseDi(pds::data(p, inf::IF_INIZIO)),
                                    meseDi(pds::data(p, inf::IF_FINE))) != 0) {
        char o[7], g[7];
        fnScorriBustePerEvento(ctx, nullptr, o, g, codice);
        oraria = Dec::carica(o, 7);
        giornaliera = Dec::carica(g, 7);
    }
    pds::setDec(r, rcb::RCB_PERCENTUALE, pds::dec(p, inf::IF_PERCENTUALE_GIORNO_EVENTO));
    const Dec w = pds::dec(p, inf::IF_ORE);
    const Dec h = pds::dec(a, dp::DIP_ORE_GIORNALIERE);
    // A domestic worker's day: his month's hours over the days of the INAIL table.
    const bool domestico = pds::lettera(a, dp::DIP_LAVORATORE_DOMESTICO) == 'S';
    int divisore = 0;
    const int tabella = pds::intero(a, dp::DIP_TABELLA_INFORTUNI);
    if (tabella != 0) {
        std::vector<char> t(DIMENSIONE_RECORD, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(tabella, 0, '1', "/usr/pag/base/tabina", t.data(),
                                                1) >= 1)
            divisore = pds::intero(t.data(), ti::TI_DIVISORE_GIORNI);
    }
    Dec m = pds::dec(a, dp::DIP_ORE_MENSILI_PROPRIE);
    // Full-time hours replace missing hours of his own, and the table's divisor then brings the
    // month to a day. These figures are used only for a domestic worker.
    if (m.zero()) m = pds::dec(a, dp::DIP_ORE_TEMPO_PIENO);
    if (divisore != 0) m = quoziente(m, Dec::daIntero(divisore));
    Dec q;
    if (unitaGiorno == 'H') {
        // With no hours worked the whole day counts; 3 hours worked out of 8 leave 5. The
        // attendance sheet, when used, may replace the figure.
        q = w.zero() ? h : h - w;
        if (ctx->gestionePresenze != 0 && pds::lettera(p, inf::IF_SENZA_PRESENZE) != 'S') {
            char v[7], hh[7];
            q.salva(v, 7);
            h.salva(hh, 7);
            fnGiorniEventoMalattiaInfortunio(p, v, hh, 7, -1, ' ', ' ', ' ', ' ');
            q = Dec::carica(v, 7);
        }
        // The domestic worker's day is shared out in proportion: with a day worth 4 hours, 5 hours
        // lost and 3 worked, 4 / 8 x 5 gives 2.5.
        if (domestico) q = quoziente(m, q + w) * q;
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, oraria);
    } else {
        Dec tariffa = giornaliera;
        if (domestico) {
            // The daily pay times the monthly figure, over the table's days: 60 x 24 / 30 gives
            // 48. Without a divisor the product stays whole.
            tariffa = pds::dec(b, bu::BU_PAGA_GIORNALIERA) * pds::dec(a, dp::DIP_ORE_MENSILI);
            if (divisore != 0) tariffa = quoziente(tariffa, Dec::daIntero(divisore));
        }
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, tariffa);
        // The lost part of the day as a fraction: 3 hours worked out of 8 leave 0.625.
        q = w.zero() ? Dec::daIntero(1) : Dec::daIntero(1) - quoziente(w, h);
        const bool oreProprie = !pds::dec(a, dp::DIP_ORE_MENSILI_PROPRIE).zero() &&
                                (ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
                                 pds::lettera(a, dp::DIP_FLAG_PART_TIME) == 'S');
        if (oreProprie && pds::lettera(a, dp::DIP_CLASSE_ORARIO) != '1' && domestico)
            q = quoziente(m, q + w) * q;
    }
    const Dec quantita = pds::dec(r, rcb::RCB_ORE) + q;
    pds::setDec(r, rcb::RCB_ORE, quantita);
    const Dec tariffa = pds::dec(r, rcb::RCB_IMPORTO_UNITARIO);
    // The percentage acts on the rate and the result multiplies the whole quantity of the row: 12
    // at 60 percent over 24 hours gives 172.80. A percentage of zero gives a zero amount.
    pds::setDec(
        r, rcb::RCB_IMPORTO,
        quoziente(tariffa * pds::dec(r, rcb::RCB_PERCENTUALE), Dec::daIntero(100)) * quantita);
    pds::setLettera(r, rcb::RCB_BLOCCATA, tariffa.zero() ? 0 : 1);
    return 1;
}

void sbProspettiMalattiaInfortunio(CalcoloBustaContext* ctx, int flag) {
    Prospetti(ctx, flag).esegui();
}

// Removes the rows made by the statements. Mode 0 first saves the absence hours and then removes
// them all, mode 1 removes them all, and mode 2 removes only those without rate and amount,
// sparing the rows of `RIGHE_SEMPRE`.
void sbPulisciRigheProspetti(CalcoloBustaContext* ctx, char* asinf, char* asifp, int modo,
                             int flag) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) >= 1;) {
        const char* r = riga(ctx, n);
        if (modo == 0) {
            // The buffers are written only if such a row exists; otherwise they keep what the
            // caller put there. With more than one row, the last one counts.
            if (stessaPersonalizzazione(r, "ASINFH") || stessaPersonalizzazione(r, "ASINFG"))
                std::memcpy(asinf, pds::posto(r, rcb::RCB_ORE), 7);
            if (stessaPersonalizzazione(r, "ASIFPG") || stessaPersonalizzazione(r, "ASIFPH"))
                std::memcpy(asifp, pds::posto(r, rcb::RCB_ORE), 7);
        }
        bool togli = personalizzazioneIn(r, RIGHE_PROSPETTO);
        if (togli && modo == 2)
            togli = pds::dec(r, rcb::RCB_IMPORTO_UNITARIO).zero() &&
                    pds::dec(r, rcb::RCB_IMPORTO).zero() && !personalizzazioneIn(r, RIGHE_SEMPRE);
        // After a removal the index stays put, because the next row has moved into this place and
        // has still to be examined.
        if (togli)
            togliRiga(ctx, n);
        else
            ++n;
    }
    // Without attendance the calendar days of the month are counted again, but only in the opening
    // mode and with `flag` at zero.
    if (modo == 0 && flag == 0 && ctx->gestionePresenze == 0) sbContaGiorniCalendarioMese(ctx);
}

// Finds the code of the first item whose personalisation begins with the text. `codice` is zero
// when the archive does not open, the key cannot be selected or nothing matches.
void sbCercaCodicePersonalizzazione(const char* testo, int lunghezza, int* codice) {
    *codice = 0;
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (!causa || causa.selezionaChiave(ca::CHIAVE_PERSONALIZZAZIONE) != 0) return;
    std::vector<char> r(
        static_cast<std::size_t>(std::max(causa.lunghezzaRecord(), DIMENSIONE_RECORD)), '\0');
    const std::string_view t(testo, static_cast<std::size_t>(lunghezza));
    pds::setTesto(r.data(), ca::CA_CLASSE, t);
    // A read from a key may stop at the next higher entry when the text is not there, so the
    // prefix is checked again before the code is taken.
    if (causa.leggiDaChiave(
            std::span<char>(r.data(), static_cast<std::size_t>(causa.lunghezzaRecord()))) != 0)
        return;
    if (pds::inizia(r.data(), ca::CA_CLASSE, t)) *codice = pds::intero(r.data(), ca::CA_CODICE);
}

int fnPosizioneCausaleTabellaInail(const CalcoloBustaContext* ctx, const char* personalizzazione) {
    // At most six characters are examined, so the text needs no terminator when it fills all six.
    const std::string_view p(personalizzazione, strnlen(personalizzazione, 6));
    const bool partTime = fnDipendentePartTime(ctx) == 1;
    // The advance items have separate places for part-timers; the other items share one place for
    // everybody. Zero means that the table has no place for the personalisation.
    if (p == "INIFIA") return partTime ? 412 : 400;
    if (p == "IFRCSP") return partTime ? 414 : 402;
    if (p == "ITIFDT") return 404;
    if (p == "HHLINF" || p == "GGLINF") return 406;
    if (p == "INFDEH") return 408;
    if (p == "CAREIF") return 410;
    return 0;
}

int fnCausaleDaTabellaInail(CalcoloBustaContext* ctx, const char* personalizzazione, int* codice,
                            char* definizione) {
    *codice = 0;
    const int tabella = pds::intero(ctx->anagraficaDipendente, dp::DIP_TABELLA_INFORTUNI);
    // No table, an unreadable table, an item without a place and an empty place all return 0, and
    // `definizioneVoce` then turns to the general archive.
    if (tabella == 0) return 0;
    std::vector<char> t(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(tabella, 0, '1', "/usr/pag/base/tabina", t.data(), 1) <
        1)
        return 0;
    const int posizione = fnPosizioneCausaleTabellaInail(ctx, personalizzazione);
    if (posizione == 0) return 0;
    // The positions are the bytes of the table's item slots, two apart from the first.
    const int c = pds::intero(t.data(), ti::TI_CAUSALI_PROSPETTO,
                              (posizione - ti::TI_CAUSALI_PROSPETTO.offset) / 2);
    if (c == 0) return 0;
    // The code is handed over only after its definition has been read, so a nonzero `codice` comes
    // with a filled `definizione`.
    if (labor::svc4::LeggiArchivioLire_Euro(c, 0, ' ', ARCHIVIO_CAUSA, definizione, 1) < 1)
        return 0;
    *codice = c;
    return 1;
}

// Takes the first matching row only; amounts of later rows with the same opening are not added.
// With no match the caller's buffer receives zero.
void sbImportoRigaPersonalizzazione(const CalcoloBustaContext* ctx, const char* testo,
                                    int lunghezza, char* importo) {
    Dec v;
    const std::string_view t(testo, static_cast<std::size_t>(lunghezza));
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) >= 1; ++n)
        if (stessaPersonalizzazione(riga(ctx, n), t)) {
            v = pds::dec(riga(ctx, n), rcb::RCB_IMPORTO);
            break;
        }
    v.salva(importo, 7);
}

}  // namespace kal::payslip
