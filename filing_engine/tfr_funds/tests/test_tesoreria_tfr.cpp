// The treasury-fund items of severance pay: the fund amount of a termination or settlement
// payslip with its postings and the payslip's write-back, the "PF30" already in the
// reconciliation, and the substitute-tax check before a month's computation.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "filing_engine/tfr_funds/scansioni_pf30_tfr.hpp"
#include "filing_engine/tfr_funds/tesoreria_tfr_voci.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/commonsvc1.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using namespace prova;
using testing::importo;
using testing::impostaDecimale;

namespace bu = pds::buste;
namespace ril = pds::tele_ril;
// The year of the payslips.
constexpr struct { int anno; } ANNO{2024};
namespace tp = pds::tele_p;

// The employee of the fixtures.
constexpr struct { int numero; } DIPENDENTE{7};
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* POSIZIONE = "1234567890";

// Builds one company with its payroll and declaration archives, and one employee in a December
// 2024 run. A test files a payslip with busta, calls the function, then looks at the result in up
// to four places: the payslip buffer, its archived copy, the teleP buffer and the reconciliation.
class TesoreriaTfr : public ::testing::Test {
  protected:
    TesoreriaTfr() {
        // The folders come first because the archives below are created inside them.
        for (const char* c :
             {"/usr/base", "/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_ril", "mtele", "tele_p"})
            creaDaModello(a);
        aggiungiAzienda(AZIENDA, "ROSSI COSTRUZIONI", "S.R.L.");
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // These are the codes the tests look for in the reconciliation, each given a row in the
        // code table.
        for (const char* codice : {"PF10", "PA10", "PF30"}) {
            kal::testing::aggiungiRecord("/usr/pag/base/codm10",
                                         kal::testing::CostruttoreRecord("codm10")
                                             .testo("CDM_CODICE", codice)
                                             .testo("CDM_TIPO", "D")
                                             .dati());
        }
        // The switch to the company's payroll folder comes after that folder and its archives have
        // been made.
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        par = parametri(2024, 12);
        // parametri() takes just a year and a month, so the employee number has to be set
        // separately.
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE.numero);
        // teleP lives in memory and is not added to the tele_p archive. The functions write their
        // amounts into this buffer, so a test that loops rebuilds it for each case.
        teleP = recordTele("tele_p", "PC", 2024, 12, POSIZIONE, LAVORATORE);
    }

    // A payslip of the employee, also filed in the company's payroll archive.
    std::string busta(char genere, int mese,
                      std::initializer_list<std::pair<const pds::Campo*, const char*>> v,
                      char flag780 = ' ') {
        std::string b = kal::testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", ANNO.anno)
                            .intero("BU_DIPENDENTE", DIPENDENTE.numero)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", std::string(1, genere))
                            .dati();
        // The amounts go in after the record is built, as pairs of field and text, so a test names
        // just the fields that matter to it.
        for (const auto& [campo, valore] : v)
            impostaDecimale(b, *campo, valore);
        pds::setTesto(b.data(), bu::BU_FLAG_780, std::string(1, flag780));
        // EXPECT is used because googletest's ASSERT macros need a function that returns void.
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        // The caller gets its own buffer, separate from the archived copy. The function changes
        // the buffer it is given, so the write-back to the archive has to be checked apart,
        // through fondoRiscritto.
        return b;
    }

    // The amount posted under the code in the employee's reconciliation of December 2024.
    std::string postato(const char* codice) {
        // The scan takes in all records of the archive without looking at worker or month, so a
        // test that runs several cases recreates tele_ril before each one. A code that was not
        // posted gives "0.00", since the sum starts at zero.
        isam::ArchivioAperto a("/usr/lav/0001/tele_ril", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        Dec somma;
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            for (int i = 0; i < ril::RIL_CODICE_DEBITO.ripetizioni; ++i)
                if (pds::testo(r.data(), ril::RIL_CODICE_DEBITO, i) == codice)
                    somma += pds::dec(r.data(), ril::RIL_IMPORTO_DEBITO, i);
        return somma.testo(2);
    }

    // Reads the first payslip in the archive, which is the right one only while the archive holds
    // a single payslip. Cases that use it therefore recreate buste first.
    std::string fondoRiscritto() {
        isam::ArchivioAperto a("/usr/pag/0001/buste", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        EXPECT_EQ(a.leggiPrimo(r), 0);
        return importo(r, bu::BU_IMPORTO_FONDO_TESORERIA);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string par, teleP;
};

// Kinds 'C' and 'I': the part of the gross severance pay above what was already accounted for,
// capped by the fund's amounts at 1623 and 1428.
TEST_F(TesoreriaTfr, CessazioneEAnticipoVersanoLaQuotaEccedente) {
    // esito is the expected return value: 0 when an amount was found for the fund, 1 when there
    // was none.
    struct Caso {
        char genere;
        const char *lordo, *liquidato, *accantonato, *tetto;
        const char* fondo;
        int esito;
    };
    // The excess is the gross less the paid and the set-aside parts. For 1500.00 that is 1500 -
    // (600 + 400) = 500, which passes under a cap of 800 and is cut to 300 under a cap of 300. For
    // 1000.00 it is 0 and for 900.00 it is -100, and both give "0.00" with result 1.
    const Caso casi[] = {
        {'C', "1000.00", "600.00", "400.00", "500.00", "0.00", 1},  // 956 = 900 + 86
        {'C', "900.00", "600.00", "400.00", "500.00", "0.00", 1},   // below
        {'C', "1500.00", "600.00", "400.00", "800.00", "500.00", 0},
        {'C', "1500.00", "600.00", "400.00", "300.00", "300.00", 0},  // capped
        {'I', "1500.00", "600.00", "400.00", "800.00", "500.00", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(1, c.genere) + c.lordo + "/" + c.tetto);
        // Both archives start empty in each case, because fondoRiscritto reads the first payslip
        // and postato totals the whole reconciliation.
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        teleP = recordTele("tele_p", "PC", 2024, 12, POSIZIONE, LAVORATORE);
        // BU_FONDO_1428 stays at zero, so the cap of each row comes from BU_FONDO_1623 alone.
        std::string b = busta(c.genere, 12,
                              {{&bu::BU_TFR_LORDO, c.lordo},
                               {&bu::BU_TFR_LIQUIDATO, c.liquidato},
                               {&bu::BU_TFR_ACCANTONATO, c.accantonato},
                               {&bu::BU_FONDO_1623, c.tetto},
                               {&bu::BU_FONDO_1428, "0"}});
        EXPECT_EQ(fnPostaFondoTesoreriaBusta(par.data(), nullptr, b.data(), teleP.data()), c.esito);
        const std::string atteso = c.fondo;
        // The same amount must appear in the payslip buffer, the archived payslip, the worker's
        // record and the reconciliation. Kind 'I' goes under PA10 and kind 'C' under PF10, and a
        // zero fund must leave zero in all four.
        EXPECT_EQ(importo(b, bu::BU_IMPORTO_FONDO_TESORERIA), atteso);
        EXPECT_EQ(fondoRiscritto(), atteso);
        EXPECT_EQ(importo(teleP, c.genere == 'I' ? tp::TP_PA10 : tp::TP_PF10), atteso);
        EXPECT_EQ(postato(c.genere == 'I' ? "PA10" : "PF10"), atteso);
    }
}

// A December settlement payslip declares as "PF30" only what November's declaration did not
// already carry.
TEST_F(TesoreriaTfr, DicembreSottraeIlPF30DiNovembre) {
    // The same December payslip runs twice, first without a November declaration and then with
    // one, so the difference between the two results is November's amount alone.
    for (const bool conNovembre : {false, true}) {
        SCOPED_TRACE(conNovembre);
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        if (conNovembre) {
            // November needs two records for the same position and worker: the mtele record and
            // the tele_p record that carries the 150.00.
            ASSERT_EQ(aggiungi("/usr/lav/0001/mtele",
                               recordTele("mtele", "DC", 2024, 11, POSIZIONE, LAVORATORE)),
                      0);
            std::string pc = recordTele("tele_p", "PC", 2024, 11, POSIZIONE, LAVORATORE, 1, 1);
            impostaDecimale(pc, tp::TP_PF30, "150.00");
            ASSERT_EQ(aggiungi("/usr/lav/0001/tele_p", pc), 0);
        }
        teleP = recordTele("tele_p", "PC", 2024, 12, POSIZIONE, LAVORATORE);
        // The December record already holds 100.00 before the call, and the payslip's 300.00 is
        // added to it. This gives 400.00 without November, and 400 - 150 = 250.00 with it.
        impostaDecimale(teleP, tp::TP_PF30, "100.00");
        std::string b = busta('L', 12,
                              {{&bu::BU_FONDO_1414, "1.00"},
                               {&bu::BU_FONDO_1623, "10.00"},
                               {&bu::BU_FONDO_1428, "20.00"},
                               {&bu::BU_FONDO_1637, "30.00"},
                               {&bu::BU_FONDO_1981, "40.00"},
                               {&bu::BU_FONDO_2006, "50.00"},
                               {&bu::BU_FONDO_1651, "300.00"}});
        // The result is 0 even though the fund amount is negative: for this kind a negative amount
        // is still written to the payslip and not cut to zero.
        EXPECT_EQ(fnPostaFondoTesoreriaBusta(par.data(), nullptr, b.data(), teleP.data()), 0);
        // 10 + 20 + 30 + 40 + 50 - 300
        EXPECT_EQ(importo(b, bu::BU_IMPORTO_FONDO_TESORERIA), "-150.00");
        // 120.00 is the sum of the fields 1637, 1981 and 2006 (30 + 40 + 50). The 1.00 in 1414
        // enters neither this total nor the fund amount.
        EXPECT_EQ(importo(teleP, tp::TP_TFR_CARTA), "120.00");
        const std::string pf30 = conNovembre ? "250.00" : "400.00";
        EXPECT_EQ(importo(teleP, tp::TP_PF30), pf30);
        EXPECT_EQ(postato("PF30"), pf30);
        // The total comes back as a seven-byte decimal, so the buffer size and the length given to
        // Dec::carica must agree.
        char totale[7] = {};
        // The function returns 1 when it finds postings of the employee and 0 when it finds none,
        // as the next employee number shows. Unlike postato, it does select by employee.
        EXPECT_EQ(fnSommaPF30TeleRil(AZIENDA, DIPENDENTE.numero, 2024, 12, totale), 1);
        EXPECT_EQ(Dec::carica(totale, 7).testo(2), pf30);
        EXPECT_EQ(fnSommaPF30TeleRil(AZIENDA, DIPENDENTE.numero + 1, 2024, 12, totale), 0);
    }
}

// With flag 780 set to 'S' the call still succeeds and the 30.00 of field 1637 reaches
// TP_TFR_CARTA, but the payslip's fund amount stays at zero.
TEST_F(TesoreriaTfr, LiquidazioneConFlag780SoloTotaliDellaScheda) {
    std::string b =
        busta('L', 6, {{&bu::BU_FONDO_1414, "1.00"}, {&bu::BU_FONDO_1637, "30.00"}}, 'S');
    EXPECT_EQ(fnPostaFondoTesoreriaBusta(par.data(), nullptr, b.data(), teleP.data()), 0);
    EXPECT_EQ(importo(b, bu::BU_IMPORTO_FONDO_TESORERIA), "0.00");
    EXPECT_EQ(importo(teleP, tp::TP_TFR_CARTA), "30.00");
}

// Kind 'A' is none of 'C', 'I' and 'L', so the call returns 1 and nothing is posted, although the
// payslip has a gross of 1500.00.
TEST_F(TesoreriaTfr, AltriGeneriNonCalcolanoNulla) {
    std::string b = busta('A', 12, {{&bu::BU_TFR_LORDO, "1500.00"}});
    EXPECT_EQ(fnPostaFondoTesoreriaBusta(par.data(), nullptr, b.data(), teleP.data()), 1);
    EXPECT_EQ(postato("PF10"), "0.00");
}

TEST_F(TesoreriaTfr, SenzaArchivioDelRiepilogoEUnErrore) {
    // The message has to be scripted before the call that raises it. No folder was made for
    // company 2, so opening its reconciliation fails, and -1 tells this error apart from 0, which
    // means nothing was found.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_ril");
    EXPECT_EQ(fnSommaPF30TeleRil(2, DIPENDENTE.numero, 2024, 12, nullptr), -1);
}

// The treasury-fund severance pay of the numeric card, once the accrual is final in the month:
// the advance of the year (2016 of the card of the employee record's year 2024) and the balance
// of the year before (2029 of the card of 2023). A run of December 2024.
TEST_F(TesoreriaTfr, PF30DallaSchedaNumerica) {
    // saldo chooses between balance and advance, mese and marca describe the accrual record, and
    // importo is the amount on the card. The last two fields are the expected PF30 and the
    // expected amount in TP_IMPORTO_CF30.
    struct Caso {
        const char* descrizione;
        bool saldo;
        int mese;
        char marca;
        const char* importo;
        const char *pf30, *negativo;
    };
    // An amount counts when the accrual month is the run's month, December, and the mark is 'X'. A
    // negative advance is dropped, while a negative balance changes sign and field: -30.00 on the
    // card becomes 30.00 in TP_IMPORTO_CF30, with PF30 left at zero.
    const Caso casi[] = {
        {"acconto definitivo nel mese", false, 12, 'X', "50.00", "50.00", "0.00"},
        {"acconto non definitivo", false, 12, ' ', "50.00", "0.00", "0.00"},
        {"acconto di un altro mese", false, 11, 'X', "50.00", "0.00", "0.00"},
        {"acconto negativo", false, 12, 'X', "-50.00", "0.00", "0.00"},
        {"saldo positivo", true, 12, 'X', "70.00", "70.00", "0.00"},
        {"saldo negativo", true, 12, 'X', "-30.00", "0.00", "30.00"},
        {"saldo non definitivo", true, 12, ' ', "70.00", "0.00", "0.00"},
    };
    // The employee record says 2024 for both kinds of case. The balance function has to step back
    // to 2023 by itself.
    const std::string dip = kal::testing::CostruttoreRecord("dip")
                                .intero("DIP_NUMERO", DIPENDENTE.numero)
                                .intero("DIP_ANNO", ANNO.anno)
                                .dati();
    const std::string ditta(2048, ' ');
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // The accrual record and the card of one case must not be found by the next, so their
        // archives are made anew each time.
        for (const char* a : {"acctfr", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        // The accrual record and the card share this year. If they differed, the mark would belong
        // to one year and the amount to another.
        const int anno = c.saldo ? 2023 : 2024;
        kal::testing::CostruttoreRecord a("acctfr");
        a.testo("AT_TIPO", "A").intero("AT_ANNO", anno);
        // Only the month and mark of the kind under test are set, so a function that looked at the
        // other pair would not find its final mark.
        if (c.saldo)
            a.intero("AT_MESE_SALDO", c.mese).testo("AT_SALDO_DEFINITIVO", std::string(1, c.marca));
        else
            a.intero("AT_MESE_ACCONTO", c.mese)
                .testo("AT_ACCONTO_DEFINITIVO", std::string(1, c.marca));
        kal::testing::aggiungiRecord("/usr/pag/0001/acctfr", a.dati());
        // The card uses the layout of the employee record, which is why the buffer takes its
        // length from pds::dip.
        std::string scheda(pds::dip::tracciato.lunghezza, '\0');
        impostaDecimale(scheda,
                        c.saldo ? pds::dip::DIP_SCHEDA_SALDO_TFR : pds::dip::DIP_SCHEDA_ACCONTO_TFR,
                        c.importo);
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(
                      scheda.data(), anno, DIPENDENTE.numero, labor::files::MODO_SCRIVI, 1),
                  0);
        teleP = recordTele("tele_p", "PC", 2024, 12, POSIZIONE, LAVORATORE);
        if (c.saldo)
            sbPostaPF30NumericaTFR(teleP.data(), par.data(), dip.data(), ditta.data());
        else
            sbPostaPF30AccantonamentoTFR(teleP.data(), par.data(), dip.data());
        EXPECT_EQ(importo(teleP, tp::TP_PF30), c.pf30);
        // The reconciliation must agree with the worker's record, also in the cases where nothing
        // is due.
        EXPECT_EQ(postato("PF30"), c.pf30);
        EXPECT_EQ(importo(teleP, tp::TP_IMPORTO_CF30), c.negativo);
    }
}

// Adds to the base fixture what the check before a month's computation reads: a company subject to
// the treasury fund, the accrual archive and a list of companies. Each test sets the accrual
// records and compares the log text that controlla returns. The base constructor runs first, so
// the folders used here already exist.
class ImpostaSostitutiva : public TesoreriaTfr {
  protected:
    ImpostaSostitutiva() {
        kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        kal::testing::creaArchivio("acctfr", "/usr/pag/0001/acctfr");
        std::string d = kal::testing::CostruttoreRecord("ditte")
                            .testo("DT_TIPO", "A")
                            .intero("DT_DITTA", AZIENDA)
                            .testo("DT_RAGIONE_SOCIALE", "ROSSI COSTRUZIONI")
                            .testo("DT_RAGIONE_SOCIALE_2", "S.R.L.")
                            .testo("DT_FONDO_TESORERIA", "S")
                            .dati();
        kal::testing::aggiungiRecord("/usr/pag/base/ditte", d);
        // The list names company 1 on a line of its own. The temporary stream is closed at the end
        // of this statement, so the file is complete before any check opens it.
        std::ofstream(radice.cartellaDati("/usr/lav/base") + "/lista.txt") << "1\n";
    }

    // Files one accrual record for a year, with the month and the final mark of its advance and of
    // its balance. A blank mark means not final.
    static void accantonamento(int anno, int meseAcconto, char acconto, int meseSaldo, char saldo) {
        kal::testing::aggiungiRecord("/usr/pag/0001/acctfr",
                                     kal::testing::CostruttoreRecord("acctfr")
                                         .testo("AT_TIPO", "A")
                                         .intero("AT_ANNO", anno)
                                         .intero("AT_MESE_ACCONTO", meseAcconto)
                                         .testo("AT_ACCONTO_DEFINITIVO", std::string(1, acconto))
                                         .intero("AT_MESE_SALDO", meseSaldo)
                                         .testo("AT_SALDO_DEFINITIVO", std::string(1, saldo))
                                         .dati());
    }

    std::string controlla(int anno, int mese) {
        // The log is initialised before each run, so the returned text belongs to that run alone.
        // Tests that expect "" right after a run with a warning depend on this.
        labor::commonsvc1::KalLog_Init();
        std::string p = parametri(anno, mese);
        PAG_fnImpostaSostitutivaTFR_Definitivo(p.data(), 1, "/usr/lav/base/lista.txt");
        std::ifstream log(radice.home() + "/kal_log.txt");
        std::stringstream s;
        // If there is no log file, nothing is copied and the result is the empty string, which the
        // tests read as no warning.
        s << log.rdbuf();
        return s.str();
    }
};

TEST_F(ImpostaSostitutiva, GennaioSenzaAccantonamentoDellAnnoPrimaChiedeIlSaldo) {
    const std::string log = controlla(2025, 1);
    EXPECT_NE(log.find("L'azienda 0001 ROSSI COSTRUZIONI S.R.L., risulta soggetta al versamento "
                       "del TFR al fondo tesoreria INPS, prima di eseguire il calcolo della "
                       "denuncia Uniemens occorre eseguire, in definitivo, il calcolo del saldo "
                       "imposta sostitutiva TFR per il riporto dell'eventuale imposta da versare "
                       "al fondo tesoreria.\n"),
              std::string::npos)
        << log;
    // The accrual archive is still empty in February, yet no warning appears: without a record for
    // the year before, the balance is asked for in January.
    EXPECT_EQ(controlla(2025, 2), "");
}

TEST_F(ImpostaSostitutiva, AccontoEsaldoSecondoMesiEMarche) {
    // The 2024 record has its advance in November, not final, and its balance in February, final.
    // The first should bring a warning in the 2024 run and the second should keep February 2025
    // silent.
    accantonamento(2024, 11, ' ', 2, 'X');
    accantonamento(2025, 0, ' ', 0, ' ');
    EXPECT_NE(controlla(2024, 11).find("il calcolo dell'acconto imposta"), std::string::npos);
    EXPECT_EQ(controlla(2025, 2), "");  // the balance of 2024 was computed in final form
    // The 2025 record names no advance month, and November still warns while October does not.
    // November therefore serves as the month of the advance when the record gives none.
    EXPECT_NE(controlla(2025, 11).find("dell'acconto"), std::string::npos);
    EXPECT_EQ(controlla(2025, 10), "");
}

TEST_F(ImpostaSostitutiva, LAziendaNonSoggettaNonHaAvvisi) {
    // The company table is made anew with a row that lacks DT_FONDO_TESORERIA. January 2025 is the
    // run that warns in the first test, so its silence here comes from that field.
    kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    kal::testing::aggiungiRecord("/usr/pag/base/ditte", kal::testing::CostruttoreRecord("ditte")
                                                            .testo("DT_TIPO", "A")
                                                            .intero("DT_DITTA", AZIENDA)
                                                            .dati());
    EXPECT_EQ(controlla(2025, 1), "");
}

}  // namespace
}  // namespace kal::filing
