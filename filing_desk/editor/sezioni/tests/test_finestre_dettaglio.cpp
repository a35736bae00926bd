// The detail windows the worker sections open: the regularisation act of the worker's or of the
// company's month, the company-contribution detail of an exemption and the reconciliation detail
// of a mapped amount, opened from their sections as the consultant opens them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <filesystem>
#include <map>

#include "filing_desk/editor/c_validate.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/editor/sezioni/frm_dett_regol.hpp"
#include "filing_desk/editor/sezioni/frm_esonero190_dettaglio.hpp"
#include "filing_desk/editor/sezioni/frm_gestione_tele_ril.hpp"
#include "filing_desk/editor/sezioni/kal_list_view.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/editor/sezioni/uc_altre_deb_cred.hpp"
#include "filing_desk/editor/sezioni/uc_anag_dipendenti.hpp"
#include "filing_desk/editor/sezioni/uc_contrib_aggiuntiva.hpp"
#include "filing_desk/editor/sezioni/uc_quadratura_lav.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "filing_engine/driver/esportazioni.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mapdm.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_display.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/testo_qt.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/codici_dm10_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/decimali_salvati_prova.hpp"

namespace kal::desk::editor {
namespace {

using prova::digita;

std::vector<std::string> conferma(DialogoRiga& d) {
    desk::prova::LogRegistrato log;
    d.Conferma();
    std::vector<std::string> m;
    if (!log.mostrati.empty())
        for (const auto& v : log.mostrati.back())
            m.push_back(std::to_string(v.livello) + " " + v.testo);
    return m;
}

std::string valore(const toolbox::AISRecord& r, const char* campo) {
    return r.Campo(campo)->Valore();
}

// ---------------------------------------------------------------------------------------------
// Regularisation act

class DettaglioRegolarizzazione : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("atele", "/usr/lav/0001/atele");
        ASSERT_TRUE(mtele.OpenTable("/usr/lav/0001/mtele", 3, 2, 0));
        ASSERT_TRUE(atele.OpenTable("/usr/lav/0001/atele", 3, 2, 0));
    }
    // The worker's record of the month with every act field filled, bound to its archive.
    std::unique_ptr<toolbox::AISRecord> lavoratore(const char* tipo) {
        auto r = a.mtele();
        r->ImpostaNumeroArchivio(mtele.NumeroArchivio());
        for (const auto& [campo, v] : {std::pair{"MTDTIPREG", tipo},
                                       {"MTDCODENTRED", "02"},
                                       {"MTDATTOIDENT", "VERB-2024-118"},
                                       {"MTDATTOIDINVIO", "INPS-7781"}})
            r->Campo(campo)->ImpostaValore(v);
        r->Campo("MTDATTODATA")->ImpostaIntero(core::numeroGiorno(2024, 2, 15));
        return r;
    }
    prova::Ambiente a;
    testing::PromptScriptato prompt;
    toolbox::AISArchivio mtele, atele;
};

constexpr const char* MACRO_LAVORATORE = "MTDCODENTRED|MTDATTODATA|MTDATTOIDENT|MTDATTOIDINVIO";

TEST_F(DettaglioRegolarizzazione, CampiRichiestiPerTipo) {
    struct Caso {
        const char* tipo;
        std::array<bool, 4> attivi;  // authority, date, act, submission
        std::vector<std::string> vuoti;
    };
    const Caso casi[] = {
        {"RS",
         {false, false, false, true},
         {"2 Identificativo invio atto INPS: campo obbligatorio"}},
        {"PE",
         {false, true, true, true},
         {"2 Data atto: campo obbligatorio", "2 Identificativo atto: campo obbligatorio"}},
        {"VE",
         {true, true, true, true},
         {"2 Codice ente redattore: campo obbligatorio", "2 Data atto: campo obbligatorio",
          "2 Identificativo atto: campo obbligatorio",
          "2 Identificativo invio atto INPS: campo obbligatorio"}},
        {"VN",
         {true, true, true, true},
         {"2 Codice ente redattore: campo obbligatorio", "2 Data atto: campo obbligatorio",
          "2 Identificativo atto: campo obbligatorio",
          "2 Identificativo invio atto INPS: campo obbligatorio"}},
        {"",
         {false, true, false, true},
         {"2 Data atto: campo obbligatorio",
          "2 Identificativo invio atto INPS: campo obbligatorio"}},
    };
    const char* campi[] = {"MTDCODENTRED", "MTDATTODATA", "MTDATTOIDENT", "MTDATTOIDINVIO"};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        auto r = lavoratore(c.tipo);
        const std::string prima = r->Buffer();
        {
            frmDettRegol d;
            d.MacroCampi(MACRO_LAVORATORE);
            d.Record(r.get());
            d.Form_Load();
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(d.Input(i)->isEnabled(), c.attivi[static_cast<std::size_t>(i)]) << i;
                // A field whose input is off is emptied at load; the submission is never.
                EXPECT_EQ(r->Campo(campi[i])->Vuoto(), !c.attivi[static_cast<std::size_t>(i)]) << i;
            }
            // "Annulla" gives back what the load emptied.
            d.Annulla();
            EXPECT_EQ(r->Buffer(), prima);
        }
        frmDettRegol d;
        d.MacroCampi(MACRO_LAVORATORE);
        d.Record(r.get());
        for (int i = 0; i < 4; ++i)
            if (d.Input(i)->isEnabled()) digita(d.Input(i), "");
        EXPECT_EQ(conferma(d), c.vuoti);
        EXPECT_EQ(a.conta("mtele"), 0);
    }
}

TEST_F(DettaglioRegolarizzazione, EnteNonValidoEScritturaDelRecord) {
    // The worker's record from his section: a code outside 01-07 refused, a listed one written.
    auto r = lavoratore("VE");
    ucAnagDipendenti s;
    a.ospita(s, *r);
    ASSERT_TRUE(s.cmdDettaglio()->isEnabled());
    std::vector<std::vector<std::string>> esiti;
    finestreSezioni().eseguiDialogo = [&esiti](DialogoRiga& d) {
        auto& regol = dynamic_cast<frmDettRegol&>(d);
        EXPECT_EQ(ui::inAnsi(regol.lblDesCodEnte()->text()), "I.N.A.I.L.");
        digita(d.Input(0), "08");
        EXPECT_EQ(regol.lblDesCodEnte()->text(), "");
        esiti.push_back(conferma(d));
        digita(d.Input(0), "05");
        EXPECT_EQ(ui::inAnsi(regol.lblDesCodEnte()->text()), "Agenzia delle Entrate");
        esiti.push_back(conferma(d));
    };
    s.cmdDettaglio()->click();
    ASSERT_EQ(esiti.size(), 2U);
    EXPECT_EQ(esiti[0], std::vector<std::string>{"2 Codice ente redattore: valore non valido"});
    EXPECT_TRUE(esiti[1].empty());
    auto letto = a.mtele();
    letto->ImpostaNumeroArchivio(mtele.NumeroArchivio());
    ASSERT_EQ(letto->Refresh(), 0);
    EXPECT_EQ(valore(*letto, "MTDCODENTRED"), "05");
    EXPECT_EQ(valore(*letto, "MTDATTOIDENT"), "VERB-2024-118");
}

TEST_F(DettaglioRegolarizzazione, DellAziendaEScritturaRifiutata) {
    // The company's record: the kind and the fields are the "AT" ones.
    auto r = a.vuoto(3);
    r->Campo("ATTIPREG")->ImpostaValore("RS");
    r->Campo("ATATTODATA")->ImpostaIntero(core::numeroGiorno(2024, 2, 15));
    r->Campo("ATATTOIDINVIO")->ImpostaValore("INPS-7781");
    frmDettRegol d;
    d.MacroCampi("ATCODENTRED|ATATTODATA|ATATTOIDENT|ATATTOIDINVIO");
    EXPECT_EQ(d.fnCampoTipoRegolarizzazione(), "ATTIPREG");
    d.Record(r.get());
    EXPECT_FALSE(d.Input(1)->isEnabled());
    EXPECT_TRUE(r->Campo("ATATTODATA")->Vuoto());
    // Not bound to an open archive: the write fails, the dialog stays with its record.
    prompt.atteso(base::GenereMessaggio::Errore, "SCRITTURA:");
    EXPECT_TRUE(conferma(d).empty());
    EXPECT_FALSE(d.Changed());
    EXPECT_TRUE(prompt.esaurito());
    // A list without names leaves every input off and unbound.
    frmDettRegol senzaNomi;
    senzaNomi.Record(r.get());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(senzaNomi.Input(i)->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Company-contribution detail of the exemption

// The exemption figures of March 2024 of an employee with 1,000.00 of taxable pay at 33%: the
// total contribution 330.00, the employee's 9.19% 91.90, solidarity funds 4.50, additional
// contributions 3.00, compensatory measures 2.10, maternity top-up 1.00, INAIL 12.00 in the
// companion record. Subtotal: 330.00 - 91.90 - 4.50 - 3.00 - 12.00 - 2.10 - 1.00 = 215.50.
class DettaglioEsonero : public ::testing::Test {
  protected:
    void SetUp() override {
        r = a.teleR();
        r2 = a.vuoto(34);
        for (const auto& [campo, v] : {std::pair{"TRRIMPONIB_C", "1000.00"},
                                       {"TRRPERCTOT", "33.00"},
                                       {"TRESO190DETTOT", "330.00"},
                                       {"TRESO190DETDIP", "91.90"},
                                       {"TRESO190DETRES", "4.50"},
                                       {"TRESO190DETCIGS", "3.00"},
                                       {"TRESO190DETTES", "2.10"},
                                       {"TRESO190DETMAT", "1.00"},
                                       {"TRESO190AZI", "1234.57"},
                                       {"TRESOTRASIMP", "180.40"}})
            r->Campo(campo)->ImpostaValore(v);
        r2->Campo("TR2ESO190DETINA")->ImpostaValore("12.00");
    }
    prova::Ambiente a;
    std::unique_ptr<toolbox::AISRecord> r, r2;
};

TEST_F(DettaglioEsonero, RigheEQuotaPerTipo) {
    struct Caso {
        int tipo;
        const char* flag;
        const char* didascalia;
        const char* campoTotale;
        const char* importoTotale;  // what row 12 shows
        bool subtotale, inail, maternita;
    };
    const Caso casi[] = {
        // Kind 2 is decided before the flag: 40% beside the whole contribution.
        {2, "S", "40% contributi azienda", "TRESO190AZI", "1234.57", true, false, true},
        // Half of 1,234.57 is 617.285, rounded to the cent 617.29.
        {11, "S", "50% contributi azienda", "DSP_50PERC", "617.29", true, false, true},
        {12, "S", "50% contributi azienda", "TRESO190AZI", "1234.57", true, false, true},
        {11, "N", "Contributi azienda", "TRESO190AZI", "1234.57", false, false, true},
        {6, "N", "80% contributi azienda", "TRESOTRASIMP", "180.40", true, false, false},
        {18, "N", "Contributi totali", "TRESO190AZI", "1234.57", false, false, true},
        {35, "N", "Contributi azienda", "TRESO190AZI", "1234.57", false, true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        r->Campo("TRTIPOESONERO")->ImpostaIntero(c.tipo);
        r->Campo("TR50CONAZIFLAG")->ImpostaValore(c.flag);
        frmEsonero190_Dettaglio f;
        f.Record(r.get());
        f.RecordTelR2(r2.get());
        f.CodiceAzienda(1);
        f.Form_Load();
        EXPECT_EQ(f.windowTitle().toStdString(),
                  c.tipo == 18 ? "Dettaglio contributi totali" : "Dettaglio contributi azienda");
        EXPECT_EQ(f.Didascalia(12)->text().toStdString(), c.didascalia);
        EXPECT_EQ(f.Importo(12)->KalMacro(), c.campoTotale);
        const toolbox::AISRecord& sorgente =
            std::string(c.campoTotale).rfind("DSP_", 0) == 0 ? f.RecordLocale() : *r;
        EXPECT_EQ(sorgente.Campo(c.campoTotale)->Decimale(), testing::dec(c.importoTotale));
        EXPECT_EQ(f.RigaVisibile(11), c.subtotale);
        EXPECT_EQ(f.RigaVisibile(8), c.inail);
        EXPECT_EQ(f.RigaVisibile(10), c.maternita);
        if (c.subtotale) {
            EXPECT_EQ(f.RecordLocale().Campo("DSP_SUBTOT")->Decimale(), testing::dec("215.50"));
        }
        // Kind 6 still closes its column with "=".
        if (c.tipo == 6) {
            EXPECT_EQ(f.Segno(9)->text(), "=");
        }
    }
}

TEST_F(DettaglioEsonero, SenzaRecordCompagnoESubtotaleNegativo) {
    // From the other debit and credit items, without the companion record: INAIL counts as
    // nothing, 330.00 - 91.90 - 4.50 - 3.00 - 2.10 - 1.00 = 227.50; the window opens all the same.
    r->Campo("TRTIPOESONERO")->ImpostaIntero(2);
    r->Campo("TRESOTRASIMP")->ImpostaValore("180.40");
    ucAltreDebCred s;
    a.ospita(s, *r);
    ASSERT_TRUE(s.cmdDettaglioCalcolo()->isEnabled());
    std::string subtotale;
    const std::string prima = r->Buffer();
    finestreSezioni().eseguiFinestra = [&subtotale](QDialog& d) {
        auto& f = dynamic_cast<frmEsonero190_Dettaglio&>(d);
        subtotale = f.RecordLocale().Campo("DSP_SUBTOT")->Valore();
        f.cmdOK()->click();
    };
    s.cmdDettaglioCalcolo()->click();
    EXPECT_EQ(testing::dec(subtotale.c_str()), testing::dec("227.50"));
    EXPECT_EQ(r->Buffer(), prima);
    // Shown as computed, below zero too: 50.00 - 91.90 - 4.50 - 3.00 - 12.00 - 2.10 - 1.00.
    r->Campo("TRESO190DETTOT")->ImpostaValore("50.00");
    frmEsonero190_Dettaglio f;
    f.Record(r.get());
    f.RecordTelR2(r2.get());
    f.Form_Load();
    EXPECT_EQ(f.RecordLocale().Campo("DSP_SUBTOT")->Decimale(), testing::dec("-64.50"));
}

// ---------------------------------------------------------------------------------------------
// Reconciliation detail of a mapped amount

// The worker (payroll code 1, position element 1) of March 2024 with his 1% additional
// contribution on 1,500.00 of taxable pay, 15.00 under code "M100" of mapping 103, and 40.00 of
// another mapping ("M200", 104) that the detail of 103 does not list.
class DettaglioMappaturaFinestra : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base", "/usr/sub/base", "/usr/lav/base"})
            a.radice.cartellaDati(c);
        for (const char* ar : {"tele_ril", "tsub_ril"})
            testing::creaArchivio(ar, std::string("/usr/lav/0001/") + ar);
        testing::creaArchivio("inps", "/usr/pag/base/inps");
        testing::creaArchivio("inps", "/usr/sub/base/inps");
        testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                          .testo("IN_TIPO", "A")
                                                          .intero("IN_DITTA", 1)
                                                          .intero("IN_NUMERO", 1)
                                                          .testo("IN_CODICE", prova::POSIZIONE)
                                                          .dati());
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::aggiungiRecord("/usr/pag/0001/dip", testing::CostruttoreRecord("dip")
                                                         .testo("DIP_TIPO", "A")
                                                         .intero("DIP_NUMERO", 1)
                                                         .intero("DIP_ANNO", 2024)
                                                         .testo("DIP_CODICE_LAVORATORE", prova::CF)
                                                         .dati());
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const auto& [codice, mappa, quadro] :
             {std::tuple{"M100", 103, "D"}, {"M200", 104, "D"}, {"M300", 103, "C"}}) {
            std::string c = testing::codiceDM10(codice, mappa);
            pds::setTesto(c.data(), pds::codm10::CDM_TIPO, quadro);
            pds::setTesto(c.data(), pds::codm10::CDM_DESCRIZIONE, "CONTRIBUTO 1%");
            testing::aggiungiRecord("/usr/pag/base/codm10", c);
        }
        testing::creaArchivio("mapdm", "/usr/lav/base/mapdm");
        std::string m(pds::mapdm::tracciato.lunghezza, ' ');
        pds::setTesto(m.data(), pds::mapdm::MD_TIPO, "A");
        pds::setIntero(m.data(), pds::mapdm::MD_NUMERO, 103);
        pds::setTesto(m.data(), pds::mapdm::MD_DESCRIZIONE, "Contributo aggiuntivo 1%");
        testing::aggiungiRecord("/usr/lav/base/mapdm", m);
        testing::aggiungiRecord("/usr/lav/0001/tele_ril",
                                riepilogo({{"M100", "15.00"}, {"M200", "40.00"}}));

        routine.fnSezioneUniEmens_FileQuadraturaLavCreaW32 =
            &fnSezioneUniEmens_FileQuadraturaLavCreaW32;
        routine.fnSezioneUniEmens_FileQuadraturaLavCreaExtW32 =
            &fnSezioneUniEmens_FileQuadraturaLavCreaExtW32;
        routine.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32 =
            &fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32;
        routine.fnSezioneUniEmens_FileQuadraturaLavTotaliW32 =
            &fnSezioneUniEmens_FileQuadraturaLavTotaliW32;
        routine.sbSezioneUniEmens_FileQuadraturaLavCancellaW32 =
            &sbSezioneUniEmens_FileQuadraturaLavCancellaW32;
        routine.fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32 =
            &fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32;
        routine.sbSezioneUniEmens_DescrizioneMappatura = &sbSezioneUniEmens_DescrizioneMappatura;
        impostaRoutineEditor(&routine);
        teleR = a.teleR();
        mtele = a.mtele();
    }
    void TearDown() override { impostaRoutineEditor(nullptr); }

    // Rossi's lines of mapping 103 of March 2024 loaded in the window; `conRecord` when a section
    // of his pay data opened it.
    void carica(frmGestioneTeleRil& f, bool conRecord) {
        if (conRecord) f.Record(teleR.get());
        f.RecordMTele(mtele.get());
        f.AnnoDenuncia(2024);
        f.MeseDenuncia(3);
        f.CodiceFiscale(prova::CF);
        f.MatricolaInps(prova::POSIZIONE);
        f.CodiceMappatura(103);
        f.CodiceAzienda(1);
        f.Form_Load();
    }

    // Worker 1's reconciliation record of March 2024 on position 1, with these debit lines.
    static std::string riepilogo(std::initializer_list<std::pair<const char*, const char*>> debiti) {
        namespace ril = pds::tele_ril;
        std::string r = testing::CostruttoreRecord("tele_ril")
                            .testo("RIL_TIPO", "A")
                            .intero("RIL_ANNO", 2024)
                            .intero("RIL_MESE", 3)
                            .intero("RIL_NUMERO_POSIZIONE", 1)
                            .intero("RIL_DIPENDENTE", 1)
                            .dati();
        int riga = 0;
        for (const auto& [codice, importo] : debiti) {
            pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, codice, riga);
            pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, testing::dec(importo), riga++);
        }
        return r;
    }

    // The amounts of the worker's reconciliation record by debit code.
    std::map<std::string, std::string> debiti() const {
        namespace ril = pds::tele_ril;
        isam::ArchivioAperto arc("/usr/lav/0001/tele_ril", 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(arc.lunghezzaRecord()));
        std::map<std::string, std::string> m;
        for (int rc = arc.leggiPrimo(r); rc == 0; rc = arc.leggiSuccessivo(r))
            for (int i = 0; i < 40; ++i) {
                const std::string codice(pds::testo(r.data(), ril::RIL_CODICE_DEBITO, i));
                if (codice.find_first_not_of(std::string(" \0", 2)) == std::string::npos) continue;
                m[codice] = pds::dec(r.data(), ril::RIL_IMPORTO_DEBITO, i).testo(2);
            }
        return m;
    }

    prova::Ambiente a;
    testing::PromptScriptato prompt;
    RoutineEditor routine;
    std::unique_ptr<toolbox::AISRecord> teleR, mtele;
};

// Rossi's individual reconciliation of March 2024: his debit lines M100 15.00 and M200 40.00
// (55.00 in all), read only; showing them leaves the worker record's changed flag as other
// sections left it.
TEST_F(DettaglioMappaturaFinestra, QuadraturaIndividualeDelLavoratore) {
    std::string percorso;
    for (const bool cambiatoPrima : {true, false}) {
        SCOPED_TRACE(cambiatoPrima);
        ucQuadraturaLav s;
        s.IUCGest_Record(mtele.get());
        const std::string tmpPrima = mtele->Campo("TMPBROWSE")->Valore();
        mtele->IsChanged(cambiatoPrima);
        a.ospita(s, *mtele);
        ASSERT_EQ(s.Lista()->RowCount(), 2);
        EXPECT_EQ(s.Lista()->item(0, 0)->text().toStdString(), "M100");
        EXPECT_EQ(s.Lista()->item(0, 2)->text().toStdString(), "15.00");
        EXPECT_EQ(s.Lista()->item(1, 2)->text().toStdString(), "40.00");
        EXPECT_EQ(s.Totale(0)->text().toStdString(), "55,00");
        EXPECT_EQ(s.Totale(1)->text().toStdString(), "0,00");
        EXPECT_TRUE(s.AltriCampiCompilati(*mtele));
        EXPECT_NE(mtele->Campo("TMPBROWSE")->Valore(), tmpPrima);
        EXPECT_EQ(mtele->IsChanged(), cambiatoPrima);
        cValidate v;
        EXPECT_TRUE(s.IUCGest_Validate(v));
        percorso = s.PercorsoLavoro();
    }
    // The work archive goes with the section.
    EXPECT_FALSE(std::filesystem::exists(env::percorsoReale(percorso + ".dat")));
}

TEST_F(DettaglioMappaturaFinestra, DallaSezioneModificaEConferma) {
    ucContribAggiuntiva s;
    s.IUCGest_Record(teleR.get());
    a.ospita(s, *teleR);
    ASSERT_TRUE(s.cmdDettaglio(0)->isEnabled());
    std::string percorso;
    finestreSezioni().eseguiFinestra = [&percorso](QDialog& d) {
        auto& f = dynamic_cast<frmGestioneTeleRil&>(d);
        EXPECT_EQ(f.windowTitle().toStdString(), "Contributo aggiuntivo 1%");
        percorso = f.PercorsoLavoro();
        // Only the mapping's code is listed, with its amount.
        ASSERT_EQ(f.Elenco().lista->RowCount(), 1);
        EXPECT_EQ(f.Elenco().lista->item(0, 0)->text().toStdString(), "M100");
        EXPECT_EQ(f.Elenco().lista->item(0, 5)->text().toStdString(), "15,00");
        EXPECT_EQ(f.Totale()->text().toStdString(), "15.00");
        // The line changed to 18.00 (1% of 1,800.00): code and centre stay closed.
        finestreSezioni().eseguiDialogo = [](DialogoRiga& riga) {
            EXPECT_EQ(riga.windowTitle().toStdString(), "Modifica causale");
            EXPECT_FALSE(riga.KalInput(0)->isEnabled());
            EXPECT_FALSE(riga.KalInput(19)->isEnabled());
            digita(riga.KalInput(18), "18.00");
            riga.Conferma();
        };
        f.Elenco().lista->SelectRow(1);
        f.sbModificaCausale();
        EXPECT_EQ(f.Totale()->text().toStdString(), "18.00");
        f.Conferma();
    };
    s.cmdDettaglio(0)->click();
    EXPECT_EQ(teleR->Campo("TRCACONTR")->Decimale(), testing::dec("18.00"));
    EXPECT_EQ(a.ospite->ricalcoli, 1);
    EXPECT_EQ(debiti(), (std::map<std::string, std::string>{{"M100", "18.00"}, {"M200", "40.00"}}));
    // The work archive went with the window.
    EXPECT_FALSE(percorso.empty());
    EXPECT_FALSE(std::filesystem::exists(env::percorsoReale(percorso + ".dat")));
}

TEST_F(DettaglioMappaturaFinestra, CancellazioneEAnnulla) {
    // The collaborators' reconciliation holds a line of Rossi's too: neither archive is touched.
    testing::aggiungiRecord("/usr/lav/0001/tsub_ril", riepilogo({{"M100", "7.50"}}));
    const std::vector<std::string> dipendenti = testing::recordArchivio("/usr/lav/0001/tele_ril");
    const std::vector<std::string> collaboratori =
        testing::recordArchivio("/usr/lav/0001/tsub_ril");
    frmGestioneTeleRil f;
    carica(f, true);
    const std::string lavoro = f.PercorsoLavoro();
    // Removing asks first, with No as the default answer; No keeps the line.
    f.Elenco().lista->SelectRow(1);
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 1);
    f.sbCancellaCausale();
    ASSERT_FALSE(prompt.mostrati().empty());
    EXPECT_EQ(prompt.mostrati().back().stile & (256 | 512), 256) << "No is the default";
    EXPECT_EQ(f.Elenco().lista->RowCount(), 1);
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 0);
    f.Elenco().lista->SelectRow(1);
    f.sbCancellaCausale();
    EXPECT_EQ(f.Elenco().lista->RowCount(), 0);
    EXPECT_FALSE(f.Elenco().modifica->isEnabled());
    EXPECT_TRUE(prompt.esaurito());
    // "Annulla": nothing reaches the reconciliation.
    f.Annulla();
    EXPECT_FALSE(f.Changed());
    EXPECT_EQ(debiti(), (std::map<std::string, std::string>{{"M100", "15.00"}, {"M200", "40.00"}}));
    EXPECT_EQ(testing::recordArchivio("/usr/lav/0001/tele_ril"), dipendenti);
    EXPECT_EQ(testing::recordArchivio("/usr/lav/0001/tsub_ril"), collaboratori);
    EXPECT_FALSE(lavoro.empty());
    EXPECT_FALSE(std::filesystem::exists(env::percorsoReale(lavoro + ".dat")))
        << "the work archive goes with the window";
}

// Rossi is also a collaborator of the company on the same position, with 7.50 under "M100" in
// the collaborators' reconciliation: the window lists his two lines apart and gives each back to
// its own archive; his section as a collaborator lists the collaborators' lines alone.
TEST_F(DettaglioMappaturaFinestra, DipendenteECollaboratoreDelloStessoCodiceRestanoDistinti) {
    // The collaborators' position: its INPS code lies in a field of their own record kind.
    std::string posizione = testing::CostruttoreRecord("inps")
                                .testo("IN_TIPO", "A")
                                .intero("IN_DITTA", 1)
                                .intero("IN_NUMERO", 1)
                                .dati();
    pds::setTesto(posizione.data(), pds::inps::IN_CODICE_COLLABORATORI, prova::POSIZIONE);
    testing::aggiungiRecord("/usr/sub/base/inps", posizione);
    a.radice.cartellaDati("/usr/sub/0001");
    testing::creaArchivio("dip", "/usr/sub/0001/dip");
    testing::aggiungiRecord("/usr/sub/0001/dip", testing::CostruttoreRecord("dip")
                                                     .testo("DIP_TIPO", "A")
                                                     .intero("DIP_NUMERO", 1)
                                                     .intero("DIP_ANNO", 2024)
                                                     .testo("DIP_CODICE_LAVORATORE", prova::CF)
                                                     .dati());
    testing::aggiungiRecord("/usr/lav/0001/tsub_ril",
                            riepilogo({{"M100", "7.50"}, {"*E06", "3.00"}}));

    // As a collaborator his section lists the collaborators' lines alone, never "*E06".
    {
        ASSERT_TRUE(mtele->Campo("MTLAVSPORSPET")->ImpostaValore("C"));
        ucQuadraturaLav s;
        s.IUCGest_Record(mtele.get());
        a.ospita(s, *mtele);
        ASSERT_EQ(s.Lista()->RowCount(), 1);
        EXPECT_EQ(s.Lista()->item(0, 0)->text().toStdString(), "M100");
        EXPECT_EQ(s.Totale(0)->text().toStdString(), "7,50");
        ASSERT_TRUE(mtele->Campo("MTLAVSPORSPET")->ImpostaValore(""));
    }

    frmGestioneTeleRil f;
    carica(f, true);
    ASSERT_EQ(f.Elenco().lista->RowCount(), 2);
    EXPECT_EQ(f.Elenco().lista->item(0, 5)->text().toStdString(), "15,00");
    EXPECT_EQ(f.Elenco().lista->item(1, 5)->text().toStdString(), "7,50");
    EXPECT_EQ(f.Totale()->text().toStdString(), "22.50");
    f.Conferma();
    EXPECT_EQ(debiti(), (std::map<std::string, std::string>{{"M100", "15.00"}, {"M200", "40.00"}}));
    isam::ArchivioAperto sub("/usr/lav/0001/tsub_ril", 'r', 'm');
    std::vector<char> letto(static_cast<std::size_t>(sub.lunghezzaRecord()));
    ASSERT_EQ(sub.leggiPrimo(letto), 0);
    EXPECT_EQ(pds::testo(letto.data(), pds::tele_ril::RIL_CODICE_DEBITO, 0), "M100");
    EXPECT_EQ(pds::dec(letto.data(), pds::tele_ril::RIL_IMPORTO_DEBITO, 0).testo(2), "7.50");
}

TEST_F(DettaglioMappaturaFinestra, ControlliDellaRiga) {
    frmGestioneTeleRil f;
    carica(f, false);
    struct Caso {
        const char* codice;
        const char* importo;
        std::vector<std::string> attesi;
        const char* lato;  // the side a valid line takes
    };
    const Caso casi[] = {
        {"", "5.00", {"2 Causale: campo obbligatorio"}, ""},
        // The shown line's code at the same position and centre.
        {"M100", "5.00", {"2 Causale: gi\xE0 presente in archivio"}, ""},
        {"M200", "5.00", {"2 Causale: valore non valido"}, ""},
        {"M300", "", {"2 Importo: campo obbligatorio"}, ""},
        // A credit code of the mapping goes on the credit side.
        {"M300", "7.50", {}, "B"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        std::vector<std::string> esito;
        std::string lato;
        finestreSezioni().eseguiDialogo = [&](DialogoRiga& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), "Inserimento causale");
            // A new line takes the declaration's position; it is never typed.
            EXPECT_EQ(d.Record()->Campo("RQ_POSIZIONE")->Intero(), 1);
            EXPECT_FALSE(d.KalInput(19)->isEnabled());
            digita(d.KalInput(0), c.codice);
            digita(d.KalInput(18), c.importo);
            esito = conferma(d);
            lato = d.Record()->Campo("RQ_TIPO")->Valore();
            if (!esito.empty()) d.Annulla();
        };
        f.sbNuovaCausale();
        EXPECT_EQ(esito, c.attesi);
        if (c.attesi.empty()) {
            EXPECT_EQ(lato, c.lato);
        }
    }
    // The credit line is listed and its side totalled; the debit total shows first.
    EXPECT_EQ(f.Elenco().lista->RowCount(), 2);
    EXPECT_EQ(f.Totale()->text().toStdString(), "15.00");
}

TEST_F(DettaglioMappaturaFinestra, TastiDellaFinestra) {
    frmGestioneTeleRil f;
    carica(f, false);
    std::vector<std::string> aperti;
    finestreSezioni().eseguiDialogo = [&aperti](DialogoRiga& d) {
        aperti.push_back(d.windowTitle().toStdString());
        d.Annulla();
    };
    auto rilascia = [&f](int tasto, Qt::KeyboardModifiers mod) {
        QKeyEvent e(QEvent::KeyRelease, tasto, mod);
        QApplication::sendEvent(&f, &e);
    };
    auto premi = [&f](int tasto) {
        QKeyEvent e(QEvent::KeyPress, tasto, Qt::NoModifier);
        QApplication::sendEvent(f.Elenco().lista, &e);
    };
    f.Elenco().lista->SelectRow(1);
    rilascia(Qt::Key_F8, Qt::ShiftModifier);
    rilascia(Qt::Key_F7, Qt::ShiftModifier);
    rilascia(Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);  // not one of the window's
    premi(Qt::Key_Return);
    f.Elenco().lista->RowActivated();
    EXPECT_EQ(aperti, (std::vector<std::string>{"Inserimento causale", "Modifica causale",
                                                "Modifica causale", "Modifica causale"}));
    // Delete in the list asks before removing the line.
    prompt.atteso(base::GenereMessaggio::Domanda, "Conferma cancellazione dell'elemento?", 1);
    premi(Qt::Key_Delete);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(f.Elenco().lista->RowCount(), 1);
}

TEST_F(DettaglioMappaturaFinestra, RiportoNonRiuscitoNessunTotale) {
    frmGestioneTeleRil f;
    carica(f, false);
    ASSERT_EQ(f.Elenco().lista->RowCount(), 1);
    // The employees' reconciliation is gone while the window is open: its line cannot be
    // written back, so no total is handed over and the line stays for another try.
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(a.radice.cartellaDati("/usr/lav/0001") + "/tele_ril" + estensione);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    f.Conferma();
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_FALSE(f.Changed());
    EXPECT_TRUE(f.TotaleCampo().empty());
    EXPECT_EQ(f.Elenco().lista->RowCount(), 1);
}

}  // namespace
}  // namespace kal::desk::editor
