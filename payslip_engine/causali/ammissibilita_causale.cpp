/*
 * Decides whether an item may stand on the current payslip by running its definition through an
 * ordered chain of checks against the payslip, the employee master, the company and the contract
 * tables. The first refusal ends the chain; other checks only show a warning and let it go on.
 * Along the way the chain also writes: it marks the payslip for arrears and proposes a unit value
 * or a percentage on the entry. Nothing restores the payslip's marks when a later check refuses,
 * and the entry is cleared only by the refusals that do so themselves.
 */
#include "payslip_engine/causali/ammissibilita_causale.hpp"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "payslip_engine/causali/causali_fisse.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/regole_comuni/causali_fisse.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int RIFIUTATA = 1;
constexpr int AMMESSA = 0;
// An item with this code passes step 1 even when its tax code and personalisation would have it
// refused.
constexpr int CODICE_AMMESSO_IN_CONGUAGLIO = 10531;

// Compares whole texts, not prefixes: a list of five-letter names must be given the five-letter
// form, or nothing in it matches.
bool una(std::string_view x, std::initializer_list<std::string_view> elenco) {
    for (std::string_view e : elenco)
        if (x == e) return true;
    return false;
}

// The personalisation in its six characters, and in its first five for the items the Parts
// name by five letters.
struct Personalizzazione {
    // A view, not a copy: the text it was taken from must outlive this object.
    std::string_view sei;
    // Starting at position 0, the cut is valid for a shorter text too and returns what there is.
    // TREDIH gives TREDI.
    std::string_view cinque() const { return sei.substr(0, 5); }
};

// The year whose brackets and rates tax the arrears of earlier years.
int annoArretrati(int annoBusta) {
    // The bounds are tested in rising order, so each one covers only the years the previous ones
    // left: 2001 gives 1998, 2004 gives 2002, and 2005 is the first year to give itself.
    if (annoBusta <= 1999) return 1997;
    if (annoBusta <= 2002) return 1998;
    if (annoBusta <= 2004) return 2002;
    return annoBusta;
}

// Shows the message and refuses without touching the entry, so whatever earlier steps proposed on
// it is still there.
int rifiuta(const char* testo, int riga = 6, int colonna = 19) {
    fnMessaggioBusta(riga, colonna, 0, 12, testo);
    return RIFIUTATA;
}
// Refuses and takes the item's code off the entry; its quantity, rate and dates stay as they were.
int rifiutaTogliendoCodice(char* voce, const char* testo, int riga, int colonna) {
    fnMessaggioBusta(riga, colonna, 0, 12, testo);
    pds::setIntero(voce, cb::CB_CODICE, 0);
    return RIFIUTATA;
}
// Refuses and empties the entry: code, sign, the four decimals and both dates. The leave-period
// flag goes to 'N', not to blank. A new field filled by this chain has to be added here if a
// refusal must clear it.
int rifiutaAzzerando(char* voce, const char* testo, int riga, int colonna) {
    fnMessaggioBusta(riga, colonna, 0, 12, testo);
    pds::setIntero(voce, cb::CB_CODICE, 0);
    pds::setLettera(voce, cb::CB_SEGNO, ' ');
    for (const pds::Campo* c :
         {&cb::CB_QUANTITA, &cb::CB_PERCENTUALE, &cb::CB_TARIFFA, &cb::CB_IMPORTO})
        pds::setDec(voce, *c, Dec{});
    pds::setData(voce, cb::CB_DATA_INIZIO, 0);
    pds::setData(voce, cb::CB_DATA_FINE, 0);
    pds::setLettera(voce, cb::CB_PERIODO_CONGEDO, 'N');
    return RIFIUTATA;
}

// The words of the kind of payslip the definition restricts the item to.
const char* testoTipoBusta(char tipo) {
    // The words finish a sentence begun by the caller, hence the small first letter and the full
    // stop. Any other letter gives an empty text instead of null, because the caller appends the
    // result to a string.
    switch (tipo) {
        case '2':
            return "l'erogazione nella sola Busta Base.";
        case '3':
            // Accented letters are written as single byte values. A hex escape swallows every hex
            // digit that follows it, so a text going on with a digit or a letter from a to f would
            // need the literal split there.
            return "l'erogazione nella sola Busta Base e nella Busta di Tredicesima mensilit\xe0.";
        case '4':
            return "l'erogazione nella sola Busta Base e nella Busta di Quattordicesima "
                   "mensilit\xe0.";
        case '5':
            return "l'erogazione nella sola Busta di Tredicesima mensilit\xe0.";
        case '6':
            return "l'erogazione nella sola Busta di Quattordicesima mensilit\xe0.";
        case '7':
            return "l'erogazione nella sola Busta Aggiuntiva.";
        default:
            return "";
    }
}

// Step 7: the solidarity contracts' items. 0 go on.
int controlloSolidarieta(CalcoloBustaContext* ctx, Personalizzazione x, char* voce) {
    if (!(una(x.sei, {"SOLID1", "SOLID2", "SOLID3", "SOLID4", "OREPER", "OREPPT", "CDSR13",
                      "CDSR14", "CDSR15", "CDSR16", "SOLFIG"})))
        return AMMESSA;
    // A payslip without this record counts as one whose fund table is zero: the employee is not
    // under a solidarity contract.
    if (ctx->recordRBuste == nullptr ||
        pds::intero(ctx->recordRBuste, pds::rbuste::RB_TABELLA_FONDO) == 0)
        return rifiutaAzzerando(
            voce, "Il dipendente non risulta soggetto ai contratti di solidariet\xe0.", 6, 18);
    // Only a start later than the payslip's date refuses; a payslip dated on the very day of the
    // start is accepted.
    if (pds::data(ctx->anagraficaDipendente, dip::DIP_DECORRENZA_ORE_ULTERIORI) >
        pds::data(ctx->recordBusta, bu::BU_DATA))
        return rifiutaAzzerando(voce,
                                "La data di retribuzione \xe8 antecedente alla decorrenza dei "
                                "contratti di solidariet\xe0.",
                                6, 18);
    // OREPER and OREPPT are the two halves of one rule, the first for full-time employees and the
    // second for part-timers. The other solidarity items ignore this value.
    const bool partTime = fnDipendentePartTime(ctx) != 0;
    if (x.sei == "OREPER" && partTime)
        return rifiutaAzzerando(
            voce, "La causale pu\xf2 essere inserita solo per dipendenti che non sono part-time", 6,
            18);
    if (x.sei == "OREPPT" && !partTime)
        return rifiutaAzzerando(
            voce, "La causale pu\xf2 essere inserita solo per dipendenti part-time", 6, 18);
    return AMMESSA;
}

// Step 10 for the advances of the additional pays: the company must pay the pay, a row that
// already pays it is told, and the item's unit must be the one the pays accrue in. 0 go on.
int controlloAnticipoMensilita(CalcoloBustaContext* ctx, Personalizzazione x,
                               const char* definizione, char* voce) {
    // One additional pay: the personalisation of its advance, the company's flag that it is paid,
    // its number for the message, and the personalisations of the rows that pay it in full.
    struct Mensilita {
        std::string_view anticipo;
        const pds::Campo* paga;
        const char* numero;
        std::initializer_list<std::string_view> righe;
    };
    static const Mensilita MENSILITA[] = {
        {"ANTTRE", &dt::DT_TREDICESIMA, "13", {"TREDIG", "TREDIH", "TREDIP", "TREDIM"}},
        {"ANTQUA", &dt::DT_QUATTORDICESIMA, "14", {"QUATTG", "QUATTH", "QUATTP", "QUATTM"}},
        {"ANTQUI", &dt::DT_QUINDICESIMA, "15", {"QUINDG", "QUINDH", "QUINDP"}},
        {"ANTSED", &dt::DT_SEDICESIMA, "16", {"SEDICG", "SEDICH", "SEDICP"}},
    };
    // Runs parallel to MENSILITA, so both tables must keep the same order and length. Each line
    // holds the five-letter beginnings that also count as paying that additional pay, with an
    // empty text where there is no second one.
    static constexpr std::string_view CINQUE_LETTERE[4][2] = {
        {"TREDI", "IMP13"}, {"QUATT", "IMP14"}, {"QUIND", ""}, {"SEDIC", ""}};
    for (int k = 0; k < 4; ++k) {
        const Mensilita& m = MENSILITA[k];
        if (x.sei != m.anticipo) continue;
        // Anything but 'S' on the company's flag refuses the advance, a blank included.
        if (pds::lettera(ctx->recordDitta, *m.paga) != 'S') {
            char testo[80];
            std::snprintf(testo, sizeof testo,
                          "Non \xe8 prevista l'erogazione della %s^ mensilit\xe0.", m.numero);
            return rifiutaTogliendoCodice(voce, testo, 9, 23);
        }
        // The scan ends at the first row with a zero code, so it relies on the rows in use
        // standing together from row 0.
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            const std::string_view p = pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE);
            // Three ways to match: the first five letters against either beginning, or the whole
            // personalisation against the list. The empty beginning is excluded explicitly, since
            // it would otherwise match a row without personalisation.
            const bool paga =
                p.substr(0, 5) == CINQUE_LETTERE[k][0] ||
                (!CINQUE_LETTERE[k][1].empty() && p.substr(0, 5) == CINQUE_LETTERE[k][1]) ||
                una(p, m.righe);
            // This only warns. The loop does not stop here, so two rows paying the same additional
            // pay show the message twice, and the item can still be accepted.
            if (paga)
                fnMessaggioBusta(9, 23, 0, 12,
                                 "Per i ratei di anticipazione inseriti \xe8 gi\xe0 presente la "
                                 "relativa causale di erogazione della mensilit\xe0 aggiuntiva.\n"
                                 "Mantenendo la causale, nessun automatico ricalcolo sar\xe0 "
                                 "eseguito.");
        }
        const char unita = pds::lettera(definizione, ca::CA_UNITA);
        // The unit must equal the employee's accrual letter exactly: with accrual 'H', both a
        // daily and a monthly item are refused.
        switch (pds::lettera(ctx->anagraficaDipendente, dip::DIP_TIPO_TREDICESIMA)) {
            case 'H':
                if (unita != 'H')
                    return rifiutaTogliendoCodice(
                        voce,
                        "Per il dipendente \xe8 stata scelta la maturazione delle Gratifiche su "
                        "base Oraria, quindi si dovr\xe0 utilizzare una causale oraria.",
                        9, 23);
                break;
            case 'G':
                if (unita != 'G')
                    return rifiutaTogliendoCodice(
                        voce,
                        "Per il dipendente \xe8 stata scelta la maturazione delle Gratifiche su "
                        "base Giornaliera, quindi si dovr\xe0 utilizzare una causale giornaliera.",
                        9, 23);
                break;
            case 'M':
                if (unita != 'M')
                    return rifiutaTogliendoCodice(
                        voce,
                        "Per il dipendente \xe8 stata scelta la maturazione delle Gratifiche su "
                        "base Mensile, quindi si dovr\xe0 utilizzare una causale mensile.",
                        9, 23);
                break;
            // An accrual letter other than these three sets no condition on the unit.
            default:
                break;
        }
        // A personalisation equals at most one advance, so the search can end with the first one
        // found.
        return AMMESSA;
    }
    return AMMESSA;
}

// Step 10 for any other item: a holiday or ex-holiday item in the unit the employee accrues
// them in. 0 go on.
int controlloUnitaAssenza(CalcoloBustaContext* ctx, const char* definizione, char* voce) {
    // Looser than the check on the advances: only the crossed pairs of hours and days are refused.
    // With accrual 'H' an item in 'G' is refused, while one in 'M' passes.
    const char classe = pds::lettera(definizione, ca::CA_GRUPPO);
    const char unita = pds::lettera(definizione, ca::CA_UNITA);
    const char* a = ctx->anagraficaDipendente;
    char maturazione = 0;
    const char* cosa = nullptr;
    // Groups '1', '5' and '6' share the holiday accrual letter and '3' has its own. Items of any
    // other group leave here without a check.
    if (classe == '1' || classe == '5' || classe == '6') {
        maturazione = pds::lettera(a, dip::DIP_PERMESSI_IN_ORE);
        cosa = "delle ferie";
    } else if (classe == '3') {
        maturazione = pds::lettera(a, dip::DIP_UNITA_EX_FESTIVITA);
        cosa = "delle ex-festivit\xe0";
    } else {
        return AMMESSA;
    }
    char testo[200];
    // The two tests mirror each other. An accrual letter that is neither 'H' nor 'G' meets neither
    // of them, and the item is accepted.
    if (maturazione == 'H' && unita == 'G') {
        std::snprintf(
            testo, sizeof testo,
            "Per il dipendente \xe8 stata scelta la maturazione %s su base Oraria, quindi "
            "si dovr\xe0 utilizzare una causale oraria.",
            cosa);
        return rifiutaTogliendoCodice(voce, testo, 9, 23);
    }
    if (maturazione == 'G' && unita == 'H') {
        std::snprintf(testo, sizeof testo,
                      "Per il dipendente \xe8 stata scelta la maturazione %s su base Giornaliera, "
                      "quindi si dovr\xe0 utilizzare una causale giornaliera.",
                      cosa);
        return rifiutaTogliendoCodice(voce, testo, 9, 23);
    }
    return AMMESSA;
}

// Steps 13 to 16: the items that only a statement, the termination or a fund table brings.
int controlloVociNonManuali(CalcoloBustaContext* ctx, Personalizzazione x) {
    // The items of this list pass only when the payslip carries 'S' for illness. CAREN is matched
    // on five letters, so any sixth letter is covered; CAREIF does not begin that way and belongs
    // to the injury list below.
    const char* busta = ctx->recordBusta;
    if ((una(x.sei, {"ASMALH", "ASMALG", "ASMMPG", "ASMMPH", "INAOMT", "INFAMT", "INMLRP", "INMLSP",
                     "INRCSP", "INTREM", "ITMLDT", "ITMTDT", "INRCRP", "HHLMAL", "MALDEG", "MALDEH",
                     "GGLMAL"}) ||
         x.cinque() == "CAREN") &&
        pds::lettera(busta, bu::BU_MALATTIA) != 'S')
        return rifiuta(
            "La causale non pu\xf2 essere inserita manualmente poich\xe8 la sua gestione dipende "
            "dalla presenza di un prospetto di malattia/maternit\xe0.");
    // Same rule with the payslip's injury mark: an illness mark alone does not open these items.
    if (una(x.sei, {"ASINFH", "ASINFG", "ASIFPG", "ASIFPH", "INIFIA", "ITIFDT", "IFRCSP",
                    "INFORE", "CARINF", "CAREIF", "FEINFG", "FEING1", "FEING2", "FEING3",
                    "FEING4", "FEING5", "FEINFH", "FEINTH", "FEINTG", "FEINH1", "FEINH2",
                    "FEINH3", "FEINH4", "FEINH5", "HHLINF", "INFDEG", "INFDEH", "GGLINF"}) &&
        pds::lettera(busta, bu::BU_INFORTUNIO) != 'S')
        return rifiuta(
            "La causale non pu\xf2 essere inserita manualmente poich\xe8 la sua gestione dipende "
            "dalla presenza di un prospetto di infortunio.");
    // No condition stands beside this list or the next one: their items are refused whatever the
    // payslip holds.
    if (una(x.sei, {"NGOFEH", "NGOFEG", "NGOEXH", "NGOEXG", "NGOPER"}))
        return rifiuta(
            "La causale non pu\xf2 essere inserita manualmente poich\xe8 la sua gestione dipende "
            "dall'attivazione del conguaglio di fine rapporto.");
    if (una(x.sei, {"2FPDIS", "2FPAIS", "2FPDRC", "2FPARC", "2FADRC", "2FAARC", "2FPDRT", "2FPART",
                    "2FADRT", "2FAART", "2FPVND", "2FPVAZ", "2FAVND", "2FAVAZ"}))
        return rifiuta(
            "La causale inserita fa riferimento alla contribuzione dipendente/azienda ad un "
            "secondo fondo pensione. La causale va inserita, obbligatoriamente, all'interno della "
            "sezione 'Causali' della tabella sviluppo fondo associata al dipendente, "
            "specificando, inoltre, il relativo fondo di versamento.");
    return AMMESSA;
}

// Steps 17 to 19: welfare items before 2020, result bonuses of an employee not enabled, the fuel
// bonus without contributions.
int controlloWelfareEPremi(CalcoloBustaContext* ctx, Personalizzazione x, const char* definizione) {
    // The three checks are independent and run in order; the first that refuses decides which
    // message is shown.
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO);
    // The test below takes a C string, and a view does not promise a terminating zero, so the six
    // characters are copied into a string first.
    const std::string sei(x.sei);
    // The limit is on the payslip's year alone: December 2019 is refused and January 2020 passes.
    if (fnIsCausaleWelfare(sei.c_str()) == 1 && anno < 2020) {
        char testo[120];
        std::snprintf(testo, sizeof testo,
                      "La causale con personalizzazione %6.6s\nnon pu\xf2 essere utilizzata prima "
                      "di Gennaio %4d",
                      sei.c_str(), 2020);
        fnMessaggioBusta(6, 19, 0, 12, testo);
        return RIFIUTATA;
    }
    // For an employee whose letter is not 'S', the four items that replace a result bonus are
    // refused, each with its own ending to the message. A null ending means the item is none of
    // the four and goes on.
    if (pds::lettera(ctx->anagraficaDipendente, dip::DIP_RECUPERI_L) != 'S') {
        const char* forma = x.sei == "PRVPRE"   ? "di contribuzione a previdenza complementare."
                            : x.sei == "ASSPRE" ? "di contribuzione a casse aventi esclusivamente "
                                                  "fini assistenziali."
                            : (x.sei == "FRIPRE" || x.sei == "BENPRE")
                                ? "di benefit relativi a beni o servizi."
                                : nullptr;
        if (forma != nullptr) {
            const std::string testo =
                std::string(
                    "Per il dipendente non risulta possibile gestire l'erogazione di "
                    "premi di risultato e di conseguenza non \xe8 possibile erogare "
                    "causali che prevedano la sostituzione di tali premi sotto forma ") +
                forma;
            return rifiuta(testo.c_str());
        }
    }
    // Payslips up to 2022 skip this test. From 2023 the item passes only if its definition carries
    // '1' for contributions.
    if (anno >= 2023 && x.sei == "BONBEN" &&
        pds::lettera(definizione, ca::CA_ASSOGGETTAMENTO) != '1') {
        fnMessaggioBusta(
            0, 0, 0, 12,
            "Il Decreto Legge 14 gennaio 2023, n. 5, ha stabilito che, fermo restando quanto "
            "previsto dall'articolo 51, comma 3, terzo periodo, del testo unico delle imposte sui "
            "redditi, l'esclusione dell'importo del Bonus benzina dalla formazione del reddito del "
            "lavoratore non rileva ai fini contributivi. Per l'erogazione del suddetto bonus "
            "risulta quindi necessario l'utilizzo di una causale con assoggettamento previdenziale "
            "attivato.");
        return RIFIUTATA;
    }
    return AMMESSA;
}

// Steps 20 to 22: the hours bank's contract elements, the suspension's arrears, the leave items.
int controlloBancaOreEAspettative(CalcoloBustaContext* ctx, Personalizzazione x,
                                  const char* definizione) {
    const char* a = ctx->anagraficaDipendente;
    // Reached by the three LASTR items or by any item whose definition has 'D' in this byte, and
    // only for employees whose overtime can turn into time off. The outcome is at most a warning.
    if (pds::lettera(a, dip::DIP_AVVISO_RIPOSO_COMPENSATIVO) == 'S' &&
        (una(x.sei, {"LASTR1", "LASTR2", "LASTR3"}) ||
         pds::lettera(definizione, ca::CA_BYTE_127) == 'D')) {
        // The key of the contract table is built in a zeroed record: type '1', then the employee's
        // contract and level.
        char contratto[DIMENSIONE_RECORD] = {};
        pds::setLettera(contratto, pds::tabco::TC_TIPO, '1');
        // Copies as many raw bytes as the table's key field holds, so the master's contract field
        // must be at least that long.
        std::memcpy(pds::posto(contratto, pds::tabco::TC_CONTRATTO),
                    pds::posto(a, dip::DIP_CONTRATTO), pds::tabco::TC_CONTRATTO.lunghezza);
        pds::setLettera(contratto, pds::tabco::TC_LIVELLO, pds::lettera(a, dip::DIP_LIVELLO));
        labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", contratto, 1);
        // The warning needs both values at zero; a contract with either of them filled in is
        // accepted silently.
        if (pds::dec(contratto, pds::tabco::TC_ELEMENTO_BANCA_ORE).zero() &&
            pds::dec(contratto, pds::tabco::TC_PERCENTUALE_BANCA_ORE).zero())
            fnMessaggioBusta(6, 19, 0, 12,
                             "Per il dipendente \xe8 stata scelta la possibilit\xe0 di convertire "
                             "le ore di lavoro straordinario svolte in riposi compensantivi, ma il "
                             "contratto non risulta compilato con tutti gli elementi utili "
                             "all'applicazione della Banca ore.");
    }
    const char evento = pds::lettera(ctx->recordBusta, bu::BU_LETTERA_EVENTO);
    // Position '2' alone is not enough: the payslip's event letter must be 'S' or 'E', and it then
    // picks both the words and the statistical code of the message, S001 or E001. The item itself
    // is not refused.
    if (pds::lettera(a, dip::DIP_POSIZIONE) == '2' && x.sei == "RETSOS" &&
        (evento == 'S' || evento == 'E')) {
        char testo[500];
        std::snprintf(
            testo, sizeof testo,
            "La causale inserita, fa riferimento ad importi retributivi di pertinenza del "
            "periodo precedente la sospensione per aspettativa %s, sar\xe0, di "
            "conseguenza, assoggettata a contributi e ritenute.\nIn Uniemens, saranno "
            "riportati i dati retributivi e il codice %s in corrispondenza del campo "
            "\"Tipo lav. ai fini statistici\".",
            evento == 'S' ? "sindacale" : "per cariche elettive", evento == 'S' ? "S001" : "E001");
        fnMessaggioBusta(0, 0, 0, 12, testo);
    }
    if (una(x.sei, {"ASPELE", "ASPPER", "ASPSIN", "DISTAC", "RICMIL"})) {
        // With attendance handling on, these items are refused before the employee's position is
        // looked at.
        if (ctx->gestionePresenze != 0) {
            fnMessaggioBusta(0, 0, 0, 12,
                             "Non \xe8 possibile inserire la causale. Questa va inserita "
                             "obbligatoriamente, tramite tabella eventi, all'interno del foglio "
                             "presenze.");
            return RIFIUTATA;
        }
        // A saved position wins over the current one: saved '4' with current '1' is accepted,
        // while a blank or zero saved position leaves the decision to the current one.
        const char salvata = pds::lettera(a, dip::DIP_POSIZIONE_SALVATA);
        const char posizione =
            salvata != ' ' && salvata != '\0' ? salvata : pds::lettera(a, dip::DIP_POSIZIONE);
        if (posizione != '2' && posizione != '4') {
            fnMessaggioBusta(0, 0, 0, 12,
                             "Per inserire la causale \xe8 obbligatorio indicare il codice \"2 - "
                             "Sospensione/Aspettativa per motivi personali\" o \"4 - Richiamo "
                             "servizio militare\" in corrispondenza del campo \"Posizione\" della "
                             "scheda anagrafica dipendente.");
            return RIFIUTATA;
        }
    }
    return AMMESSA;
}

}  // namespace

// Returns 0 when the item is accepted and 1 when refused. A null context, payslip, definition or
// entry is refused without a message, and so is an item stopped at step 1. The order matters:
// later steps may overwrite what earlier ones put on the entry.
int fnControlloAmmissibilitaCausale(CalcoloBustaContext* ctx, const char* definizione, char* voce) {
    if (ctx == nullptr || ctx->recordBusta == nullptr || definizione == nullptr || voce == nullptr)
        return RIFIUTATA;
    char* busta = ctx->recordBusta;
    const Personalizzazione x{pds::testo(definizione, ca::CA_CLASSE)};
    const char fiscale = pds::lettera(definizione, ca::CA_CODICE_FISCALE);
    const int codice = pds::intero(definizione, ca::CA_CODICE);

    // 1. An adjustment payslip takes only untaxed, separately taxed and severance items.
    const bool indennitaTfr =
        x.cinque() == "PREAV" || x.sei == "PREESO" || x.sei == "RITTFR" || x.cinque() == "FSBAO";
    // All conditions must hold together. An item with tax code '1' is refused on adjustment kinds
    // 3 and 5 but passes on kind 4, and it passes on 3 as well if it is one of the severance items
    // above.
    if (fiscale != '2' && fiscale != '0' && !indennitaTfr &&
        (ctx->tipoConguaglio == 3 || ctx->tipoConguaglio == 5) &&
        codice != CODICE_AMMESSO_IN_CONGUAGLIO)
        return RIFIUTATA;
    // 2. Arrears of earlier years: the year whose rates tax them, and the payslip's mark.
    if (fiscale == '2') {
        // A year already on the payslip is kept, so a second arrears item does not change it. On a
        // 2001 payslip with none, 1998 is written.
        if (pds::intero(busta, bu::BU_ANNO_RIFERIMENTO_VOCI) == 0)
            pds::setIntero(busta, bu::BU_ANNO_RIFERIMENTO_VOCI,
                           annoArretrati(pds::intero(busta, bu::BU_ANNO)));
        // Only a blank or zero mark becomes 'S'; any other letter already there stays.
        const char segno = pds::lettera(busta, bu::BU_ARRETRATI_ANNI_PRECEDENTI);
        if (segno == ' ' || segno == '\0')
            pds::setLettera(busta, bu::BU_ARRETRATI_ANNI_PRECEDENTI, 'S');
    }
    // 3-4. The kind of payslip the item may stand on.
    const char tipoBusta = pds::lettera(definizione, ca::CA_TIPO_BUSTA);
    if (tipoBusta == ' ' || tipoBusta == '\0')
        return rifiutaAzzerando(voce,
                                "All'interno della causale non \xe8 stato selezionato il tipo di "
                                "esposizione in busta paga.",
                                4, 15);
    if (fnCausaleEsclusaTipoBusta(ctx, codice) == 1) {
        // The exclusion is decided by the call above; the definition's letter only chooses the
        // words that explain it.
        const std::string testo = std::string("All'interno della causale \xe8 stata selezionata ") +
                                  testoTipoBusta(tipoBusta);
        return rifiutaAzzerando(voce, testo.c_str(), 4, 15);
    }
    // 5. The unit value the item proposes, in the payslip's currency.
    const bool euro = valoriModulo().flagValuta != 0;
    // The definition holds two unit values, one per currency, and the module's currency flag picks
    // which to read. A zero proposal leaves the rate already on the entry.
    const Dec proposto = pds::dec(definizione, euro ? ca::CA_UNITARIO_EURO : ca::CA_UNITARIO_LIRE);
    if (!proposto.zero()) pds::setDec(voce, cb::CB_TARIFFA, proposto);
    // 6. No wage supplement for managers (a warning).
    const bool cig = x.sei.substr(0, 4) == "CIGO" || x.sei.substr(0, 4) == "CIGS" ||
                     una(x.cinque(), {"CIGDE", "CIGDR", "CIGFI", "CGSFI", "ASSCI", "CGDFI"});
    // Warns only when the qualification begins with 'D' and the employee is not marked 'S' for
    // work at home. The item goes on through the chain.
    if (cig && pds::lettera(ctx->anagraficaDipendente, dip::DIP_LAVORO_DOMICILIO) != 'S' &&
        ctx->tabelle.codiceRetribuzioneQualifica[0] == 'D')
        fnMessaggioBusta(5, 23, 0, 12, "Non pu\xf2 essere erogata la C.I.G. per i dirigenti.");
    // 7. The solidarity contracts.
    if (controlloSolidarieta(ctx, x, voce) != AMMESSA) return RIFIUTATA;
    // 8. A net-pay recovery beyond the pay goes to the next payslip (a warning).
    if (x.sei == "FNETTO")
        fnMessaggioBusta(10, 21, 0, 12,
                         "Nel caso in cui l'importo della causale superi l'importo del Totale a "
                         "Pagare, la parte non recuperata verr\xe0 proposta in automatico nella "
                         "busta successiva.");
    // 9-11. The wage supplement's rate of the general table; the mutualised charges; the notice
    // period; the units of the holiday and additional-pay accruals.
    if (una(x.cinque(), {"CIGOS", "CIGSS", "CIGOR", "CIGST", "CIGDE", "CIGDR"})) {
        char generale[DIMENSIONE_RECORD] = {};
        if (labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", generale, 0) ==
            1) {
            // The second rate needs both conditions: a non-zero building fund code on the payslip
            // and a qualification beginning with 'A'. In every other case the general rate is
            // proposed.
            const bool apprendistaEdile = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0 &&
                                          ctx->tabelle.codiceRetribuzioneQualifica[0] == 'A';
            pds::setDec(voce, cb::CB_PERCENTUALE,
                        pds::dec(generale, apprendistaEdile ? pds::tabe::TE_ALIQUOTA_GENERALE_A
                                                            : pds::tabe::TE_ALIQUOTA_GENERALE));
            // Cancels the unit value that step 5 may have proposed, leaving the percentage just
            // set.
            pds::setDec(voce, cb::CB_TARIFFA, Dec{});
        }
    } else if (x.cinque() == "INFGA") {
        const int tabella = pds::intero(busta, bu::BU_CODICE_CASSA_EDILE);
        char cassa[DIMENSIONE_RECORD] = {};
        // Without a fund code, or when its table cannot be read, there is nothing to compare and
        // the item goes on.
        if (tabella != 0 &&
            fnLeggiTabellaBusta(tabella, 1, '2', "/usr/pag/base/tabcae", cassa, 0) == 1) {
            const char oneri = pds::lettera(cassa, pds::tabcae::TCE_ONERI_MUTUALIZZABILI);
            // Only the values '1' and '3' refuse the item; any other leaves it accepted.
            if (oneri == '1' || oneri == '3') {
                fnMessaggioBusta(10, 21, 0, 12,
                                 "La tabella Cassa Edile inserita sul dipendente prevede "
                                 "l'erogazione degli Oneri mutualizzabili direttamente in busta "
                                 "paga.\nNon \xe8 possibile inserire le causali che calcolano le "
                                 "quote di Gratifica e Accantonamento sulle ore infortunio.");
                return RIFIUTATA;
            }
        }
    } else if (x.cinque() == "PREAV" && pds::lettera(busta, bu::BU_STATO_RAPPORTO) != '5') {
        // A reminder, not a refusal. When the payslip's state is '5' this branch is not taken, and
        // the item meets the unit check at the end of the chain instead.
        fnMessaggioBusta(
            6, 16, 0, 12,
            "Nel caso di erogazione in pi\xf9 rate della indennit\xe0 sostitutiva del  "
            "preavviso, le date di inizio/fine periodo, inserite nelle singole rate, "
            "devono essere sempre quelle relative all'intero periodo di preavviso.");
    } else if (una(x.sei, {"ANTTRE", "ANTQUA", "ANTQUI", "ANTSED"})) {
        // The advances have their own unit rule, so they never reach the holiday check in the next
        // branch.
        if (controlloAnticipoMensilita(ctx, x, definizione, voce) != AMMESSA) return RIFIUTATA;
    } else if (controlloUnitaAssenza(ctx, definizione, voce) != AMMESSA) {
        return RIFIUTATA;
    }
    // 12. The 2000 tax refund can be neither changed nor paid twice.
    if (x.sei == "RESIMP") {
        // Three outcomes: 'R' accepts with a message, 'G' refuses, and any other value goes on to
        // the remaining steps.
        const char stato = ctx->progressivi.segnoImponibileResiduo;
        if (stato == 'R') {
            fnMessaggioBusta(6, 19, 0, 12,
                             "Non \xe8 possibile apportare alcun tipo di variazione alla causale "
                             "di Restituzione d'imposte anno 2000.");
            // Leaves at once, so steps 13 to 22 are not run for this item.
            return AMMESSA;
        }
        if (stato == 'G')
            return rifiuta(
                "La restituzione d'Imposte per l'anno 2000 \xe8 gi\xe0 stata effettuata con una "
                "busta precedente.");
    }
    // 13-16. Items that only a statement, the termination or a fund table brings.
    if (controlloVociNonManuali(ctx, x) != AMMESSA) return RIFIUTATA;
    // 17-19. Welfare, result bonuses and the fuel bonus.
    if (controlloWelfareEPremi(ctx, x, definizione) != AMMESSA) return RIFIUTATA;
    // 20-22. The hours bank, the suspension's arrears and the leave items.
    if (controlloBancaOreEAspettative(ctx, x, definizione) != AMMESSA) return RIFIUTATA;
    // Accepted, though warnings may have been shown and the entry or the payslip changed on the
    // way.
    return AMMESSA;
}

}  // namespace kal::payslip
