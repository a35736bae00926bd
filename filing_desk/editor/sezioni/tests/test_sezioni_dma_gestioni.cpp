// The public employee's classification, pension management and other managements of March 2024:
// their checks against the shared public-sector tables and code lists (messages, levels, the
// faulty input and its tab), the enabling rules and the fields a change empties, and the same
// fields on the bytes where the monthly computation keeps them.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/sezioni_dma.hpp"
#include "filing_desk/editor/sezioni/sezioni_dma_gestioni.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_spread.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/lista_scriptata.hpp"

namespace kal::desk::editor {
namespace {

using prova::digita;
namespace tr = pds::tele_r;

// "tabdma": kinds of employment "I" 1 and 2, kinds of service "S" "4", "9" and "42" (their code in
// the alphanumeric field, read by the second key), and management codes "C" of each management:
// 7 pension ("1"), 6 end-of-service ("2"), 20 credit ("3"), 30 ENPDEP ("4"), 40 ENAM ("5").
void tabelleDma() {
    constexpr int lunghezza = 2048;
    constexpr std::size_t posAlfa = 2038;
    const std::string percorso = "/usr/lav/base/tabdma";
    std::filesystem::create_directories(
        std::filesystem::path(env::percorsoReale(percorso)).parent_path());
    toolbox::AISArchivio archivio;
    archivio.DefinisciChiave(false, {{0, 0, 1}, {1, 1, 2}});
    archivio.DefinisciChiave(false, {{0, 0, 1}, {static_cast<int>(posAlfa), 0, 2}});
    ASSERT_TRUE(archivio.Costruisci(percorso, lunghezza, true));
    const auto voce = [&](const char* tipo, int codice, const char* alfa, const char* flag) {
        ASSERT_EQ(testing::aggiungiRecord(
                      percorso, prova::riga(lunghezza, {{0, tipo},
                                                                 {1, prova::intero2(codice)},
                                                                 {3, flag},
                                                                 {4, "VOCE"},
                                                                 {posAlfa, alfa}})),
                  0);
    };
    // Each key unique: the numeric codes of the service kinds and the alphanumeric codes of the
    // others only fill their place.
    voce("I", 1, "01", " ");
    voce("I", 2, "02", " ");
    voce("S", 1, "4 ", " ");
    voce("S", 2, "9 ", " ");
    voce("S", 3, "42", " ");
    voce("C", 7, "07", "1");
    voce("C", 6, "06", "2");
    voce("C", 20, "20", "3");
    voce("C", 30, "30", "4");
    voce("C", 40, "40", "5");
    // Contracts and qualifications: C001 with its qualification 000001; C002 has only a
    // qualification and no row of its own.
    prova::tabella("/usr/lav/base/tabcqdma", {{0, 0, 11}},
                   {prova::riga(1024, {{0, "A"}, {1, "C001"}, {11, "SCUOLA"}}),
                    prova::riga(1024, {{0, "A"}, {1, "C001"}, {5, "000001"}}),
                    prova::riga(1024, {{0, "A"}, {1, "C002"}, {5, "000002"}})});
}

// The worker's current pay record of March 2024.
std::unique_ptr<toolbox::AISRecord> recordMarzo(const prova::Ambiente& a) {
    auto r = a.vuoto(20);
    r->Campo("TRTR_PER")->ImpostaValore("IC");
    r->Campo("TRANNO")->ImpostaIntero(2024);
    r->Campo("TRMESE")->ImpostaIntero(3);
    r->Campo("TRCFDIP")->ImpostaValore(prova::CF);
    return r;
}

// The validation log's faults as level and text.
std::vector<std::pair<int, std::string>> livelliETesti(cValidate& v) {
    std::vector<std::pair<int, std::string>> m;
    for (const auto& riga : v.Log().messaggi()) m.emplace_back(riga.livello, riga.testo);
    return m;
}

struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> campi;
    std::vector<std::pair<int, std::string>> messaggi;  // level, text
    int faulty;                                        // the input given the focus, -1 none
    int scheda;
};

template <class Sezione>
void verifica(const Caso& c) {
    SCOPED_TRACE(c.nome);
    prova::Ambiente a;
    tabelleDma();
    auto r = recordMarzo(a);
    for (const auto& [campo, valore] : c.campi) ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore));
    Sezione s;
    a.ospita(s, *r);
    cValidate v;
    EXPECT_EQ(s.IUCGest_Validate(v), c.messaggi.empty());
    EXPECT_EQ(livelliETesti(v), c.messaggi);
    EXPECT_EQ(v.ctl(), c.faulty >= 0 ? static_cast<QWidget*>(s.KalInput(c.faulty)) : nullptr);
    if (c.faulty >= 0) {
        EXPECT_EQ(v.nTab(), c.scheda);
        // The editor then shows the tab of the first fault.
        s.IUCGest_OnSettaFocusCampoErrato(v);
        EXPECT_EQ(s.Schede()->currentIndex(), c.scheda);
    }
}

TEST(InquadramentoDma, Controlli) {
    const std::string impiego = "Tipo impiego: valore non valido";
    const Caso casi[] = {
        {"tutto vuoto", {}, {}, -1, 0},
        {"codici noti",
         {{"DM2_E0TIPOIMP", "2"},
          {"DM2_E0TIPOSERV4", "42"},
          {"DM2_D0FINESERV", "003"},
          {"DM2_DPCONTRUNI", "C001"},
          {"DM2_DPQUALUNI", "000001"}},
         {},
         -1,
         0},
        {"tipo impiego ignoto", {{"DM2_E0TIPOIMP", "5"}}, {{2, impiego}}, 12, 0},
        {"tipo servizio ignoto",
         {{"DM2_E0TIPOSERV4", "77"}},
         {{2, "Tipo servizio: valore non valido"}},
         13,
         0},
        {"servizio 9 senza percentuale",
         {{"DM2_E0TIPOSERV4", "9"}},
         {{2, "Percentuale retribuzione: campo obbligatorio"}},
         15,
         0},
        {"servizio 9 con percentuale",
         {{"DM2_E0TIPOSERV4", "9"}, {"DM2_PERCRET", "50000"}},
         {},
         -1,
         0},
        {"percentuale fuori elenco",
         {{"DM2_E0TIPOSERV4", "4"}, {"DM2_PERCRET", "45000"}},
         {{2, "Percentuale retribuzione: valore non valido"}},
         15,
         0},
        {"regime ignoto",
         {{"DM2_D0FINESERV", "004"}},
         {{2, "Codice regime fine servizio: valore non valido"}},
         7,
         0},
        {"contratto con sole qualifiche",
         {{"DM2_DPCONTRUNI", "C002"}},
         {{1, "Contratto: valore non valido"}},
         0,
         0},
        {"qualifica di un altro contratto",
         {{"DM2_DPCONTRUNI", "C001"}, {"DM2_DPQUALUNI", "000002"}},
         {{1, "Qualifica: valore non valido"}},
         1,
         0},
        {"errore e avviso nell'ordine",
         {{"DM2_E0TIPOIMP", "5"}, {"DM2_DPCONTRUNI", "C002"}},
         {{2, impiego}, {1, "Contratto: valore non valido"}},
         12,
         0},
    };
    for (const Caso& c : casi) verifica<ucDmaInquadramento>(c);
}

TEST(InquadramentoDma, RegoleDiAbilitazioneESvuotamento) {
    prova::Ambiente a;
    tabelleDma();
    auto r = recordMarzo(a);
    // As read: service kind 42 with a percentage, a qualification without its contract.
    ASSERT_TRUE(r->Campo("DM2_E0TIPOSERV4")->ImpostaValore("42"));
    ASSERT_TRUE(r->Campo("DM2_PERCRET")->ImpostaValore("50000"));
    ASSERT_TRUE(r->Campo("DM2_DPQUALUNI")->ImpostaValore("000001"));
    ASSERT_TRUE(r->Campo("DM2_E0RETRBASE")->ImpostaValore("1000.00"));
    ASSERT_TRUE(r->Campo("DM2_GPGGUTI")->ImpostaValore("20"));
    ucDmaInquadramento s;
    a.ospita(s, *r);
    EXPECT_FALSE(s.KalInput(15)->isEnabled());
    EXPECT_TRUE(r->Campo("DM2_PERCRET")->Vuoto());
    EXPECT_FALSE(s.KalInput(1)->isEnabled());
    EXPECT_TRUE(r->Campo("DM2_DPQUALUNI")->Vuoto());
    EXPECT_FALSE(r->IsChanged());
    // The classification and the other administrations.
    EXPECT_EQ(s.Schede()->count(), 2);
    // Service 44 keeps the virtual pay, 46 empties it; 9 opens the percentage again.
    digita(s.KalInput(13), "44");
    EXPECT_FALSE(r->Campo("DM2_E0RETRBASE")->Vuoto());
    digita(s.KalInput(13), "46");
    EXPECT_TRUE(r->Campo("DM2_E0RETRBASE")->Vuoto());
    digita(s.KalInput(13), "9");
    EXPECT_TRUE(s.KalInput(15)->isEnabled());
    // A contract opens the qualification; changing it empties the qualification.
    digita(s.KalInput(0), "C001");
    EXPECT_TRUE(s.KalInput(1)->isEnabled());
    digita(s.KalInput(1), "000001");
    digita(s.KalInput(0), "C003");
    EXPECT_TRUE(r->Campo("DM2_DPQUALUNI")->Vuoto());
    // Employment kind 2 keeps the useful days, 1 empties them.
    digita(s.KalInput(12), "2");
    EXPECT_EQ(r->Campo("DM2_GPGGUTI")->Intero(), 20);
    digita(s.KalInput(12), "1");
    EXPECT_TRUE(r->Campo("DM2_GPGGUTI")->Vuoto());
}

TEST(GestionePensionisticaDma, Controlli) {
    const Caso casi[] = {
        {"tutto vuoto", {}, {}, -1, 0},
        {"gestione pensionistica e volo", {{"DM2_E0CASSAPENS", "7"}, {"DM2_GPENCODVOL", "3"}}, {},
         -1, 0},
        {"gestione di credito", {{"DM2_E0CASSAPENS", "20"}},
         {{2, "Codice gestione: valore non valido"}}, 11, 0},
        {"codice volo ignoto", {{"DM2_GPENCODVOL", "4"}},
         {{2, "Indennit\xE0 volo - Codice: valore non valido"}}, 0, 1},
        {"entrambi", {{"DM2_E0CASSAPENS", "8"}, {"DM2_GPENCODVOL", "4"}},
         {{2, "Codice gestione: valore non valido"},
          {2, "Indennit\xE0 volo - Codice: valore non valido"}},
         11, 0},
    };
    for (const Caso& c : casi) verifica<ucDmaGestPens>(c);
}

TEST(GestionePensionisticaDma, IndennitaEGiorniUtili) {
    prova::Ambiente a;
    tabelleDma();
    auto r = recordMarzo(a);
    // As read: a flight indemnity without its code, useful days with employment kind 1.
    ASSERT_TRUE(r->Campo("DM2_GPENINDVOL")->ImpostaValore("150.00"));
    ASSERT_TRUE(r->Campo("DM2_E0TIPOIMP")->ImpostaValore("1"));
    ASSERT_TRUE(r->Campo("DM2_GPGGUTI")->ImpostaValore("20"));
    ucDmaGestPens s;
    a.ospita(s, *r);
    EXPECT_FALSE(s.KalInput(1)->isEnabled());
    EXPECT_TRUE(r->Campo("DM2_GPENINDVOL")->Vuoto());
    EXPECT_FALSE(s.KalInput(16)->isEnabled());
    EXPECT_EQ(r->Campo("DM2_GPGGUTI")->Intero(), 20);
    EXPECT_TRUE(s.KalInput(2)->isEnabled());
    EXPECT_FALSE(r->IsChanged());
    // Only tab 0's frame is open after Show.
    EXPECT_TRUE(s.fraTab(0)->isEnabled());
    EXPECT_FALSE(s.fraTab(1)->isEnabled());
    s.Schede()->setCurrentIndex(1);
    digita(s.KalInput(0), "1");
    EXPECT_TRUE(s.KalInput(1)->isEnabled());
    digita(s.KalInput(1), "150.00");
    digita(s.KalInput(0), "");
    EXPECT_TRUE(r->Campo("DM2_GPENINDVOL")->Vuoto());
}

// The four increases: rows filled from the top, each code checked down to the first empty row
// against the increases of "\base\tmag" (01 and 02).
TEST(GestionePensionisticaDma, Maggiorazioni) {
    const auto aperta = [](ui::KalSpread& g, int colonna, int riga) {
        return (g.item(riga - 1, colonna - 1)->flags() & Qt::ItemIsEnabled) != 0;
    };
    prova::Ambiente a;
    tabelleDma();
    prova::tabella("/usr/base/tmag", {{0, 0, 2}},
                   {prova::riga(1024, {{0, "01"}, {2, "ANZIANITA"}}),
                    prova::riga(1024, {{0, "02"}, {2, "SERVIZIO"}})});
    auto r = recordMarzo(a);
    for (const auto& [campo, valore] : {std::pair{"DM2_E0CODMAGG1", "01"}, {"DM2_E0GGMAGG1", "30"},
                                        {"DM2_E0CODMAGG2", "99"}, {"DM2_E0GGMAGG2", "10"},
                                        {"DM2_E0CODMAGG4", "98"}})
        ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore));
    ucDmaGestPens s;
    a.ospita(s, *r);
    ui::KalSpread& g = *s.Maggiorazioni();
    // Rows 1 and 2 filled: the code of row 3 is open, its days and row 4 are not.
    EXPECT_TRUE(aperta(g, 1, 3));
    EXPECT_FALSE(aperta(g, 2, 3));
    EXPECT_FALSE(aperta(g, 1, 4));
    EXPECT_TRUE(aperta(g, 2, 2));
    // Row 2's code is unknown; row 4 lies past the empty row 3 and is not checked.
    cValidate v;
    EXPECT_FALSE(s.IUCGest_Validate(v));
    ASSERT_EQ(v.Log().messaggi().size(), 1u);
    EXPECT_EQ(v.Log().messaggi()[0].testo, "Maggiorazioni (riga 2): valore non valido");
    EXPECT_EQ(v.ctl(), &g);
    EXPECT_EQ(v.nTab(), 2);
    EXPECT_EQ(v.Macro(), "DM2_E0CODMAGG2");
    // Emptying row 1's code moves row 2 up with its days.
    g.item(0, 0)->setText("");
    EXPECT_EQ(r->Campo("DM2_E0CODMAGG1")->Valore(), "99");
    EXPECT_EQ(r->Campo("DM2_E0GGMAGG1")->Intero(), 10);
    EXPECT_TRUE(r->Campo("DM2_E0CODMAGG2")->Vuoto());
    EXPECT_FALSE(aperta(g, 2, 2));
}

// The ten relief recoveries: a row's code is asked for when it has a year or month, must be a
// recovery code, and carries its amount unless it is "57" (the code of an amount declared as the
// other taxable amount alone). The first fault names its row's field.
TEST(GestionePensionisticaDma, RecuperiSgravi) {
    const struct {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> campi;
        std::vector<std::string> messaggi;
        const char* macro;
    } casi[] = {
        {"riduzione 2024 completa",
         {{"DM2_ANNORIF1", "2024"}, {"DM2_MESERIF1", "3"}, {"DM2_CODREC1", "48"},
          {"DM2_ALTIMPRS1", "2100.00"}, {"DM2_IMPREC1", "126.00"}},
         {}, ""},
        {"57 senza importo", {{"DM2_CODREC1", "57"}, {"DM2_ALTIMPRS1", "50.00"}}, {}, ""},
        {"anno senza codice", {{"DM2_ANNORIF1", "2024"}},
         {"Codice recupero (Recupero sgravi - riga 1): campo obbligatorio"}, "DM2_CODREC1"},
        {"codice ignoto senza importo", {{"DM2_CODREC1", "99"}},
         {"Codice recupero (Recupero sgravi - riga 1): valore non valido",
          "Importo (Recupero sgravi - riga 1): campo obbligatorio"},
         "DM2_CODREC1"},
        {"riga 10 senza importo",
         {{"DM2_CODREC1", "48"}, {"DM2_IMPREC1", "126.00"}, {"DM2_MESERIF9", "2"},
          {"DM2_CODREC10", "49"}},
         {"Codice recupero (Recupero sgravi - riga 9): campo obbligatorio",
          "Importo (Recupero sgravi - riga 10): campo obbligatorio"},
         "DM2_CODREC9"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Ambiente a;
        tabelleDma();
        auto r = recordMarzo(a);
        for (const auto& [campo, valore] : c.campi)
            ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore)) << campo;
        ucDmaGestPens s;
        a.ospita(s, *r);
        cValidate v;
        EXPECT_EQ(s.IUCGest_Validate(v), c.messaggi.empty());
        std::vector<std::pair<int, std::string>> attesi;
        for (const std::string& testo : c.messaggi) attesi.emplace_back(2, testo);
        EXPECT_EQ(livelliETesti(v), attesi);
        if (!c.messaggi.empty()) {
            EXPECT_EQ(v.ctl(), s.Recuperi());
            EXPECT_EQ(v.nTab(), 2);
            EXPECT_EQ(v.Macro(), c.macro);
        }
    }
}

// The recoveries' rows: a code opens the next row's code, year and month, and its own amounts;
// emptying a code moves the rows below it up.
TEST(GestionePensionisticaDma, RigheDeiRecuperi) {
    const auto aperta = [](ui::KalSpread& g, int colonna, int riga) {
        return (g.item(riga - 1, colonna - 1)->flags() & Qt::ItemIsEnabled) != 0;
    };
    prova::Ambiente a;
    tabelleDma();
    auto r = recordMarzo(a);
    for (const auto& [campo, valore] :
         {std::pair{"DM2_ANNORIF1", "2024"}, {"DM2_MESERIF1", "3"}, {"DM2_CODREC1", "48"},
          {"DM2_IMPREC1", "126.00"}, {"DM2_ANNORIF2", "2024"}, {"DM2_MESERIF2", "2"},
          {"DM2_CODREC2", "49"}, {"DM2_IMPREC2", "98.50"}})
        ASSERT_TRUE(r->Campo(campo)->ImpostaValore(valore));
    ucDmaGestPens s;
    a.ospita(s, *r);
    ui::KalSpread& g = *s.Recuperi();
    EXPECT_TRUE(aperta(g, 3, 3));
    EXPECT_TRUE(aperta(g, 1, 3));
    EXPECT_FALSE(aperta(g, 5, 3));
    EXPECT_FALSE(aperta(g, 3, 4));
    EXPECT_TRUE(aperta(g, 5, 2));
    // Emptying row 1's code moves row 2 up with its year, month and amount.
    g.item(0, 2)->setText("");
    EXPECT_EQ(r->Campo("DM2_CODREC1")->Valore(), "49");
    EXPECT_EQ(r->Campo("DM2_MESERIF1")->Intero(), 2);
    EXPECT_EQ(r->Campo("DM2_IMPREC1")->Decimale(), *core::Dec::daTesto("98.50"));
    EXPECT_TRUE(r->Campo("DM2_CODREC2")->Vuoto());
    EXPECT_TRUE(r->Campo("DM2_ANNORIF2")->Vuoto());
    EXPECT_FALSE(aperta(g, 5, 2));
}

TEST(AltreGestioniDma, Controlli) {
    const Caso casi[] = {
        {"tutto vuoto", {}, {}, -1, 0},
        {"ogni gestione la sua",
         {{"DM2_E0CASSACRED", "20"}, {"DM2_GCREADE", "2"}, {"DM2_E0CASSAENPD", "30"},
          {"DM2_E0CASSAENAM", "40"}},
         {}, -1, 0},
        {"credito con un codice pensionistico", {{"DM2_E0CASSACRED", "7"}},
         {{2, "Codice gestione (Gestione credito): valore non valido"}}, 11, 0},
        {"credito con il codice dell'ENAM", {{"DM2_E0CASSACRED", "40"}},
         {{2, "Codice gestione (Gestione credito): valore non valido"}}, 11, 0},
        {"aderente ignoto", {{"DM2_GCREADE", "3"}},
         {{2, "Codice aderenti credito: valore non valido"}}, 2, 0},
        {"ENPDEP ed ENAM scambiati", {{"DM2_E0CASSAENPD", "40"}, {"DM2_E0CASSAENAM", "30"}},
         {{2, "Codice gestione (ENPDEP): valore non valido"},
          {2, "Codice gestione (ENAM): valore non valido"}},
         0, 1},
        {"solo ENAM", {{"DM2_E0CASSAENAM", "99"}},
         {{2, "Codice gestione (ENAM): valore non valido"}}, 4, 2},
    };
    for (const Caso& c : casi) verifica<ucDmaGestAltre>(c);
}

// "Gest. previdenziale": the fund's code among the end-of-service funds (6, the TFS fund of a
// municipal clerk); an empty code is a fault only for a worker enrolled in the end-of-service
// managements (enrolment code 1 in his month's record, a field this record gets for the test: the
// catalogue gives it no place). The fault of an earlier section keeps the focus.
TEST(GestionePrevidenzialeDma, Controlli) {
    const struct {
        const char* nome;
        const char* cassa;
        long iscrizione;  // 0: the month's record has no enrolment code
        bool altroErrore;
        std::vector<std::pair<int, std::string>> messaggi;
    } casi[] = {
        {"fondo TFS", "6", 1, false, {}},
        {"vuoto, non iscritto", "", 2, false, {}},
        {"vuoto, senza codice di iscrizione", "", 0, false, {}},
        {"vuoto, iscritto", "", 1, false, {{1, "Codice gestione: campo obbligatorio"}}},
        {"fondo pensionistico", "7", 1, false, {{2, "Codice gestione: valore non valido"}}},
        {"fondo ignoto", "99", 2, false, {{2, "Codice gestione: valore non valido"}}},
        {"dopo un'altra sezione", "20", 2, true, {{2, "Codice gestione: valore non valido"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Ambiente a;
        tabelleDma();
        auto r = recordMarzo(a);
        ASSERT_TRUE(r->Campo("DM2_E0CASSAPREV")->ImpostaValore(c.cassa));
        auto mtele = a.vuoto(19);
        mtele->Campo("DM1_PCCODTIP")->ImpostaIntero(c.iscrizione);
        ucDmaGestPrev s;
        s.ImpostaProprieta("RecordMTele", mtele.get());
        a.ospita(s, *r);
        cValidate v;
        QWidget altro;
        if (c.altroErrore) v.ctl(&altro);
        EXPECT_EQ(s.IUCGest_Validate(v), c.messaggi.empty());
        EXPECT_EQ(livelliETesti(v), c.messaggi);
        QWidget* atteso = c.altroErrore       ? &altro
                          : c.messaggi.empty() ? nullptr
                                               : static_cast<QWidget*>(s.KalInput(0));
        EXPECT_EQ(v.ctl(), atteso);
    }
}

// The TFR amounts are open only under the regimes "001" and "002" and keep their values when
// closed; the TFS amounts and the suspended contribution stay open; showing changes nothing. The
// section edits the record it is given, the earlier period's as well.
TEST(GestionePrevidenzialeDma, ImportiTfrSoloNeiRegimiTfr) {
    for (const auto& [regime, aperti] :
         {std::pair{"001", true}, {"002", true}, {"003", false}, {"", false}}) {
        SCOPED_TRACE(regime);
        prova::Ambiente a;
        tabelleDma();
        auto r = recordMarzo(a);
        ASSERT_TRUE(r->Campo("TRTR_PER")->ImpostaValore("IP"));
        ASSERT_TRUE(r->Campo("DM2_D0FINESERV")->ImpostaValore(regime));
        ASSERT_TRUE(r->Campo("DM2_E0IMPTFREAQ")->ImpostaValore("1500.00"));
        ucDmaGestPrev s;
        a.ospita(s, *r);
        EXPECT_EQ(s.KalInput(1)->isEnabled(), aperti);
        EXPECT_EQ(s.KalInput(2)->isEnabled(), aperti);
        EXPECT_TRUE(s.KalInput(6)->isEnabled());
        EXPECT_TRUE(s.KalInput(9)->isEnabled());
        EXPECT_EQ(r->Campo("DM2_E0IMPTFREAQ")->Decimale(), core::Dec::daIntero(1500));
        EXPECT_FALSE(r->IsChanged());
        digita(s.KalInput(6), "2240.00");
        EXPECT_EQ(r->Campo("DM2_E0IMPTFS")->Decimale(), core::Dec::daIntero(2240));
    }
}

// The amounts above the ceiling, the TFR's further elements and the credit's suspended
// contribution are typed in the three managements' sections into the period's record, each into
// its own field; a record written before the fields had their place reads them zero.
TEST(GestioniDma, ImportiEccedentiIlMassimale) {
    prova::Ambiente a;
    tabelleDma();
    auto r = recordMarzo(a);
    for (const char* campo :
         {"DM2_GPIMPECCMAS", "DM2_GCIMPECCMAS", "DM2_GCCONTRSOS", "DM2_GRIMPECCMAS",
          "DM2_IMPTFRULTEM", "DM2_CONTFRULTEM", "DM2_GSIMPECCMAS"})
        EXPECT_EQ(r->Campo(campo)->Decimale(), core::Dec()) << campo;
    {
        ucDmaGestPens s;
        a.ospita(s, *r);
        digita(s.KalInput(12), "360.00");
    }
    {
        ucDmaGestAltre s;
        a.ospita(s, *r);
        digita(s.KalInput(7), "120.00");
        digita(s.KalInput(9), "4.20");
    }
    {
        ASSERT_TRUE(r->Campo("DM2_D0FINESERV")->ImpostaValore("002"));
        ucDmaGestPrev s;
        a.ospita(s, *r);
        digita(s.KalInput(3), "250.00");
        digita(s.KalInput(4), "80.00");
        digita(s.KalInput(5), "5.47");
        digita(s.KalInput(8), "90.00");
    }
    const std::pair<const char*, const char*> attesi[] = {
        {"DM2_GPIMPECCMAS", "360"}, {"DM2_GCIMPECCMAS", "120"}, {"DM2_GCCONTRSOS", "4.2"},
        {"DM2_GRIMPECCMAS", "250"}, {"DM2_IMPTFRULTEM", "80"},  {"DM2_CONTFRULTEM", "5.47"},
        {"DM2_GSIMPECCMAS", "90"}};
    for (const auto& [campo, valore] : attesi)
        EXPECT_EQ(r->Campo(campo)->Decimale(), *core::Dec::daTesto(valore)) << campo;
}

// What the sections edit is what the monthly computation keeps: the same bytes, kinds and lengths.
TEST(GestioniDma, CampiSuiPostiDelCalcoloMensile) {
    const struct {
        const pds::Campo& sezione;
        const pds::Campo& calcolo;
    } coppie[] = {
        {tr::DM2_E0TIPOIMP, tr::TRI_RAPPORTO},
        {tr::DM2_E0TIPOSERV4, tr::TRI_CODICE_1924},
        {tr::DM2_DPCONTRUNI, tr::TRI_84},
        {tr::DM2_DPQUALUNI, tr::TRI_88},
        {tr::DM2_E0TIPOPT, tr::TRI_PART_TIME},
        {tr::DM2_E0PERCPT, tr::TRI_PERCENTUALE_PART_TIME},
        {tr::DM2_D0FINESERV, tr::TRI_106},
        {tr::DM2_E0CASSAPENS, tr::TRI_168},
        {tr::DM2_E0IMPPENS, tr::TRI_INPDAP},
        {tr::DM2_E0CONTRPENS, tr::TRI_INPDAP_2},
        {tr::DM2_E0CONTRECC, tr::TRI_184},
        {tr::DM2_GPGGUTI, tr::TRI_GIORNI},
        {tr::DM2_E0RETRFISSA, tr::TRI_IMPORTO_BASE},
        {tr::DM2_E0RETRACCES, tr::TRI_230},
        {tr::DM2_E0CASSACRED, tr::TRI_320},
        {tr::DM2_E0IMPCREDIT, tr::TRI_CREDITO},
        {tr::DM2_E0CASSAENPD, tr::TRI_338},
        {tr::DM2_E0CASSAENAM, tr::TRI_354},
        {tr::DM2_ENAIMP, tr::TRI_ENAM},
        {tr::DM2_ENACON, tr::TRI_ENAM_2},
        {tr::DM2_E0CASSAPREV, tr::TRI_283},
        {tr::DM2_E0IMPTFS, tr::TRI_INADEL_TFS},
        {tr::DM2_E0CONTRTFS, tr::TRI_INADEL_TFS_2},
        {tr::campiRecuperiI[0], tr::TRI_ANNO_AGEVOLAZIONE},
        {tr::campiRecuperiI[10], tr::TRI_MESE_AGEVOLAZIONE},
        {tr::campiRecuperiI[20], tr::TRI_CODICE_AGEVOLAZIONE},
        {tr::campiRecuperiI[30], tr::TRI_SECONDO_IMPORTO},
        {tr::campiRecuperiI[40], tr::TRI_PRIMO_IMPORTO},
    };
    for (const auto& c : coppie) {
        SCOPED_TRACE(std::string(c.sezione.nome));
        EXPECT_EQ(c.sezione.offset, c.calcolo.offset);
        EXPECT_EQ(c.sezione.lunghezza, c.calcolo.lunghezza);
        EXPECT_EQ(c.sezione.tipo, c.calcolo.tipo);
        EXPECT_NE(pds::trovaCampo(tr::tracciatoI, c.sezione.nome), nullptr);
    }
    // Rows 3 to 10 of the amounts recovered and row 9's year, where an employee's record keeps its
    // selection: the relief rows' bytes; the public employee's layout has no selection there.
    EXPECT_EQ(pds::trovaCampo(tr::tracciatoI, "DM2_IMPREC3")->offset, tr::TRI_PRIMO_IMPORTO_2.offset);
    EXPECT_EQ(pds::trovaCampo(tr::tracciatoI, "DM2_ANNORIF9")->offset,
              tr::TRI_ANNO_AGEVOLAZIONE.offsetDi(8));
    EXPECT_EQ(pds::trovaCampo(tr::tracciatoI, "TRUNIQUASEL"), nullptr);
    EXPECT_NE(pds::trovaCampo(tr::tracciato, "TRUNIQUASEL"), nullptr);
    // A public employee's record has no weeks: the employee's week groups are not in its layout.
    EXPECT_EQ(pds::trovaCampo(tr::tracciatoI, "TR_SETTIMANA_NUMERO"), nullptr);
    EXPECT_NE(pds::trovaCampo(tr::tracciato, "TR_SETTIMANA_NUMERO"), nullptr);
}

// The F5 lists of the management codes show only the funds of the input's own management, under
// the funds' title; a choice writes the code, a list left without one changes nothing.
TEST(GestioniDma, ListeDeiCodiciGestione) {
    prova::Ambiente a;
    tabelleDma();
    testing::ListaScriptata lista;
    struct Caso {
        int indice;
        const char* campo;
        const char* codice;
    };
    const auto prova = [&](SezioneSchedeDma& s, toolbox::AISRecord& r, const Caso& c) {
        SCOPED_TRACE(c.campo);
        lista.scegli = "";
        emit s.KalInput(c.indice)->KalAzione(c.indice, QStringLiteral("F5"));
        EXPECT_EQ(lista.titolo, "Tabella codici casse");
        ASSERT_EQ(lista.righe.size(), 1u);
        EXPECT_TRUE(r.Campo(c.campo)->Vuoto());
        lista.scegli = c.codice;
        emit s.KalInput(c.indice)->KalAzione(c.indice, QStringLiteral("F5"));
        EXPECT_EQ(r.Campo(c.campo)->Valore(), c.codice);
        EXPECT_EQ(s.KalInput(c.indice)->KalAzioni(), "F5;Lista per codice;F5;True|");
    };
    {
        auto r = recordMarzo(a);
        ucDmaGestPens s;
        a.ospita(s, *r);
        prova(s, *r, {11, "DM2_E0CASSAPENS", "7"});
    }
    auto r = recordMarzo(a);
    ucDmaGestAltre s;
    a.ospita(s, *r);
    for (const Caso& c : {Caso{11, "DM2_E0CASSACRED", "20"}, Caso{0, "DM2_E0CASSAENPD", "30"},
                          Caso{4, "DM2_E0CASSAENAM", "40"}})
        prova(s, *r, c);
}

// F5 on an increase code lists the pension increases and writes the chosen one.
TEST(GestionePensionisticaDma, ListaDelleMaggiorazioni) {
    prova::Ambiente a;
    tabelleDma();
    prova::tabella("/usr/base/tmag", {{0, 0, 2}},
                   {prova::riga(1024, {{0, "01"}, {2, "ANZIANITA"}}),
                    prova::riga(1024, {{0, "02"}, {2, "SERVIZIO"}})});
    auto r = recordMarzo(a);
    ucDmaGestPens s;
    a.ospita(s, *r);
    testing::ListaScriptata lista;
    ui::KalSpread& g = *s.Maggiorazioni();
    ASSERT_NE(g.FieldFromCoords(1, 1), nullptr);
    EXPECT_EQ(g.FieldFromCoords(1, 1)->KalControlProperty("KalAzioni"),
              "F5;Lista per codice;F5;True|");
    lista.scegli = "SERVIZIO";
    emit g.KalAzione(1, 1, 5);
    EXPECT_EQ(lista.aperture, 1);
    EXPECT_EQ(lista.righe.size(), 2u);
    EXPECT_EQ(r->Campo("DM2_E0CODMAGG1")->Valore(), "02");
    lista.scegli = "";
    emit g.KalAzione(1, 1, 5);
    EXPECT_EQ(r->Campo("DM2_E0CODMAGG1")->Valore(), "02");
}

// The classification's lists: the kinds of employment and of service of "tabdma", the contracts
// (their own rows only) and the qualifications (each with its contract's description) of
// "tabcqdma". The school staff's weekly hours stand in their own frame.
TEST(InquadramentoDma, ListeDelleTabelle) {
    prova::Ambiente a;
    tabelleDma();
    auto r = recordMarzo(a);
    ucDmaInquadramento s;
    a.ospita(s, *r);
    testing::ListaScriptata lista;
    struct Caso {
        int indice;
        const char* scegli;
        const char* titolo;
        std::size_t righe;
        const char* campo;
        const char* valore;
    };
    const Caso casi[] = {
        {12, "2", "Tabella codici tipo impiego", 2, "DM2_E0TIPOIMP", "2"},
        {13, "42", "Tabella codici tipo servizio", 3, "DM2_E0TIPOSERV4", "42"},
        {0, "C001", "", 1, "DM2_DPCONTRUNI", "C001"},
        {1, "000001", "", 2, "DM2_DPQUALUNI", "000001"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        lista.scegli = c.scegli;
        emit s.KalInput(c.indice)->KalAzione(c.indice, QStringLiteral("F5"));
        EXPECT_EQ(lista.titolo, c.titolo);
        EXPECT_EQ(lista.righe.size(), c.righe);
        EXPECT_EQ(r->Campo(c.campo)->Valore(), c.valore);
    }
    // The qualification's lines name their contract (C002 has no row of its own).
    ASSERT_EQ(lista.righe.size(), 2u);
    const auto contiene = [](const std::vector<std::string>& riga, const std::string& testo) {
        return std::find(riga.begin(), riga.end(), testo) != riga.end();
    };
    EXPECT_TRUE(contiene(lista.righe[0], "SCUOLA"));
    EXPECT_FALSE(contiene(lista.righe[1], "SCUOLA"));
    // Left without a choice, the code stays.
    lista.scegli = "";
    emit s.KalInput(13)->KalAzione(13, QStringLiteral("F5"));
    EXPECT_EQ(r->Campo("DM2_E0TIPOSERV4")->Valore(), "42");

    QGroupBox* orario = nullptr;
    for (QGroupBox* g : s.findChildren<QGroupBox*>())
        if (g->title() == QStringLiteral("Orario settimanale personale scolastico")) orario = g;
    ASSERT_NE(orario, nullptr);
    EXPECT_TRUE(orario->isAncestorOf(s.KalInput(4)));
    EXPECT_TRUE(orario->isAncestorOf(s.KalInput(3)));
}

}  // namespace
}  // namespace kal::desk::editor
