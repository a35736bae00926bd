// The pay data of an entertainment worker's month: the rows of exenpdet under the worker-month,
// their contribution totals kept in step with the list, a new row through "Dati retributivi",
// the row dialog's kind of employment and checks, and the rows of the month cleared with the
// section's fields.

#include <gtest/gtest.h>

#include <filesystem>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_enp_retributivi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/catlav.hpp"
#include "platform/descriptors/lav/codret.hpp"
#include "platform/descriptors/pag/ageali.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/lista_scriptata.hpp"

namespace kal::desk::editor {
namespace {

// Mario Rossi's entertainment month, March 2024, element 1.
class DatiRetributiviEnpals : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("exenpdet", "/usr/lav/0001/exenpdet");
        mtele = a.mtele("EC");
        // The pay types of the rows: the ordinary pay and the first of the special ones.
        testing::creaArchivio(pds::codret::tracciato, "/usr/lav/base/codret",
                              {tipoRetribuzione("RN", "Retribuzione ordinaria"),
                               tipoRetribuzione("P1", "Retribuzione per prestazione")});
    }
    static std::string tipoRetribuzione(const char* codice, const char* descrizione) {
        std::string r(pds::codret::tracciato.lunghezza, '\0');
        pds::setTesto(r.data(), pds::codret::CODRET_TREC, "A");
        pds::setTesto(r.data(), pds::codret::CODRET_CODICE, codice);
        pds::setTesto(r.data(), pds::codret::CODRET_DESCRIZIONE, descrizione);
        return r;
    }
    void TearDown() override { finestreSezioni().eseguiDialogo = {}; }
    // A row of the worker-month (element `elemento`) with its four amounts.
    void riga(long progressivo, const char* base, const char* aggiuntivo, const char* solidarieta,
              const char* trattenute, long elemento = 1, long mese = 3, int dal = 0, int al = 0) {
        auto r = a.vuoto(24);
        r->Campo("EXE_ANNO")->ImpostaIntero(2024);
        r->Campo("EXE_MESE")->ImpostaIntero(mese);
        r->Campo("EXE_POSIZIONE")->ImpostaValore(prova::POSIZIONE);
        r->Campo("EXE_LAVORATORE")->ImpostaValore(prova::CF);
        r->Campo("EXE_PROGRESSIVO")->ImpostaIntero(elemento);
        r->Campo("EXE_PROGRESSIVO_2")->ImpostaIntero(progressivo);
        r->Campo("EXE_CODICE")->ImpostaValore("RN");
        if (dal != 0) r->Campo("EXE_INIZIO")->ImpostaIntero(core::numeroGiorno(2024, 3, dal));
        if (al != 0) r->Campo("EXE_FINE")->ImpostaIntero(core::numeroGiorno(2024, 3, al));
        for (const auto& [n, v] : {std::pair{"EXE_CONBASE", base},
                                   {"EXE_CONAGG", aggiuntivo},
                                   {"EXE_CONSOL", solidarieta},
                                   {"EXE_TRATPENS", trattenute}})
            ASSERT_TRUE(r->Campo(n)->ImpostaValore(v)) << n;
        a.aggiungi("exenpdet", *r);
    }
    std::vector<std::string> totali(const ucEnpRetributivi& s) const {
        std::vector<std::string> t;
        for (int i = 0; i < 5; ++i)
            t.push_back(s.Totale(i)->text().toStdString());
        return t;
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    std::unique_ptr<toolbox::AISRecord> mtele;
};

TEST_F(DatiRetributiviEnpals, TotaliDelleRigheDelMese) {
    using T = std::vector<std::string>;
    struct Caso {
        const char* descrizione;
        bool righe;
        T attesi;
    };
    // Base 100 + 50, additional 10 + 0, solidarity 0 + 5, pensioner deductions 0 + 1: the total
    // contribution adds the four, 150 + 10 + 5 + 1 = 166. A row of element 2 and one of
    // February are another worker-month's and count nowhere.
    const Caso casi[] = {
        {"nessuna riga: totali vuoti", false, {"", "", "", "", ""}},
        {"due righe", true, {"150,00", "10,00", "5,00", "1,00", "166,00"}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        if (k.righe) {
            riga(1, "100.00", "10.00", "0", "0");
            riga(2, "50.00", "0", "5.00", "1.00");
            riga(3, "70.00", "7.00", "0", "0", 2);
            riga(4, "80.00", "8.00", "0", "0", 1, 2);
        }
        ucEnpRetributivi s;
        a.ospita(s, *mtele);
        EXPECT_EQ(s.Elenco(0).lista->RowCount(), k.righe ? 2 : 0);
        EXPECT_EQ(totali(s), k.attesi);
        EXPECT_EQ(s.Elenco(0).modifica->isEnabled(), k.righe);
        cValidate v;
        EXPECT_TRUE(s.IUCGest_Validate(v));
        EXPECT_FALSE(mtele->IsChanged()) << "loading the rows is no change of the worker's";
    }
}

TEST_F(DatiRetributiviEnpals, NuovaRigaEdEliminazioneRifannoITotali) {
    riga(1, "100.00", "10.00", "0", "0");
    ucEnpRetributivi s;
    a.ospita(s, *mtele);
    // A new row of 50.00 base and 5.00 solidarity: progressive 2, under the worker-month's key.
    finestreSezioni().eseguiDialogo = [this](DialogoRiga& d) {
        auto& r = *d.Record();
        EXPECT_EQ(r.Campo("EXE_PROGRESSIVO_2")->Intero(), 2);
        EXPECT_EQ(r.Campo("EXE_LAVORATORE")->Valore(), prova::CF);
        EXPECT_EQ(r.Campo("EXE_PROGRESSIVO")->Intero(), 1);
        EXPECT_EQ(dynamic_cast<frmInsModDatRetExEnp&>(d).RecordDenuncia(), mtele.get());
        prova::digita(d.KalInput(0), "RN");
        prova::digita(d.KalInput(4), "01/03/2024");
        prova::digita(d.KalInput(5), "31/03/2024");
        prova::digita(d.KalInput(6), "21");
        prova::digita(d.KalInput(3), "2");
        prova::digita(d.KalInput(7), "44");
        prova::digita(d.KalInput(11), "50.00");
        prova::digita(d.KalInput(12), "5.00");
        d.Conferma();
    };
    s.Elenco(0).ButtonClick("Nuovo");
    ASSERT_EQ(s.Elenco(0).lista->RowCount(), 2);
    EXPECT_EQ(totali(s), (std::vector<std::string>{"150,00", "10,00", "5,00", "0,00", "165,00"}));
    // Deleting the first row leaves 50 + 5 = 55 at once.
    s.Elenco(0).lista->SelectRow(1);
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    s.Elenco(0).ButtonClick("Elimina");
    EXPECT_EQ(totali(s), (std::vector<std::string>{"50,00", "0,00", "5,00", "0,00", "55,00"}));
    EXPECT_EQ(a.conta("exenpdet"), 1);
    EXPECT_TRUE(prompt.esaurito());
}

// The rows of the month are listed by start date, then end date, then progressive, whatever
// order their progressives give; a new row still takes the highest progressive plus one.
TEST_F(DatiRetributiviEnpals, RigheInOrdineDiPeriodo) {
    const struct {
        long progressivo;
        const char* base;
        int dal, al;
    } righe[] = {{1, "10.00", 16, 31}, {2, "20.00", 1, 15}, {3, "30.00", 1, 10},
                 {5, "40.00", 16, 31}};
    for (const auto& r : righe)
        riga(r.progressivo, r.base, "0", "0", "0", 1, 3, r.dal, r.al);
    ucEnpRetributivi s;
    a.ospita(s, *mtele);
    KalListView& lista = *s.Elenco(0).lista;
    std::vector<long> ordine;
    for (int r = 1; r <= lista.RowCount(); ++r) {
        lista.SelectRow(r);
        ordine.push_back(lista.Record()->Campo("EXE_PROGRESSIVO_2")->Intero());
    }
    EXPECT_EQ(ordine, (std::vector<long>{3, 2, 1, 5}));
    EXPECT_EQ(s.fnCercaUltimoRigo(0), 6);
}

TEST_F(DatiRetributiviEnpals, AzzeraCampiCancellaLeRigheDelMese) {
    riga(1, "100.00", "0", "0", "0");
    riga(2, "50.00", "0", "0", "0");
    riga(3, "70.00", "0", "0", "0", 2);
    ucEnpRetributivi s;
    a.ospita(s, *mtele);
    EXPECT_TRUE(s.AltriCampiCompilati(*mtele));
    s.IUCGest_OnAzzeraCampi(*mtele);
    EXPECT_EQ(a.conta("exenpdet"), 1) << "element 2 keeps its row";
}

TEST_F(DatiRetributiviEnpals, RigaConTipoRapportoEControlli) {
    toolbox::AISArchivio arc;
    ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/exenpdet", 3, 2, 0));
    struct Caso {
        const char* descrizione;
        const char* codice;
        const char* tipo;
        const char* inizio;
        std::vector<std::pair<int, std::string>> attesi;
        int fuoco;  // the input of the first fault, -1 none
        const char* descrizioneTipo;
    };
    const Caso casi[] = {
        {"riga completa", "RN", "3", "01/03/2024", {}, -1, "Lavoro a progetto"},
        {"tipo fuori elenco",
         "RN",
         "Z",
         "01/03/2024",
         {{2, "Tipo rapporto: valore non valido"}},
         3,
         ""},
        {"riga vuota",
         "",
         "",
         "",
         {{1, "Tipo retribuzione: campo obbligatorio"},
          {1, "Data inizio: campo obbligatorio"},
          {1, "Codice qualifica: campo obbligatorio"},
          {1, "Tipo rapporto: campo obbligatorio"}},
         0,
         ""},
    };
    long progressivo = 0;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        auto r = a.vuoto(24);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo("EXE_PROGRESSIVO_2")->ImpostaIntero(++progressivo);
        frmInsModDatRetExEnp d;
        d.Record(r.get());
        d.NuovaRiga(true);
        d.show();
        prova::digita(d.KalInput(0), k.codice);
        prova::digita(d.KalInput(3), k.tipo);
        prova::digita(d.KalInput(4), k.inizio);
        prova::digita(d.KalInput(5), "31/03/2024");
        prova::digita(d.KalInput(6), "21");
        // The qualification of the orchestra players, with every code typed.
        prova::digita(d.KalInput(7), *k.codice != '\0' ? "44" : "");
        EXPECT_EQ(d.DescrizioneTipoRapporto()->text().toStdString(), k.descrizioneTipo);
        EXPECT_EQ(prova::confermaConLog(d), k.attesi);
        const bool bloccante = !k.attesi.empty() && k.attesi[0].first == 2;
        EXPECT_EQ(d.Changed(), !bloccante) << "only a kind out of the list stops the write";
        if (bloccante) {
            EXPECT_EQ(d.focusWidget(), d.KalInput(k.fuoco));
        } else {
            r->Delete();
        }
    }
    // The list: ten kinds, the ninth on two lines.
    ui::VistaStatica lista;
    sbCaricaVistaTipoRapporto(lista);
    std::string descrizione;
    ASSERT_TRUE(lista.CercaCodice("9", descrizione));
    EXPECT_EQ(descrizione,
              "Lavoratori in esodo ex art. 4 L. 92/2012 (codice utilizzabile nelle\r\n"
              "denunce inviate a partire dal 1/12/2013)");
    for (const char* codice : {"0", "1", "2", "4", "5", "6", "7", "8"})
        EXPECT_TRUE(lista.ContieneCodice(codice)) << codice;
}

// The row's previous pay (800.00) and its days of the band (5) are one or the other: both
// refuse the row, the focus on the previous pay; either alone is written, with the code of the
// piece the pay is for.
TEST_F(DatiRetributiviEnpals, RetribuzionePrecedenteOGiorniFasciaDellaRiga) {
    toolbox::AISArchivio arc;
    ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/exenpdet", 3, 2, 0));
    struct Caso {
        const char* retribuzione;
        const char* giorni;
        bool scritta;
    };
    long progressivo = 0;
    for (const Caso& k :
         {Caso{"800.00", "", true}, Caso{"", "5", true}, Caso{"800.00", "5", false}}) {
        SCOPED_TRACE(std::string(k.retribuzione) + "/" + k.giorni);
        auto r = a.vuoto(24);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo("EXE_PROGRESSIVO_2")->ImpostaIntero(++progressivo);
        frmInsModDatRetExEnp d;
        d.Record(r.get());
        d.NuovaRiga(true);
        d.show();
        prova::digita(d.KalInput(0), "RN");
        prova::digita(d.KalInput(3), "1");
        prova::digita(d.KalInput(4), "01/03/2024");
        prova::digita(d.KalInput(5), "31/03/2024");
        prova::digita(d.KalInput(6), "21");
        prova::digita(d.KalInput(7), "44");
        prova::digita(d.KalInput(15), k.retribuzione);
        prova::digita(d.KalInput(16), k.giorni);
        prova::digita(d.KalInput(14), "IT0AB2400001");
        const auto difetti = prova::confermaConLog(d);
        EXPECT_EQ(d.Changed(), k.scritta);
        if (k.scritta) {
            EXPECT_TRUE(difetti.empty());
            EXPECT_EQ(r->Campo("ENR_CODBRANO")->Valore(), "IT0AB2400001");
            r->Delete();
        } else {
            EXPECT_EQ(difetti, (std::vector<std::pair<int, std::string>>{
                                   {2,
                                    "Retribuzione precedente/Giorni fascia: la compilazione dei "
                                    "due campi \xE8 alternativa fra di loro"}}));
            EXPECT_EQ(d.focusWidget(), d.KalInput(15));
        }
    }
}

// The row's codes in their tables: the qualification 44 of the entertainment qualifications, the
// rate "01" of the declaration area's rates ("Q") and the relief "AG" of the payroll's reliefs
// ("E", the record built by the payroll). Each is described beside its input; a code the table
// does not hold refuses the row, in the order qualification, rate, relief, the focus on the
// first. The relief amount is open only with a relief code and is emptied when it closes.
TEST_F(DatiRetributiviEnpals, CodiciDellaRigaNelleLoroTabelle) {
    const auto record = [](std::size_t lunghezza, char tipo, const char* codice,
                           const char* descrizione) {
        std::string r(lunghezza, '\0');
        r[0] = tipo;
        pds::setTesto(r.data(), pds::ageali::AG_CODICE, codice);
        pds::setTesto(r.data(), pds::Campo{"D", 6, 50, pds::TipoCampo::Testo, 0}, descrizione);
        return r;
    };
    std::string qualifica(pds::catlav::tracciato.lunghezza, '\0');
    pds::setTesto(qualifica.data(), pds::catlav::CATLAV_TREC, "A");
    pds::setIntero(qualifica.data(), pds::catlav::CATLAV_CODICE, 44);
    pds::setTesto(qualifica.data(), pds::catlav::CATLAV_DESCRIZIONE, "Orchestrali");
    testing::creaArchivio(pds::catlav::tracciato, "/usr/lav/base/catlav", {qualifica});
    testing::creaArchivio(pds::ageali::tracciato, "/usr/lav/base/ageali",
                          {record(512, 'Q', "01", "Aliquota ordinaria")});
    testing::creaArchivio(pds::ageali::tracciato, "/usr/pag/base/ageali",
                          {record(512, 'E', "AG", "Agevolazione di prova")});
    mtele->Campo("END_MODULO")->ImpostaValore("P");
    toolbox::AISArchivio arc;
    ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/exenpdet", 3, 2, 0));
    struct Caso {
        const char* qualifica;
        const char* aliquota;
        const char* agevolazione;
        std::vector<std::pair<int, std::string>> attesi;
        int fuoco;
    };
    const Caso casi[] = {
        {"44", "01", "AG", {}, -1},
        {"99",
         "ZZ",
         "XX",
         {{2, "Codice qualifica: valore non valido"},
          {2, "Codice aliquota: valore non valido"},
          {2, "Codice agevolazione: valore non valido"}},
         7},
        {"",
         "",
         "XX",
         {{2, "Codice agevolazione: valore non valido"},
          {1, "Codice qualifica: campo obbligatorio"}},
         2},
    };
    long progressivo = 0;
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.qualifica) + "/" + k.aliquota + "/" + k.agevolazione);
        auto r = a.vuoto(24);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo("EXE_PROGRESSIVO_2")->ImpostaIntero(++progressivo);
        frmInsModDatRetExEnp d;
        d.RecordDenuncia(mtele.get());
        d.Record(r.get());
        d.NuovaRiga(true);
        d.show();
        EXPECT_FALSE(d.KalInput(9)->isEnabled()) << "no relief code yet";
        prova::digita(d.KalInput(0), "RN");
        prova::digita(d.KalInput(3), "1");
        prova::digita(d.KalInput(4), "01/03/2024");
        prova::digita(d.KalInput(5), "31/03/2024");
        prova::digita(d.KalInput(6), "21");
        prova::digita(d.KalInput(7), k.qualifica);
        prova::digita(d.KalInput(1), k.aliquota);
        prova::digita(d.KalInput(2), k.agevolazione);
        EXPECT_TRUE(d.KalInput(9)->isEnabled());
        prova::digita(d.KalInput(9), "100.00");
        if (k.attesi.empty()) {
            EXPECT_EQ(d.Descrizione(7)->text().trimmed().toStdString(), "Orchestrali");
            EXPECT_EQ(d.Descrizione(1)->text().trimmed().toStdString(), "Aliquota ordinaria");
            EXPECT_EQ(d.Descrizione(2)->text().trimmed().toStdString(), "Agevolazione di prova");
        }
        EXPECT_EQ(prova::confermaConLog(d), k.attesi);
        if (k.fuoco >= 0) {
            EXPECT_EQ(d.focusWidget(), d.KalInput(k.fuoco));
            // Clearing the relief code closes its amount and empties it.
            prova::digita(d.KalInput(2), "");
            EXPECT_FALSE(d.KalInput(9)->isEnabled());
            EXPECT_TRUE(r->Campo("ENR_IMPAGE")->Vuoto());
            d.Annulla();
        } else {
            EXPECT_EQ(r->Campo("EXE_AGEVOLAZIONE")->Decimale().testo(2), "100.00");
            r->Delete();
        }
    }
}

// The row's pay type in the pay-type table: described beside its input, chosen with F5 from the
// table's view, and a code the table does not hold refused with the same weight as a missing
// one, so that the row is still written. Without the table every code is refused, after the
// error of its opening.
TEST_F(DatiRetributiviEnpals, TipoRetribuzioneNellaSuaTabella) {
    toolbox::AISArchivio arc;
    ASSERT_TRUE(arc.OpenTable("/usr/lav/0001/exenpdet", 3, 2, 0));
    struct Caso {
        const char* codice;
        const char* descrizione;
        std::vector<std::pair<int, std::string>> attesi;
    };
    const Caso casi[] = {{"RN", "Retribuzione ordinaria", {}},
                         {"P1", "Retribuzione per prestazione", {}},
                         {"ZZ", "", {{1, "Tipo retribuzione: valore non valido"}}}};
    long progressivo = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        auto r = a.vuoto(24);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo("EXE_PROGRESSIVO_2")->ImpostaIntero(++progressivo);
        frmInsModDatRetExEnp d;
        d.Record(r.get());
        d.NuovaRiga(true);
        d.show();
        prova::digita(d.KalInput(0), c.codice);
        EXPECT_EQ(d.Descrizione(0)->text().trimmed().toStdString(), c.descrizione);
        prova::digita(d.KalInput(3), "1");
        prova::digita(d.KalInput(4), "01/03/2024");
        prova::digita(d.KalInput(5), "31/03/2024");
        prova::digita(d.KalInput(6), "21");
        prova::digita(d.KalInput(7), "");
        std::vector<std::pair<int, std::string>> attesi = c.attesi;
        attesi.emplace_back(1, "Codice qualifica: campo obbligatorio");
        EXPECT_EQ(prova::confermaConLog(d), attesi);
        EXPECT_TRUE(d.Changed()) << "no fault of weight 2: the row is written";
    }
    // F5: the pay types of the table, the chosen one stored and described.
    {
        auto r = a.vuoto(24);
        frmInsModDatRetExEnp d;
        d.Record(r.get());
        d.NuovaRiga(true);
        d.show();
        testing::ListaScriptata lista;
        lista.scegli = "P1";
        d.sbListaCodice(0);
        ASSERT_EQ(lista.aperture, 1);
        EXPECT_EQ(lista.righe.size(), 2u);
        EXPECT_EQ(r->Campo("EXE_CODICE")->Valore(), "P1");
        EXPECT_EQ(d.Descrizione(0)->text().trimmed().toStdString(), "Retribuzione per prestazione");
    }
    // No table: the error of its opening, and the code is refused.
    for (const char* parte : {".dat", ".idx"})
        std::filesystem::remove(env::percorsoReale(std::string("/usr/lav/base/codret") + parte));
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: " + a.radice.dati() + "/lav/base/codret", 0);
    EXPECT_FALSE(fnEsisteTipoRetribuzione("RN"));
}

}  // namespace
}  // namespace kal::desk::editor
