// The editor's cross-section checks that follow the worker's daily calendar: with a
// wage-supplement or solidarity event of the new system in the month's calendar (or in the
// previous month's), the pay type, the contractual hour divisor and the workable hours become
// mandatory in the sections that are not hosted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidgetItem>
#include <filesystem>
#include <string>
#include <vector>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/tests/fixture_editor.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"

namespace kal::desk::editor {
namespace {

using prova::CF_DIPENDENTE;
using prova::POSIZIONE;

constexpr const char* TELE_CG = "/usr/lav/0001/tele_cg";

const std::string CIG =
    " la compilazione del campo \xE8 obbligatoria in presenza di CIG/Solidariet\xE0 esposti con il "
    "nuovo sistema (domanda con rilascio del ticket)";

class ControlliCalendario : public ::testing::Test {
  protected:
    ControlliCalendario() { testing::creaArchivio("tele_cg", TELE_CG); }

    // A day of ROSSI's pay-data record 2 of March 2024, period "C" or "P", with its first event.
    void giorno(const char* tipo, int g, const char* codice) {
        testing::CostruttoreRecord r("tele_cg");
        r.testo("TCGTR_PER", tipo)
            .intero("TCGANNO", 2024)
            .intero("TCGMESE", 3)
            .testo("TCGMATRINPS", POSIZIONE)
            .testo("TCGCFDIP", CF_DIPENDENTE)
            .intero("TCGNUMELE", 1)
            .intero("TCGDATRET", 2)
            .intero("TCGGIORNO", g)
            .testo("TCGLAV", "N")
            .testo("TCGEVE1COD", codice)
            .decimale("TCGEVE1ORE", "8");
        ASSERT_EQ(testing::aggiungiRecord(TELE_CG, r.dati()), 0);
    }

    std::unique_ptr<frmLavMenTel> apri() {
        auto e = mese.apriEditor();
        EXPECT_TRUE(prova::MeseDitta::digitaChiave(*e, "D", POSIZIONE, CF_DIPENDENTE, 1, 2));
        // Nothing but the calendar's requirements is missing.
        e->RecordDenuncia(RecordEditor::RTele).Campo("TRRTIPLAV")->ImpostaValore("1");
        return e;
    }

    static void imposta(frmLavMenTel& e, RecordEditor r, const char* campo, const char* valore) {
        ASSERT_TRUE(e.RecordDenuncia(r).Campo(campo)->ImpostaValore(valore)) << campo;
    }

    static void spunta(frmLavMenTel& e, const char* nodo) {
        QTreeWidgetItem* n = e.NodoDaChiave(nodo);
        ASSERT_NE(n, nullptr) << nodo;
        n->setCheckState(0, Qt::Checked);
        QApplication::processEvents();
    }

    // The texts the checks logged at level 2.
    static std::vector<std::string> errori(cValidate& v) {
        std::vector<std::string> t;
        for (const auto& m : v.Log().messaggi())
            if (m.livello == 2) t.push_back(m.testo);
        return t;
    }

    prova::MeseDitta mese;
};

TEST_F(ControlliCalendario, CigDelMeseRendeObbligatoriTipoPagaDivisoreEOre) {
    giorno("AC", 4, "MAL");
    giorno("AC", 5, "CGO");
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri();
    cValidate v;
    EXPECT_EQ(e->fnControlliIncrociati(v, ""), "AnagDipendenti");
    const std::vector<std::string> attesi = {
        "Denunce individuali - Tipo paga:" + CIG,
        "Denunce individuali - Divisore orario contrattuale:" + CIG,
        "Dati retributivi - Ore lavorabili:" + CIG,
    };
    EXPECT_EQ(errori(v), attesi);
    EXPECT_EQ(v.Macro(), "MTDTIPPAG");
    EXPECT_EQ(v.nTab(), 0);

    // The section that validated itself is not checked again.
    cValidate senzaDatiRetributivi;
    EXPECT_EQ(e->fnControlliIncrociati(senzaDatiRetributivi, "DatiRetributivi"), "AnagDipendenti");
    EXPECT_EQ(errori(senzaDatiRetributivi).size(), 2u);

    // Filled, nothing is missing.
    imposta(*e, RecordEditor::MTele, "MTDTIPPAG", "M");
    imposta(*e, RecordEditor::MTele, "MTDDIVORACON", "173");
    imposta(*e, RecordEditor::RTele, "TRRORELAV", "168");
    cValidate completo;
    EXPECT_EQ(e->fnControlliIncrociati(completo, ""), "");
    EXPECT_TRUE(errori(completo).empty());
}

TEST_F(ControlliCalendario, SenzaEventiCigNullaDaRichiedere) {
    struct Caso {
        const char* descrizione;
        std::vector<std::pair<const char*, const char*>> giorni;  // period, first event
    };
    const std::vector<Caso> casi = {
        {"calendario senza giorni", {}},
        {"assenze che non sono CIG", {{"AC", "MAL"}, {"AC", "MV4"}}},
        {"CIG del mese precedente soltanto", {{"AP", "CGO"}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        testing::creaArchivio("tele_cg", TELE_CG);
        int g = 1;
        for (const auto& [tipo, codice] : c.giorni)
            giorno(tipo, g++, codice);
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        auto e = apri();
        cValidate v;
        EXPECT_EQ(e->fnControlliIncrociati(v, ""), "");
        EXPECT_TRUE(errori(v).empty());
    }
}

TEST_F(ControlliCalendario, CompagniaSenzaCalendariNonMostraNulla) {
    std::filesystem::remove(mese.radice.cartellaDati("/usr/lav/0001") + "/tele_cg.dat");
    std::filesystem::remove(mese.radice.cartellaDati("/usr/lav/0001") + "/tele_cg.idx");
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri();
    cValidate v;
    EXPECT_EQ(e->fnControlliIncrociati(v, ""), "");
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(ControlliCalendario, CigDelMesePrecedenteDaSettembre2011) {
    giorno("AP", 12, "SOL");
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    auto e = apri();
    // Without the previous month's pay data selected nothing is required.
    {
        cValidate v;
        EXPECT_EQ(e->fnControlliIncrociati(v, ""), "");
    }
    // The pay data first: the previous month's master-data section, hosted last, is never left
    // and so never validates itself against the same calendar.
    {
        // Leaving the previous month's pay-data section validates it: the solidarity day of its
        // calendar asks for the workable hours there too.
        desk::prova::LogRegistrato log;
        spunta(*e, "DatiRetributivi_P");
        spunta(*e, "AnagDipendenti_P");
        ASSERT_EQ(log.mostrati.size(), 1u);
        ASSERT_EQ(log.mostrati[0].size(), 1u);
        EXPECT_EQ(log.mostrati[0][0].testo.substr(0, 40),
                  "Ore lavorabili: campo obbligatorio in pr");
    }
    struct Caso {
        const char* descrizione;
        int anno, mese;  // the previous month's own period; 0 the month before March 2024
        const char* nodo;
        std::vector<std::string> testi;
    };
    const std::vector<Caso> casi = {
        {"febbraio 2024",
         0,
         0,
         "AnagDipendenti_P",
         {"Denunce individuali (mese precedente) - Tipo paga:" + CIG,
          "Denunce individuali (mese precedente) - Divisore orario contrattuale:" + CIG,
          "Dati retributivi (mese precedente) - Ore lavorabili:" + CIG}},
        {"settembre 2011",
         2011,
         9,
         "AnagDipendenti_P",
         {"Denunce individuali (mese precedente) - Tipo paga:" + CIG,
          "Denunce individuali (mese precedente) - Divisore orario contrattuale:" + CIG,
          "Dati retributivi (mese precedente) - Ore lavorabili:" + CIG}},
        {"agosto 2011", 2011, 8, "", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        toolbox::AISRecord& rp = e->RecordDenuncia(RecordEditor::RTeleP);
        rp.Campo("TRMP_ANNO")->ImpostaIntero(c.anno);
        rp.Campo("TRMP_MESE")->ImpostaIntero(c.mese);
        cValidate v;
        EXPECT_EQ(e->fnControlliIncrociati(v, ""), c.nodo);
        EXPECT_EQ(errori(v), c.testi);
        if (*c.nodo != '\0') {
            EXPECT_EQ(v.Macro(), "TRMP_TIPPAG");
        }
    }
}

}  // namespace
}  // namespace kal::desk::editor
