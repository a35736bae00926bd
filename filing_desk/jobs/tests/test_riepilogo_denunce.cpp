// The declarations summary print on the recording sink: the employees' declarations of a month
// read from the declaration archives, a detail line per pay-data record ("DEA" with events, "DEB"
// without), the position's closing parts with the filler above the foot, the page heading again
// after a full page and the company's own page count.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "filing_desk/core/routine_motore.hpp"
#include "filing_desk/editor/routine_editor.hpp"
#include "filing_desk/jobs/c_rie_den_st.hpp"
#include "filing_desk/jobs/riepilogo_denunce.hpp"
#include "filing_desk/jobs/tests/guida_wizard.hpp"
#include "filing_desk/jobs/tests/stampa_registrata.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente_stampa.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/labor/finestra_testo.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/shell/registro_progid.hpp"
#include "platform/ui/dialogo_wizard.hpp"
#include "platform/ui/kal_input.hpp"
#include "platform/ui/motore_stampa.hpp"
#include "platform/ui/passo_selezione_dipendenti.hpp"
#include "platform/ui/passo_selezione_ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* CF_ROSSI = "RSSMRA80A01H501U";
constexpr const char* CF_BIANCHI = "BNCNNA85M41F205Q";
constexpr const char* CF_VERDI = "VRDLGU75C10L219R";
constexpr int ANNO = 2024;
constexpr int MESE = 3;

using prova::ConsegnaRegistrata;
using prova::DialogoPdf;

struct EtichettaRegistrata : labor::FinestraTesto {
    std::vector<std::string> testi;
    void impostaTesto(std::string_view t) override { testi.emplace_back(t); }
};

int32_t senzaEmens(int32_t, int32_t, int32_t) {
    return 0;
}

int righeAdeguate = 0;
int32_t righeAggiornate(int32_t, const char*, char*, uint32_t) {
    ++righeAdeguate;
    return 0;
}

// VERDI LUIGI is a professional footballer: his declaration belongs to the sports summary.
int32_t sportivo(const char* mtele) {
    return std::string(pds::testo(std::string_view(mtele, 2048), pds::mtele::MTCFDIP)) == CF_VERDI
               ? 1
               : 0;
}

std::string lavoratore(const char* cf, const char* cognome, const char* nome, int unita = 0) {
    return testing::CostruttoreRecord("mtele")
        .testo("MTTR_PER", "DC")
        .intero("MTMESE", MESE)
        .intero("MTANNO", ANNO)
        .testo("MTMATRINPS", POSIZIONE)
        .testo("MTCFDIP", cf)
        .intero("MTNUMELE", 1)
        .testo("MTCOGN", cognome)
        .testo("MTNOME", nome)
        .intero("MTDUNITOP", unita)
        .dati();
}

std::string retributivo(const char* cf, int numero, const char* imponibile, const char* contributo,
                        const char* evento = "") {
    return testing::CostruttoreRecord("tele_r")
        .testo("TRTR_PER", "RC")
        .intero("TRMESE", MESE)
        .intero("TRANNO", ANNO)
        .testo("TRMATRINPS", POSIZIONE)
        .testo("TRCFDIP", cf)
        .intero("TRNUMELE", 1)
        .intero("TRDATRET", numero)
        .intero("TRRGGRETR", 26)
        .intero("TRRSETTUTI", 4)
        .decimale("TRRIMPONIB_C", imponibile)
        .decimale("TRRCONTR", contributo)
        .testo("TRCODEVE1_1", evento)
        .dati();
}

class RiepilogoDenunceProva : public ::testing::Test {
  protected:
    RiepilogoDenunceProva() {
        prova::assicuraApplicazioneQt();
        routine.fnTipoLavoratoreSportSpettacoloW32 = &sportivo;
        editor::impostaRoutineEditor(&routine);
        EXPECT_TRUE(prova::creaRegistroDitte({{1, "ALFA SRL"}, {2, "BETA SNC"}}));
        testing::creaArchivio("atele", "/usr/lav/base/atele");
        for (const char* ditta : {"/usr/lav/0001/", "/usr/lav/0002/"})
            for (const char* a : {"mtele", "tele_r"})
                testing::creaArchivio(a, std::string(ditta) + a);
        // ROSSI MARIO's registry card, for a print of his company alone.
        testing::creaArchivio("dip", "/usr/lav/0001/dip");
        testing::aggiungiRecord("/usr/lav/0001/dip", testing::CostruttoreRecord("dip")
                                                         .testo("DIP_TIPO", "A")
                                                         .intero("DIP_NUMERO", 7)
                                                         .intero("DIP_ANNO", 0)
                                                         .testo("DIP_CODICE_LAVORATORE", CF_ROSSI)
                                                         .dati());
        testing::aggiungiRecord("/usr/lav/base/atele", testing::CostruttoreRecord("atele")
                                                           .testo("ATTR", "A")
                                                           .intero("ATANNO", ANNO)
                                                           .intero("ATMESE", MESE)
                                                           .intero("ATCODAZI", 1)
                                                           .testo("ATMATRINPS", POSIZIONE)
                                                           .testo("ATRAG", "ALFA SRL")
                                                           .decimale("ATDADATQUADEB", "1147.62")
                                                           .dati());
        core::salvaInt32(opzioni.dataStampa.data(), core::numeroGiorno(2024, 4, 10));
    }
    ~RiepilogoDenunceProva() override { editor::impostaRoutineEditor(nullptr); }

    void aggiungi(const std::string& archivio, const std::string& record) {
        EXPECT_EQ(testing::aggiungiRecord("/usr/lav/0001/" + archivio, record), 0);
    }

    void stampa() {
        ui::MotoreStampa motore;
        const shell::ClsClientApplication contesto;
        ASSERT_TRUE(motore.ApriFormato(contesto.RadiceDati() + "/formati/lav/srp/riedenst." +
                                       (genere == GenereRiepilogo::Dipendenti ? "eme" : "ems")))
            << motore.UltimoErrore();
        ASSERT_TRUE(motore.ImpostaStampante(ui::STAMPANTE_PDF, "", ""));
        ASSERT_TRUE(motore.IniziaStampa(ui::USCITA_STAMPANTE, 1, 0));
        RiepilogoDenunce riepilogo(motore, genere);
        stampate = riepilogo.fnStampaAziende(opzioni);
        ASSERT_TRUE(motore.FineStampa());
        trascrizione = motore.Trascrizione();
    }
    // The transcript's areas, one name per area placed or refused.
    std::string aree() const {
        std::string s;
        for (const std::string& riga : trascrizione) {
            if (riga.rfind("area ", 0) == 0)
                s += riga.substr(5, riga.find(' ', 5) - 5) + " ";
            else if (riga.rfind("senza spazio ", 0) == 0)
                s += "(" + riga.substr(13) + ") ";
            else if (riga.rfind("pagina", 0) == 0)
                s += "/ ";
        }
        return s;
    }
    std::string area(const std::string& nome, int n = 0) const {
        for (const std::string& riga : trascrizione)
            if (riga.rfind("area " + nome + " ", 0) == 0 && n-- == 0) return riga;
        return {};
    }

    testing::RadiceTemporanea radice;
    testing::PromptScriptato prompt;
    ConsegnaRegistrata consegna;
    editor::RoutineEditor routine;
    OpzioniRiepilogoDenunce opzioni{MESE, ANNO, "", 0, {1, 2}, {}, std::string(4, '\0')};
    GenereRiepilogo genere = GenereRiepilogo::Dipendenti;
    int stampate = 0;
    std::vector<std::string> trascrizione;
};

// ROSSI MARIO: 26 days, 4 weeks, 2,500.00 of pay and the employee's 9.19 %, 229.75; BIANCHI ANNA
// with a sickness event in the first week: 1,800.00 and 165.42 (1,800 x 9.19 % = 165.42). VERDI
// LUIGI, a sports worker, is left out.
TEST_F(RiepilogoDenunceProva, OgniDatoRetributivoHaLaSuaRigaEIlBloccoChiudeLaPagina) {
    aggiungi("mtele", lavoratore(CF_ROSSI, "ROSSI", "MARIO"));
    aggiungi("mtele", lavoratore(CF_BIANCHI, "BIANCHI", "ANNA"));
    aggiungi("mtele", lavoratore(CF_VERDI, "VERDI", "LUIGI"));
    aggiungi("tele_r", retributivo(CF_ROSSI, 1, "2500.00", "229.75"));
    aggiungi("tele_r", retributivo(CF_BIANCHI, 1, "1800.00", "165.42", "MA1"));
    aggiungi("tele_r", retributivo(CF_VERDI, 1, "9000.00", "0"));
    EtichettaRegistrata etichetta;
    opzioni.finestraProgresso = core::registraHandle<labor::FinestraTesto>(&etichetta);
    stampa();
    core::rilasciaHandle(opzioni.finestraProgresso);
    EXPECT_EQ(stampate, 2) << "company 2 has no declaration of the month";
    ASSERT_GE(etichetta.testi.size(), 4u);
    EXPECT_EQ(etichetta.testi[0], "Mese/Anno: 3/2024|Azienda: 0001 ALFA SRL||");
    EXPECT_EQ(etichetta.testi[3],
              "Mese/Anno: 3/2024|Azienda: 0001 ALFA SRL|Dipendente: VERDI LUIGI|")
        << "the progress shows the sports worker, who is not printed";
    EXPECT_EQ(aree(), "/ TES DEA DEB PPA DKK PPB ") << "BIANCHI's tax code sorts first";
    const std::string tes = area("TES");
    for (const char* atteso :
         {"|10/04/2024|1|ALFA SRL|Periodo|Marzo|2024|Pag.|1|", "|Posizione INPS|1234567890|Unit"})
        EXPECT_NE(tes.find(atteso), std::string::npos) << atteso << "\n" << tes;
    EXPECT_NE(area("DEA").find("BIANCHI|ANNA|BNCNNA85M41F205Q|26|4|1.800,00|165,42|Eventi|MA1"),
              std::string::npos)
        << area("DEA");
    EXPECT_NE(area("DEB").find("ROSSI|MARIO|RSSMRA80A01H501U|26|4|2.500,00|229,75"),
              std::string::npos)
        << area("DEB");
    EXPECT_EQ(area("DEB").find("VERDI"), std::string::npos);
    // The page holds 15,704 twips: heading 1,320, lines 520 and 280, "PPA" 340 reach 2,460; the
    // filler takes 15,704 - 2,460 - 300 = 12,944 and the foot closes the page at its bottom.
    EXPECT_NE(area("DKK").find("top=2460 h=12944"), std::string::npos) << area("DKK");
    EXPECT_NE(area("PPB").find("top=15404 h=300"), std::string::npos) << area("PPB");
    EXPECT_NE(area("PPA").find("1.147,62"), std::string::npos) << area("PPA");
}

// Fifty pay-data records of 280 twips under the 1,320 of the heading: forty-nine reach 15,040 and
// the fiftieth (15,320) does not fit above the 640 kept for the closing parts (15,064). The page
// closes with "PPA", a 24-twip filler and the foot; page 2 of the company shows the heading again.
TEST_F(RiepilogoDenunceProva, UnaRigaCheNonStaChiudeLaPaginaERipeteLaTestata) {
    aggiungi("mtele", lavoratore(CF_ROSSI, "ROSSI", "MARIO"));
    for (int n = 1; n <= 50; ++n)
        aggiungi("tele_r", retributivo(CF_ROSSI, n, "100.00", "9.19"));
    stampa();
    std::string attese = "/ TES ";
    for (int n = 0; n < 49; ++n)
        attese += "DEB ";
    attese += "(DEB) PPA DKK PPB / TES DEB PPA DKK PPB ";
    EXPECT_EQ(aree(), attese);
    EXPECT_NE(area("DKK").find("top=15380 h=24"), std::string::npos) << area("DKK");
    EXPECT_NE(area("TES", 1).find("|Pag.|2|"), std::string::npos) << area("TES", 1);
    EXPECT_NE(area("PPB", 1).find("|Pagina azienda|2"), std::string::npos) << area("PPB", 1);
}

// Filters and companies, one case each: the production unit prints only its workers and shows
// itself; another position prints nothing; a company alone prints only the chosen workers (none
// chosen, nothing); a company whose archives cannot be opened is left out with its message; a
// company code of 0 is skipped.
TEST_F(RiepilogoDenunceProva, FiltriEAziende) {
    aggiungi("mtele", lavoratore(CF_ROSSI, "ROSSI", "MARIO", 2));
    aggiungi("mtele", lavoratore(CF_BIANCHI, "BIANCHI", "ANNA", 3));
    aggiungi("tele_r", retributivo(CF_ROSSI, 1, "2500.00", "229.75"));
    aggiungi("tele_r", retributivo(CF_BIANCHI, 1, "1800.00", "165.42"));
    {
        opzioni.unitaProduttiva = 2;
        stampa();
        EXPECT_EQ(aree(), "/ TES DEB PPA DKK PPB ");
        EXPECT_NE(area("TES").find("|Unit\xC3\xA0 produttiva|2|"), std::string::npos)
            << area("TES");
        EXPECT_NE(area("DEB").find("ROSSI"), std::string::npos);
        opzioni.unitaProduttiva = 0;
    }
    {
        opzioni.posizioneInps = "9999999999";
        stampa();
        EXPECT_EQ(aree(), "");
        opzioni.posizioneInps = POSIZIONE;
        stampa();
        EXPECT_EQ(aree(), "/ TES DEB DEB PPA DKK PPB ");
        opzioni.posizioneInps.clear();
    }
    {
        opzioni.ditte = {1};
        stampa();
        EXPECT_EQ(aree(), "") << "no worker chosen";
        opzioni.dipendenti = {7};
        stampa();
        EXPECT_EQ(aree(), "/ TES DEB PPA DKK PPB ");
        EXPECT_NE(area("DEB").find("ROSSI"), std::string::npos);
        opzioni.dipendenti.clear();
    }
    {
        prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio.");
        opzioni.ditte = {0, 3, 1};
        stampa();
        EXPECT_EQ(stampate, 1) << "company 3 has no declaration archives";
        EXPECT_EQ(aree(), "/ TES DEB DEB PPA DKK PPB ");
        EXPECT_NE(area("TES").find("|Pag.|1|"), std::string::npos);
    }
}

// The job through its wizard: company 1 and its worker 7 (ROSSI MARIO), March 2024 on the options
// page; the summary prints his line only, and the wizard comes back.
TEST_F(RiepilogoDenunceProva, IlJobStampaIlLavoratoreSceltoDellAzienda) {
    RoutineMotore motore;
    motore.fnEsisteEmensW32 = &senzaEmens;
    motore.fnAdeguaArchivioTele_RVW32 = &righeAggiornate;
    impostaRoutineMotore(&motore);
    // The payroll's registers, from which the job brings the declaration area's up to date: the
    // summary finds ROSSI's tax code on the card the rebuild wrote.
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    testing::aggiungiRecord("/usr/pag/base/ditte", testing::CostruttoreRecord("ditte")
                                                       .testo("DT_TIPO", "A")
                                                       .intero("DT_DITTA", 1)
                                                       .testo("DT_RAGIONE_SOCIALE", "ALFA SRL")
                                                       .dati());
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    for (const auto& [codice, cognome, nome, cf] :
         {std::tuple{7, "ROSSI", "MARIO", CF_ROSSI}, std::tuple{8, "BIANCHI", "ANNA", CF_BIANCHI}})
        testing::aggiungiRecord("/usr/pag/0001/dip", testing::CostruttoreRecord("dip")
                                                         .testo("DIP_TIPO", "A")
                                                         .intero("DIP_NUMERO", codice)
                                                         .intero("DIP_ANNO", ANNO)
                                                         .testo("DIP_COGNOME", cognome)
                                                         .testo("DIP_NOME", nome)
                                                         .testo("DIP_CODICE_LAVORATORE", cf)
                                                         .dati());
    // The rebuild replaces the declaration area's card of ROSSI: his old one had another code.
    testing::creaArchivio("dip", "/usr/lav/0001/dip");
    aggiungi("mtele", lavoratore(CF_ROSSI, "ROSSI", "MARIO"));
    aggiungi("mtele", lavoratore(CF_BIANCHI, "BIANCHI", "ANNA"));
    aggiungi("tele_r", retributivo(CF_ROSSI, 1, "2500.00", "229.75"));
    aggiungi("tele_r", retributivo(CF_BIANCHI, 1, "1800.00", "165.42"));
    int turni = 0;
    {
        cRieDenSt job;
        job.ImpostaDialogo(std::make_unique<DialogoPdf>());
        GuidaWizard guida(job, [&](ui::DialogoWizard& finestra, int turno) {
            if (turno > 0) {
                finestra.Annulla();
                return;
            }
            finestra.selezioneDitte().scegli(1);
            finestra.Avanti();
            finestra.selezioneDipendenti().scegli(8, false);
            finestra.Avanti();
            job.RecordOpzioni()->Campo("TMPANNO")->ImpostaIntero(ANNO);
            job.RecordOpzioni()->Campo("TMPMESE")->ImpostaIntero(MESE);
            finestra.Avanti();
            finestra.Avanti();
        });
        job.Show(0, {int32_t{0}, false, std::string("BYLINK")});
        turni = guida.turni();
        EXPECT_EQ(job.Titolo(), "Stampa riepilogo denunce");
    }
    impostaRoutineMotore(nullptr);
    EXPECT_EQ(turni, 2) << "every run is interactive, and the wizard comes back";
    ASSERT_EQ(consegna.documenti.size(), 1u);
    std::string testi = "|";
    for (const auto& e : consegna.documenti[0].pagine.at(0).elementi)
        if (e.tipo == ui::TipoVoce::Testo) testi += e.testo + "|";
    EXPECT_NE(testi.find("|ROSSI|MARIO|RSSMRA80A01H501U|26|4|2.500,00|229,75|"), std::string::npos)
        << testi;
    EXPECT_EQ(testi.find("BIANCHI"), std::string::npos) << testi;
    EXPECT_EQ(righeAdeguate, 1) << "leaving the options page";
    EXPECT_NE(shell::CreaOggetto(PROGID_RIE_DEN_ST), nullptr);
    EXPECT_NE(shell::CreaOggetto(PROGID_RIE_DEN_EX), nullptr);
}

// The former-ENPALS summary: VERDI LUIGI, a professional footballer, with 9,000.00 of pay and
// 2,970.00 of contribution (33 %), his line and his March day by day: day 5 with a sickness event
// and its continuation, day 31 without a calendar entry ("N"). The employees are left out. Under
// the 1,320-twip heading, the line's 300 and the grid's 1,420 reach 3,040; the filler keeps the
// foot's 340 free (15,704 - 3,040 - 340 = 12,324) and the totals close the page at its bottom.
TEST_F(RiepilogoDenunceProva, ExEnpalsLineaEMeseGiornoPerGiorno) {
    for (const char* archivio : {"/usr/lav/0001/tele_cg", "/usr/lav/0002/tele_cg"})
        testing::creaArchivio("tele_cg", archivio);
    aggiungi("mtele", lavoratore(CF_ROSSI, "ROSSI", "MARIO"));
    aggiungi("mtele", lavoratore(CF_VERDI, "VERDI", "LUIGI"));
    aggiungi("tele_r", retributivo(CF_ROSSI, 1, "2500.00", "229.75"));
    aggiungi("tele_r", retributivo(CF_VERDI, 1, "9000.00", "2970.00"));
    for (int g = 1; g <= 5; ++g)
        aggiungi("tele_cg", testing::CostruttoreRecord("tele_cg")
                                .testo("TCGTR_PER", "AC")
                                .intero("TCGANNO", ANNO)
                                .intero("TCGMESE", MESE)
                                .testo("TCGMATRINPS", POSIZIONE)
                                .testo("TCGCFDIP", CF_VERDI)
                                .intero("TCGNUMELE", 1)
                                .intero("TCGDATRET", 1)
                                .intero("TCGGIORNO", g)
                                .testo("TCGLAV", g == 5 ? "N" : "S")
                                .testo("TCGTIPCOP", g == 5 ? "X" : "")
                                .testo("TCGEVE1COD", g == 5 ? "MA1" : "")
                                .testo("TCGEVE2COD", g == 5 ? "MA2" : "")
                                .dati());
    genere = GenereRiepilogo::LavoratoriExEnpals;
    stampa();
    EXPECT_EQ(aree(), "/ TES DEA DEB DKK PPA ") << "one closing part";
    EXPECT_NE(area("DEA").find("VERDI|LUIGI|VRDLGU75C10L219R|26|4|9.000,00|2.970,00"),
              std::string::npos)
        << area("DEA");
    EXPECT_EQ(trascrizione.end(),
              std::find_if(trascrizione.begin(), trascrizione.end(), [](const std::string& r) {
                  return r.find("ROSSI") != std::string::npos;
              }));
    const std::string deb = area("DEB");
    // The worked flags of days 1 to 5, then "N" for the days without an entry.
    EXPECT_NE(deb.find("|Lavorato|S|S|S|S|N|N|"), std::string::npos) << deb;
    EXPECT_NE(deb.find("|N|Copertura|||||X|"), std::string::npos) << deb;
    EXPECT_NE(deb.find("|Evento 1|||||MA1|"), std::string::npos) << deb;
    EXPECT_NE(deb.find("|Evento 2|||||MA2|"), std::string::npos) << deb;
    EXPECT_NE(area("DKK").find("top=3040 h=12324"), std::string::npos) << area("DKK");
    EXPECT_NE(area("PPA").find("top=15364 h=340"), std::string::npos) << area("PPA");
}

// The options page: the INPS position and the unit only for one company, the position only for
// employees; another company drops both.
TEST(PaginaRiepilogoDenunce, MatricolaEUnitaSecondoDitteETipo) {
    prova::assicuraApplicazioneQt();
    testing::PromptScriptato prompt;
    toolbox::AISRecord record(pds::lavmente_stampa::tracciato);
    sbAggiungiCampiRiepilogo(record);
    ucRieDenSt pagina;
    pagina.Anno(ANNO);
    pagina.NumeroDitte(1);
    pagina.CodiceAzienda(1);
    pagina.Record(&record);
    pagina.Load();
    EXPECT_EQ(record.Campo("TMPTIPCE")->Valore(), "D");
    EXPECT_EQ(record.Campo("TMPANNO")->Intero(), ANNO);
    const struct {
        int ditte, azienda;
        const char* tipo;
        bool matricola, unita;
        const char* inps;
        long unitaAttesa;
    } casi[] = {
        {1, 1, "D", true, true, POSIZIONE, 2},   // one company, employees
        {1, 1, "E", true, true, POSIZIONE, 2},   // former ENPALS: the position as it was
        {1, 1, "C", false, true, "", 2},         // collaborators: no position
        {1, 1, "E", false, true, POSIZIONE, 2},  // former ENPALS after them: still closed
        {1, 2, "D", true, true, "", 0},          // another company drops both
        {3, 2, "D", false, false, "", 2},        // several companies: neither, the unit kept
    };
    for (const auto& c : casi) {
        record.Campo("TMPINPS")->ImpostaValore(POSIZIONE);
        record.Campo("TMPCOMO2")->ImpostaIntero(2);
        pagina.NumeroDitte(c.ditte);
        pagina.CodiceAzienda(c.azienda);
        record.Campo("TMPTIPCE")->ImpostaValore(c.tipo);
        pagina.OnStep();
        EXPECT_EQ(pagina.InputMatricola()->isEnabled(), c.matricola) << c.ditte << c.tipo;
        EXPECT_EQ(pagina.InputUnita()->isEnabled(), c.unita) << c.ditte << c.tipo;
        EXPECT_EQ(std::string(record.Campo("TMPINPS")->Valore()).find_first_not_of(' ') ==
                      std::string::npos,
                  c.inps[0] == 0)
            << c.ditte << c.tipo;
        EXPECT_EQ(record.Campo("TMPCOMO2")->Intero(), c.unitaAttesa) << c.ditte << c.tipo;
    }
    prova::LogRegistrato log;
    record.Campo("TMPANNO")->ImpostaIntero(0);
    EXPECT_FALSE(pagina.Validate());
    ASSERT_EQ(log.mostrati.size(), 1u);
    EXPECT_EQ(log.mostrati[0].at(0).testo, "Anno: campo obbligatorio");
    pagina.Record(nullptr);
}

}  // namespace
}  // namespace kal::desk
