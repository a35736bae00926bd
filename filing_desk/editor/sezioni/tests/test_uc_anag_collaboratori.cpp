// The collaborators' and other payees' section: the checks in both wordings and the relief rows
// with their dialog.

#include <gtest/gtest.h>

#include <tuple>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/dialoghi_riga.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_anag_collaboratori.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/lista_scriptata.hpp"
#include "testing/maschere_prova.hpp"

namespace kal::desk::editor {
namespace {

using testing::digita;

// The work of all March 2024.
void completa(toolbox::AISRecord& r) {
    for (const auto& [n, v] :
         {std::pair{"MTCTIPRAP", "02"}, {"MTCIMPONIB", "2000.00"}, {"MTCALIQ", "3503"}})
        ASSERT_TRUE(r.Campo(n)->ImpostaValore(v)) << n;
    r.Campo("MTCDAL")->ImpostaIntero(testing::giorno(2024, 3, 1));
    r.Campo("MTCAL")->ImpostaIntero(testing::giorno(2024, 3, 31));
}

TEST(SezioneCollaboratori, ControlliNeiDueTipi) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    struct Caso {
        const char* descrizione;
        const char* tipo;
        std::vector<std::pair<const char*, const char*>> valori;
        std::vector<std::pair<int, std::string>> attesi;
        int input;  // the marked control; -1 none
    };
    const std::string c = " (Denunce collaboratori)";
    const std::string p = " (Denunce percipienti)";
    const std::string fineMarzo = std::to_string(testing::giorno(2024, 3, 31));
    const std::string primoAprile = std::to_string(testing::giorno(2024, 4, 1));
    const Caso casi[] = {
        {"tutto valido", "C", {}, {}, -1},
        {"tipo 18 senza attivita'",
         "C",
         {{"MTCTIPRAP", "18"}, {"MTCALIQ", "2400"}},
         {{2,
           "Codice attivit\xE0" + c + ": campo obbligatorio in presenza di \"Tipo rapporto\" 18"}},
         36},
        {"attivita' e tipo inesistenti",
         "P",
         {{"MTCTIPRAP", "77"}, {"MTCCODATT", "99"}},
         {{1, "Tipo rapporto" + p + ": codice inesistente"},
          {1, "Codice attivit\xE0" + p + ": codice inesistente"}},
         37},
        {"tipo rapporto vuoto",
         "C",
         {{"MTCTIPRAP", ""}},
         {{1, "Tipo rapporto" + c + ": campo obbligatorio"}},
         37},
        {"aliquota fuori dall'elenco dell'anno e tipo vuoto",
         "C",
         {{"MTCALIQ", "2472"}, {"MTCTIPRAP", ""}},
         {{1, "Aliquota" + c + ": codice inesistente"},
          {1, "Tipo rapporto" + c + ": campo obbligatorio"}},
         38},
        {"dal uguale ad al", "C", {{"MTCDAL", fineMarzo.c_str()}}, {}, -1},
        {"dal dopo al", "C", {{"MTCDAL", primoAprile.c_str()}}, {{2, "Al: data non valida"}}, 43},
        {"dal senza al", "C", {{"MTCAL", ""}}, {{1, "Al" + c + ": campo obbligatorio"}}, 43},
        {"elimina: imponibile e periodo possono mancare",
         "P",
         {{"MTELIMINA", "S"}, {"MTCIMPONIB", ""}, {"MTCDAL", ""}, {"MTCAL", ""}, {"MTCALIQ", ""}},
         {{1, "Aliquota" + p + ": campo obbligatorio"}},
         38},
        {"calamita' e altra assicurazione",
         "C",
         {{"MTCCODCAL", "99"}, {"MTCALTASS", "002"}},
         {{1, "Codice calamit\xE0" + c + ": codice inesistente"}},
         0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        auto r = a.mtele(k.tipo == std::string("C") ? "CC" : "PC");
        completa(*r);
        for (const auto& [n, v] : k.valori)
            ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        ucAnagCollaboratori s;
        s.ImpostaProprieta("Tipo", std::string(k.tipo));
        a.ospita(s, *r);
        cValidate v;
        EXPECT_EQ(s.IUCGest_Validate(v), k.attesi.empty());
        ASSERT_EQ(v.Log().messaggi().size(), k.attesi.size());
        for (std::size_t i = 0; i < k.attesi.size(); ++i) {
            EXPECT_EQ(v.Log().messaggi()[i].livello, k.attesi[i].first);
            EXPECT_EQ(v.Log().messaggi()[i].testo, k.attesi[i].second);
        }
        EXPECT_EQ(v.ctl(), k.input >= 0 ? s.KalInput(k.input) : nullptr);
    }
    EXPECT_TRUE(prompt.mostrati().empty());
}

// The period of the work is shown as dates and typed as dates: 1 to 31 March 2024, then the end
// typed as 15 March.
TEST(SezioneCollaboratori, IlPeriodoSiMostraESiDigitaComeDate) {
    prova::Ambiente a;
    auto r = a.mtele("CC");
    completa(*r);
    ucAnagCollaboratori s;
    s.ImpostaProprieta("Tipo", std::string("C"));
    a.ospita(s, *r);
    EXPECT_EQ(s.KalInput(33)->text().toStdString(), "01/03/2024");
    EXPECT_EQ(s.KalInput(43)->text().toStdString(), "31/03/2024");
    digita(s.KalInput(43), "15/03/2024");
    EXPECT_EQ(r->Campo("MTCAL")->Intero(), testing::giorno(2024, 3, 15));
    EXPECT_EQ(r->Campo("MTCDAL")->Intero(), testing::giorno(2024, 3, 1));
}

TEST(SezioneCollaboratori, AgevolazioniDelMese) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    desk::prova::LogRegistrato log;
    auto r = a.mtele("CC");
    // A relief of a payee and one of another pay date: neither belongs to the collaborator.
    for (const auto& [tipo, datret] : {std::pair{"CC", "0"}, {"BC", "2"}}) {
        auto riga = a.vuoto(9);
        for (const auto& [n, v] :
             {std::pair{"TRVTR_PER", tipo}, {"TRVANNO", "2024"}, {"TRVMESE", "3"},
              {"TRVMATRINPS", prova::POSIZIONE}, {"TRVCFDIP", prova::CF}, {"TRVNUMELE", "1"},
              {"TRVDATRET", datret}, {"TRVPROREC", "1"}, {"TRVAGETIP", "01"}})
            riga->Campo(n)->ImpostaValore(v);
        a.aggiungi("tele_rv", *riga);
    }
    ucAnagCollaboratori s;
    s.ImpostaProprieta("Tipo", std::string("C"));
    a.ospita(s, *r);
    EXPECT_EQ(s.Righe().lista->RowCount(), 0);
    EXPECT_FALSE(s.AltriCampiCompilati(*r));
    EXPECT_FALSE(s.Righe().modifica->isEnabled());
    EXPECT_EQ(s.fnCercaUltimoRigo(), 1);

    // The relief dialog checks before it writes.
    std::vector<std::string> tentativi = {"", "07", "04"};
    finestreSezioni().eseguiDialogo = [&tentativi](DialogoRiga& d) {
        for (const std::string& t : tentativi) {
            digita(d.Input(0), t);
            digita(d.Input(1), t == "04" ? "350.00" : "");
            d.Conferma();
        }
    };
    s.KeyUp(119, Qt::ShiftModifier);
    ASSERT_EQ(log.mostrati.size(), 2u);
    EXPECT_EQ(log.mostrati[0].at(0).testo, "Agevolazione: campo obbligatorio");
    ASSERT_EQ(log.mostrati[1].size(), 2u);
    EXPECT_EQ(log.mostrati[1][0].testo, "Tipo agevolazione: valore non valido");
    EXPECT_EQ(log.mostrati[1][1].testo, "Importo agevolazione: campo obbligatorio");
    EXPECT_EQ(s.Righe().lista->RowCount(), 1);
    EXPECT_TRUE(s.AltriCampiCompilati(*r));
    EXPECT_EQ(s.fnCercaUltimoRigo(), 2);
    auto letto = a.vuoto(9);
    letto->ImpostaBuffer(s.Righe().lista->BufferRiga(1));
    EXPECT_EQ(letto->Campo("TRVTR_PER")->Valore(), "BC");
    EXPECT_EQ(letto->Campo("TRVAGETIP")->Valore(), "04");
    EXPECT_EQ(letto->Campo("TRVAGEIMP")->Valore(), "350.00000");

    // The editor's cross-section check names the activity code.
    cValidate v;
    v.Macro("MTCCODATT");
    s.IUCGest_OnSettaFocusCampoErrato(v);
    EXPECT_EQ(v.ctl(), s.KalInput(36));
}

// F5 on the rate shows the rates of the declaration's year (from 2023 of the relationship
// type) with the texts that say who owes them; the check accepts exactly those.
class ListaAliquote : public ui::PresentatoreVistaStatica {
  public:
    ListaAliquote() { ui::impostaPresentatoreVistaStatica(this); }
    ~ListaAliquote() override { ui::impostaPresentatoreVistaStatica(nullptr); }
    int mostra(const std::string&, const std::vector<ui::RigaVistaStatica>& r) override {
        righe = r;
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i].genere == 1 && r[i].codice == scegli) return static_cast<int>(i);
        return -1;
    }
    std::string scegli;
    std::vector<ui::RigaVistaStatica> righe;
};

TEST(SezioneCollaboratori, ElencoDelleAliquoteConLeDescrizioni) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    ListaAliquote lista;
    auto r = a.mtele("CC");
    completa(*r);
    ASSERT_TRUE(r->Campo("MTCTIPRAP")->ImpostaValore("D1"));
    ASSERT_TRUE(r->Campo("MTCALIQ")->ImpostaValore(""));
    ucAnagCollaboratori s;
    s.ImpostaProprieta("Tipo", std::string("C"));
    a.ospita(s, *r);
    lista.scegli = "2500";
    emit s.KalInput(38)->KalAzione(38, "F5");
    EXPECT_EQ(r->Campo("MTCALIQ")->Valore(), "2500");
    const auto codici = [&] {
        std::vector<std::string> c;
        for (const ui::RigaVistaStatica& riga : lista.righe)
            if (riga.genere == 1) c.push_back(riga.codice);
        return c;
    };
    EXPECT_EQ(codici(), std::vector<std::string>{"2500"}) << "2024, relationship type D1";
    // Another relationship type: the general rates, each with its text.
    ASSERT_TRUE(r->Campo("MTCTIPRAP")->ImpostaValore("02"));
    lista.scegli = "3503";
    emit s.KalInput(38)->KalAzione(38, "F5");
    EXPECT_EQ(r->Campo("MTCALIQ")->Valore(), "3503");
    EXPECT_EQ(codici(), (std::vector<std::string>{"2400", "3372", "3503", "2623"}));
    for (const ui::RigaVistaStatica& riga : lista.righe) {
        if (riga.genere == 1) {
            EXPECT_FALSE(riga.descrizione.empty()) << riga.codice;
        }
    }
    struct Caso {
        const char* tipo;
        const char* aliquota;
        bool valida;
    };
    for (const Caso& c : {Caso{"D1", "2500", true}, Caso{"D1", "2400", false},
                          Caso{"02", "3503", true}, Caso{"02", "2500", false}}) {
        ASSERT_TRUE(r->Campo("MTCTIPRAP")->ImpostaValore(c.tipo));
        ASSERT_TRUE(r->Campo("MTCALIQ")->ImpostaValore(c.aliquota));
        cValidate v;
        s.IUCGest_Validate(v);
        bool rifiutata = false;
        for (const auto& m : v.Log().messaggi())
            rifiutata = rifiutata || m.testo.rfind("Aliquota", 0) == 0;
        EXPECT_EQ(!rifiutata, c.valida) << c.tipo << " " << c.aliquota;
    }
}

}  // namespace
}  // namespace kal::desk::editor

namespace kal::desk::editor {
namespace {

// The work place: F5 lists the municipalities, F6 the foreign countries of the same archive.
TEST(SezioneCollaboratori, ComuneOPaeseEsteroDelLuogoDiLavoro) {
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    testing::ListaScriptata lista;
    for (const auto& [codice, nome] : {std::pair{"H501", "ROMA"}, {"Z404", "STATI UNITI"}})
        testing::aggiungiRecord("/usr/base/comuni", testing::CostruttoreRecord("comuni")
                                                        .testo("CO_CODICE", codice)
                                                        .testo("CO_NOME", nome)
                                                        .dati());
    auto r = a.mtele("CC");
    completa(*r);
    ucAnagCollaboratori s;
    s.ImpostaProprieta("Tipo", std::string("C"));
    a.ospita(s, *r);
    for (const auto& [tasto, scelta, titolo, codice] :
         {std::tuple{"F5", "ROMA", "Comuni", "H501"},
          {"F6", "STATI UNITI", "Paesi esteri", "Z404"}}) {
        lista.scegli = scelta;
        emit s.KalInput(1)->KalAzione(1, tasto);
        EXPECT_EQ(lista.titolo, titolo) << tasto;
        EXPECT_EQ(r->Campo("MTCCODCOMUNE")->Valore(), codice) << tasto;
    }
}

}  // namespace
}  // namespace kal::desk::editor
