// The causal selection of the reconciliation prints: twenty slots that stay together from the
// first, filled from the DM10 table with their descriptions, checked on "OK", and the options
// record put back by "Annulla".

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableWidgetItem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "filing_desk/jobs/c_qua_azi_st.hpp"
#include "filing_desk/jobs/frm_codm10.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_spread.hpp"
#include "platform/ui/vista_tabella.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

// DM10 causals of the payroll table: code and description.
constexpr std::pair<const char*, const char*> CAUSALI[] = {
    {"L551", "CONGUAGLIO"},
    {"M001", "CONTRIBUTI LAVORATORI"},
    {"C000", "CONTRIBUTI IVS"},
    {"L038", "ESONERO ART. 1 C. 121 L. 205/2017"},
    {"5000", "CONTRIBUTO ADDIZIONALE NASPI"},
};

std::string codice(int slot) {
    return fmt::format("TMPCODM10_{}", slot);
}
std::string descrizione(int slot) {
    return fmt::format("TMPDESC{}", slot);
}

// The look-up list: chooses the line of a code, or leaves without a choice.
class ListaCausaliDM10 : public ui::PresentatoreVistaTabella {
  public:
    ListaCausaliDM10() { ui::impostaPresentatoreVistaTabella(this); }
    ~ListaCausaliDM10() override { ui::impostaPresentatoreVistaTabella(nullptr); }
    ListaCausaliDM10(const ListaCausaliDM10&) = delete;
    ListaCausaliDM10& operator=(const ListaCausaliDM10&) = delete;
    int mostra(const std::string& t, const std::string&, const std::vector<ui::ColonnaVista>&,
               const std::vector<std::vector<std::string>>& righe) override {
        titolo = t;
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (!righe[i].empty() && righe[i][0] == scelta) return static_cast<int>(i);
        return -1;
    }
    std::string scelta;
    std::string titolo;
};

class SelezioneCausali : public ::testing::Test {
  protected:
    SelezioneCausali() : record(pds::lavmente_stampa::tracciato) {
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const auto& [c, d] : CAUSALI) {
            std::string voce(pds::codm10::tracciato.lunghezza, ' ');
            pds::setTesto(voce.data(), pds::codm10::CDM_CODICE, c);
            pds::setTesto(voce.data(), pds::codm10::CDM_DESCRIZIONE, d);
            testing::aggiungiRecord("/usr/pag/base/codm10", voce);
        }
        sbAggiungiCampiCodici(record);
        record.Campo("TMPANNO")->ImpostaIntero(2024);
        record.Campo("TMPMESE")->ImpostaIntero(3);
    }
    // Fills slots 1 ... n with the codes and their descriptions, as a previous choice left them.
    void riempi(const std::vector<std::string>& codici) {
        for (std::size_t i = 0; i < codici.size(); ++i) {
            const int slot = static_cast<int>(i) + 1;
            record.Campo(codice(slot))->ImpostaValore(codici[i]);
            for (const auto& [c, d] : CAUSALI)
                if (codici[i] == c) record.Campo(descrizione(slot))->ImpostaValore(d);
        }
    }
    void apri() {
        finestra.Record(&record);
        finestra.FiltraCodici(false);
        finestra.Load();
    }
    // Types into the slot's code cell as the user does.
    void digita(int slot, const char* testo) {
        QTableWidgetItem* cella = finestra.Griglia()->item((slot - 1) % 10, slot <= 10 ? 0 : 2);
        ASSERT_NE(cella, nullptr);
        cella->setText(testo);
    }
    std::string valore(const std::string& campo) const {
        std::string v = record.Campo(campo)->Valore();
        v.erase(v.find_last_not_of(' ') + 1);
        return v;
    }
    std::vector<std::string> messaggi() const {
        std::vector<std::string> testi;
        for (const auto& m : log.mostrati.back())
            testi.push_back(m.testo);
        return testi;
    }

    // The application exists before the window.
    bool applicazione = (prova::assicuraApplicazioneQt(), true);
    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    prova::LogRegistrato log;
    toolbox::AISRecord record;
    frmCodm10 finestra;
};

TEST_F(SelezioneCausali, ControlliDellaConferma) {
    const struct {
        std::vector<std::string> codici;
        std::vector<std::string> attesi;
    } casi[] = {
        // Nothing in slot 1: the only message, whatever the later slots hold.
        {{"", "L551", "L551"}, {"Causale, rigo 1: campo obbligatorio"}},
        // The same code in slots 2, 5 and 9: the first later repeat of slot 2, then of slot 5.
        {{"M001", "L551", "C000", "L038", "L551", "5000", "M001", "C000", "L551"},
         {"Causale, rigo 7: inserita pi\xF9 volte.", "Causale, rigo 5: inserita pi\xF9 volte.",
          "Causale, rigo 8: inserita pi\xF9 volte.", "Causale, rigo 9: inserita pi\xF9 volte."}},
        // A causal the DM10 tables do not know.
        {{"L551", "ZZ99"}, {"Causale, rigo 2: valore non valido."}},
    };
    for (const auto& c : casi) {
        log.mostrati.clear();
        record.ImpostaBuffer(std::string(record.Buffer().size(), ' '));
        riempi(c.codici);
        apri();
        finestra.sbConferma();
        ASSERT_EQ(log.mostrati.size(), 1u) << c.codici.front();
        EXPECT_EQ(messaggi(), c.attesi);
        EXPECT_NE(finestra.result(), QDialog::Accepted);
    }
}

TEST_F(SelezioneCausali, CodiciBuoniConfermatiRestanoNelRecord) {
    apri();
    digita(1, "l551");
    digita(2, "M001");
    finestra.sbConferma();
    EXPECT_TRUE(log.mostrati.empty()) << "an empty log is not shown";
    EXPECT_EQ(finestra.result(), QDialog::Accepted);
    EXPECT_EQ(valore(codice(1)), "L551") << "codes are upper case";
    EXPECT_EQ(valore(descrizione(1)), "CONGUAGLIO");
    EXPECT_EQ(valore(descrizione(2)), "CONTRIBUTI LAVORATORI");
}

TEST_F(SelezioneCausali, SlotSempreContigui) {
    riempi({"L551", "M001", "C000", "L038", "5000"});
    apri();
    EXPECT_TRUE(finestra.SlotAbilitato(6)) << "the first empty slot";
    EXPECT_FALSE(finestra.SlotAbilitato(7));

    // Emptying slot 3 of five: 4 and 5 move up, slot 5 is the editable empty slot.
    digita(3, "");
    EXPECT_EQ(valore(codice(3)), "L038");
    EXPECT_EQ(valore(descrizione(3)), "ESONERO ART. 1 C. 121 L. 205/2017");
    EXPECT_EQ(valore(codice(4)), "5000");
    EXPECT_EQ(valore(codice(5)), "");
    EXPECT_EQ(valore(descrizione(5)), "");
    EXPECT_TRUE(finestra.SlotAbilitato(5));
    EXPECT_FALSE(finestra.SlotAbilitato(6));

    // An unknown code gets no description but still opens the next slot.
    digita(5, "ZZ99");
    EXPECT_EQ(valore(descrizione(5)), "");
    EXPECT_TRUE(finestra.SlotAbilitato(6));
}

TEST_F(SelezioneCausali, DalDecimoSlotAllUndicesimoEFinoAlVentesimo) {
    std::vector<std::string> pieni(9, "L551");
    riempi(pieni);
    apri();
    EXPECT_FALSE(finestra.SlotAbilitato(11));
    digita(10, "M001");
    EXPECT_TRUE(finestra.SlotAbilitato(11)) << "row 1 of the third column";

    record.ImpostaBuffer(std::string(record.Buffer().size(), ' '));
    riempi(std::vector<std::string>(20, "C000"));
    frmCodm10 piena;
    piena.Record(&record);
    piena.Load();
    QTableWidgetItem* ventesimo = piena.Griglia()->item(9, 2);
    ASSERT_NE(ventesimo, nullptr);
    ventesimo->setText("");
    EXPECT_EQ(valore(codice(20)), "");
    EXPECT_EQ(valore(codice(19)), "C000") << "only slot 20 is emptied";
    EXPECT_TRUE(piena.SlotAbilitato(20));
}

TEST_F(SelezioneCausali, AnnullaRimetteIlRecord) {
    riempi({"L551", "M001"});
    const std::string prima = record.Buffer();
    apri();
    digita(1, "");
    digita(2, "C000");
    ASSERT_NE(record.Buffer(), prima);
    finestra.sbAnnulla();
    EXPECT_EQ(record.Buffer(), prima);
    EXPECT_EQ(finestra.result(), QDialog::Rejected);

    // Esc leaves the same way: the unchecked repeat of slot 1 does not stay.
    frmCodm10 seconda;
    seconda.Record(&record);
    seconda.Load();
    seconda.show();
    QTableWidgetItem* cella = seconda.Griglia()->item(1, 0);
    ASSERT_NE(cella, nullptr);
    cella->setText("L551");
    ASSERT_EQ(valore(codice(2)), "L551");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&seconda, &esc);
    EXPECT_EQ(record.Buffer(), prima);
    EXPECT_FALSE(seconda.isVisible());
}

TEST_F(SelezioneCausali, F5ScegliePerCodiceDallaTabellaDM10) {
    ListaCausaliDM10 lista;
    riempi({"L551"});
    apri();
    lista.scelta = "C000";
    finestra.sbListaCodici(2);
    EXPECT_EQ(lista.titolo, "Causali DM10");
    EXPECT_EQ(valore(codice(2)), "C000");
    EXPECT_EQ(valore(descrizione(2)), "CONTRIBUTI IVS");
    EXPECT_TRUE(finestra.SlotAbilitato(3));

    lista.scelta = "nessuna";  // left without a choice: the slot keeps its code
    finestra.sbListaCodici(2);
    EXPECT_EQ(valore(codice(2)), "C000");
    finestra.sbListaCodici(4);  // a closed slot offers no list
    EXPECT_EQ(valore(codice(4)), "");
}

}  // namespace
}  // namespace kal::desk
