// The options page of the monthly declaration job: layout by run letter and number of companies,
// year change, step re-entry, validation messages and the checks that guard the runs.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QKeyEvent>
#include <filesystem>
#include <fstream>
#include <functional>

#include "filing_desk/core/uc_lav_men_te.hpp"
#include "filing_desk/tests/motore_finto.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/core/cp1252.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/kal_label.hpp"
#include "platform/ui/kal_lav_opzioni.hpp"
#include "platform/ui/vista_statica.hpp"
#include "platform/ui/wizard_procedura.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

// Run-time fields that the job appends after the layout's 512 bytes.
struct CampoProva {
    // The offset counts from the start of the whole record, so the first added field has to start
    // at 512, where the layout ends.
    const char* nome;
    int tipo, offset, lunghezza;
};
// The fields follow one another without gaps: 512 + 2 = 514 and 514 + 2 = 516. Type 1 is used for
// the two counts and type 0 for the path.
constexpr CampoProva campiProva[] = {
    {"NUMERODITTE", 1, 512, 2},
    {"NUMERODITTEVALIDE", 1, 514, 2},
    {"PATHGENERICOWIZ", 0, 516, 260},
};

// The fake check below is a free function with no context argument, so its answer and the record
// of its calls live at namespace level. SetUp resets both, and a test that loops over cases has to
// reset them itself.
int32_t sostitutivaEsito = 0;
std::vector<std::string> sostitutivaChiamate;
// Each call is kept as "number list", for example "2 " followed by the path of the list. The
// letter X written into the parameters lets a test find out whether the page passed its own
// options buffer or a copy.
int32_t sostitutivaFinta(char* parametri, int32_t numero, const char* lista) {
    sostitutivaChiamate.push_back(std::to_string(numero) + " " + lista);
    // The engine writes each company it checks into its parameters.
    *pds::posto(parametri, pds::parametri::PAR_AZIENDA) = 'X';
    return sostitutivaEsito;
}

// Every test starts from the same registers: companies 5 and 6, whose default senders are 3 and 4,
// and a sender table holding just those two elements. Sender 9 can therefore serve as a missing
// one.
class PaginaOpzioni : public ::testing::Test {
  protected:
    // Qt widgets need the application object before they are constructed. The page is a member of
    // the fixture, built before SetUp runs, so SetUp would be too late for this.
    static void SetUpTestSuite() { prova::assicuraApplicazioneQt(); }

    void SetUp() override {
        // The fields are added before apri hands the record to the page, since the tests go on to
        // read and write them by name.
        for (const CampoProva& c : campiProva)
            ASSERT_TRUE(
                opzioni.AggiungiCampo(c.nome, c.tipo, c.offset, c.lunghezza, c.lunghezza, 0));
        creaDitte({{5, 3}, {6, 4}});
        creaMittenti({3, 4});
        // The work folder is the temporary root, so a bare list name such as "lavmenteA_Uni" is
        // found under radice.home().
        wizard.CartellaLavoro(radice.home());
        sostitutivaEsito = 0;
        sostitutivaChiamate.clear();
    }

    // The company register with each company's default sender element.
    void creaDitte(const std::vector<std::pair<int, int>>& ditte) {
        // The folder is created here, and creaMittenti writes to the same one without creating it,
        // so SetUp calls this function first.
        std::filesystem::create_directories(env::percorsoReale("/usr/lav/base"));
        toolbox::AISArchivio archivio;
        archivio.DefinisciChiave(false, {{0, 0, 1}, {1, 1, 2}});
        ASSERT_TRUE(archivio.Costruisci("/usr/lav/base/lavditte",
                                        pds::lavditte::tracciato.lunghezza, true));
        ASSERT_TRUE(archivio.OpenTable("/usr/lav/base/lavditte", 3, 2, 0));
        toolbox::AISRecord ditta(pds::lavditte::tracciato);
        // The record is tied to the open archive by its number, and Save then writes there.
        ditta.ImpostaNumeroArchivio(archivio.NumeroArchivio());
        for (const auto& [codice, mittente] : ditte) {
            // One record serves all the companies; emptying it keeps the values of one out of the
            // next.
            ditta.Svuota();
            ditta.Campo(pds::lavditte::LD_TIPO.nome)->ImpostaValore("A");
            ditta.Campo(pds::lavditte::LD_DITTA.nome)->ImpostaIntero(codice);
            ditta.Campo(pds::lavditte::LD_CODICE_MITTENTE.nome)->ImpostaIntero(mittente);
            ASSERT_EQ(ditta.Save(1), 0);
        }
    }

    void creaMittenti(const std::vector<int>& elementi) {
        toolbox::AISArchivio archivio;
        archivio.DefinisciChiave(false, {{0, 0, 4}, {4, 1, 2}, {6, 1, 2}, {131, 1, 2}});
        ASSERT_TRUE(archivio.Costruisci("/usr/lav/base/ced", pds::ced::tracciato.lunghezza, true));
        ASSERT_TRUE(archivio.OpenTable("/usr/lav/base/ced", 3, 2, 0));
        toolbox::AISRecord ced(pds::ced::tracciato);
        ced.ImpostaNumeroArchivio(archivio.NumeroArchivio());
        for (int elemento : elementi) {
            ced.Svuota();
            // The trailing blank belongs to the value: it makes up the four characters of the
            // first part of the key.
            ced.Campo(pds::ced::CED_TIPO.nome)->ImpostaValore("ced ");
            ced.Campo(pds::ced::CED_CODICE_MITTENTE.nome)->ImpostaIntero(elemento);
            ASSERT_EQ(ced.Save(1), 0);
        }
    }

    // The page as the wizard hands it over: members, Load, then the step's entry.
    void apri(int numeroDitte, int ditta, const std::string& modo = {}) {
        pagina.Anno(2024);
        // The tests find this name again at the end of the list path passed to the substitute-tax
        // check.
        pagina.VariantComodo1("lavmenteA_Uni_V");
        // An empty mode opens the ordinary job; MODO_UNIEMENS_CIG opens the wage-supplement one.
        pagina.VariantComodo2(modo);
        pagina.ObjectComodo1(&wizard);
        pagina.ImpostaControlloSostitutivaTFR(sostitutivaFinta);
        // The tests pass company 0 together with a number of companies above one, and a real code
        // when there is one company.
        pagina.NumeroDitte(numeroDitte);
        pagina.CodiceAzienda(ditta);
        // The record goes in after the members and before Load. Tests that open the page again
        // detach it first with Record(nullptr).
        pagina.Record(&opzioni);
        pagina.Load();
        pagina.OnStep();
    }

    // These helpers work on the record and bypass the controls. A test that needs a control to
    // follow the new value has to tell it, as is done for Combo(5) with CampoAggiornato.
    std::string testo(const char* campo) { return opzioni.Campo(campo)->Valore(); }
    long intero(const char* campo) { return opzioni.Campo(campo)->Intero(); }
    void imposta(const char* campo, const std::string& v) {
        opzioni.Campo(campo)->ImpostaValore(v);
    }

    // Members are destroyed in reverse order, so the page, declared last, goes first, while the
    // record and the wizard it points to still exist. The temporary root, declared first, outlives
    // them all.
    testing::RadiceTemporanea radice;
    prova::LogRegistrato log;
    prova::MotoreFinto motore;
    ui::WizardProcedura wizard;
    toolbox::AISRecord opzioni{pds::lavmente::tracciato};
    ucLavMenTe pagina;
};

TEST_F(PaginaOpzioni, DisposizionePerSessioneENumeroDiDitte) {
    // The flags describe the controls after the run letter is chosen, and the texts the values
    // left in the record. One flag, inputMese, covers three controls: the two month inputs appear
    // together and the from-month combo appears when they do not.
    struct Caso {
        const char* sessione;
        int ditte;
        bool inputMese, comboAlMeseVisibile, comboAlMeseAbilitata, inputAlMeseAbilitato;
        long alMese;
        const char *qual, *proaz, *intes, *cevid, *avanti;
        bool opzioniFileAbilitate;
    };
    const Caso casi[] = {
        {"C", 1, false, true, false, false, 3, "", "", "N", "N", "Fine", false},
        {"C", 2, false, true, false, false, 3, "", "", "N", "N", "Fine", false},
        {"V", 1, true, false, false, false, 3, "", "", "N", "N", "Fine", false},
        {"V", 2, false, true, false, false, 3, "", "", "N", "N", "Fine", false},
        {"T", 1, true, false, false, true, 3, "NS", "TT", "S", "A", "Avanti >", true},
        {"T", 2, false, true, true, false, 5, "NS", "TT", "S", "A", "Fine", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.sessione) + " ditte " + std::to_string(c.ditte));
        // The same page and record go through all the cases, so the record is detached before the
        // page is set up again.
        pagina.Record(nullptr);
        apri(c.ditte, c.ditte == 1 ? 5 : 0);
        // These values are there to be overruled. The to-month 5 must become 3 except in run T
        // with several companies, TMPQUADM must go from S to N every time, and regularisation RS
        // must give way to TT or to nothing.
        opzioni.Campo("TMPMESE")->ImpostaIntero(3);
        opzioni.Campo("TMPALMES")->ImpostaIntero(5);
        imposta("TMPTIPCE", "D");
        imposta("TMPINTES", "S");
        imposta("TMPQUADM", "S");
        imposta("TMPCEVID", "A");
        imposta("TMPQUAL", "");
        imposta("TMPPROAZ", "RS");
        // Choosing the run letter is what lays the page out, so it comes after the values above
        // and before every check.
        pagina.Opzioni().Scegli(c.sessione);

        // The page is never put on screen, where isVisible would be false for every control.
        // isHidden tells whether the control itself was hidden.
        EXPECT_EQ(!pagina.Input(1).isHidden(), c.inputMese);
        EXPECT_EQ(!pagina.Combo(1).isHidden(), !c.inputMese);
        EXPECT_EQ(!pagina.Combo(2).isHidden(), c.comboAlMeseVisibile);
        EXPECT_EQ(pagina.Combo(2).isEnabled(), c.comboAlMeseAbilitata);
        EXPECT_EQ(!pagina.Input(2).isHidden(), c.inputMese);
        EXPECT_EQ(pagina.Input(2).isEnabled(), c.inputAlMeseAbilitato);
        EXPECT_EQ(intero("TMPMESE"), 3);
        EXPECT_EQ(intero("TMPALMES"), c.alMese);
        EXPECT_EQ(testo("TMPQUAL"), c.qual);
        EXPECT_EQ(testo("TMPPROAZ"), c.proaz);
        EXPECT_EQ(testo("TMPINTES"), c.intes);
        EXPECT_EQ(testo("TMPQUADM"), "N");
        EXPECT_EQ(testo("TMPCEVID"), c.cevid);
        EXPECT_EQ(pagina.Check(0).isEnabled(), c.opzioniFileAbilitate);
        EXPECT_EQ(pagina.Check(2).isEnabled(), c.opzioniFileAbilitate);
        EXPECT_EQ(pagina.Combo(0).isEnabled(), c.opzioniFileAbilitate);
        EXPECT_EQ(pagina.Input(5).isEnabled(), c.opzioniFileAbilitate);
        EXPECT_EQ(pagina.Input(4).isEnabled(), c.opzioniFileAbilitate);
        EXPECT_EQ(pagina.TestoAvanti(), c.avanti);
        // Further steps exist only in run T with one company; the other cases end on this page and
        // the button reads "Fine".
        EXPECT_EQ(pagina.PassiSuccessivi(), std::string(c.avanti) == "Avanti >");
        EXPECT_EQ(pagina.Label(1).text().toStdString(),
                  std::string(c.sessione) == "T" ? "Dal mese" : "Mese");
        // The F5 list of the from-month only in the view of one company.
        const bool listaSuMese = std::string(c.sessione) == "V" && c.ditte == 1;
        EXPECT_EQ(pagina.Input(1).KalAzioni(), listaSuMese ? "F5;Lista;F5;True|" : "");
        // The list is always on exactly one of the two inputs: where the from-month has it, this
        // one must have none.
        EXPECT_EQ(pagina.Input(3).KalAzioni(), listaSuMese ? "" : "F5;Lista;F5;True|");
    }
}

// Kind M is the exception to the layouts tried above, where run C with kind D keeps the to-month
// combo disabled.
TEST_F(PaginaOpzioni, CalcoloDiDipendentiExDmagAbilitaIlMeseFinale) {
    apri(1, 5);
    opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    imposta("TMPTIPCE", "M");
    pagina.Opzioni().Scegli("C");
    EXPECT_TRUE(pagina.Combo(2).isEnabled());
    EXPECT_EQ(pagina.Label(3).text().toStdString(), "CIDA");
    // Every later layout puts the to-month back on the from-month.
    opzioni.Campo("TMPALMES")->ImpostaIntero(6);
    // The layout is applied again by hand: the 6 just written goes back to 3, the from-month.
    pagina.sbImpostaMaschera(false);
    EXPECT_EQ(intero("TMPALMES"), 3);
}

TEST_F(PaginaOpzioni, ValoriInizialiEMeseCorrente) {
    apri(2, 0);
    EXPECT_EQ(testo("TMPSESS"), "C");
    EXPECT_EQ(intero("TMPANNO"), 2024);
    EXPECT_EQ(intero("TMPMESE"), QDate::currentDate().month());
    EXPECT_EQ(testo("TMPTIPCE"), "T");
    EXPECT_EQ(testo("TMPCOPRE"), "N");
    EXPECT_FALSE(pagina.Check(1).isEnabled());
    // 2024: the kind "E" is no longer offered.
    EXPECT_EQ(pagina.Combo(5).Voci().size(), 6u);
}

// This mode fixes run T, composition 41 and kind D and disables the controls that would change
// them. The second half reaches the same values in the ordinary job by typing 41.
TEST_F(PaginaOpzioni, ModalitaUniemensCig) {
    apri(1, 5, MODO_UNIEMENS_CIG);
    EXPECT_EQ(testo("TMPSESS"), "T");
    EXPECT_EQ(testo("TMPQUAL"), "41");
    EXPECT_EQ(testo("TMPTIPCE"), "D");
    EXPECT_EQ(testo("TMPCEVID"), "S");
    EXPECT_FALSE(pagina.Opzioni().isEnabled());
    EXPECT_FALSE(pagina.Input(5).isEnabled());
    EXPECT_FALSE(pagina.Input(6).isEnabled());
    EXPECT_FALSE(pagina.Combo(5).isEnabled());

    // In the ordinary job, composition "41" locks the same options but stays editable.
    ucLavMenTe ordinaria;
    // The fixture's page lets go of the record before a second page takes it, and the record is
    // emptied so that the values found later come from the second page and not from the first.
    pagina.Record(nullptr);
    opzioni.Svuota();
    ordinaria.Anno(2024);
    ordinaria.NumeroDitte(1);
    ordinaria.CodiceAzienda(5);
    ordinaria.Record(&opzioni);
    ordinaria.Load();
    ordinaria.OnStep();
    ordinaria.Opzioni().Scegli("T");
    ordinaria.Input(5).setText("41");
    // The text is confirmed before the dependent values are read; 0 means that the input accepted
    // it.
    ASSERT_EQ(ordinaria.Input(5).Conferma(), 0);
    EXPECT_EQ(testo("TMPTIPCE"), "D");
    EXPECT_EQ(testo("TMPCEVID"), "S");
    // Here the composition can still be changed, which is the difference from the CIG mode, where
    // this same input is disabled.
    EXPECT_TRUE(ordinaria.Input(5).isEnabled());
    EXPECT_FALSE(ordinaria.Input(6).isEnabled());
    EXPECT_FALSE(ordinaria.Check(2).isEnabled());
    ordinaria.Record(nullptr);
}

// The kind "E" is chosen while 2014 still offers it, so that moving to 2015 has to deal with a
// choice that no longer exists.
TEST_F(PaginaOpzioni, AnnoDopoIl2014TogliePeriodiExEnpals) {
    apri(1, 5);
    pagina.Opzioni().Scegli("T");
    pagina.Input(0).setText("2014");
    ASSERT_EQ(pagina.Input(0).Conferma(), 0);
    imposta("TMPTIPCE", "E");
    // The kind was written straight into the record, so the combo has to be told to read it again.
    pagina.Combo(5).CampoAggiornato();
    EXPECT_EQ(pagina.Combo(5).CercaValore("E"), 2);

    pagina.Input(0).setText("2015");
    ASSERT_EQ(pagina.Input(0).Conferma(), 0);
    // -1 means that the value is not in the list. The record must not keep the removed kind: it
    // falls back to "T", and the input tied to it is disabled and emptied.
    EXPECT_EQ(pagina.Combo(5).CercaValore("E"), -1);
    EXPECT_EQ(testo("TMPTIPCE"), "T");
    EXPECT_FALSE(pagina.Input(3).isEnabled());
    EXPECT_EQ(testo("TMPINPS"), "");

    // A kind still offered stays chosen.
    imposta("TMPTIPCE", "D");
    pagina.Input(0).setText("2016");
    ASSERT_EQ(pagina.Input(0).Conferma(), 0);
    EXPECT_EQ(testo("TMPTIPCE"), "D");
}

// Entering the step again with the same company must keep what the user typed; with another
// company the page must start from that company's defaults.
TEST_F(PaginaOpzioni, RientroNelPassoConStessaOAltraDitta) {
    apri(1, 5);
    pagina.Opzioni().Scegli("T");
    imposta("TMPTIPCE", "D");
    pagina.sbImpostaMaschera(false);
    // 3 is the default sender of company 5 in the register.
    EXPECT_EQ(intero("TMPRINAI"), 3);
    imposta("TMPINPS", "1234567890");
    // 4 differs from the default of company 5, so finding it after OnStep proves that the step did
    // not reload the sender.
    opzioni.Campo("TMPRINAI")->ImpostaIntero(4);

    pagina.OnStep();
    EXPECT_EQ(testo("TMPINPS"), "1234567890");
    EXPECT_EQ(intero("TMPRINAI"), 4);

    pagina.CodiceAzienda(6);
    // 9 is the default of neither company. The 4 expected below can then come only from the
    // register entry of company 6, not from the value typed earlier.
    opzioni.Campo("TMPRINAI")->ImpostaIntero(9);
    pagina.OnStep();
    EXPECT_EQ(testo("TMPINPS"), "");
    EXPECT_EQ(intero("TMPRINAI"), 4);
}

TEST_F(PaginaOpzioni, MessaggiDiValidazione) {
    struct Caso {
        const char* nome;
        const char* sessione;
        // Each function spoils a page that is otherwise valid, usually in a single field, so the
        // message can be traced to that change.
        std::function<void(toolbox::AISRecord&)> prepara;
        // The text is in Windows-1252 bytes, where \xE8 is the accented e. The blank after it also
        // ends the escape, which would otherwise take in any hexadecimal digits that follow.
        std::string messaggio;
        int livello;
    };
    const Caso casi[] = {
        {"mittente vuoto", "T",
         [](toolbox::AISRecord& r) { r.Campo("TMPRINAI")->ImpostaIntero(0); },
         "Personalizzazione CED mancante", 2},
        {"mittente assente", "T",
         [](toolbox::AISRecord& r) { r.Campo("TMPRINAI")->ImpostaIntero(9); },
         "Tabella dati mittente: codice inesistente", 2},
        {"mese 13", "C", [](toolbox::AISRecord& r) { r.Campo("TMPMESE")->ImpostaIntero(13); },
         "Mese: il valore deve essere compreso tra 1 e 12", 2},
        {"mese vuoto", "C", [](toolbox::AISRecord& r) { r.Campo("TMPMESE")->ImpostaIntero(0); },
         "Mese: campo obbligatorio", 2},
        {"anno vuoto", "C", [](toolbox::AISRecord& r) { r.Campo("TMPANNO")->ImpostaIntero(0); },
         "Anno: campo obbligatorio", 2},
        {"mese finale inferiore", "T",
         [](toolbox::AISRecord& r) {
             r.Campo("TMPMESE")->ImpostaIntero(4);
             r.Campo("TMPALMES")->ImpostaIntero(2);
         },
         "Al mese: il mese inserito \xE8 inferiore al campo \"Dal mese\"", 2},
        {"mese finale 14", "T",
         [](toolbox::AISRecord& r) { r.Campo("TMPALMES")->ImpostaIntero(14); },
         "Al mese: il mese inserito \xE8 incongruente", 2},
        {"composizione XX", "T",
         [](toolbox::AISRecord& r) { r.Campo("TMPQUAL")->ImpostaValore("XX"); },
         "Composizione: valore non valido", 2},
        {"composizione vuota", "T",
         [](toolbox::AISRecord& r) { r.Campo("TMPQUAL")->ImpostaValore(""); },
         "Composizione: campo obbligatorio", 2},
        {"regolarizzazione ZZ", "T",
         [](toolbox::AISRecord& r) { r.Campo("TMPPROAZ")->ImpostaValore("ZZ"); },
         "Tipo regolarizzazione: valore non valido", 2},
        {"tipo dichiarazione X", "T",
         [](toolbox::AISRecord& r) { r.Campo("TMPCOMO1")->ImpostaValore("X"); },
         "Tipo dichiarazione: valore non valido", 2},
        {"anno oltre il contabile", "C",
         [](toolbox::AISRecord& r) { r.Campo("TMPANNO")->ImpostaIntero(2025); },
         "Anno: l'anno di calcolo \xE8 maggiore dell'anno contabile presente nella "
         "personalizzazione "
         "studio",
         1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pagina.Record(nullptr);
        opzioni.Svuota();
        apri(2, 0);
        pagina.Opzioni().Scegli(c.sessione);
        // The valid months and the sender are written after the run letter is chosen, because the
        // layout rewrites the to-month, and before the case spoils them.
        opzioni.Campo("TMPMESE")->ImpostaIntero(3);
        opzioni.Campo("TMPALMES")->ImpostaIntero(3);
        opzioni.Campo("TMPRINAI")->ImpostaIntero(3);
        c.prepara(opzioni);
        // Messages from opening the page are dropped, so that index 0 is what Validate shows.
        log.mostrati.clear();
        const bool esito = pagina.Validate();
        ASSERT_FALSE(log.mostrati.empty());
        ASSERT_EQ(log.mostrati[0].size(), 1u);
        EXPECT_EQ(log.mostrati[0][0].testo, c.messaggio);
        EXPECT_EQ(log.mostrati[0][0].livello, c.livello);
        // A level-2 fault stops the validation before the company checks.
        if (c.livello == 2) {
            EXPECT_FALSE(esito);
            // The engine's list is not cleared between cases. The level-1 case, which is not
            // stopped before the company checks, therefore belongs at the end of the table.
            EXPECT_TRUE(motore.dittaEmens.empty());
        }
    }
}

// The check runs in run C for kinds D, T and M, and a result other than 0 makes Validate fail.
// Kinds C and P, and run T, are given a result of 1 to show that it has no effect when the check
// is not called.
TEST_F(PaginaOpzioni, ListaValideEControlloImpostaSostitutiva) {
    struct Caso {
        const char* sessione;
        const char* tipo;
        int32_t esitoSostitutiva;
        bool chiamata, risposta;
    };
    const Caso casi[] = {
        {"C", "D", 0, true, true},  {"C", "T", 1, true, false}, {"C", "M", 0, true, true},
        {"C", "C", 1, false, true}, {"C", "P", 1, false, true}, {"T", "D", 1, false, true},
    };
    // The list holds one company code per line. Both companies pass, hence the 2 in
    // NUMERODITTEVALIDE and at the start of the recorded call.
    std::ofstream(env::percorsoReale(radice.home() + "/lavmenteA_Uni")) << "5\n6\n";
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.sessione) + c.tipo);
        pagina.Record(nullptr);
        opzioni.Svuota();
        apri(2, 0);
        pagina.Opzioni().Scegli(c.sessione);
        imposta("PATHGENERICOWIZ", "lavmenteA_Uni");
        imposta("TMPTIPCE", c.tipo);
        opzioni.Campo("TMPMESE")->ImpostaIntero(3);
        opzioni.Campo("TMPALMES")->ImpostaIntero(3);
        opzioni.Campo("TMPRINAI")->ImpostaIntero(3);
        // SetUp runs once for the whole test, so the answer and the recorded calls are set again
        // for each case.
        sostitutivaEsito = c.esitoSostitutiva;
        sostitutivaChiamate.clear();
        EXPECT_EQ(pagina.Validate(), c.risposta);
        EXPECT_EQ(intero("NUMERODITTEVALIDE"), 2);
        if (c.chiamata) {
            ASSERT_EQ(sostitutivaChiamate.size(), 1u);
            // The engine gets the list ending in _V, the name given by apri, and not the one the
            // test wrote.
            EXPECT_EQ(sostitutivaChiamate[0], "2 " + radice.home() + "/lavmenteA_Uni_V");
            EXPECT_NE(pds::lettera(opzioni.Buffer(), pds::lavmente::TMPCODAZ), 'X')
                << "the engine works on a copy";
        } else {
            EXPECT_TRUE(sostitutivaChiamate.empty());
        }
    }
}

// The function key as the input raises it (the key itself is the input's test).
void premiF5(ui::KalInput& input) {
    emit input.KalAzione(input.Index(), QStringLiteral("F5"));
}

// Answers a static list with a fixed row, without opening a window, and keeps the title for the
// test. It registers itself on construction and clears the registration on destruction, so two of
// them must not overlap: the first to go would unregister the other.
class ListaScelta : public ui::PresentatoreVistaStatica {
  public:
    explicit ListaScelta(int riga) : riga_(riga) { ui::impostaPresentatoreVistaStatica(this); }
    ~ListaScelta() override { ui::impostaPresentatoreVistaStatica(nullptr); }
    int mostra(const std::string& t, const std::vector<ui::RigaVistaStatica>&) override {
        titolo = t;
        return riga_;
    }
    std::string titolo;

  private:
    int riga_;
};

TEST_F(PaginaOpzioni, F5SulleOpzioniCodificate) {
    apri(1, 5);
    pagina.Opzioni().Scegli("T");
    {
        // -1 stands for a list closed without a choice, and the field must keep its "RS".
        ListaScelta lista(-1);
        imposta("TMPPROAZ", "RS");
        premiF5(pagina.Input(6));
        EXPECT_EQ(lista.titolo, "Tipo regolarizzazione");
        EXPECT_EQ(testo("TMPPROAZ"), "RS");
    }
    {
        // Rows are counted with the header as 0, so 5 is NS and, in the next block, 1 is 41.
        ListaScelta lista(5);  // header, 41, CP, FP, FC, NS
        premiF5(pagina.Input(5));
        EXPECT_EQ(lista.titolo, "Tipo composizione");
        EXPECT_EQ(testo("TMPQUAL"), "NS");
    }
    {
        ListaScelta lista(1);
        premiF5(pagina.Input(5));
        EXPECT_EQ(testo("TMPQUAL"), "41");
        // Composition "41" lays the page out for the wage-supplement file.
        EXPECT_EQ(testo("TMPCEVID"), "S");
    }
}

// Company 5 passes and 6 is refused, so one valid company remains and Validate fails. The page is
// in run C with kind T, its initial values, which would call the substitute-tax check; the empty
// call list shows that the refusal stops the validation before it.
TEST_F(PaginaOpzioni, DittaRifiutataFermaLaValidazione) {
    std::ofstream(env::percorsoReale(radice.home() + "/lavmenteA_Uni")) << "5\n6\n";
    apri(2, 0);
    imposta("PATHGENERICOWIZ", "lavmenteA_Uni");
    opzioni.Campo("TMPMESE")->ImpostaIntero(3);
    motore.emensPerDitta = {{6, 1}};
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(intero("NUMERODITTEVALIDE"), 1);
    EXPECT_TRUE(sostitutivaChiamate.empty());
}

}  // namespace
}  // namespace kal::desk
