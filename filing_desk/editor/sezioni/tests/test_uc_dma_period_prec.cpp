// The earlier period of a public employee ("V1 Periodo precedente"): the variation causal
// required and checked against its list, the reason of use required only for an adjustment
// (causal 7), the act identifier, rate and organ checked when given, the days' order and the
// cessation code as in the month's period; the code lists chosen with F5; the section opens from
// its tree node and edits the earlier period's own fields.

#include <gtest/gtest.h>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/controllo_sezione.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dma_period_prec.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/tabdma.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/tabelle_dma_prova.hpp"

namespace kal::desk::editor {
namespace {

// A list shown for a choice: its title is kept and the code given is chosen.
class ListaCodici : public ui::PresentatoreVistaStatica {
  public:
    explicit ListaCodici(std::string scelto) : scelto_(std::move(scelto)) {
        ui::impostaPresentatoreVistaStatica(this);
    }
    ~ListaCodici() override { ui::impostaPresentatoreVistaStatica(nullptr); }
    ListaCodici(const ListaCodici&) = delete;
    ListaCodici& operator=(const ListaCodici&) = delete;
    int mostra(const std::string& t, const std::vector<ui::RigaVistaStatica>& righe) override {
        titolo = t;
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (righe[i].genere == 1 && righe[i].codice == scelto_) return static_cast<int>(i);
        return -1;
    }
    std::string titolo;

  private:
    std::string scelto_;
};

// The earlier period "IP" of the worker's March 2024 declaration, with the data given.
std::unique_ptr<toolbox::AISRecord> periodoPrecedente(
    const prova::Ambiente& a, const std::vector<std::pair<const char*, std::string>>& campi) {
    auto r = a.vuoto(20);
    r->Campo("TRTR_PER")->ImpostaValore("IP");
    r->Campo("TRANNO")->ImpostaIntero(2024);
    r->Campo("TRMESE")->ImpostaIntero(3);
    r->Campo("TRCFDIP")->ImpostaValore(prova::CF);
    for (const auto& [campo, valore] : campi)
        EXPECT_TRUE(r->Campo(campo)->ImpostaValore(valore));
    return r;
}

std::string giorno(int g) {
    return std::to_string(core::numeroGiorno(2024, 2, g));
}

TEST(PeriodoPrecedenteDma, ControlliDelPeriodoPrecedente) {
    prova::Ambiente a;
    testing::creaArchivio(
        pds::tabdma::tracciato, "/usr/lav/base/tabdma",
        {testing::rigaTabDma("C", 7, "1", "CASSA"), testing::rigaTabDma("D", 3, "", "DIMISSIONI")});
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, std::string>> campi;
        std::vector<std::string> messaggi;  // each at level 2, in this order
        int faulty;                         // the input given the focus, -1 none
    };
    const std::string obbligatoria = "Causale variazione: campo obbligatorio";
    const std::string date =
        "Giorno fine: non pu\xF2 essere antecedente la data di \"Giorno inizio\"";
    const Caso casi[] = {
        {"tutto vuoto", {}, {obbligatoria}, 3},
        {"conguaglio senza motivo",
         {{"DM2_E0CAUSAVAR", "7"}},
         {"Codice motivo utilizzo: campo obbligatorio"},
         6},
        {"sostituzione senza motivo", {{"DM2_E0CAUSAVAR", "5"}}, {}, -1},
        {"causale fuori lista",
         {{"DM2_E0CAUSAVAR", "3"}},
         {"Causale variazione: valore non valido"},
         3},
        {"motivo, atto e organo fuori lista",
         {{"DM2_E0CAUSAVAR", "5"},
          {"DM2_MOTUTICOD", "12"},
          {"DM2_IDENTATTO", "1"},
          {"DM2_MOTUTIORG", "11"}},
         {"Codice motivo utilizzo: valore non valido", "IdentAtto: valore non valido",
          "Codice organo: valore non valido"},
         6},
        {"aliquota di cassa", {{"DM2_E0CAUSAVAR", "2"}, {"DM2_E0CODALIQ", "2"}}, {}, -1},
        {"aliquota fuori lista",
         {{"DM2_E0CAUSAVAR", "2"}, {"DM2_E0CODALIQ", "3"}},
         {"Aliquota: valore non valido"},
         5},
        {"senza causale e giorni rovesciati",
         {{"DM2_E0DATAINIZ", giorno(20)}, {"DM2_E0DATAFINE", giorno(10)}},
         {obbligatoria, date},
         3},
        {"cessazione che e' solo una cassa",
         {{"DM2_E0CAUSAVAR", "6"}, {"DM2_E0CESSAZ", "7"}},
         {"Codice cessazione: valore non valido"},
         11},
        {"atto completo",
         {{"DM2_E0CAUSAVAR", "7"},
          {"DM2_MOTUTICOD", "3"},
          {"DM2_IDENTATTO", "2"},
          {"DM2_MOTUTIORG", "10"},
          {"DM2_E0CESSAZ", "3"},
          {"DM2_E0DATAINIZ", giorno(1)},
          {"DM2_E0DATAFINE", giorno(29)}},
         {},
         -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = periodoPrecedente(a, c.campi);
        ucDmaPeriodPrec s;
        a.ospita(s, *r);
        cValidate v;
        EXPECT_EQ(s.IUCGest_Validate(v), c.messaggi.empty());
        std::vector<std::string> m;
        for (const auto& riga : v.Log().messaggi()) {
            EXPECT_EQ(riga.livello, 2);
            m.push_back(riga.testo);
        }
        EXPECT_EQ(m, c.messaggi);
        EXPECT_EQ(v.ctl(), c.faulty >= 0 ? static_cast<QWidget*>(s.KalInput(c.faulty)) : nullptr);
    }
}

// F5 on the causal shows the causal's list and the chosen code reaches the record; the act's
// texts and date typed reach their own fields; the node of the earlier period opens the section.
TEST(PeriodoPrecedenteDma, ListeEDatiDellAtto) {
    prova::Ambiente a;
    auto r = periodoPrecedente(a, {});
    ucDmaPeriodPrec s;
    a.ospita(s, *r);
    {
        ListaCodici lista("5");
        s.KalInput(3)->setFocus();
        emit s.KalInput(3)->KalAzione(0, QStringLiteral("F5"));
        EXPECT_EQ(lista.titolo, "Causale variazione");
    }
    EXPECT_EQ(r->Campo("DM2_E0CAUSAVAR")->Valore(), "5");
    prova::digita(s.KalInput(8), "345/2024");
    prova::digita(s.KalInput(12), "RG1122/23");
    prova::digita(s.KalInput(14), "ROMA");
    EXPECT_EQ(r->Campo("DM2_MOTUTIATT")->Valore(), "345/2024");
    EXPECT_EQ(r->Campo("DM2_MOTUTIREG")->Valore(), "RG1122/23");
    EXPECT_EQ(r->Campo("DM2_MOTUTISED")->Valore(), "ROMA");
    EXPECT_NE(dynamic_cast<ucDmaPeriodPrec*>(creaSezione(fnClasseSezione("DmaPeriodPrec")).get()),
              nullptr);
}

}  // namespace
}  // namespace kal::desk::editor
