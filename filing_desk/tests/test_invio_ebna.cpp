// The EBNA declaration file of a month: two companies chosen, the second without the EBNA
// payment; the first with two INPS positions and workers with and without EBNA rows, and with a
// position whose own payment is missing.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/file/c_invio_ebna.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/base/file.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/isam.hpp"
#include "platform/xml/validazione_schema.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace fs = std::filesystem;

class InvioEbna : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::assicuraApplicazioneQt();
        ui::impostaPresentatoreReport(&report_);
        ASSERT_GT(base::MCopy("/usr/lav/base/idx/atele.*", "/usr/lav/base"), 0);
        ASSERT_GT(base::MCopy("/usr/lav/base/idx/ced.*", "/usr/lav/base"), 0);
        ASSERT_TRUE(prova::creaRegistroDitte({{1, "ALFA SPA"}, {2, "BETA SRL"}}));
        pds_.ApriDescrittore("lavmente");
        {
            std::ofstream f(contesto_.CartellaWizard() + "/ditte_ebna.txt");
            f << "1\n2\n";
        }
        wizard_.FileAziende(2, "ditte_ebna.txt");
        wizard_.Titolo("Invio telematico denunce EBNA");
        for (int c : {1, 2}) {
            const std::string cartella = fmt::format("/usr/lav/{:04d}", c);
            radice_.cartellaDati(cartella);
            for (const char* nome : {"mtele", "tele_p", "tele_r", "tele_s"})
                ASSERT_GT(base::MCopy((std::string("/usr/lav/idx/") + nome + ".*").c_str(),
                                      cartella.c_str()),
                          0);
        }
        mittente();
        registroUnico();
        paghe();
        opzioni_ = pds_.RecordVuoto(0);
        opzioni_->Campo("TMPANNO")->ImpostaIntero(2024);
        opzioni_->Campo("TMPMESE")->ImpostaIntero(3);
        opzioni_->Campo("TMPALMES")->ImpostaIntero(3);
        opzioni_->Campo("TMPRINAI")->ImpostaIntero(1);
        for (const char* pos : {"1111111111", "2222222222"})
            posizione(1, pos);
        posizione(2, "3333333333");
        // The engine's search of a payroll employee by tax code, as the payroll cards give it.
        routine_.fnSezioneUniEmens_RicavaCodiceDipPAGW32 =
            [](int32_t azienda, int32_t, const char* cf, int32_t, const char*) -> int32_t {
            if (azienda != 1) return -1;
            if (std::string_view(cf) == "RSSMRA80A01H501U") return 1;
            if (std::string_view(cf) == "NRIFBA80A01H501X") return 2;
            return -1;
        };
        editor::impostaRoutineEditor(&routine_);
    }
    void TearDown() override {
        ui::impostaPresentatoreReport(nullptr);
        editor::impostaRoutineEditor(nullptr);
    }

    void mittente() {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/ced", 3, 2));
        auto r = pds_.RecordVuoto(8);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo("CDREC")->ImpostaValore("ced ");
        r->Campo("CDNUMELE")->ImpostaIntero(1);
        r->Campo("CDCF_PI")->ImpostaValore("01234567890");
        r->Campo("CDRAG")->ImpostaValore("STUDIO PROVA");
        ASSERT_EQ(r->Save(1), 0);
    }
    // The company register with the address and telephone of company 1 and its e-mail.
    void registroUnico() {
        radice_.cartellaDati("/usr/base");
        isam::DescrizioneChiave chiave{};
        chiave.numeroParti = 2;
        chiave.parti[0] = pds::parteChiave(pds::unica::AUTR);
        chiave.parti[1] = pds::parteChiave(pds::unica::AUCODNO);
        ASSERT_EQ(
            isam::ais_build("/usr/base/unica", pds::unica::tracciato.lunghezza, 0, &chiave, 1, 0),
            0);
        for (int c : {1, 2}) {
            std::string u(pds::unica::tracciato.lunghezza, ' ');
            pds::setTesto(u.data(), pds::unica::AUTR, "A");
            pds::setIntero(u.data(), pds::unica::AUCODNO, c);
            pds::setTesto(u.data(), pds::unica::AUCODFI, c == 1 ? "01234567890" : "09876543210");
            pds::setTesto(u.data(), pds::unica::AU_CAMPO_96, "VIA ROMA 1");
            pds::setTesto(u.data(), pds::unica::AU_CAP_131, "00184");
            pds::setTesto(u.data(), pds::unica::AU_COMUNE_136, "ROMA");
            pds::setTesto(u.data(), pds::unica::AU_SEDE_161, "RM");
            pds::setTesto(u.data(), pds::unica::AU_PREFISSO_TELEFONO, "06");
            pds::setTesto(u.data(), pds::unica::AU_NUMERO_TELEFONO, "12345678");
            pds::setTesto(u.data(), pds::unica::AUEMAIL, "amministrazione@alfa.it");
            ASSERT_EQ(testing::aggiungiRecord("/usr/base/unica", u), 0);
        }
    }
    // Payroll side: both companies pay in the declaration's month; company 1 paid EBNA for each
    // position at the office 7000; its INPS positions; the cards of two of its workers.
    void paghe() {
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        for (int c : {1, 2}) {
            auto d = testing::CostruttoreRecord("ditte")
                         .testo("DT_TIPO", "A")
                         .intero("DT_DITTA", c)
                         .dati();
            pds::setLettera(d.data(), pds::ditte::DT_MESE_VERSAMENTO_CONTRIBUTI, '1');
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d), 0);
        }
        testing::creaArchivio("unific", "/usr/pag/0001/unific");
        int elemento = 0;
        for (const auto& [matricola, importo] :
             {std::pair{"1111111111", "1250"}, std::pair{"2222222222", "300"}}) {
            testing::CostruttoreRecord r("unific");
            r.testo("SCTIRE", "I").intero("SCANNO", 2024).intero("SCMESE", 3);
            r.intero("SCNUMEL", ++elemento).testo("SCCACON", "EBNA").testo("SCCOSED", "7000");
            r.testo("SCMATR_NEW", matricola).decimale("SCPAGA", importo);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/unific", r.dati()), 0);
        }
        testing::creaArchivio("inps", "/usr/pag/base/inps");
        elemento = 0;
        for (const char* matricola : {"1111111111", "2222222222"}) {
            auto p = testing::CostruttoreRecord("inps")
                         .testo("IN_TIPO", "A")
                         .intero("IN_DITTA", 1)
                         .intero("IN_NUMERO", ++elemento)
                         .testo("IN_CODICE", matricola)
                         .dati();
            pds::setTesto(p.data(), pds::inps::INPCODSEDE, "7000");
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
        }
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        scheda(1, "RSSMRA80A01H501U", "VIA APPIA 10", "", "3331234567");
        scheda(2, "NRIFBA80A01H501X", "VIA TUSCOLANA 5", "0677777777", "3339999999");
    }
    static void scheda(int numero, const char* cf, const char* via, const char* casa,
                       const char* cellulare) {
        auto d = testing::CostruttoreRecord("dip")
                     .testo("DIP_TIPO", "A")
                     .intero("DIP_NUMERO", numero)
                     .testo("DIP_CODICE_LAVORATORE", cf)
                     .intero("DIP_ANNO", 2024)
                     .dati();
        pds::setTesto(d.data(), pds::dip::DAINDI, via);
        pds::setTesto(d.data(), pds::dip::DACAP, "00100");
        pds::setTesto(d.data(), pds::dip::DACIT, "ROMA");
        pds::setTesto(d.data(), pds::dip::DAPROV, "RM");
        pds::setTesto(d.data(), pds::dip::DATELABIT, casa);
        pds::setTesto(d.data(), pds::dip::DATELCELL, cellulare);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", d), 0);
    }
    void posizione(int azienda, const char* matricola) {
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable("/usr/lav/base/atele", 3, 2));
        auto r = pds_.RecordVuoto(3);
        r->ImpostaNumeroArchivio(arc.NumeroArchivio());
        r->Campo("ATTR")->ImpostaValore("A");
        r->Campo("ATANNO")->ImpostaIntero(2024);
        r->Campo("ATMESE")->ImpostaIntero(3);
        r->Campo("ATCODAZI")->ImpostaIntero(azienda);
        r->Campo("ATMATRINPS")->ImpostaValore(matricola);
        r->Campo("ATCODMIT")->ImpostaIntero(1);
        r->Campo("ATCSC1")->ImpostaValore("70101");
        ASSERT_EQ(r->Save(1), 0);
    }
    // A worker's record of March 2024 with its EBNA rows (taxable, variable, fixed, total).
    struct RigaEbna {
        const char* imponibile;
        const char* variabile;
        const char* fisso;
        const char* totale;
    };
    void lavoratore(int azienda, const char* matricola, const char* cf, const char* cognome,
                    const std::vector<RigaEbna>& righe) {
        const std::string cartella = fmt::format("/usr/lav/{:04d}/", azienda);
        {
            toolbox::AISArchivio arc;
            ASSERT_TRUE(arc.OpenTable(cartella + "mtele", 3, 2));
            auto r = pds_.RecordVuoto(4);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            r->Campo("MTTR_PER")->ImpostaValore("DC");
            r->Campo("MTANNO")->ImpostaIntero(2024);
            r->Campo("MTMESE")->ImpostaIntero(3);
            r->Campo("MTMATRINPS")->ImpostaValore(matricola);
            r->Campo("MTCFDIP")->ImpostaValore(cf);
            r->Campo("MTCOGN")->ImpostaValore(cognome);
            r->Campo("MTNOME")->ImpostaValore("MARIO");
            ASSERT_EQ(r->Save(1), 0);
        }
        toolbox::AISArchivio arc;
        ASSERT_TRUE(arc.OpenTable(cartella + "tele_s", 3, 2));
        int progressivo = 0;
        for (const auto& rg : righe) {
            auto r = pds_.RecordVuoto(7);
            r->ImpostaNumeroArchivio(arc.NumeroArchivio());
            r->Campo("TSTR_PER")->ImpostaValore("HC");
            r->Campo("TSANNO")->ImpostaIntero(2024);
            r->Campo("TSMESE")->ImpostaIntero(3);
            r->Campo("TSMATRINPS")->ImpostaValore(matricola);
            r->Campo("TSCFDIP")->ImpostaValore(cf);
            r->Campo("TSPROREC")->ImpostaIntero(++progressivo);
            r->Campo("TSCBCOD")->ImpostaValore("EBNA");
            ASSERT_TRUE(r->Campo("TSCBIMPONIB")->ImpostaValore(rg.imponibile));
            ASSERT_TRUE(r->Campo("TSCBCONTRVAR")->ImpostaValore(rg.variabile));
            ASSERT_TRUE(r->Campo("TSCBCONTRFIS")->ImpostaValore(rg.fisso));
            ASSERT_TRUE(r->Campo("TSCBIMP")->ImpostaValore(rg.totale));
            ASSERT_EQ(r->Save(1), 0);
        }
    }
    void esegui() {
        cInvioEbna invio;
        invio.ClsChildApp(&contesto_);
        invio.Pds(&pds_);
        invio.RecOpzioni(opzioni_.get());
        invio.Wizard(&wizard_);
        invio.InvioTelematico();
        fileSalvato_ = invio.FileSalvato();
        logErrori_ = invio.PercorsoLogErrori();
    }

    testing::RadiceTemporanea radice_{true};
    shell::ClsClientApplication contesto_;
    toolbox::PdsDescrittore pds_;
    std::unique_ptr<toolbox::AISRecord> opzioni_;
    ui::WizardProcedura wizard_;
    prova::ReportRegistrato report_;
    std::string fileSalvato_;
    std::string logErrori_;
    editor::RoutineEditor routine_;
};

std::vector<std::string> testi(const pugi::xml_node& n, const char* xpath) {
    std::vector<std::string> t;
    for (const auto& x : n.select_nodes(xpath))
        t.emplace_back(x.node().text().get());
    return t;
}

TEST_F(InvioEbna, AziendaConDuePosizioniEUnaSenzaVersamento) {
    // ROSSI: two EBNA rows of March 2024: on 2,000.00 a variable 0.20 % = 4.00, and on 500.00
    // 0.20 % = 1.00 with a fixed 2.00; the file holds their sums 2,500.00, 5.00 and 2.00.
    lavoratore(1, "1111111111", "RSSMRA80A01H501U", "ROSSI",
               {{"2000", "4", "0", "4"}, {"500", "1", "2", "3"}});
    // BIANCHI's only EBNA row has no total: he is not declared.
    lavoratore(1, "1111111111", "BNCLGU80A01H501A", "BIANCHI", {{"1000", "0", "0", "0"}});
    // VERDI has EBNA rows but no payroll card: passed over.
    lavoratore(1, "2222222222", "VRDGPP80A01H501U", "VERDI", {{"1800", "3.60", "0", "3.60"}});
    lavoratore(1, "2222222222", "NRIFBA80A01H501X", "NERI", {{"1500", "3", "0", "3"}});
    // Company 2 has EBNA rows but no unified payment archive: left out.
    lavoratore(2, "3333333333", "GLLMRC80A01H501O", "GALLI", {{"1500", "3", "0", "3"}});
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(base::GenereMessaggio::Avviso, "non presente in archivio");
    esegui();
    ASSERT_FALSE(fileSalvato_.empty())
        << prova::contenutoFile(fileSalvato_).substr(0, 300)
        << (report_.mostrati.empty() ? std::string("nessun report") : report_.mostrati[0])
        << prova::contenutoFile(logErrori_);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const pugi::xml_node radice = doc.document_element();
    EXPECT_STREQ(radice.name(), "DenunceEBNA");
    EXPECT_STREQ(radice.attribute("xsi:noNamespaceSchemaLocation").value(), "DenunceEBNA_v0.1.xsd")
        << prova::contenutoFile(fileSalvato_).substr(0, 400);
    EXPECT_STREQ(radice.child_value("AnnoMeseDenuncia"), "2024-03");
    EXPECT_STREQ(radice.child("DatiMittente").child_value("RagSocMittente"), "STUDIO PROVA");
    ASSERT_EQ(radice.select_nodes("Azienda").size(), 1U);
    const pugi::xml_node azienda = radice.child("Azienda");
    EXPECT_STREQ(azienda.child_value("AZI_Indirizzo"), "VIA ROMA 1");
    EXPECT_STREQ(azienda.child_value("AZI_Provincia"), "RM");
    EXPECT_STREQ(azienda.child_value("AZI_Telefono"), "0612345678");
    EXPECT_STREQ(azienda.child_value("AZI_Email"), "amministrazione@alfa.it");
    EXPECT_EQ(testi(azienda, "MatricolaINPS/Matricola"),
              (std::vector<std::string>{"1111111111", "2222222222"}));
    EXPECT_EQ(testi(azienda, "MatricolaINPS/DenunciaIndividuale/Lavoratore/CFLavoratore"),
              (std::vector<std::string>{"RSSMRA80A01H501U", "NRIFBA80A01H501X"}));
    const pugi::xml_node rossi =
        azienda.select_node("MatricolaINPS/DenunciaIndividuale/Lavoratore").node();
    EXPECT_STREQ(rossi.child_value("Imponibile"), "2500,00");
    EXPECT_STREQ(rossi.child_value("ContributoVariabile"), "5,00");
    EXPECT_STREQ(rossi.child_value("ContributoFisso"), "2,00");
    EXPECT_STREQ(rossi.child_value("LAV_Indirizzo"), "VIA APPIA 10");
    // No home telephone: the mobile number.
    EXPECT_STREQ(rossi.child_value("LAV_Telefono"), "3331234567");
    EXPECT_EQ(testi(azienda, "MatricolaINPS/DenunciaAziendale/Versamento"),
              (std::vector<std::string>{"1250", "300"}));
    EXPECT_EQ(testi(azienda, "MatricolaINPS/DenunciaAziendale/Sede_INPS"),
              (std::vector<std::string>{"7000", "7000"}));
    EXPECT_EQ(testi(azienda, "MatricolaINPS/DenunciaAziendale/ImportoFisso"),
              (std::vector<std::string>{"0", "0"}));
    const auto esito = xml::ValidaFileConSchema(
        fileSalvato_, std::string(std::getenv("KAL_ORIGINE_SORGENTI")) +
                          "/filing_desk/tests/data/denuncia_ebna_struttura.xsd");
    EXPECT_TRUE(esito.schemaCaricato);
    EXPECT_TRUE(esito.valido) << (esito.errori.empty() ? "" : esito.errori[0].messaggio);
    // The run report: 80 characters a table line, one company with two workers.
    ASSERT_EQ(report_.mostrati.size(), 1U);
    const std::string& rep = report_.mostrati[0];
    EXPECT_NE(rep.find("|   0002   |"), std::string::npos) << rep;
    EXPECT_NE(rep.find("Totale aziende esportate  : 1"), std::string::npos) << rep;
    std::istringstream righe(rep);
    for (std::string r; std::getline(righe, r);) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        if (!r.empty() && (r[0] == '|' || r[0] == ' ')) {
            EXPECT_EQ(r.size(), 80U) << r;
        }
    }
}

TEST_F(InvioEbna, PosizioneSenzaVersamentoLoDice) {
    // The company paid EBNA for its first position only: the second position's company-level
    // declaration finds no payment of its office and number, and the user is told which.
    testing::creaArchivio("unific", "/usr/pag/0001/unific");
    testing::CostruttoreRecord r("unific");
    r.testo("SCTIRE", "I").intero("SCANNO", 2024).intero("SCMESE", 3);
    r.intero("SCNUMEL", 1).testo("SCCACON", "EBNA").testo("SCCOSED", "7000");
    r.testo("SCMATR_NEW", "1111111111").decimale("SCPAGA", "1250");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/unific", r.dati()), 0);
    lavoratore(1, "1111111111", "RSSMRA80A01H501U", "ROSSI", {{"2000", "4", "0", "4"}});
    lavoratore(1, "2222222222", "NRIFBA80A01H501X", "NERI", {{"1500", "3", "0", "3"}});
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Azienda: ALFA SPA\r\n\r\nAll'interno della delega unificata sezione INPS non "
                  "\xE8 stato trovato il versamento EBNA con codice sede 7000 e matricola INPS "
                  "2222222222.");
    esegui();
    EXPECT_TRUE(prompt.esaurito());
    ASSERT_EQ(prompt.mostrati().size(), 1U);
    EXPECT_EQ(prompt.mostrati()[0].titolo, "Attenzione!!");
    ASSERT_FALSE(fileSalvato_.empty());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(fileSalvato_.c_str()));
    const auto versamenti =
        testi(doc.document_element(), "Azienda/MatricolaINPS/DenunciaAziendale/Versamento");
    ASSERT_FALSE(versamenti.empty());
    EXPECT_EQ(versamenti[0], "1250");
}

}  // namespace
}  // namespace kal::desk
