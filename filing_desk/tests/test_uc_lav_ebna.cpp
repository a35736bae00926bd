// The EBNA options page: its field checks, the companies it keeps for the month (those that paid
// the EBNA contribution), its layout for one company and for several, and its F1 help.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "filing_desk/core/guida_contestuale.hpp"
#include "filing_desk/editor/guida_html.hpp"
#include "filing_desk/file/uc_lav_ebna.hpp"
#include "filing_desk/tests/dati_ebna.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_esecuzione.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace le = pds::lavmente_esecuzione;

// The \xE8 bytes are a single-byte "è", so the expected text is compared with the log in that
// encoding and not in UTF-8. A hex escape takes every hex digit that follows it; here a blank ends
// each one.
constexpr const char* RIFIUTO_BETA =
    "Azienda 0002 BETA SRL\r\nnon \xE8 possibile procedere alla formazione del file telematico "
    "perch\xE8 non \xE8 presente il versamento EBNA all'interno della sezione INPS della delega "
    "unificata.";

// A new fixture is built for each test, so page, record and log start afresh. Members are
// destroyed in reverse order: the page goes before the record it points to, and the temporary root
// goes last.
class PaginaEbna : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::assicuraApplicazioneQt();
        // ALFA and GAMMA paid the EBNA contribution of March 2024, BETA did not.
        prova::creaDatiEbna(
            {{1, "ALFA SPA", 1, true}, {2, "BETA SRL", 2, false}, {3, "GAMMA SNC", 1, true}});
        record_ = std::make_unique<toolbox::AISRecord>(pds::lavmente::tracciato);
        // These three fields are declared in another descriptor than the record's own layout, so
        // they are added here before anything asks for them by name. An integer field is added as
        // type 1, the others as type 0.
        for (const pds::Campo* c : {&le::NUMERODITTE, &le::NUMERODITTEVALIDE, &le::PATHGENERICOWIZ})
            record_->AggiungiCampo(c->nome, c->tipo == pds::TipoCampo::Intero ? 1 : 0, c->offset,
                                   c->lunghezza, 4, 0);
        // The record names the list of chosen companies, which mostra() writes under the same name
        // in the wizard folder. VariantComodo1 below names the list of valid ones that Validate()
        // leaves there.
        record_->Campo("PATHGENERICOWIZ")->ImpostaValore("LavEbnaA_Uni");
        pagina_ = std::make_unique<ucLavEbna>();
        pagina_->Anno(2024);
        // The second year is handed over on purpose: the layout test expects TMPANNO to stay 2024.
        pagina_->Anno(2025);
        pagina_->VariantComodo1("LavEbnaA_Uni_V");
    }
    void TearDown() override {
        // The page lets go of the record while both still exist. It is null only if SetUp stopped
        // before creating it.
        if (pagina_ != nullptr) pagina_->Record(nullptr);
    }
    // The page as the wizard shows it for the companies chosen.
    void mostra(const std::vector<int>& ditte) {
        std::string lista;
        for (int d : ditte)
            lista += std::to_string(d) + "\n";
        // The stream is a temporary, closed at the end of this statement, so the list is whole on
        // disk before the page is given the record. Each call replaces the previous list.
        std::ofstream(cartella() + "/LavEbnaA_Uni") << lista;
        pagina_->NumeroDitte(static_cast<int>(ditte.size()));
        // A company code is given only when exactly one company is chosen; otherwise it is 0.
        pagina_->CodiceAzienda(ditte.size() == 1 ? ditte.front() : 0);
        pagina_->Record(record_.get());
        // Load runs once per test, while the record and OnStep are repeated, so a second mostra()
        // stands for coming back to the same page with another choice.
        if (!caricata_) pagina_->Load();
        caricata_ = true;
        pagina_->OnStep();
    }
    void periodo(int anno, int mese, int mittente) {
        // Values go straight into the record, with no control involved. Call this after mostra(),
        // which may put a company's default sender in TMPRINAI.
        record_->Campo("TMPANNO")->ImpostaIntero(anno);
        record_->Campo("TMPMESE")->ImpostaIntero(mese);
        record_->Campo("TMPALMES")->ImpostaIntero(mese);
        record_->Campo("TMPRINAI")->ImpostaIntero(mittente);
    }
    std::vector<std::string> ultimoLog() const {
        std::vector<std::string> t;
        // No log shown gives an empty list, so a case that expects no refusals can be compared in
        // the same way. Every line read must also have level 2.
        if (log_.mostrati.empty()) return t;
        for (const auto& m : log_.mostrati.back()) {
            EXPECT_EQ(m.livello, 2) << m.testo;
            t.push_back(m.testo);
        }
        return t;
    }
    static std::string cartella() { return shell::ClsClientApplication().CartellaWizard(); }
    long intero(const char* campo) const { return record_->Campo(campo)->Intero(); }
    std::string testo(const char* campo) const { return record_->Campo(campo)->Valore(); }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    prova::LogRegistrato log_;
    std::unique_ptr<toolbox::AISRecord> record_;
    std::unique_ptr<ucLavEbna> pagina_;
    bool caricata_ = false;
};

TEST_F(PaginaEbna, ControlliDeiCampi) {
    mostra({1});
    // Each row spoils one value of an otherwise good 2024, month 3, sender 1. Sender 0 and sender
    // 9 get different messages: none given, and one that does not exist.
    const struct {
        int anno, mese, mittente;
        std::vector<std::string> messaggi;
    } casi[] = {
        {0, 3, 1, {"Anno: campo obbligatorio"}},
        {-1, 3, 1, {"Anno: campo obbligatorio"}},
        // The last month follows the month: both are told.
        {2024,
         13,
         1,
         {"Mese: il valore deve essere compreso tra 1 e 12",
          "Al mese: il mese inserito \xE8 incongruente"}},
        {2024, 0, 1, {"Mese: campo obbligatorio", "Al mese: campo obbligatorio"}},
        {2024, 3, 0, {"Personalizzazione CED mancante"}},
        {2024, 3, 9, {"Tabella dati mittente: codice inesistente"}},
    };
    for (const auto& c : casi) {
        periodo(c.anno, c.mese, c.mittente);
        log_.mostrati.clear();
        EXPECT_FALSE(pagina_->Validate()) << c.anno << "/" << c.mese << " " << c.mittente;
        EXPECT_EQ(ultimoLog(), c.messaggi) << c.anno << "/" << c.mese << " " << c.mittente;
        EXPECT_EQ(intero("NUMERODITTEVALIDE"), 0) << "no company is examined";
    }
}

TEST_F(PaginaEbna, TieneLeAziendeCheHannoVersatoLEbna) {
    const struct {
        const char* caso;
        std::vector<int> ditte;
        int mese;
        bool valida;
        std::string valide;  // the list of valid companies, a code a line
        std::vector<std::string> rifiuti;
    } casi[] = {
        {"the second of three unpaid", {1, 2, 3}, 3, true, "1\r\n3\r\n", {RIFIUTO_BETA}},
        {"a list whose second entry is empty: the first only", {1, 0, 2}, 3, true, "1\r\n", {}},
        {"April: nobody paid", {1, 3}, 4, false, "", {}},
    };
    // Clearing the log in each round makes the checks after the loop see only the last row, so
    // April must stay last. In the second row the list reads 1, 0, 2: the 0 ends it, and unpaid
    // company 2 draws no refusal although three companies were announced.
    for (const auto& c : casi) {
        mostra(c.ditte);
        periodo(2024, c.mese, 1);
        log_.mostrati.clear();
        EXPECT_EQ(pagina_->Validate(), c.valida) << c.caso;
        EXPECT_EQ(prova::contenutoFile(env::percorsoReale(cartella() + "/LavEbnaA_Uni_V")),
                  c.valide)
            << c.caso;
        // Each valid company takes one line, so the line feeds give the expected count:
        // "1\r\n3\r\n" gives 2 and an empty list 0.
        EXPECT_EQ(intero("NUMERODITTEVALIDE"),
                  static_cast<long>(std::count(c.valide.begin(), c.valide.end(), '\n')))
            << c.caso;
        if (c.mese == 3) {
            EXPECT_EQ(ultimoLog(), c.rifiuti) << c.caso;
        }
    }
    // In April both companies are told.
    ASSERT_EQ(log_.mostrati.size(), 1U);
    EXPECT_EQ(log_.mostrati[0].size(), 2U);
}

TEST_F(PaginaEbna, DisposizionePerUnaOPiuAziende) {
    mostra({1, 2});
    EXPECT_EQ(intero("TMPANNO"), 2024) << "the first year handed over is kept";
    // The page has not been shown, so isVisible() would be false for every control. isHidden()
    // tells what the page itself hid.
    EXPECT_FALSE(pagina_->Combo(ucLavEbna::CB_MESE)->isHidden());
    EXPECT_TRUE(pagina_->Input(ucLavEbna::IN_MESE)->isHidden());
    EXPECT_TRUE(pagina_->Input(ucLavEbna::IN_AL_MESE)->isHidden());
    EXPECT_TRUE(pagina_->Combo(ucLavEbna::CB_AL_MESE)->isHidden());
    EXPECT_FALSE(pagina_->Input(ucLavEbna::IN_MATRICOLA)->isEnabled());
    EXPECT_GE(intero("TMPMESE"), 1) << "several companies: the current month";

    // One company: the month is typed, the INPS position offered again, the sender its default.
    record_->Campo("TMPINPS")->ImpostaValore("7000123456");
    mostra({2});
    EXPECT_TRUE(pagina_->Combo(ucLavEbna::CB_MESE)->isHidden());
    EXPECT_FALSE(pagina_->Input(ucLavEbna::IN_MESE)->isHidden());
    EXPECT_TRUE(pagina_->Input(ucLavEbna::IN_MATRICOLA)->isEnabled());
    EXPECT_EQ(testo("TMPINPS"), "") << "a new company clears the position";
    // BETA was created with sender 2, ALFA and GAMMA with 1, so a 2 here can only be the company's
    // own default.
    EXPECT_EQ(intero("TMPRINAI"), 2);

    // The same company again keeps what the user typed; another one takes its own default.
    record_->Campo("TMPINPS")->ImpostaValore("7000123456");
    record_->Campo("TMPRINAI")->ImpostaIntero(1);
    mostra({2});
    EXPECT_EQ(testo("TMPINPS"), "7000123456");
    EXPECT_EQ(intero("TMPRINAI"), 1);
    // GAMMA's default equals the 1 typed for BETA, so the sender check here proves little. Going
    // back to BETA, which must give 2 again, shows that the typed value was dropped.
    mostra({3});
    EXPECT_EQ(testo("TMPINPS"), "");
    EXPECT_EQ(intero("TMPRINAI"), 1);
    mostra({2});
    EXPECT_EQ(intero("TMPRINAI"), 2);

    // The last month always follows the month.
    record_->Campo("TMPALMES")->ImpostaIntero(12);
    record_->Campo("TMPMESE")->ImpostaIntero(5);
    // Writing to the record does not go through the control, so its change signal is emitted by
    // hand. The page then brings the last month from 12 back to 5 and fills in the month's name.
    emit pagina_->Input(ucLavEbna::IN_MESE)->KalChange(ucLavEbna::IN_MESE);
    EXPECT_EQ(intero("TMPALMES"), 5);
    EXPECT_EQ(testo("TMPNOMES"), "Maggio");
    record_->Campo("TMPALMES")->ImpostaIntero(12);
    // Setting the company code must realign the last month too, this time with no signal.
    pagina_->CodiceAzienda(2);
    EXPECT_EQ(intero("TMPALMES"), 5);
}

TEST_F(PaginaEbna, F1MostraLArgomentoDelControlloAttivo) {
    std::vector<std::pair<std::string, int32_t>> mostrate;
    // The presenter is installed globally and holds a reference to a local vector, so it has to be
    // removed before the test ends. The checks in between are non-fatal and cannot skip that
    // removal.
    impostaPresentatoreGuida([&mostrate](const std::string& file, int32_t argomento) {
        mostrate.emplace_back(file, argomento);
    });
    mostra({2});
    ui::KalInput* anno = pagina_->Input(ucLavEbna::IN_ANNO);
    anno->KalHelp("3105");
    // The events are key releases, sent directly to the control. F2 is there to show that another
    // key opens nothing: it has no entry in the expected list.
    QKeyEvent f1(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QKeyEvent f2(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier);
    // Without the job's help object F1 shows nothing.
    QApplication::sendEvent(anno, &f1);
    EXPECT_TRUE(mostrate.empty());
    editor::GuidaHtml guida{"/opt/kal/Manuali/lavmente.chm", 0};
    pagina_->HtmlHelp(&guida);
    pagina_->show();
    // The focus is moved before each F1 because the topic is that of the active control: 3105 for
    // the year, then 0 for the sender, whose help "x" is not a number.
    anno->setFocus();
    QApplication::sendEvent(anno, &f2);
    QApplication::sendEvent(anno, &f1);
    // A control whose help is not a number names no topic: the file from its start.
    ui::KalInput* mittente = pagina_->Input(ucLavEbna::IN_MITTENTE);
    mittente->KalHelp("x");
    mittente->setFocus();
    QApplication::sendEvent(mittente, &f1);
    impostaPresentatoreGuida({});
    EXPECT_EQ(mostrate, (std::vector<std::pair<std::string, int32_t>>{
                            {"/opt/kal/Manuali/lavmente.chm", 3105},
                            {"/opt/kal/Manuali/lavmente.chm", 0}}));
    EXPECT_EQ(anno->property("HelpContextID").toInt(), 3105);
    EXPECT_EQ(guida.argomento, 0);
}

}  // namespace
}  // namespace kal::desk
