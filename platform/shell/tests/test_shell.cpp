/*
 * Exercises what a job meets on the host's side: value conversions, the application context,
 * creation by ProgID, the form-handling base class and the toolbar state. Job registrations, the
 * application observer and the ProgID registry outlive a single object, so the tests that change
 * them destroy their contexts, reset the observer to null and remove the factory they added. The
 * class brought in by the component library stays registered. Two stubs stand in for the form and
 * its container and record what is asked of them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/shell/cls_client_application.hpp"
#include "platform/shell/gestione_form_base.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/shell/valore_variante.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal::shell;

TEST(ParametriShow, Conversioni) {
    // Each row holds one value and what the four conversions must give. The rows show that they do
    // not agree with one another: true converts to -1 yet is not numeric, the text "true" is a
    // flag but no number, " -3 " gives -3 while its text keeps the blanks, and 99999999999 does
    // not fit 32 bits, so it has no number.
    struct Caso {
        ValoreVariante valore;
        bool numerico;
        std::optional<int32_t> intero;
        std::string testo;
        std::optional<bool> booleano;
    } casi[] = {
        {int32_t{7}, true, 7, "7", true},
        {std::string("12"), true, 12, "12", true},
        {std::string(" -3 "), true, -3, " -3 ", true},
        {std::string("abc"), false, std::nullopt, "abc", std::nullopt},
        {std::string(""), false, std::nullopt, "", std::nullopt},
        {std::string("99999999999"), false, std::nullopt, "99999999999", std::nullopt},
        {std::string("OPK"), false, std::nullopt, "OPK", std::nullopt},
        {std::string("true"), false, std::nullopt, "true", true},
        {false, false, 0, "False", false},
        {true, false, -1, "True", true},
        {std::monostate{}, false, std::nullopt, "", std::nullopt},
    };
    for (const Caso& c : casi) {
        // The text form doubles as the failure message, so a failing row can be told from the
        // others.
        const std::string nome = fnComeTesto(c.valore);
        EXPECT_EQ(fnIsNumerico(c.valore), c.numerico) << nome;
        EXPECT_EQ(fnComeIntero(c.valore), c.intero) << nome;
        EXPECT_EQ(fnComeBooleano(c.valore), c.booleano) << nome;
        EXPECT_EQ(nome, c.testo);
    }
    const ParametriShow due = {int32_t{1}, false};
    // The array has two elements, so index 2 is the first one past the end.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(elemento(due, 2)));
    EXPECT_EQ(fnComeIntero(elemento(due, 0)), 1);
}

TEST(ContestoApplicazione, RegistrazioneDeiJob) {
    const std::string job = "KalFilingDesk.cLavMenTe";
    {
        // Asking must not register: this context goes away with the block, before the job is
        // registered for the first time.
        ClsClientApplication verifica;
        EXPECT_FALSE(verifica.ApplicazioneAttiva(job));
    }
    // Held by pointer so that the test decides when each context ends, since its end is what
    // withdraws a registration.
    auto primo = std::make_unique<ClsClientApplication>();
    primo->RegistraApplicazione(job, 77);
    EXPECT_EQ(primo->FinestraRegistrata(), 77u);
    // A fresh context sees the registration, letter case ignored.
    EXPECT_TRUE(ClsClientApplication().ApplicazioneAttiva("kalfilingdesk.clavmente"));
    // Two contexts now hold the same job; when the first ends, the second must keep it active.
    auto secondo = std::make_unique<ClsClientApplication>();
    secondo->RegistraApplicazione(job, 78);
    primo.reset();
    EXPECT_TRUE(ClsClientApplication().ApplicazioneAttiva(job));
    // Registering another job replaces the context's registration.
    secondo->RegistraApplicazione("KalFilingDesk.cAltro", 78);
    // Nobody holds the first job any more: its first context is gone and the second has moved to
    // another job.
    EXPECT_FALSE(ClsClientApplication().ApplicazioneAttiva(job));
    secondo.reset();
    EXPECT_FALSE(ClsClientApplication().ApplicazioneAttiva("KalFilingDesk.cAltro"));
}

TEST(ContestoApplicazione, FinestraCorrenteTestoECartelle) {
    kal::testing::RadiceTemporanea radice;
    std::vector<uint32_t> finestre;
    std::vector<std::string> testi;
    // The callbacks write into the vectors above, so these must live as long as the observer is in
    // use.
    OsservatoreApplicazione osservatore{[&](uint32_t f) { finestre.push_back(f); },
                                        [&](const std::string& t) { testi.push_back(t); }};
    impostaOsservatoreApplicazione(&osservatore);
    ClsClientApplication app;
    app.RegistraApplicazione("KalFilingDesk.cLavMenTe", 5);
    app.ReimpostaFinestraCorrente();
    app.ImpostaTesto("");
    app.ImpostaFinestraCorrente(5);
    // From here changes go unreported: window 9 becomes the current one but is missing from the
    // list expected below.
    impostaOsservatoreApplicazione(nullptr);
    app.ImpostaFinestraCorrente(9);
    // The reset is reported as window 0, then 5 follows; the empty text is reported too, not
    // skipped.
    EXPECT_EQ(finestre, (std::vector<uint32_t>{0, 5}));
    EXPECT_EQ(testi, (std::vector<std::string>{""}));
    EXPECT_EQ(app.FinestraCorrente(), 9u);

    EXPECT_EQ(std::filesystem::path(app.RadiceDati()), std::filesystem::path(radice.dati()));
    EXPECT_EQ(std::filesystem::path(app.CartellaLavoro()), std::filesystem::path(radice.home()));
    const std::string wizard = app.CartellaWizard();
    EXPECT_EQ(wizard, app.CartellaLavoro() + "/wizard");
    // The folder must exist by the time its path has been returned.
    EXPECT_TRUE(std::filesystem::is_directory(wizard));
}

TEST(RegistroProgId, CreazioneDaProgId) {
    std::string errore;
    // The component library is loaded on the first request and registers its class.
    EXPECT_FALSE(progIdRegistrato("KalProvaComponenti.cProva"));
    // Asked for in lower case although both the library's file and its registration use mixed
    // case.
    auto job = CreaOggetto("kalprovacomponenti.cprova", &errore);
    ASSERT_TRUE(job) << errore;
    EXPECT_EQ(job->Buffer(), "cProva");
    EXPECT_TRUE(progIdRegistrato("KalProvaComponenti.cProva"));

    // The first two are well formed but lead to no class. The others break the "<library>.<class>"
    // form: no point, a path in place of a name, more than one point, an empty library, an empty
    // class.
    struct Caso {
        const char* progId;
    } rifiutati[] = {
        {"KalProvaComponenti.cManca"},  // library loaded, class not registered
        {"KalNessunaLibreria.cLavMenTe"},
        {"senzapunto"},
        {"../lib.cX"},
        {"Kal.Filing.Desk"},
        {".cLavMenTe"},
        {"KalFilingDesk."},
    };
    for (const Caso& c : rifiutati) {
        // Cleared for each case, so that a reason left by the previous one cannot satisfy the
        // check.
        errore.clear();
        EXPECT_EQ(CreaOggetto(c.progId, &errore), nullptr) << c.progId;
        EXPECT_FALSE(errore.empty()) << c.progId;
    }

    // A registered factory may itself return null; the caller then gets null as well, here without
    // asking for a reason.
    registraProgId("KalProva.cNulla", [] { return std::unique_ptr<IMainGest>(); });
    EXPECT_EQ(CreaOggetto("KalProva.cNulla"), nullptr);
    rimuoviProgId("KalProva.cNulla");
    EXPECT_FALSE(progIdRegistrato("KalProva.cNulla"));
}

// A form that counts its showings, logs the actions it receives and answers Cancel with whatever
// the test has set.
struct FormProva : IMainForm {
    std::vector<std::string> azioni;
    int mostrata = 0;
    bool annulla = false;
    bool ByLink() const override { return false; }
    void setByLink(bool) override {}
    std::string Buffer() const override { return {}; }
    void setBuffer(std::string) override {}
    bool Execute(std::string_view azione, std::string_view) override {
        azioni.emplace_back(azione);
        return true;
    }
    void Show() override { ++mostrata; }
    std::string Caption() const override { return {}; }
    bool Cancel() const override { return annulla; }
    int32_t Flags() const override { return 0; }
    void setFlags(int32_t) override {}
};

// A container that remembers which form is embedded in it and ignores the rest.
struct ContenitoreProva : ContenitoreHost {
    IMainForm* incorporata = nullptr;
    bool Comando(std::string_view, int32_t, int32_t*) override { return false; }
    int32_t CodiceAziendaCorrente() const override { return 0; }
    void KeyDownForm(int16_t, int16_t) override {}
    void KeyUpForm(int16_t, int16_t) override {}
    void StdTbChange(const StatoBarraStandard&) override {}
    void IncorporaForm(IMainForm& f) override { incorporata = &f; }
    void RimuoviForm(IMainForm&) override { incorporata = nullptr; }
    uint32_t FinestraContenitore() const override { return 1; }
};

TEST(GestioneFormBase, MostraEInoltraAllaForm) {
    GestioneFormBase gestione;
    ContenitoreProva contenitore;
    FormProva form;
    // Show needs both a form and a container, so the two are supplied one at a time and it must
    // fail until both are there.
    EXPECT_FALSE(gestione.Show(0, {}));  // no form yet
    EXPECT_FALSE(gestione.Execute("SAVE"));
    gestione.setFrmGestione(&form);
    EXPECT_FALSE(gestione.Show(0, {}));  // no container yet
    gestione.setContenitore(&contenitore);
    // With everything in place, a first argument of 1 is still refused and the form stays unshown;
    // 0 embeds the form and shows it once.
    EXPECT_FALSE(gestione.Show(1, {}));
    EXPECT_EQ(form.mostrata, 0);
    ASSERT_TRUE(gestione.Show(0, {}));
    EXPECT_EQ(contenitore.incorporata, &form);
    EXPECT_EQ(form.mostrata, 1);
    // The action reaches the form with its letter case untouched.
    EXPECT_TRUE(gestione.Execute("Save"));
    EXPECT_EQ(form.azioni, (std::vector<std::string>{"Save"}));
    // Cancel is read from the form at the time of the call, so a change made after Show is seen.
    form.annulla = true;
    EXPECT_TRUE(gestione.Cancel());
}

TEST(StatoBarraStandard, AzioniAbilitate) {
    StatoBarraStandard stato;
    stato.Abilita(AzioneBarra::Salva, true);
    stato.Abilita(AzioneBarra::Elimina, true);
    stato.Abilita(AzioneBarra::Elimina, false);
    int abilitate = 0;
    for (const VoceBarra& v : vociBarraStandard())
        if (stato.Abilitata(v.azione)) {
            ++abilitate;
            EXPECT_EQ(v.comando, "SAVE");
        }
    // The count matters: with no action enabled, the check inside the loop would never run.
    EXPECT_EQ(abilitate, 1);
}

}  // namespace
