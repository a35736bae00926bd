// The row dialogs of an agricultural worker's month: the tariff zones, the pay row with its
// enabling rules and fifteen checks, the figurative events listed under it and their own dialog.
// Fixture: Mario Rossi (RSSMRA80A01H501U), pay row 1 of element 1, March 2024, company 0001.

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <memory>

#include "filing_desk/editor/sezioni/frm_ins_mod_dat_ret_ex_dmag.hpp"
#include "filing_desk/editor/sezioni/frm_ins_mod_dmag_ev_fig.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/zone_tariffarie.hpp"
#include "platform/descriptors/lav/dmag_evf.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_check.hpp"
#include "platform/ui/kal_combo.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "platform/ui/vista_statica.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/lettura_archivi_prova.hpp"

namespace kal::desk::editor {
namespace {

constexpr const char* EXDMAG = "/usr/lav/0001/exdmag";
constexpr const char* DMAG_EVF = "/usr/lav/0001/dmag_evf";

// The messages of one "Conferma", as "level text".
std::vector<std::string> conferma(DialogoRiga& d) {
    desk::prova::LogRegistrato log;
    d.Conferma();
    std::vector<std::string> m;
    if (!log.mostrati.empty())
        for (const auto& v : log.mostrati.back())
            m.push_back(std::to_string(v.livello) + " " + v.testo);
    return m;
}

class DialoghiAgricoli : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* arc : {"exdmag", "dmag_evf"})
            testing::creaArchivio(arc, std::string("/usr/lav/0001/") + arc);
        // The agricultural contract codes: "014" under qualification key 7.
        testing::creaArchivio("qdmag", "/usr/lav/base/qdmag");
        testing::aggiungiRecord("/usr/lav/base/qdmag", testing::CostruttoreRecord("qdmag")
                                                           .intero("QD_CHIAVE", 7)
                                                           .testo("QD_CODICE", "014")
                                                           .dati());
        ASSERT_TRUE(exdmag.OpenTable(EXDMAG, 3, 2, 0));
        denuncia = a.vuoto(26);
        denuncia->Campo("MTTR_PER")->ImpostaValore("MC");
    }
    void TearDown() override { finestreSezioni() = FinestreSezioni{}; }

    // Pay row 1 of Rossi's element 1, valid as it stands: zone "1", contract "014", ordinary pay
    // ("O"), Milan (F205), hired on 1 January 2024.
    std::unique_ptr<toolbox::AISRecord> riga() {
        auto r = a.vuoto(pds::exdmag::tracciato.numeroLayout);
        r->ImpostaNumeroArchivio(exdmag.NumeroArchivio());
        r->Campo("EXD_ANNO")->ImpostaIntero(2024);
        r->Campo("EXD_MESE")->ImpostaIntero(3);
        r->Campo("EXD_POSIZIONE")->ImpostaValore(prova::POSIZIONE);
        r->Campo("EXD_LAVORATORE")->ImpostaValore(prova::CF);
        r->Campo("EXD_PROGRESSIVO")->ImpostaIntero(1);
        r->Campo("EXD_PROGRESSIVO_2")->ImpostaIntero(1);
        for (const auto& [campo, valore] : {std::pair{"DMAGR_ZONAT", "1"},
                                            {"DMAGR_TIPCONTRC", "014"},
                                            {"DMAGR_TIPRETR_R", "O"},
                                            {"DMAGR_CODCOM", "F205"}})
            r->Campo(campo)->ImpostaValore(valore);
        r->Campo("DMAGR_DASS")->ImpostaIntero(testing::giorno(2024, 1, 1));
        return r;
    }
    // The row's dialog, loaded as its section opens it, for an OTD ("1") or OTI ("2") worker.
    std::unique_ptr<frmInsModDatRetExDmag> apri(toolbox::AISRecord& r, int32_t imVar,
                                                const char* manodopera = "2") {
        denuncia->Campo("DMAGD_TIPMAN")->ImpostaValore(manodopera);
        auto d = std::make_unique<frmInsModDatRetExDmag>();
        d->RecordDenuncia(denuncia.get());
        d->Pds(&a.pds);
        d->CodiceAzienda(1);
        d->RetAsTab(true);
        d->ImVar(imVar);
        d->Record(&r);
        d->Form_Load();
        return d;
    }
    // A figurative event of row 1 with its progressive, days and hours, and CISOA pay kind.
    void evento(long progressivo, int dal, int al, const char* giorni = "",
                const char* cadenza = "") {
        testing::CostruttoreRecord e("dmag_evf");
        e.intero("EVF_ANNO", 2024)
            .intero("EVF_MESE", 3)
            .testo("EVF_POSIZIONE", prova::POSIZIONE)
            .testo("EVF_LAVORATORE", prova::CF)
            .intero("EVF_PROGRESSIVO", 1)
            .intero("EVF_PROGRESSIVO_2", 1)
            .intero("EVF_PROGRESSIVO_3", progressivo)
            .data("EVF_DAT_DAL", 2024, 3, dal)
            .data("EVF_DAT_AL", 2024, 3, al)
            .testo("EVF_CADRETR", cadenza);
        if (*giorni != '\0') e.decimale("EVF_EVE_GG", giorni).decimale("EVF_EVE_HH", giorni);
        testing::aggiungiRecord(DMAG_EVF, e.dati());
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    toolbox::AISArchivio exdmag;
    std::unique_ptr<toolbox::AISRecord> denuncia;
};

TEST(ZoneTariffarie, CodiciComeTestoEDescrizioniSuPiuRighe) {
    struct Caso {
        const char* codice;
        bool zona;
        int righe;
    };
    // "13" is offered and accepted although UniEmens no longer foresees it; "01" is no zone.
    for (const Caso& c : {Caso{"4", true, 3}, Caso{"1", true, 2}, Caso{"13", true, 1},
                          Caso{"6", false, 0}, Caso{"01", false, 0}, Caso{"", false, 0}}) {
        std::string descrizione = "prima";
        EXPECT_EQ(fnDescrizioneZonaTariffaria(c.codice, descrizione), c.zona) << c.codice;
        if (!c.zona) {
            EXPECT_EQ(descrizione, "prima") << c.codice;
            continue;
        }
        int righe = 1;
        for (std::size_t p = descrizione.find("\r\n"); p != std::string::npos;
             p = descrizione.find("\r\n", p + 2))
            ++righe;
        EXPECT_EQ(righe, c.righe) << c.codice;
    }
    ui::VistaStatica lista;
    sbCaricaVistaZoneTariffarie(lista);
    EXPECT_EQ(lista.titolo(), "Zone tariffarie");
    ASSERT_EQ(lista.righe().size(), 14u);
    EXPECT_EQ(lista.righe()[0].genere, 0);
    EXPECT_EQ(lista.righe()[0].codice, "Codice");
    EXPECT_EQ(lista.righe()[13].codice, "54");
}

TEST_F(DialoghiAgricoli, ControlliDellaRigaNellOrdineConIlPrimoInputGuasto) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> valori;
        std::vector<std::string> attesi;
        int input;  // the input that takes the focus, -1 none
    };
    const std::string dal = std::to_string(testing::giorno(2024, 3, 10));
    const std::string al = std::to_string(testing::giorno(2024, 3, 5));
    const Caso casi[] = {
        {"valida", {}, {}, -1},
        {"senza zona", {{"DMAGR_ZONAT", ""}}, {"2 Zona tariffaria: campo obbligatorio"}, 0},
        {"zona 6", {{"DMAGR_ZONAT", "6"}}, {"2 Zona tariffaria: valore non valido"}, 0},
        {"contratto fuori tabella",
         {{"DMAGR_TIPCONTRC", "999"}},
         {"2 Codice contratto: valore non valido"},
         2},
        {"senza assunzione", {{"DMAGR_DASS", ""}}, {"2 Data assunzione: campo obbligatorio"}, 6},
        {"comune fuori tabella e categoria 11",
         {{"DMAGR_CODCOM", "Z999"}, {"DMAGR_CATE", "11"}},
         {"2 Codice comune: valore non valido", "2 Categoria: valore non valido"},
         16},
        {"PTA al prima del dal",
         {{"DMAGR_PARTTIME", "1"},
          {"DMAGR_PERDAL12", dal.c_str()},
          {"DMAGR_PERAL12", al.c_str()},
          {"DMAGR_GGPERS12", "2"}},
         {"2 PTA - Al: non pu\xF2 essere minore di giorno Dal"},
         20},
        {"PTA senza al",
         {{"DMAGR_PARTTIME", "2"}, {"DMAGR_PERDAL12", dal.c_str()}, {"DMAGR_GGPERS12", "2"}},
         {"2 PTA - Al: campo obbligatorio"},
         20},
        {"emersione X", {{"DMAGR_TIPOEMERS", "X"}}, {"2 Emersione: valore non valido"}, 13},
        {"emersione totale con le dichiarazioni",
         {{"DMAGR_TIPOEMERS", "T"}, {"DMAGR_DEMINIMIS", "S"}, {"DMAGR_MOBILITA", "S"}},
         {},
         -1},
        // Part-time "3" is no assisted part time: its period is emptied and never checked.
        {"part-time 3", {{"DMAGR_PARTTIME", "3"}, {"DMAGR_PERAL12", al.c_str()}}, {}, -1},
        {"pagamento e agevolazione fuori elenco",
         {{"DMAGR_TIPRETR_R", "V"}, {"DMAGR_CODAGIO", "ZZ"}},
         {"2 Codice retribuzione: valore non valido", "2 Codice agevolazione: valore non valido"},
         3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto r = riga();
        for (const auto& [campo, valore] : c.valori)
            r->Campo(campo)->ImpostaValore(valore);
        auto d = apri(*r, 1);
        EXPECT_EQ(conferma(*d), c.attesi);
        EXPECT_EQ(d->result(), c.attesi.empty() ? QDialog::Accepted : QDialog::Rejected);
        if (c.input >= 0) {
            EXPECT_EQ(d->focusWidget(), d->KalInput(c.input));
        }
    }
    // The part-time "3" row was written with its assisted period emptied.
    auto letta = riga();
    ASSERT_EQ(letta->Refresh(), 0);
    EXPECT_EQ(letta->Campo("DMAGR_PARTTIME")->Valore(), "3");
    EXPECT_TRUE(letta->Campo("DMAGR_PERAL12")->Vuoto());
}

// The row's own declarations and figures each on its field: the supplementary pension share,
// the emersion, the part-time hours and the five check boxes, with their captions.
TEST_F(DialoghiAgricoli, DichiarazioniDellaRigaSuiLoroCampi) {
    auto r = riga();
    auto d = apri(*r, 0);
    const std::pair<int, const char*> input[] = {
        {24, "DMAGR_PERCRM"}, {13, "DMAGR_TIPOEMERS"}, {9, "DMAGR_ORE"}};
    for (const auto& [indice, campo] : input)
        EXPECT_EQ(d->KalInput(indice)->KalMacro(), campo) << indice;
    struct Spunta {
        int indice;
        const char* campo;
        const char* didascalia;
    };
    const Spunta spunte[] = {
        {1, "DMAGR_ACCRIALL", "&Riallineamento"},
        {2, "DMAGR_DEMINIMIS", "Dic&hiarazione requisiti De Minimis"},
        {3, "DMAGR_MOBILITA", "Dichiarazione Mo&bilit\xE0"},
        {7, "DMAGR_APP2E3LIV", "Assunzione apprendisti &2\xB0 e 3\xB0 livello"}};
    for (const Spunta& c : spunte) {
        SCOPED_TRACE(c.campo);
        ASSERT_NE(d->KalCheck(c.indice), nullptr);
        EXPECT_EQ(d->KalCheck(c.indice)->KalMacro(), c.campo);
        EXPECT_EQ(d->KalCheck(c.indice)->text(), ui::daAnsi(c.didascalia));
    }
    // A new row stores "N" for the realignment and the apprentices it was not told about.
    EXPECT_EQ(r->Campo("DMAGR_ACCRIALL")->Valore(), "N");
    EXPECT_EQ(r->Campo("DMAGR_APP2E3LIV")->Valore(), "N");
}

// A contract table that cannot be read proves nothing about the code: the consultant is told why
// and the row is not written with an unchecked contract.
TEST_F(DialoghiAgricoli, TabellaDeiContrattiNonLeggibileRifiutaIlContratto) {
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(
            env::percorsoReale(std::string("/usr/lav/base/qdmag") + estensione));
    prompt.atteso(base::GenereMessaggio::Errore, "> in apertura archivio: /usr/lav/base/qdmag");
    auto r = riga();
    auto d = apri(*r, 1);
    EXPECT_EQ(conferma(*d), std::vector<std::string>{"2 Codice contratto: valore non valido"});
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(d->focusWidget(), d->KalInput(2));
}

TEST_F(DialoghiAgricoli, AbilitazioniDallaManodoperaDalPartTimeEDallAgevolazione) {
    // The theoretical pay's label by the kind of labour.
    for (const auto& [manodopera, etichetta] :
         {std::pair{"1", "Retribuz. teorica giornaliera (RTG)"},
          {"2", "Retribuz. teorica mensile (RTM)"},
          {" ", "Retribuz. teorica "}}) {
        auto r = riga();
        auto d = apri(*r, 1, manodopera);
        EXPECT_EQ(ui::inAnsi(d->EtichettaRetribuzioneTeorica()->text()), etichetta);
    }
    // A relief other than "G1", "G2", "BS" empties and shuts the seven South amounts; typing "G1"
    // opens them only once the part-time code changes.
    auto r = riga();
    r->Campo("DMAGR_CODAGIO")->ImpostaValore("A1");
    r->Campo("DMAGR_SUDIMPTE")->ImpostaValore("350.00");
    r->Campo("DMAGR_SUDESO50")->ImpostaValore("S");
    auto d = apri(*r, 1);
    EXPECT_TRUE(r->Campo("DMAGR_SUDIMPTE")->Vuoto());
    for (int i = 25; i <= 31; ++i)
        EXPECT_FALSE(d->KalInput(i)->isEnabled()) << i;
    prova::digita(d->KalInput(15), "G1");
    EXPECT_FALSE(d->KalInput(31)->isEnabled());
    prova::digita(d->KalInput(10), "1");
    EXPECT_TRUE(d->KalInput(31)->isEnabled());
    EXPECT_TRUE(d->KalInput(19)->isEnabled());
    EXPECT_FALSE(d->lblEsonero50()->isHidden());
    // The pay code's description beside it, on one line.
    EXPECT_FALSE(d->lblDescrizioneRetribuzione()->text().isEmpty());
    // An emptied municipality leaves six blanks as its ISTAT code.
    prova::digita(d->KalInput(16), "");
    EXPECT_EQ(r->Campo("DMAGR_ISTAT")->Testo(), "      ");
    // A new row stores "N" for its unticked resignation before anything is typed.
    auto nuova = riga();
    auto dn = apri(*nuova, 0);
    EXPECT_EQ(nuova->Campo("DMAGR_DIMISS")->Valore(), "N");
}

TEST_F(DialoghiAgricoli, EventiFigurativiNumeratiEControllatiConLaRiga) {
    // Events 1, 2 and 5: the next one is 6, gaps are not filled.
    evento(1, 4, 5);
    evento(2, 11, 12, "2");
    evento(5, 18, 18, "", "G");
    auto r = riga();
    r->Campo("DMAGR_TIPRETR_R")->ImpostaValore("N");
    r->Campo("DMAGR_PARTTIME")->ImpostaValore("1");
    r->Campo("DMAGR_PERDAL12")->ImpostaIntero(testing::giorno(2024, 3, 1));
    r->Campo("DMAGR_PERAL12")->ImpostaIntero(testing::giorno(2024, 3, 31));
    r->Campo("DMAGR_GGPERS12")->ImpostaValore("3");
    auto d = apri(*r, 1);
    EXPECT_EQ(d->fnCercaUltimoRigo(), 6);
    EXPECT_EQ(d->Eventi().lista->RowCount(), 3);
    EXPECT_TRUE(d->Eventi().modifica->isEnabled());
    // OTI, maternity pay ("N"), assisted part time: an event without days and hours fails twice,
    // and the focus goes to the list.
    EXPECT_EQ(conferma(*d),
              (std::vector<std::string>{
                  "2 Eventi figurativi (Dal 04/03/2024 Al 05/03/2024) - Giornate evento: campo "
                  "obbligatorio",
                  "2 Eventi figurativi (Dal 04/03/2024 Al 05/03/2024) - Ore evento: campo "
                  "obbligatorio",
                  "2 Eventi figurativi (Dal 18/03/2024 Al 18/03/2024) - Giornate evento: campo "
                  "obbligatorio",
                  "2 Eventi figurativi (Dal 18/03/2024 Al 18/03/2024) - Ore evento: campo "
                  "obbligatorio"}));
    EXPECT_EQ(d->focusWidget(), d->Eventi().lista);
    // The same events with an OTD worker: none owes days; with CISOA pay ("C") only the events
    // without their pay kind fail.
    d = apri(*r, 1, "1");
    EXPECT_TRUE(conferma(*d).empty());
    r->Campo("DMAGR_TIPRETR_R")->ImpostaValore("C");
    d = apri(*r, 1, "1");
    EXPECT_EQ(conferma(*d), (std::vector<std::string>{
                                "2 Eventi figurativi (Dal 04/03/2024 Al 05/03/2024) - CISOA - Tipo "
                                "retribuzione: campo obbligatorio",
                                "2 Eventi figurativi (Dal 11/03/2024 Al 12/03/2024) - CISOA - Tipo "
                                "retribuzione: campo obbligatorio"}));
}

TEST_F(DialoghiAgricoli, NuovoEventoDallaListaELaRigaAnnullataNonLasciaEventi) {
    auto r = riga();
    auto d = apri(*r, 0);
    EXPECT_FALSE(d->Eventi().modifica->isEnabled());
    EXPECT_FALSE(d->Eventi().elimina->isEnabled());
    // Ctrl+F8 opens the event dialog on progressive 1 of the row, which the user fills in.
    std::vector<int32_t> progressivi;
    finestreSezioni().eseguiDialogo = [&](DialogoRiga& e) {
        progressivi.push_back(
            static_cast<int32_t>(e.Record()->Campo("EVF_PROGRESSIVO_3")->Intero()));
        prova::digita(e.Input(0), "04/03/2024");
        prova::digita(e.Input(1), "06/03/2024");
        prova::digita(e.Input(2), "3");
        e.Conferma();
    };
    EXPECT_TRUE(d->KeyUp(119, Qt::ControlModifier));
    EXPECT_TRUE(d->KeyUp(119, Qt::ControlModifier));
    EXPECT_EQ(progressivi, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(d->Eventi().lista->RowCount(), 2);
    EXPECT_EQ(testing::contaRecord(DMAG_EVF), 2);
    // Deleting the last of the two selects the one left.
    d->Eventi().lista->SelectRow(2);
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    d->Eventi().ButtonClick("Elimina");
    EXPECT_EQ(d->Eventi().lista->RowCount(), 1);
    EXPECT_EQ(d->Eventi().lista->SelectedRow(), 1);
    // The new row given up takes its event with it.
    d->Annulla();
    EXPECT_EQ(testing::contaRecord(DMAG_EVF), 0);
}

TEST_F(DialoghiAgricoli, EventoFigurativoAbilitazioniEControlli) {
    toolbox::AISArchivio evf;
    ASSERT_TRUE(evf.OpenTable(DMAG_EVF, 3, 2, 0));
    auto datRet = riga();
    denuncia->Campo("DMAGD_TIPMAN")->ImpostaValore("2");
    auto nuovo = [&] {
        auto e = a.vuoto(pds::dmag_evf::tracciato.numeroLayout);
        e->ImpostaNumeroArchivio(evf.NumeroArchivio());
        for (const auto& [evento, rigaDr] : pds::dmag_evf::CHIAVE_EVENTO_ELEMENTO)
            e->Campo(evento->nome)->ImpostaValore(datRet->Campo(rigaDr->nome)->Valore());
        e->Campo("EVF_PROGRESSIVO_3")->ImpostaIntero(1);
        return e;
    };
    auto apriEvento = [&](toolbox::AISRecord& e, int32_t imVar) {
        auto d = std::make_unique<frmInsModDmagEvFig>();
        d->RecordDenuncia(denuncia.get());
        d->RecordDatRet(datRet.get());
        d->CodiceAzienda(1);
        d->ImVar(imVar);
        d->Record(&e);
        d->Form_Load();
        return d;
    };
    // A new event: only "Dal" is open until it has a day.
    auto e = nuovo();
    auto d = apriEvento(*e, 0);
    EXPECT_TRUE(d->Input(0)->isEnabled());
    for (int i = 1; i < d->NumeroInput(); ++i)
        EXPECT_FALSE(d->Input(i)->isEnabled()) << i;
    EXPECT_FALSE(d->TipoRetribuzione()->isEnabled());
    prova::digita(d->Input(0), "10/03/2024");
    EXPECT_TRUE(d->Input(9)->isEnabled());
    EXPECT_TRUE(d->TipoRetribuzione()->isEnabled());

    struct Caso {
        const char* nome;
        const char* pagamento;
        const char* partTime;
        const char* al;
        const char* giorni;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"al prima del dal",
         "O",
         "",
         "09/03/2024",
         "",
         {"2 Al: non pu\xF2 essere minore di data Dal"}},
        {"al uguale al dal", "O", "", "10/03/2024", "", {}},
        {"OTI malattia part-time agevolato senza giornate",
         "S",
         "1",
         "12/03/2024",
         "",
         {"2 Giornate evento: campo obbligatorio", "2 Ore evento: campo obbligatorio"}},
        {"part-time 3", "S", "3", "12/03/2024", "", {}},
        {"CISOA senza tipo retribuzione",
         "C",
         "",
         "12/03/2024",
         "3",
         {"2 CISOA - Tipo retribuzione: campo obbligatorio"}},
        {"donazione senza tipo retribuzione", "B", "", "12/03/2024", "3", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        datRet->Campo("DMAGR_TIPRETR_R")->ImpostaValore(c.pagamento);
        datRet->Campo("DMAGR_PARTTIME")->ImpostaValore(c.partTime);
        auto ev = nuovo();
        auto de = apriEvento(*ev, 0);
        prova::digita(de->Input(0), "10/03/2024");
        prova::digita(de->Input(1), c.al);
        if (*c.giorni != '\0') prova::digita(de->Input(2), c.giorni);
        EXPECT_EQ(conferma(*de), c.attesi);
    }
    // The accepted event is in dmag_evf; emptying its "Dal" empties it all, "Annulla" brings it
    // back.
    auto scritto = nuovo();
    ASSERT_EQ(scritto->Refresh(), 0);
    EXPECT_EQ(scritto->Campo("EVF_DAT_AL")->Intero(), testing::giorno(2024, 3, 12));
    auto dm = apriEvento(*scritto, 1);
    EXPECT_TRUE(dm->Input(0)->isEnabled());
    prova::digita(dm->Input(0), "");
    EXPECT_TRUE(scritto->Campo("EVF_DAT_AL")->Vuoto());
    EXPECT_TRUE(scritto->Campo("EVF_EVE_GG")->Vuoto());
    EXPECT_FALSE(dm->Input(1)->isEnabled());
    dm->Annulla();
    EXPECT_EQ(scritto->Campo("EVF_DAT_AL")->Intero(), testing::giorno(2024, 3, 12));
    EXPECT_FALSE(dm->Changed());
}

}  // namespace
}  // namespace kal::desk::editor
