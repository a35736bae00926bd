// The row windows of the company declaration's statistical information, interprofessional funds,
// other debit items and solidarity-fund adjustments: their rules, checks, code lists and what
// they write into the company-declaration archive.

#include <gtest/gtest.h>

#include <QLabel>

#include "filing_desk/editor/sezioni/finestre_denuncia_aziendale.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/codici_dm10_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/lista_scriptata.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk::editor {
namespace {

constexpr int LAYOUT_TELE_DA = pds::tele_da::tracciato.numeroLayout;
constexpr const char* TELE_DA = "/usr/lav/0001/tele_da";

using testing::codiceDM10;

struct Messaggio {
    int livello;
    std::string testo;
    bool operator==(const Messaggio&) const = default;
};

class FinestreDenunciaAziendale : public ::testing::Test {
  protected:
    void SetUp() override {
        desk::prova::assicuraApplicazioneQt();
        ASSERT_TRUE(pds.ApriDescrittore("lavmente"));
        testing::creaArchivio("tele_da", TELE_DA);
        // DM10 codes: a statistical one, a fund, a revocation, two other debit causals.
        testing::creaArchivio("codm10", "/usr/lav/base/codm10");
        for (const auto& [codice, mappa] : std::vector<std::pair<const char*, int>>{
                 {"ST01", 1}, {"FAPI", 2}, {"REVO", 3}, {"M020", 9}, {"M021", 9}})
            ASSERT_EQ(testing::aggiungiRecord("/usr/lav/base/codm10", codiceDM10(codice, mappa)),
                      0);
        ASSERT_TRUE(archivio.OpenTable(TELE_DA, 3, 2, 0));
    }

    // A row of the declaration of March 2024 (or of the month given), bound to the archive.
    std::unique_ptr<toolbox::AISRecord> riga(const char* tipo, int progressivo, int mese = 3) {
        auto r = pds.RecordVuoto(LAYOUT_TELE_DA);
        r->ImpostaNumeroArchivio(archivio.NumeroArchivio());
        r->Campo("TDATR")->ImpostaValore(tipo);
        r->Campo("TDAANNO")->ImpostaIntero(2024);
        r->Campo("TDAMESE")->ImpostaIntero(mese);
        r->Campo("TDAMATRINPS")->ImpostaValore("1234567890");
        r->Campo("TDAPROREC")->ImpostaIntero(progressivo);
        return r;
    }
    int conta() {
        auto r = riga("", 0);
        r->Svuota();
        int n = 0;
        for (int s = r->Requery(); s == 0; s = r->MoveNext())
            ++n;
        return n;
    }
    // Confirms the window: the messages of its check (none when it wrote without remarks).
    std::vector<Messaggio> conferma(DialogoRiga& d) {
        desk::prova::LogRegistrato log;
        d.Conferma();
        std::vector<Messaggio> m;
        if (!log.mostrati.empty())
            for (const auto& v : log.mostrati.back())
                m.push_back({v.livello, v.testo});
        return m;
    }

    testing::RadiceTemporanea radice;
    toolbox::PdsDescrittore pds;
    toolbox::AISArchivio archivio;
};

TEST_F(FinestreDenunciaAziendale, ControlliDelleFinestre) {
    struct Caso {
        const char* nome;
        int indice;
        const char* tipo;
        std::vector<std::pair<const char*, const char*>> valori;
        std::vector<Messaggio> attesi;
        bool scritta;
    };
    const Caso casi[] = {
        {"statistica vuota", 0, "IS", {}, {{2, "Tipo: campo obbligatorio"}}, false},
        {"statistica di altra mappatura",
         0,
         "IS",
         {{"TDAINFSTATIP", "M020"}},
         {{1, "Tipo: valore non valido"}},
         true},
        {"statistica senza dipendenti", 0, "IS", {{"TDAINFSTATIP", "ST01"}}, {}, true},
        {"conguaglio senza approvazione",
         11,
         "CA",
         {{"TDAASODEBIMP", "10"}},
         {{2, "Numero approvazione: campo obbligatorio"}},
         false},
        {"conguaglio a importi zero", 11, "CA", {{"TDAASONUM", "A00001"}}, {}, true},
        {"partita senza causale",
         7,
         "AD",
         {{"TDADEBSOM", "50"}},
         {{2, "Causale: campo obbligatorio"}},
         false},
        {"partita di altra mappatura",
         7,
         "AD",
         {{"TDADEBCAU", "ST01"}},
         {{1, "Causale: valore non valido"}},
         true},
        {"partita in regola", 7, "AD", {{"TDADEBCAU", "M020"}, {"TDADEBSOM", "120.50"}}, {}, true},
        {"adesione senza codice", 1, "FI", {}, {{2, "Codice fondo: campo obbligatorio"}}, false},
        {"adesione con codice di revoca",
         1,
         "FI",
         {{"TDAFONINTCOD", "REVO"}},
         {{1, "Codice fondo: valore non valido"}},
         true},
        {"adesione in regola",
         1,
         "FI",
         {{"TDAFONINTCOD", "FAPI"}, {"TDAFONINTDIP", "12"}},
         {},
         true},
    };
    // A warning (level 1) is shown and the row is written all the same.
    int progressivo = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const int prima = conta();
        auto r = riga(c.tipo, ++progressivo);
        for (const auto& [nome, valore] : c.valori)
            ASSERT_TRUE(r->Campo(nome)->ImpostaValore(valore)) << nome;
        auto d = fnFinestraRigaDenunciaAziendale(c.indice);
        ASSERT_NE(d, nullptr);
        d->Record(r.get());
        d->ImVar(0);
        EXPECT_EQ(conferma(*d), c.attesi);
        EXPECT_EQ(conta(), prima + (c.scritta ? 1 : 0));
    }
    // The lists whose rows are code-and-amount rows or have their own windows elsewhere.
    for (int indice : {2, 10})
        EXPECT_EQ(fnFinestraRigaDenunciaAziendale(indice), nullptr);
}

TEST_F(FinestreDenunciaAziendale, AltrePartiteGiorniOOreECausaleUnica) {
    // A stored row with both days and hours: the days stay, the hours go.
    auto stored = riga("AD", 1);
    stored->Campo("TDADEBCAU")->ImpostaValore("M020");
    stored->Campo("TDADEBGIO")->ImpostaIntero(3);
    stored->Campo("TDADEBORE")->ImpostaValore("8");
    ASSERT_EQ(stored->Save(1), 0);
    const std::string comeSalvata = stored->Buffer();
    {
        frmAltrePartiteADebito d;
        d.Record(stored.get());
        d.ImVar(1);
        EXPECT_TRUE(stored->Campo("TDADEBORE")->Vuoto());
        EXPECT_FALSE(d.KalInput(17)->isEnabled());
        EXPECT_TRUE(d.KalInput(15)->isEnabled());
        // An existing row keeps its causal.
        EXPECT_FALSE(d.KalInput(4)->isEnabled());
        d.Annulla();
        EXPECT_EQ(stored->Buffer(), comeSalvata);
    }
    // Emptying the days opens the hours again; hours typed close the days.
    {
        auto nuova = riga("AD", 2);
        frmAltrePartiteADebito d;
        d.Record(nuova.get());
        d.ImVar(0);
        editor::prova::digita(d.KalInput(15), "2");
        EXPECT_FALSE(d.KalInput(17)->isEnabled());
        editor::prova::digita(d.KalInput(15), "");
        EXPECT_TRUE(d.KalInput(17)->isEnabled());
        editor::prova::digita(d.KalInput(17), "4");
        EXPECT_FALSE(d.KalInput(15)->isEnabled());
        // A causal that another debit item of the declaration holds.
        editor::prova::digita(d.KalInput(4), "M020");
        EXPECT_EQ(conferma(d),
                  (std::vector<Messaggio>{{2, "Causale: gi\xE0 presente in archivio"}}));
        editor::prova::digita(d.KalInput(4), "M021");
        EXPECT_TRUE(conferma(d).empty());
    }
    // The same causal in the declaration of another month is a row of its own.
    auto altroMese = riga("AD", 1, 4);
    altroMese->Campo("TDADEBCAU")->ImpostaValore("M020");
    frmAltrePartiteADebito d;
    d.Record(altroMese.get());
    d.ImVar(0);
    EXPECT_TRUE(conferma(d).empty());
    EXPECT_EQ(conta(), 3);
}

TEST_F(FinestreDenunciaAziendale, FondiAdesioneERevoca) {
    auto r = riga("FI", 1);
    frmFondiInterProf d;
    d.Record(r.get());
    // A new row starts as an adhesion.
    EXPECT_EQ(r->Campo("TDAFONINTTIP")->Valore(), "A");
    EXPECT_EQ(d.KalLabel()->text().toStdString(), "Codice fondo");
    EXPECT_TRUE(d.KalInput(2)->isEnabled());
    editor::prova::digita(d.KalInput(1), "FAPI");
    editor::prova::digita(d.KalInput(2), "7");
    // The revocation empties the code and the workers and closes the workers' input.
    emit d.KalCombo()->activated(d.KalCombo()->CercaValore("R"));
    EXPECT_EQ(r->Campo("TDAFONINTTIP")->Valore(), "R");
    EXPECT_TRUE(r->Campo("TDAFONINTCOD")->Vuoto());
    EXPECT_TRUE(r->Campo("TDAFONINTDIP")->Vuoto());
    EXPECT_FALSE(d.KalInput(2)->isEnabled());
    EXPECT_EQ(d.KalLabel()->text().toStdString(), "Codice revoca");
    EXPECT_EQ(conferma(d), (std::vector<Messaggio>{{2, "Codice revoca: campo obbligatorio"}}));
    // A stored kind that is neither: any code, the label as it stands.
    auto strano = riga("FI", 2);
    strano->Campo("TDAFONINTTIP")->ImpostaValore("X");
    strano->Campo("TDAFONINTDIP")->ImpostaIntero(4);
    frmFondiInterProf altro;
    altro.Record(strano.get());
    EXPECT_EQ(altro.KalLabel()->text().toStdString(), "Codice");
    EXPECT_FALSE(altro.KalInput(2)->isEnabled());
    EXPECT_TRUE(strano->Campo("TDAFONINTDIP")->Vuoto());
    EXPECT_EQ(altro.fnMappaturaTipo(), 0);
}

TEST_F(FinestreDenunciaAziendale, ListeDeiCodici) {
    testing::ListaScriptata lista;
    // The fund codes of an adhesion: the chosen code is cut from its record into the field.
    auto fondo = riga("FI", 1);
    frmFondiInterProf fi;
    fi.Record(fondo.get());
    lista.scegli = "FAPI";
    fi.sbListaCodici();
    EXPECT_EQ(fondo->Campo("TDAFONINTCOD")->Valore(), "FAPI");
    ASSERT_EQ(lista.righe.size(), 1u);
    // The debit causals: only mapping 9.
    auto partita = riga("AD", 1);
    frmAltrePartiteADebito ad;
    ad.Record(partita.get());
    lista.scegli = "M021";
    ad.sbListaCausali();
    EXPECT_EQ(partita->Campo("TDADEBCAU")->Valore(), "M021");
    EXPECT_EQ(lista.righe.size(), 2u);
    // An empty table: the list opens on no codes and the field stays as it was.
    auto statistica = riga("IS", 1);
    testing::creaArchivio("codm10", "/usr/lav/base/codm10");
    frmInformazioniStatistiche is;
    is.Record(statistica.get());
    lista.scegli = "ST01";
    is.sbListaCodici();
    EXPECT_TRUE(lista.righe.empty());
    EXPECT_TRUE(statistica->Campo("TDAINFSTATIP")->Vuoto());
    EXPECT_EQ(lista.aperture, 3);
}

TEST_F(FinestreDenunciaAziendale, TitoliEModalita) {
    const std::pair<int, const char*> titoli[] = {{0, "Informazioni statistiche"},
                                                  {1, "Fondi interprofessionali"},
                                                  {7, "Altre partite a debito"},
                                                  {11, "Conguagli F.Solidariet\xE0"}};
    for (const auto& [indice, titolo] : titoli)
        EXPECT_EQ(ui::inAnsi(fnFinestraRigaDenunciaAziendale(indice)->windowTitle()), titolo);
    // A solidarity-fund adjustment changed keeps every input open, its number included.
    auto r = riga("CA", 1);
    r->Campo("TDAASONUM")->ImpostaValore("A00001");
    frmInsModCongAso d;
    d.Record(r.get());
    d.ImVar(1);
    for (int i = 0; i < d.NumeroInput(); ++i)
        EXPECT_TRUE(d.Input(i)->isEnabled()) << i;
    // The statistical code stays open in a change too.
    frmInformazioniStatistiche is;
    is.Record(r.get());
    is.ImVar(1);
    EXPECT_TRUE(is.Input(0)->isEnabled());
}

class RappresentanzaSindacale : public FinestreDenunciaAziendale {
  protected:
    void SetUp() override {
        FinestreDenunciaAziendale::SetUp();
        for (const char* t : {"codconf", "fedsind"})
            testing::creaArchivio(t, std::string("/usr/lav/base/") + t);
        testing::aggiungiRecord("/usr/lav/base/codconf",
                                testing::CostruttoreRecord("codconf")
                                    .testo("CCF_TIPO", "A")
                                    .testo("CCF_CODICE", "C011")
                                    .testo("CCF_DESCRIZIONE", "Industria metalmeccanica")
                                    .dati());
        testing::aggiungiRecord("/usr/lav/base/fedsind", testing::CostruttoreRecord("fedsind")
                                                             .testo("FSI_TIPO", "A")
                                                             .testo("FSI_CODICE", "FIOM")
                                                             .testo("FSI_DESCRIZIONE", "FIOM CGIL")
                                                             .dati());
    }
};

TEST_F(RappresentanzaSindacale, ControlliEPeriodoDellaDenuncia) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> valori;
        std::vector<Messaggio> attesi;
    };
    const Caso casi[] = {
        {"senza contratto", {}, {{2, "Cod.contratto: campo obbligatorio"}}},
        {"federazione vuota accettata", {{"TDASINCONTR", "C011"}}, {}},
        {"contratto e federazione sconosciuti",
         {{"TDASINCONTR", "X999"}, {"TDASINFEDER", "ABCD"}},
         {{2, "Cod.contratto: valore non valido"}, {2, "Cod.federazione: valore non valido"}}},
        {"tutto vuoto",
         {{"TDASINMESE", ""}, {"TDASINANNO", ""}},
         {{2, "Mese: campo obbligatorio"},
          {2, "Anno: campo obbligatorio"},
          {2, "Cod.contratto: campo obbligatorio"}}},
    };
    int progressivo = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const int prima = conta();
        auto r = riga("SN", ++progressivo);
        frmInsModRapprSindac d;
        d.Record(r.get());
        d.ImVar(0);
        // A new row takes the declaration's month and year.
        EXPECT_EQ(r->Campo("TDASINMESE")->Intero(), 3);
        EXPECT_EQ(r->Campo("TDASINANNO")->Intero(), 2024);
        for (const auto& [nome, valore] : c.valori)
            ASSERT_TRUE(r->Campo(nome)->ImpostaValore(valore)) << nome;
        EXPECT_EQ(conferma(d), c.attesi);
        EXPECT_EQ(conta(), prima + (c.attesi.empty() ? 1 : 0));
    }
}

TEST_F(RappresentanzaSindacale, DescrizioniEListe) {
    auto r = riga("SN", 1);
    r->Campo("TDASINCONTR")->ImpostaValore("C011");
    r->Campo("TDASINFEDER")->ImpostaValore("FIOM");
    frmInsModRapprSindac d;
    d.Record(r.get());
    d.ImVar(1);
    // A change shows both descriptions.
    EXPECT_EQ(d.Label(0)->text().toStdString(), "Industria metalmeccanica");
    EXPECT_EQ(d.Label(2)->text().toStdString(), "FIOM CGIL");
    // A code not in the table leaves the description beside it.
    editor::prova::digita(d.KalInput(0), "X999");
    EXPECT_EQ(d.Label(0)->text().toStdString(), "Industria metalmeccanica");
    // F5 writes the chosen code; the pick leaves the description as it was.
    testing::ListaScriptata lista;
    lista.scegli = "FIOM";
    r->Campo("TDASINFEDER")->ImpostaValore("");
    d.Label(2)->setText("");
    d.sbListaCodici(2);
    EXPECT_EQ(lista.titolo, "Federazioni sindacali");
    EXPECT_EQ(r->Campo("TDASINFEDER")->Valore(), "FIOM");
    EXPECT_EQ(d.Label(2)->text().toStdString(), "");
    // "Annulla" puts the row back as it was handed over.
    d.Annulla();
    EXPECT_EQ(r->Campo("TDASINCONTR")->Valore(), "C011");
}

}  // namespace
}  // namespace kal::desk::editor
