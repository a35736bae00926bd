// The entertainment declaration's extra-contribution causal of the company's month: the causal
// "044" alone accepted, the rate code checked against the rate codes of the declaration area's
// table, the amount and its sign asked for while a causal is recorded and emptied when it goes,
// the causal and the rate chosen with F5.

#include <gtest/gtest.h>

#include <filesystem>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/registro_sezioni.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_enp_causale_extra.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/lista_scriptata.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::desk::editor {
namespace {

namespace at = pds::atele;
constexpr const char* ALIQUOTE = "/usr/lav/base/ageali";

// A static list shown for a choice: its title and code rows are kept, the code given is chosen.
class ListaCausali : public ui::PresentatoreVistaStatica {
  public:
    explicit ListaCausali(std::string scelto) : scelto_(std::move(scelto)) {
        ui::impostaPresentatoreVistaStatica(this);
    }
    ~ListaCausali() override { ui::impostaPresentatoreVistaStatica(nullptr); }
    ListaCausali(const ListaCausali&) = delete;
    ListaCausali& operator=(const ListaCausali&) = delete;
    int mostra(const std::string& t, const std::vector<ui::RigaVistaStatica>& righe) override {
        titolo = t;
        int scelta = -1;
        for (std::size_t i = 0; i < righe.size(); ++i) {
            if (righe[i].genere != 1) continue;
            codici.push_back(righe[i].codice + "|" + righe[i].descrizione);
            if (righe[i].codice == scelto_) scelta = static_cast<int>(i);
        }
        return scelta;
    }
    std::string titolo;
    std::vector<std::string> codici;

  private:
    std::string scelto_;
};

// A record of the rate table: its kind ("Q" a rate, "E" a relief) and its code.
std::string codiceTabella(char tipo, const char* codice) {
    std::string r(512, '\0');
    r[0] = tipo;
    pds::setTesto(r.data(), pds::ageali::AG_CODICE, codice);
    return r;
}

class CausaleExtraEnpals : public ::testing::Test {
  protected:
    CausaleExtraEnpals() {
        azienda = a.vuoto(at::tracciato.numeroLayout);
        azienda->Campo("ATANNO")->ImpostaIntero(2024);
        azienda->Campo("ATMESE")->ImpostaIntero(3);
    }
    std::unique_ptr<ucEnpCausaleExtra> sezione() {
        auto s = std::make_unique<ucEnpCausaleExtra>();
        a.ospita(*s, *azienda);
        return s;
    }
    static void aliquote() {
        testing::creaArchivio(
            pds::ageali::tracciato, ALIQUOTE,
            {codiceTabella('E', "01"), codiceTabella('Q', "01"), codiceTabella('Q', "02")});
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> azienda;
};

TEST_F(CausaleExtraEnpals, ControlliNellOrdineEFuocoSulPrimo) {
    struct Caso {
        const char* nome;
        const char* causale;
        const char* aliquota;
        const char* importo;
        const char* segno;
        bool tabella;  // the rate table exists
        std::vector<std::pair<int, std::string>> difetti;
        int fuoco;  // the input of the focus, -1 the sign's combo
    };
    const Caso casi[] = {
        {"nothing recorded: the amount and sign are closed",
         "",
         "",
         "",
         "",
         true,
         {{1, "Codice causale: campo obbligatorio"}},
         0},
        {"the causal without amount and sign",
         "044",
         "",
         "",
         "",
         true,
         {{1, "Importo: campo obbligatorio"}, {1, "Dare/Avere: campo obbligatorio"}},
         4},
        {"an unknown causal still opens the amount and sign",
         "045",
         "",
         "",
         "",
         true,
         {{2, "Codice causale: valore non valido"},
          {1, "Importo: campo obbligatorio"},
          {1, "Dare/Avere: campo obbligatorio"}},
         0},
        {"a debit of a known rate", "044", "02", "120.50", "D", true, {}, 0},
        {"a relief code is no rate",
         "044",
         "03",
         "120.50",
         "A",
         true,
         {{2, "Codice aliquota: valore non valido"}},
         3},
        {"a rate table that cannot be read lets the code pass",
         "044",
         "03",
         "120.50",
         "A",
         false,
         {},
         0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        aliquote();
        if (!c.tabella)
            for (const char* parte : {".dat", ".idx"})
                std::filesystem::remove(env::percorsoReale(std::string(ALIQUOTE) + parte));
        azienda->Campo("AT_MOMCODCAU")->ImpostaValore(c.causale);
        azienda->Campo("AT_MOMCODALI")->ImpostaValore(c.aliquota);
        azienda->Campo("AT_MOMIMPCAU")->ImpostaValore(c.importo);
        azienda->Campo("AT_MOMDAREAVERE")->ImpostaValore(c.segno);
        // The reference amount and the period are taken as typed, the end before the start too.
        azienda->Campo("AT_MOMIMPRIF")->ImpostaValore("1000.00");
        azienda->Campo("AT_MOMDAINIZIO")->ImpostaIntero(core::numeroGiorno(2024, 1, 31));
        azienda->Campo("AT_MOMDAFINE")->ImpostaIntero(core::numeroGiorno(2024, 1, 1));
        auto s = sezione();
        cValidate v;
        EXPECT_EQ(s->IUCGest_Validate(v), c.difetti.empty());
        std::vector<std::pair<int, std::string>> visti;
        for (const auto& m : v.Log().messaggi())
            visti.emplace_back(m.livello, m.testo);
        EXPECT_EQ(visti, c.difetti);
        if (!c.difetti.empty()) {
            QWidget* atteso = c.fuoco >= 0 ? static_cast<QWidget*>(s->KalInput(c.fuoco))
                                           : static_cast<QWidget*>(s->KalCombo(0));
            EXPECT_EQ(v.ctl(), atteso);
        }
        EXPECT_FALSE(s->AltriCampiCompilati(*azienda));
    }
}

// An amount left on a record without a causal goes at the show, with its sign, and the record
// stays unchanged for the editor; a causal typed opens both again, empty, and clearing it closes
// and empties them.
TEST_F(CausaleExtraEnpals, ImportoESegnoApertiSoloConLaCausale) {
    azienda->Campo("AT_MOMIMPCAU")->ImpostaValore("75.00");
    azienda->Campo("AT_MOMDAREAVERE")->ImpostaValore("A");
    auto s = sezione();
    EXPECT_TRUE(azienda->Campo("AT_MOMIMPCAU")->Vuoto());
    EXPECT_TRUE(azienda->Campo("AT_MOMDAREAVERE")->Vuoto());
    EXPECT_FALSE(azienda->IsChanged());
    EXPECT_FALSE(s->KalInput(4)->isEnabled());
    EXPECT_FALSE(s->KalCombo(0)->isEnabled());
    s->KalInput(0)->setText("044");
    s->KalInput(0)->Conferma();
    EXPECT_TRUE(s->KalInput(4)->isEnabled());
    EXPECT_TRUE(s->KalCombo(0)->isEnabled());
    EXPECT_TRUE(azienda->Campo("AT_MOMIMPCAU")->Vuoto());
    azienda->Campo("AT_MOMIMPCAU")->ImpostaValore("75.00");
    azienda->Campo("AT_MOMDAREAVERE")->ImpostaValore("D");
    s->KalInput(0)->setText("");
    s->KalInput(0)->Conferma();
    EXPECT_FALSE(s->KalInput(4)->isEnabled());
    EXPECT_TRUE(azienda->Campo("AT_MOMIMPCAU")->Vuoto());
    EXPECT_TRUE(azienda->Campo("AT_MOMDAREAVERE")->Vuoto());
}

TEST_F(CausaleExtraEnpals, F5SuCausaleEAliquota) {
    auto s = sezione();
    {
        ListaCausali lista("044");
        emit s->KalInput(0)->KalAzione(0, QStringLiteral("F5"));
        EXPECT_EQ(lista.titolo, "Codice causale extracontributiva");
        EXPECT_EQ(lista.codici,
                  (std::vector<std::string>{"044|Versamento somme aggiuntive per emesso o tardivo "
                                            "versamento"}));
    }
    EXPECT_EQ(azienda->Campo("AT_MOMCODCAU")->Valore(), "044");
    // The rate codes alone, from the table's start; the one chosen is stored.
    aliquote();
    {
        testing::ListaScriptata lista;
        lista.scegli = "02";
        emit s->KalInput(3)->KalAzione(0, QStringLiteral("F5"));
        ASSERT_EQ(lista.aperture, 1);
        ASSERT_EQ(lista.righe.size(), 2u);
        EXPECT_EQ(lista.righe[0][0], "01");
        EXPECT_EQ(lista.righe[1][0], "02");
    }
    EXPECT_EQ(azienda->Campo("AT_MOMCODALI")->Valore(), "02");
    // Left without a choice: the code stays.
    {
        testing::ListaScriptata lista;
        emit s->KalInput(3)->KalAzione(0, QStringLiteral("F5"));
    }
    EXPECT_EQ(azienda->Campo("AT_MOMCODALI")->Valore(), "02");
}

// The editor creates the section for the company node of the entertainment declaration.
TEST_F(CausaleExtraEnpals, IlNodoApreLaSezione) {
    auto s = creaSezione("KalFilingDesk.ucEnpCausaleExtra");
    EXPECT_NE(dynamic_cast<ucEnpCausaleExtra*>(s.get()), nullptr);
}

}  // namespace
}  // namespace kal::desk::editor
