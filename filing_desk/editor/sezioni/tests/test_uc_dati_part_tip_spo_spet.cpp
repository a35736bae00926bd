// The sport and entertainment worker's type and qualification: the type of working relationship
// checked against its list when given, the qualification code required and looked up in the
// qualification table, both described beside their inputs; in the current month the pieces
// recorded in a studio ("M") and the rights payments ("N") of tele_s, added through their dialogs
// and stored where the UniEmens file reads them; the previous month's view of the two fields alone.

#include <gtest/gtest.h>

#include <QLabel>
#include <initializer_list>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_brani_diritti.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_dati_part_tip_spo_spet.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/catlav.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

using Difetti = std::vector<std::pair<int, std::string>>;

// A qualification of the table: kind "A", the code and its description.
std::string qualifica(int codice, const char* descrizione) {
    namespace cl = pds::catlav;
    std::string r(cl::tracciato.lunghezza, '\0');
    pds::setTesto(r.data(), cl::CATLAV_TREC, "A");
    pds::setIntero(r.data(), cl::CATLAV_CODICE, codice);
    pds::setTesto(r.data(), cl::CATLAV_DESCRIZIONE, descrizione);
    return r;
}

// The worker's special-data record of March 2024, the qualification table with the sample's
// orchestra players' code 44, and his rows of tele_s.
class TipoSportSpettacolo : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio(pds::catlav::tracciato, "/usr/lav/base/catlav",
                              {qualifica(44, "Orchestrali"), qualifica(45, "Coristi")});
        testing::creaArchivio("tele_s", "/usr/lav/0001/tele_s");
        padre = a.teleP();
        ASSERT_TRUE(teleS.OpenTable("/usr/lav/0001/tele_s", 3, 2, 0));
    }
    void TearDown() override { finestreSezioni().eseguiDialogo = {}; }
    std::unique_ptr<ucDatiPart_TipSpoSpet> sezione(int32_t periodo = 0) {
        auto s = std::make_unique<ucDatiPart_TipSpoSpet>();
        s->Periodo(periodo);
        a.ospita(*s, *padre);
        return s;
    }
    // A row of the worker's month with its key, the progressive and the values by field name;
    // bound to the open archive, not stored.
    toolbox::AISRecord* riga(const char* tipo, long progressivo,
                             std::initializer_list<std::pair<const char*, const char*>> valori) {
        righe.push_back(a.vuoto(7));
        toolbox::AISRecord* r = righe.back().get();
        r->ImpostaNumeroArchivio(teleS.NumeroArchivio());
        for (const auto& [n, v] : {std::pair{"TSTR_PER", tipo},
                                   {"TSANNO", "2024"},
                                   {"TSMESE", "3"},
                                   {"TSMATRINPS", prova::POSIZIONE},
                                   {"TSCFDIP", prova::CF},
                                   {"TSNUMELE", "1"},
                                   {"TSDATRET", "1"}})
            EXPECT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        r->Campo("TSPROREC")->ImpostaIntero(progressivo);
        for (const auto& [n, v] : valori)
            EXPECT_TRUE(r->Campo(n)->ImpostaValore(giorno(n, v))) << n;
        return r;
    }
    // A date written "ddmmyyyy" as the day number the row stores; any other value as it is.
    static std::string giorno(const std::string& campo, const std::string& valore) {
        if (campo.find("DAT") == std::string::npos || valore.size() != 8) return valore;
        return std::to_string(core::numeroGiorno(std::stoi(valore.substr(4)),
                                                 std::stoi(valore.substr(2, 2)),
                                                 std::stoi(valore.substr(0, 2))));
    }
    std::unique_ptr<toolbox::AISRecord> letta(const char* tipo, long progressivo) {
        auto r = a.vuoto(7);
        toolbox::AISRecord* chiave = riga(tipo, progressivo, {});
        toolbox::AISArchivio arc;
        EXPECT_TRUE(arc.OpenTable("/usr/lav/0001/tele_s", 1, 1, 0));
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->ImpostaBuffer(chiave->Buffer());
        EXPECT_EQ(r->Refresh(), 0);
        return r;
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    toolbox::AISArchivio teleS;
    std::unique_ptr<toolbox::AISRecord> padre;
    std::vector<std::unique_ptr<toolbox::AISRecord>> righe;
};

TEST_F(TipoSportSpettacolo, TipoRapportoEQualificaControllatiInEntrambiIMesi) {
    struct Caso {
        const char* tipo;
        const char* qualifica;
        Difetti attesi;
        int fuoco;  // the first faulty input, -1 none
    };
    const Caso casi[] = {
        {"", "", {{1, "Codice qualifica: campo obbligatorio"}}, 1},
        {"", "44", {}, -1},
        {"SC", "45", {}, -1},
        {"XX", "44", {{2, "Tipo rapporto: valore non valido"}}, 0},
        {"LP", "99", {{2, "Codice qualifica: valore non valido"}}, 1},
        {"ZZ",
         "7",
         {{2, "Tipo rapporto: valore non valido"}, {2, "Codice qualifica: valore non valido"}},
         0},
    };
    for (int32_t periodo : {0, 1}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(c.tipo) + "/" + c.qualifica + " periodo " +
                         std::to_string(periodo));
            padre->Campo("TPSPETIPRAP")->ImpostaValore(c.tipo);
            padre->Campo("TPSPECODQUAL")->ImpostaValore(c.qualifica);
            auto s = sezione(periodo);
            cValidate v;
            EXPECT_EQ(s->IUCGest_Validate(v), c.attesi.empty());
            Difetti letti;
            for (const auto& m : v.Log().messaggi())
                letti.emplace_back(m.livello, m.testo);
            EXPECT_EQ(letti, c.attesi);
            if (c.fuoco >= 0) {
                EXPECT_EQ(v.ctl(), s->KalInput(c.fuoco));
            }
        }
    }
}

TEST_F(TipoSportSpettacolo, DescrizioniAccantoAiCodiciEListeConF5) {
    padre->Campo("TPSPETIPRAP")->ImpostaValore("AP");
    padre->Campo("TPSPECODQUAL")->ImpostaIntero(44);
    auto s = sezione();
    EXPECT_EQ(s->Descrizione(0)->text().toStdString(), "Associato in partecipazione");
    EXPECT_EQ(s->Descrizione(1)->text().trimmed().toStdString(), "Orchestrali");
    // A code typed in either input describes itself; a code outside the list or the table
    // leaves the description empty.
    prova::digita(s->KalInput(0), "LA");
    EXPECT_EQ(s->Descrizione(0)->text().toStdString(), "Lavoratore autonomo");
    prova::digita(s->KalInput(0), "QQ");
    EXPECT_TRUE(s->Descrizione(0)->text().isEmpty());
    prova::digita(s->KalInput(1), "45");
    EXPECT_EQ(s->Descrizione(1)->text().trimmed().toStdString(), "Coristi");
    prova::digita(s->KalInput(1), "46");
    EXPECT_TRUE(s->Descrizione(1)->text().trimmed().isEmpty());
    // F5 on the type: its four codes; the one chosen is stored and described.
    {
        prova::SceltaCodice scelta("SC");
        emit s->KalInput(0)->KalAzione(0, QStringLiteral("F5"));
        EXPECT_EQ(scelta.titoli, (std::vector<std::string>{"Tipo rapporto"}));
    }
    EXPECT_EQ(padre->Campo("TPSPETIPRAP")->Valore(), "SC");
    EXPECT_EQ(s->Descrizione(0)->text().toStdString(), "Socio di cooperativa autonomo");
    // Left without a choice: nothing changes.
    {
        prova::SceltaCodice scelta("");
        emit s->KalInput(0)->KalAzione(0, QStringLiteral("F5"));
    }
    EXPECT_EQ(padre->Campo("TPSPETIPRAP")->Valore(), "SC");
    // The qualification's key: "A" and the code's two stored bytes, in 1,024 blanks.
    const std::string chiave = ucDatiPart_TipSpoSpet::fnChiaveQualifica(44);
    ASSERT_EQ(chiave.size(), 1024u);
    EXPECT_EQ(chiave[0], 'A');
    EXPECT_EQ(pds::intero(chiave.data(), pds::catlav::CATLAV_CODICE), 44);
    EXPECT_EQ(chiave.find_first_not_of(' ', 3), std::string::npos);
}

TEST_F(TipoSportSpettacolo, BraniEDirittiDelMeseDoveLiLeggeIlFile) {
    a.aggiungi("tele_s", *riga("MC", 1,
                               {{"TSBRACOD", "IT0AB2400001"},
                                {"TSBRAFASCIA", "6"},
                                {"TSBRAIMPCONV", "1200.00"},
                                {"TSBRACONTR", "396.00"},
                                {"TSBRADATA", "12032024"}}));
    a.aggiungi("tele_s", *riga("MP", 1, {{"TSBRACOD", "IT0AB2400099"}}));  // previous month's
    auto s = sezione();
    ASSERT_EQ(s->NumeroElenchi(), 2);
    KalListView& brani = *s->Elenco(0).lista;
    ASSERT_EQ(brani.RowCount(), 1);
    EXPECT_EQ(prova::celleRiga(brani, 0),
              (std::vector<std::string>{"IT0AB2400001", "6", "1200.00", "396.00", "12/03/2024"}));
    EXPECT_TRUE(s->AltriCampiCompilati(*padre));

    // Ctrl+F8: a second piece of the 12th, band 1, a conventional base of 800.00 and its
    // contribution at 33% (264.00).
    int aperti = 0;
    finestreSezioni().eseguiDialogo = [&](DialogoRiga& d) {
        ++aperti;
        EXPECT_EQ(d.windowTitle().toStdString(), "Brano");
        EXPECT_EQ(d.Record()->Campo("TSTR_PER")->Valore(), "MC");
        EXPECT_EQ(d.Record()->Campo("TSPROREC")->Intero(), 2);
        prova::digita(d.KalInput(0), "IT0AB2400002");
        prova::digita(d.KalInput(1), "1");
        prova::digita(d.KalInput(17), "800.00");
        prova::digita(d.KalInput(2), "264.00");
        prova::digita(d.KalInput(16), "12/03/2024");
        d.Conferma();
    };
    EXPECT_TRUE(s->KeyUp(119, Qt::ControlModifier));
    EXPECT_EQ(aperti, 1);
    EXPECT_EQ(brani.RowCount(), 2);
    auto m = letta("MC", 2);
    EXPECT_EQ(m->Campo("TSBRACOD")->Valore(), "IT0AB2400002");
    EXPECT_EQ(m->Campo("TSBRAFASCIA")->Intero(), 1);
    EXPECT_EQ(m->Campo("TSBRAIMPCONV")->Decimale().testo(2), "800.00");
    EXPECT_EQ(m->Campo("TSBRACONTR")->Decimale().testo(2), "264.00");
    EXPECT_EQ(m->Campo("TSBRADATA")->Intero(), core::numeroGiorno(2024, 3, 12));

    // Shift+F8: rights of 1,500.00 for a performance of January, their contribution 495.00,
    // the activity of the company's entertainment registration.
    finestreSezioni().eseguiDialogo = [&](DialogoRiga& d) {
        ++aperti;
        EXPECT_EQ(d.windowTitle().toStdString(), "Compenso diritti");
        EXPECT_EQ(d.Record()->Campo("TSTR_PER")->Valore(), "NC");
        prova::digita(d.KalInput(7), "001");
        prova::digita(d.KalInput(8), "123456");
        prova::digita(d.KalInput(16), "08/01/2024");
        prova::digita(d.KalInput(0), "21/01/2024");
        prova::digita(d.KalInput(17), "1500.00");
        prova::digita(d.KalInput(1), "495.00");
        d.Conferma();
    };
    EXPECT_TRUE(s->KeyUp(119, Qt::ShiftModifier));
    EXPECT_EQ(aperti, 2);
    ASSERT_EQ(s->Elenco(1).lista->RowCount(), 1);
    auto n = letta("NC", 1);
    EXPECT_EQ(n->Campo("TSCODGRU")->Valore(), "123456");
    EXPECT_EQ(n->Campo("TSNUMATT")->Valore(), "001");
    EXPECT_EQ(n->Campo("TSDIRIMP")->Decimale().testo(2), "1500.00");
    EXPECT_EQ(n->Campo("TSDIRCONTR")->Decimale().testo(2), "495.00");
    EXPECT_EQ(n->Campo("TSDIRDATFIN")->Intero(), core::numeroGiorno(2024, 1, 21));
    EXPECT_TRUE(n->Campo("TSINQMATR")->Vuoto());
    // Clearing the worker's data removes the month's rows of both lists, not the previous
    // month's.
    s->IUCGest_OnAzzeraCampi(*padre);
    EXPECT_EQ(a.conta("tele_s"), 1);
}

TEST_F(TipoSportSpettacolo, IlMesePrecedenteMostraSoloIDueCampi) {
    a.aggiungi("tele_s", *riga("MP", 1, {{"TSBRACOD", "IT0AB2400099"}, {"TSBRAFASCIA", "1"}}));
    a.aggiungi("tele_s", *riga("MC", 1, {{"TSBRACOD", "IT0AB2400001"}, {"TSBRAFASCIA", "1"}}));
    auto s = sezione(1);
    for (int n = 0; n < 2; ++n) {
        EXPECT_FALSE(s->Elenco(n).lista->parentWidget()->isVisible());
        EXPECT_EQ(s->Elenco(n).lista->RowCount(), 0) << "the lists are never loaded";
    }
    EXPECT_FALSE(s->AltriCampiCompilati(*padre));
    int aperti = 0;
    finestreSezioni().eseguiDialogo = [&](DialogoRiga&) { ++aperti; };
    EXPECT_FALSE(s->KeyUp(119, Qt::ControlModifier));
    EXPECT_FALSE(s->KeyUp(119, Qt::ShiftModifier));
    EXPECT_EQ(aperti, 0);
    s->IUCGest_OnAzzeraCampi(*padre);
    EXPECT_EQ(a.conta("tele_s"), 2) << "no row is deleted";
}

TEST_F(TipoSportSpettacolo, ControlliDelBranoEDeiDiritti) {
    struct CasoBrano {
        const char* fascia;
        Difetti attesi;
    };
    long progressivo = 0;
    for (const CasoBrano& c : {CasoBrano{"", {{2, "Codice fascia: campo obbligatorio"}}},
                               CasoBrano{"16", {{1, "Codice fascia: valore non valido"}}},
                               CasoBrano{"15", {}}, CasoBrano{"1", {}}}) {
        SCOPED_TRACE(std::string("fascia ") + c.fascia);
        frmInsModBrani d;
        d.Record(riga("MC", ++progressivo, {{"TSBRAFASCIA", c.fascia}}));
        d.NuovaRiga(true);
        d.Form_Load();
        d.show();
        EXPECT_EQ(prova::confermaConLog(d), c.attesi);
        // A band outside the list is only a warning: the row is written.
        EXPECT_EQ(d.result() == QDialog::Accepted, c.attesi.empty() || c.attesi[0].first == 1);
        if (!c.attesi.empty() && c.attesi[0].first == 2) {
            EXPECT_EQ(d.focusWidget(), d.KalInput(1));
        }
    }
    // F5 on the band: the fifteen bands; the one chosen is stored as a number.
    {
        frmInsModBrani d;
        d.Record(riga("MC", ++progressivo, {}));
        prova::SceltaCodice scelta("10");
        emit d.KalInput(1)->KalAzione(1, QStringLiteral("F5"));
        EXPECT_EQ(scelta.titoli, (std::vector<std::string>{"Codice fascia"}));
        EXPECT_EQ(d.Record()->Campo("TSBRAFASCIA")->Intero(), 10);
    }
    struct CasoDiritti {
        const char* importo;
        Difetti attesi;
    };
    for (const CasoDiritti& c : {CasoDiritti{"", {{2, "Importo diritti: campo obbligatorio"}}},
                                 CasoDiritti{"10.00", {}}}) {
        SCOPED_TRACE(std::string("importo ") + c.importo);
        frmInsModDiritti d;
        d.Record(riga("NC", ++progressivo, {{"TSDIRIMP", c.importo}}));
        d.NuovaRiga(true);
        d.Form_Load();
        d.show();
        EXPECT_EQ(prova::confermaConLog(d), c.attesi);
        if (!c.attesi.empty()) {
            EXPECT_EQ(d.focusWidget(), d.KalInput(17));
        }
    }
}

}  // namespace
}  // namespace kal::desk::editor
