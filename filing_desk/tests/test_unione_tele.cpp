// The merge of UniEmens files: the sender check, the conflict question, company, position,
// worker and collaborator matching, the company-level totals, the template's rules inside a
// worker's declaration, the report and the save, which never damages an input file.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "filing_desk/file/c_unione_tele.hpp"
#include "filing_desk/tests/schema_uniemens.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/lavmente_unione.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/xml/schema_xdr.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace lu = pds::lavmente_unione;
using base::GenereMessaggio;

// A save dialog that answers a path (empty: cancelled) and keeps what it was asked.
class SalvataggioScriptato : public DialogoSalvataggio {
  public:
    explicit SalvataggioScriptato(std::string risposta) : risposta_(std::move(risposta)) {
        impostaDialogoSalvataggio(this);
    }
    ~SalvataggioScriptato() override { impostaDialogoSalvataggio(nullptr); }
    std::string Scegli(const RichiestaSalvataggio& r, uint32_t) override {
        richieste.push_back(r);
        return risposta_;
    }
    std::vector<RichiestaSalvataggio> richieste;

  private:
    std::string risposta_;
};

std::string mittente(const std::string& cf) {
    return "<DatiMittente><CFPersonaMittente>RSSMRA80A01H501U</CFPersonaMittente>"
           "<CFMittente>" +
           cf + "</CFMittente></DatiMittente>";
}

// A company-level declaration with its eight totals.
std::string denunciaAziendale(int lavoratori, int debito, const std::string& somma) {
    const std::string n = std::to_string(lavoratori);
    return "<DenunciaAziendale><NumLavoratori>" + n + "</NumLavoratori><ForzaAziendale>" + n +
           "</ForzaAziendale><DatiQuadraturaRetrContr><NumDenIndiv>" + n +
           "</NumDenIndiv><TotaleADebito>" + std::to_string(debito) +
           "</TotaleADebito><TotaleACredito>10</TotaleACredito></DatiQuadraturaRetrContr>"
           "<AltrePartiteADebito><NumDip>1</NumDip><Retribuzione>100</Retribuzione>"
           "<SommaADebito>" +
           somma + "</SommaADebito></AltrePartiteADebito></DenunciaAziendale>";
}

// A worker of March 2024 with his pay, contribution at 9.19 %, weeks and worked days.
std::string dipendente(const std::string& cf, const std::string& qualifica2, int imponibile,
                       const std::string& contributo, const std::vector<int>& settimane,
                       const std::vector<int>& giorniLavorati) {
    std::string s = "<DenunciaIndividuale><CFLavoratore>" + cf +
                    "</CFLavoratore><Cognome>ROSSI</Cognome><Qualifica1>1</Qualifica1>";
    if (!qualifica2.empty()) s += "<Qualifica2>" + qualifica2 + "</Qualifica2>";
    s += "<DatiRetributivi><TipoLavoratore>0</TipoLavoratore><Imponibile>" +
         std::to_string(imponibile) + "</Imponibile><Contributo>" + contributo + "</Contributo>";
    for (int w : settimane)
        s += "<Settimana><IdSettimana>" + std::to_string(w) + "</IdSettimana></Settimana>";
    for (int g = 4; g <= 6; ++g) {
        const bool lavorato =
            std::find(giorniLavorati.begin(), giorniLavorati.end(), g) != giorniLavorati.end();
        s += "<Giorno GG=\"" + std::to_string(g) + "\"><Lavorato>" + (lavorato ? "S" : "N") +
             "</Lavorato></Giorno>";
    }
    return s + "</DatiRetributivi></DenunciaIndividuale>";
}

std::string azienda(const std::string& cf, const std::string& mese, const std::string& posizioni,
                    const std::string& collaboratori = {}) {
    return "<Azienda><AnnoMeseDenuncia>" + mese + "</AnnoMeseDenuncia><CFAzienda>" + cf +
           "</CFAzienda>" + posizioni + collaboratori + "</Azienda>";
}

std::string posizione(const std::string& matricola, const std::string& contenuto) {
    return "<PosContributiva><Matricola>" + matricola + "</Matricola>" + contenuto +
           "</PosContributiva>";
}

std::string collaboratore(const std::string& cf, const std::string& aliquota) {
    return "<Collaboratore><CFCollaboratore>" + cf +
           "</CFCollaboratore><TipoRapporto>02</TipoRapporto><Aliquota>" + aliquota +
           "</Aliquota></Collaboratore>";
}

std::string fileUniemens(const std::string& cfMittente, const std::string& aziende) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DenunceMensili>" + mittente(cfMittente) +
           aziende + "</DenunceMensili>";
}

const std::string STUDIO = "01234567897";
const std::string DITTA = "01234567897";
const std::string ROSSI = "RSSMRA80A01H501U";
const std::string BIANCHI = "BNCLGU80A01H501A";

class UnioneTele : public ::testing::Test {
  protected:
    UnioneTele() : opzioni_(lu::tracciato.lunghezza) {
        prova::assicuraApplicazioneQt();
        opzioni_.Svuota();
        modo("N");
    }

    // Writes the files into the work folder and names them in the options, file n in row n.
    void files(const std::vector<std::pair<std::string, std::string>>& nomiETesti) {
        for (std::size_t i = 0; i < nomiETesti.size(); ++i) {
            const std::string percorso = radice_.home() + "/" + nomiETesti[i].first;
            std::ofstream(percorso, std::ios::binary) << nomiETesti[i].second;
            pds::setTesto(opzioni_.Dati(), lu::AGGFILE, percorso, int(i));
            pds::setTesto(opzioni_.Dati(), lu::AGGNOMEFILE, nomiETesti[i].first, int(i));
        }
    }
    void modo(const char* tmpcevid) {
        pds::setTesto(opzioni_.Dati(), pds::lavmente::TMPCEVID, tmpcevid);
    }
    std::string destinazione() const { return radice_.home() + "/unito.xml"; }

    // Runs the merge; the report's text.
    std::string unisci() {
        cUnioneTele unione;
        unione.RecOpzioni(&opzioni_);
        unione.UnisciFileTelematici();
        salvato_ = unione.FileSalvato();
        return report_.mostrati.empty() ? std::string() : report_.mostrati.back();
    }

    pugi::xml_document unito() const {
        pugi::xml_document d;
        EXPECT_TRUE(d.load_file(destinazione().c_str())) << destinazione();
        return d;
    }

    testing::RadiceTemporanea radice_;
    toolbox::AISRecord opzioni_;
    prova::ReportRegistrato report_;
    testing::PromptScriptato prompt_;
    std::string salvato_;
};

bool contiene(const std::string& testo, const std::string& parte) {
    return testo.find(parte) != std::string::npos;
}

TEST_F(UnioneTele, MittentiDaUnireDiversi) {
    struct Caso {
        const char* descrizione;
        std::string mittente1;
        std::string mittente2;
        std::string riga2;  // the report's line of file 2's sender
    };
    // A text of blanks only is no text in the document.
    const Caso casi[] = {
        {"codici diversi", STUDIO, "98765432109", "98765432109"},
        {"codici vuoti", "   ", "   ", ""},
        {"uno con un blank in coda", STUDIO, STUDIO + " ", STUDIO + " "},
    };
    for (const Caso& c : casi) {
        SalvataggioScriptato dialogo(destinazione());
        const std::string a = azienda(DITTA, "2024-03", "");
        files({{"a.xml", fileUniemens(c.mittente1, a)}, {"b.xml", fileUniemens(c.mittente2, a)}});
        const std::string r = unisci();
        EXPECT_TRUE(contiene(r, "I dati mittente dei file da unire non corrispondono."))
            << c.descrizione << "\n"
            << r;
        EXPECT_TRUE(contiene(r, "\t- MITTENTE FILE 2: " + c.riga2 + "\r\n")) << c.descrizione;
        EXPECT_FALSE(contiene(r, "ESEGUITA CORRETTAMENTE")) << c.descrizione;
        EXPECT_TRUE(dialogo.richieste.empty()) << c.descrizione;
    }
}

// Two positions in conflict: the eight company-level totals are summed into file 1's element,
// which moves last in the position. File 1: 3 workers, 1,200 due, 12.5 other items; file 2: 2
// workers, 800 due, 0.75: merged 5 workers (and workforce, individual declarations), 2,000 due,
// 20 credit, 2 other workers, 200 pay and 13.25.
TEST_F(UnioneTele, ConflittoAccettatoSommaITotaliAziendali) {
    SalvataggioScriptato dialogo(destinazione());
    prompt_.atteso(GenereMessaggio::Domanda, "<DenunciaAziendale> in entrambi i file da unire.", 0);
    files({{"marzo.xml",
            fileUniemens(STUDIO,
                         azienda(DITTA, "2024-03",
                                 posizione("1234567890",
                                           denunciaAziendale(3, 1200, "12.5") +
                                               dipendente(ROSSI, "", 2500, "229.75", {10}, {4}))))},
           {"marzo_bis.xml",
            fileUniemens(STUDIO,
                         azienda(DITTA, "2024-03",
                                 posizione("1234567890", denunciaAziendale(2, 800, "0.75"))))}});
    const std::string r = unisci();
    EXPECT_TRUE(prompt_.esaurito());
    EXPECT_EQ(prompt_.mostrati().at(0).titolo, "Attenzione!!");
    EXPECT_TRUE(contiene(r, "ELABORAZIONE DENUNCE CONTENUTE NEL FILE 2..."));
    EXPECT_TRUE(contiene(r, "\t\t<DenunciaAziendale> prelevata dal File 1"));
    EXPECT_TRUE(contiene(r, "UNIONE FILE XML UNIEMENS ESEGUITA CORRETTAMENTE")) << r;
    ASSERT_EQ(dialogo.richieste.size(), 1u);
    EXPECT_EQ(dialogo.richieste[0].nomeProposto, "marzo_unione");
    EXPECT_EQ(dialogo.richieste[0].titolo, "Unione file UNIEMENS - Salvataggio file");

    const pugi::xml_document d = unito();
    const pugi::xml_node pos = d.first_element_by_path("DenunceMensili/Azienda/PosContributiva");
    EXPECT_STREQ(pos.last_child().name(), "DenunciaAziendale");
    EXPECT_EQ(std::distance(pos.children("DenunciaAziendale").begin(),
                            pos.children("DenunciaAziendale").end()),
              1);
    const pugi::xml_node da = pos.child("DenunciaAziendale");
    struct Totale {
        const char* percorso;
        const char* atteso;
    };
    for (const Totale& t : {Totale{"NumLavoratori", "5"},
                            {"ForzaAziendale", "5"},
                            {"DatiQuadraturaRetrContr/NumDenIndiv", "5"},
                            {"DatiQuadraturaRetrContr/TotaleADebito", "2000"},
                            {"DatiQuadraturaRetrContr/TotaleACredito", "20"},
                            {"AltrePartiteADebito/NumDip", "2"},
                            {"AltrePartiteADebito/Retribuzione", "200"},
                            {"AltrePartiteADebito/SommaADebito", "13.25"}})
        EXPECT_STREQ(da.first_element_by_path(t.percorso).text().get(), t.atteso) << t.percorso;
}

// A No ends the check of that file: its later conflicts ask nothing and the file is not merged;
// the next file is asked again.
TEST_F(UnioneTele, ConflittoRifiutatoAnnullaIlFile) {
    SalvataggioScriptato dialogo(destinazione());
    prompt_.atteso(GenereMessaggio::Domanda, "Si vuole continuare?", 1);
    prompt_.atteso(GenereMessaggio::Domanda, "Si vuole continuare?", 0);
    const std::string base =
        azienda(DITTA, "2024-03", posizione("1234567890", denunciaAziendale(1, 100, "1"))) +
        azienda(DITTA, "2024-02", posizione("1234567890", denunciaAziendale(1, 100, "1")));
    files({{"1.xml", fileUniemens(STUDIO, base)},
           {"2.xml", fileUniemens(STUDIO, base)},
           {"3.xml", fileUniemens(STUDIO, azienda(DITTA, "2024-03",
                                                  posizione("1234567890",
                                                            denunciaAziendale(4, 400, "4"))))}});
    const std::string r = unisci();
    EXPECT_TRUE(prompt_.esaurito());
    EXPECT_EQ(prompt_.mostrati().size(), 2u);
    EXPECT_TRUE(contiene(r, "UNIONE FILE 2 ANNULLATA")) << r;
    EXPECT_FALSE(contiene(r, "UNIONE FILE 3 ANNULLATA"));
    const pugi::xml_document d = unito();
    // File 3's four workers on March's one; February untouched by file 2.
    EXPECT_STREQ(d.first_element_by_path(
                      "DenunceMensili/Azienda/PosContributiva/DenunciaAziendale/NumLavoratori")
                     .text()
                     .get(),
                 "5");
    EXPECT_STREQ(d.child("DenunceMensili")
                     .last_child()
                     .first_element_by_path("PosContributiva/DenunciaAziendale/NumLavoratori")
                     .text()
                     .get(),
                 "1");
}

// The same worker in both files is merged by the template: pay 2,500 + 1,000 = 3,500, contribution
// 229.75 + 91.90 = 321.65 (9.19 % of each); week 11 of file 2 joins week 10 of file 1 after it,
// week 10 in both stays one; day 5 worked in both is told once, day 6 worked in file 2 only becomes
// worked, day 4 worked in neither stays so. The same tax code with another second qualification
// is another worker; a new worker and a new month of the company are added.
TEST_F(UnioneTele, DipendentiUnitiSecondoIlModello) {
    SalvataggioScriptato dialogo(destinazione());
    const std::string lavoratori1 = dipendente(ROSSI, "F", 2500, "229.75", {10}, {5});
    const std::string lavoratori2 = dipendente(ROSSI, "", 1000, "91.90", {10, 11}, {5, 6}) +
                                    dipendente(ROSSI, "P", 500, "45.95", {}, {}) +
                                    dipendente(BIANCHI, "", 800, "73.52", {}, {});
    files({{"1.xml",
            fileUniemens(STUDIO, azienda(DITTA, "2024-03", posizione("1234567890", lavoratori1)))},
           {"2.xml",
            fileUniemens(STUDIO, azienda(DITTA, "2024-03", posizione("1234567890", lavoratori2)) +
                                     azienda(DITTA, "2024-04", ""))}});
    const std::string r = unisci();
    EXPECT_TRUE(contiene(r, "\t\t\tGiorno 5 risulta lavorato in entrambi i file.")) << r;
    EXPECT_FALSE(contiene(r, "Giorno 6 risulta"));
    EXPECT_TRUE(contiene(r, "\t\t\tOK - Dipendente unito"));

    const pugi::xml_document d = unito();
    const pugi::xml_node pos = d.first_element_by_path("DenunceMensili/Azienda/PosContributiva");
    std::vector<std::string> lavoratori;
    for (pugi::xml_node di : pos.children("DenunciaIndividuale"))
        lavoratori.push_back(std::string(di.child_value("CFLavoratore")) + "/" +
                             di.child_value("Qualifica2"));
    EXPECT_EQ(lavoratori, (std::vector<std::string>{ROSSI + "/F", ROSSI + "/P", BIANCHI + "/"}));
    const pugi::xml_node retr = pos.child("DenunciaIndividuale").child("DatiRetributivi");
    EXPECT_STREQ(retr.child_value("Imponibile"), "3500");
    EXPECT_STREQ(retr.child_value("Contributo"), "321.65");
    std::vector<std::string> figli;
    for (pugi::xml_node f : retr.children()) {
        std::string n = f.name();
        if (n == "Settimana") n += f.child_value("IdSettimana");
        if (n == "Giorno") n += std::string(f.attribute("GG").value()) + f.child_value("Lavorato");
        figli.push_back(n);
    }
    EXPECT_EQ(figli,
              (std::vector<std::string>{"TipoLavoratore", "Imponibile", "Contributo", "Settimana10",
                                        "Settimana11", "Giorno4N", "Giorno5S", "Giorno6S"}));
    EXPECT_EQ(std::distance(d.child("DenunceMensili").children("Azienda").begin(),
                            d.child("DenunceMensili").children("Azienda").end()),
              2);
    EXPECT_STREQ(d.child("DenunceMensili").last_child().child_value("AnnoMeseDenuncia"), "2024-04");
}

// A repeatable element is matched against every namesake in file 1, so one that matches a later
// namesake is merged there and not added again; a single element whose keys differ from file 1's
// is left out, and the report says so.
TEST_F(UnioneTele, OgniOmonimoConfrontatoEElementoScartatoDetto) {
    {
        SalvataggioScriptato dialogo(destinazione());
        files({{"1.xml", fileUniemens(STUDIO, azienda(DITTA, "2024-03",
                                                      posizione("1234567890",
                                                                dipendente(ROSSI, "", 1000, "91.90",
                                                                           {10, 11}, {}))))},
               {"2.xml", fileUniemens(STUDIO, azienda(DITTA, "2024-03",
                                                      posizione("1234567890",
                                                                dipendente(ROSSI, "", 500, "45.95",
                                                                           {11}, {}))))}});
        unisci();
        const pugi::xml_document d = unito();
        const pugi::xml_node retr = d.first_element_by_path(
            "DenunceMensili/Azienda/PosContributiva/DenunciaIndividuale/DatiRetributivi");
        std::vector<std::string> settimane;
        for (pugi::xml_node w : retr.children("Settimana"))
            settimane.push_back(w.child_value("IdSettimana"));
        EXPECT_EQ(settimane, (std::vector<std::string>{"10", "11"}));
        EXPECT_STREQ(retr.child_value("Imponibile"), "1500");
    }
    {
        // A template that allows one pay variation a worker.
        const std::string modello = radice_.dati() + "/lav/base/uniemens.xml";
        std::string testo = prova::contenutoFile(modello);
        const std::string ripetibile = "nome=\"VarRetributive\" unione=\"RM\"";
        const auto dove = testo.find(ripetibile);
        ASSERT_NE(dove, std::string::npos);
        testo.replace(dove, ripetibile.size(), "nome=\"VarRetributive\" unione=\"R\"");
        std::ofstream(modello, std::ios::binary) << testo;
        const auto lavoratore = [](const char* mese, const char* causale, const char* importo) {
            return "<DenunciaIndividuale><CFLavoratore>" + ROSSI +
                   "</CFLavoratore><Qualifica1>1</Qualifica1><DatiRetributivi>"
                   "<TipoLavoratore>0</TipoLavoratore><VarRetributive><AnnoMeseVarRetr>" +
                   mese + "</AnnoMeseVarRetr><CausaleVarRetr>" + causale +
                   "</CausaleVarRetr><ImponibileVarRetr>" + importo +
                   "</ImponibileVarRetr></VarRetributive></DatiRetributivi></DenunciaIndividuale>";
        };
        SalvataggioScriptato dialogo(destinazione());
        files({{"1.xml",
                fileUniemens(STUDIO, azienda(DITTA, "2024-03",
                                             posizione("1234567890",
                                                       lavoratore("2024-01", "AUMCO", "100"))))},
               {"2.xml",
                fileUniemens(STUDIO, azienda(DITTA, "2024-03",
                                             posizione("1234567890",
                                                       lavoratore("2024-02", "ARRCO", "50"))))}});
        const std::string r = unisci();
        EXPECT_TRUE(
            contiene(r, "\t\t\tElemento <VarRetributive> non unito: chiavi diverse nel file 1"))
            << r;
        const pugi::xml_document d = unito();
        const pugi::xml_node retr = d.first_element_by_path(
            "DenunceMensili/Azienda/PosContributiva/DenunciaIndividuale/DatiRetributivi");
        EXPECT_EQ(std::distance(retr.children("VarRetributive").begin(),
                                retr.children("VarRetributive").end()),
                  1);
        EXPECT_STREQ(retr.child("VarRetributive").child_value("ImponibileVarRetr"), "100");
    }
}

TEST_F(UnioneTele, CollaboratoriAggiuntiOConservati) {
    SalvataggioScriptato dialogo(destinazione());
    const std::string lista1 =
        "<ListaCollaboratori>" + collaboratore(BIANCHI, "33.72") + "</ListaCollaboratori>";
    const std::string lista2 = "<ListaCollaboratori>" + collaboratore(BIANCHI, "33.72") +
                               collaboratore(BIANCHI, "24.00") + "</ListaCollaboratori>";
    files({{"1.xml", fileUniemens(STUDIO, azienda(DITTA, "2024-03", "", lista1))},
           {"2.xml",
            fileUniemens(STUDIO, azienda(DITTA, "2024-03", posizione("1234567890", ""), lista2))}});
    const std::string r = unisci();
    EXPECT_TRUE(contiene(r, "\t\tATTENZIONE: collaboratore gi\xC3\xA0 esistente nel file 1")) << r;
    EXPECT_TRUE(contiene(r, "\t\tOK - Collaboratore aggiunto nel file 1"));
    const pugi::xml_document d = unito();
    const pugi::xml_node a = d.first_element_by_path("DenunceMensili/Azienda");
    std::vector<std::string> aliquote;
    for (pugi::xml_node c : a.child("ListaCollaboratori").children("Collaboratore"))
        aliquote.push_back(c.child_value("Aliquota"));
    EXPECT_EQ(aliquote, (std::vector<std::string>{"33.72", "24.00"}));
    // The added position stands before the collaborators' list.
    EXPECT_STREQ(a.child("ListaCollaboratori").previous_sibling().name(), "PosContributiva");
}

// Only the company part: no question, nothing added, the totals of the common position summed.
TEST_F(UnioneTele, SoloParteAziendale) {
    SalvataggioScriptato dialogo(destinazione());
    modo("S");
    files({{"1.XML",
            fileUniemens(STUDIO, azienda(DITTA, "2024-03",
                                         posizione("1234567890", denunciaAziendale(1, 100, "1") +
                                                                     dipendente(ROSSI, "", 100,
                                                                                "9.19", {}, {}))))},
           {"2.xml",
            fileUniemens(STUDIO, azienda(DITTA, "2024-03",
                                         posizione("1234567890",
                                                   dipendente(BIANCHI, "", 100, "9.19", {}, {}) +
                                                       denunciaAziendale(2, 200, "2")) +
                                             posizione("9999999999", "")) +
                                     azienda(DITTA, "2024-04", ""))}});
    unisci();
    EXPECT_TRUE(prompt_.mostrati().empty());
    ASSERT_EQ(dialogo.richieste.size(), 1u);
    EXPECT_EQ(dialogo.richieste[0].nomeProposto, "1.XML_unione");
    const pugi::xml_document d = unito();
    const pugi::xml_node a = d.first_element_by_path("DenunceMensili/Azienda");
    EXPECT_FALSE(a.next_sibling("Azienda"));
    EXPECT_EQ(
        std::distance(a.children("PosContributiva").begin(), a.children("PosContributiva").end()),
        1);
    const pugi::xml_node pos = a.child("PosContributiva");
    EXPECT_EQ(std::distance(pos.children("DenunciaIndividuale").begin(),
                            pos.children("DenunciaIndividuale").end()),
              1);
    EXPECT_STREQ(pos.last_child().first_element_by_path("NumLavoratori").text().get(), "3");
}

// The merged file goes where the user chose, also over an input, whole; a cancelled dialog or a
// folder that does not exist saves nothing and leaves the inputs as they were.
TEST_F(UnioneTele, SalvataggioDelFileUnito) {
    const std::string f1 = fileUniemens(STUDIO, azienda(DITTA, "2024-03", ""));
    const std::string f2 = fileUniemens(STUDIO, azienda(DITTA, "2024-04", ""));
    struct Caso {
        const char* descrizione;
        std::string risposta;
        const char* riga;
        bool salvato;
    };
    const Caso casi[] = {
        {"annullato", "", "Salvataggio file annullato.", false},
        {"cartella inesistente", radice_.home() + "/manca/unito.xml",
         "ERRORE: Path non valido! Salvataggio file non effettuato.", false},
        {"senza cartella", "unito.xml",
         "ERRORE: Path non specificato! Salvataggio file non effettuato.", false},
        {"sopra il file 2", radice_.home() + "/2.xml",
         "UNIONE FILE XML UNIEMENS ESEGUITA CORRETTAMENTE", true},
    };
    for (const Caso& c : casi) {
        SalvataggioScriptato dialogo(c.risposta);
        files({{"1.xml", f1}, {"2.xml", f2}});
        const std::string r = unisci();
        EXPECT_TRUE(contiene(r, c.riga)) << c.descrizione << "\n" << r;
        EXPECT_EQ(!salvato_.empty(), c.salvato) << c.descrizione;
        EXPECT_EQ(prova::contenutoFile(radice_.home() + "/1.xml"), f1) << c.descrizione;
        if (!c.salvato) {
            EXPECT_EQ(prova::contenutoFile(radice_.home() + "/2.xml"), f2) << c.descrizione;
        }
    }
    pugi::xml_document d;
    ASSERT_TRUE(d.load_file((radice_.home() + "/2.xml").c_str()));
    EXPECT_EQ(std::distance(d.child("DenunceMensili").children("Azienda").begin(),
                            d.child("DenunceMensili").children("Azienda").end()),
              2);
    for (const auto& voce : std::filesystem::directory_iterator(radice_.home()))
        EXPECT_NE(voce.path().extension(), ".tmp") << "file provvisorio rimasto: " << voce.path();
}

// A file 1 that does not load merges nothing; a later one is skipped and the next merged; a
// missing template stops before anything is loaded. A third row after an empty second ends
// the list, though the header names it.
TEST_F(UnioneTele, FileNonCaricatiEModelloMancante) {
    {
        SalvataggioScriptato dialogo(destinazione());
        prompt_.atteso(GenereMessaggio::Avviso, "Errore caricamento file XML: linea 1");
        files({{"1.xml", fileUniemens(STUDIO, azienda(DITTA, "2024-03", ""))},
               {"2.xml", "<DenunceMensili><Azienda></DenunceMensili>"},
               {"3.xml", fileUniemens(STUDIO, azienda(DITTA, "2024-04", ""))}});
        const std::string r = unisci();
        EXPECT_TRUE(prompt_.esaurito());
        EXPECT_TRUE(contiene(r, "ESEGUITA CORRETTAMENTE")) << r;
        EXPECT_FALSE(contiene(r, "ELABORAZIONE DENUNCE CONTENUTE NEL FILE 2"));
        EXPECT_TRUE(contiene(r, "ELABORAZIONE DENUNCE CONTENUTE NEL FILE 3..."));
        // The rows after the last file hold nothing (NUL bytes of a cleared record).
        EXPECT_FALSE(contiene(r, "FILE 4")) << r;
    }
    {
        SalvataggioScriptato dialogo(destinazione());
        pds::setTesto(opzioni_.Dati(), lu::AGGNOMEFILE, "", 1);
        const std::string r = unisci();
        EXPECT_TRUE(contiene(r, "FILE 3: '3.xml'")) << r;
        EXPECT_FALSE(contiene(r, "ELABORAZIONE FILE 3"));
        EXPECT_TRUE(dialogo.richieste.empty());
    }
    {
        SalvataggioScriptato dialogo(destinazione());
        std::filesystem::remove(radice_.dati() + "/lav/base/uniemens.xml");
        files({{"1.xml", fileUniemens(STUDIO, "")}, {"2.xml", fileUniemens(STUDIO, "")}});
        const std::string r = unisci();
        EXPECT_TRUE(contiene(r, "ERRORE NEL CARICAMENTO DEL FILE DI CONFIGURAZIONE ")) << r;
        EXPECT_FALSE(contiene(r, "CARICAMENTO FILE 1"));
        EXPECT_TRUE(dialogo.richieste.empty());
    }
}

// A file carrying a document type is refused with its name, and nothing it declares reaches the
// merged file: the other files are merged as they are.
TEST_F(UnioneTele, FileConTipoDiDocumentoRifiutato) {
    SalvataggioScriptato dialogo(destinazione());
    prompt_.atteso(GenereMessaggio::Avviso, "2.xml contiene una dichiarazione DOCTYPE, non ammessa");
    const std::string secondo = fileUniemens(STUDIO, azienda(DITTA, "2024-04", ""));
    const std::size_t radiceDoc = secondo.find("<DenunceMensili");
    ASSERT_NE(radiceDoc, std::string::npos);
    std::string conTipo = secondo;
    conTipo.insert(radiceDoc, "<!DOCTYPE DenunceMensili [<!ENTITY l9 \"ALFA\">]>\n");
    files({{"1.xml", fileUniemens(STUDIO, azienda(DITTA, "2024-03", ""))}, {"2.xml", conTipo}});
    const std::string r = unisci();
    EXPECT_TRUE(prompt_.esaurito());
    EXPECT_FALSE(contiene(r, "ELABORAZIONE DENUNCE CONTENUTE NEL FILE 2")) << r;
    std::ifstream unito(destinazione());
    const std::string testo((std::istreambuf_iterator<char>(unito)), {});
    EXPECT_EQ(testo.find("l9;"), std::string::npos) << testo;
}

// The file the builder writes, merged with itself under a second company's tax code: the merged
// file passes INPS's schema.
TEST_F(UnioneTele, FileDelCostruttoreUnitoPassaLoSchema) {
    SalvataggioScriptato dialogo(destinazione());
    const std::string generato = prova::contenutoFile(
        (prova::origineSorgenti() / "filing_desk/tests/attesi/uniemens_generato_100.xml").string());
    ASSERT_FALSE(generato.empty());
    pugi::xml_document secondo;
    ASSERT_TRUE(secondo.load_string(generato.c_str()));
    for (pugi::xml_node a : secondo.child("DenunceMensili").children("Azienda"))
        a.child("CFAzienda").text().set("VRDGPP80A01H501U");
    std::ostringstream testo;
    secondo.save(testo);
    files({{"generato.xml", generato}, {"seconda.xml", testo.str()}});
    const std::string r = unisci();
    EXPECT_TRUE(contiene(r, "ESEGUITA CORRETTAMENTE")) << r;
    prova::filePassaLoSchemaUniemens(destinazione());
}

// The same company in both files, with a worker in each and one more in the second, amounts
// written as the builder writes them: the shared worker's declarations become one with his pay
// and contribution summed, so the position declares the individual declarations it holds and
// its debit total, summed from both files, is what the merged workers carry. The merged file
// passes INPS's content controls.
TEST_F(UnioneTele, LavoratoreInEntrambiIFileContatoUnaVolta) {
    SalvataggioScriptato dialogo(destinazione());
    prompt_.atteso(GenereMessaggio::Domanda, "Si vuole continuare?", 0);
    // A full-time worker paid the whole of March 2024.
    const auto lavoratore = [](const std::string& cf, int imponibile,
                               const std::string& contributo) {
        std::string s = "<DenunciaIndividuale><CFLavoratore>" + cf +
                        "</CFLavoratore><Cognome>ROSSI</Cognome><Nome>MARIO</Nome>"
                        "<Qualifica1>1</Qualifica1><Qualifica2>F</Qualifica2>"
                        "<TipoContribuzione>00</TipoContribuzione>"
                        "<CodiceContratto>C011</CodiceContratto>"
                        "<TipoCodiceContratto>02</TipoCodiceContratto><DatiRetributivi>"
                        "<TipoLavoratore>0</TipoLavoratore><Imponibile>" +
                        std::to_string(imponibile) + "</Imponibile><Contributo>" + contributo +
                        "</Contributo>";
        for (int w = 9; w <= 13; ++w)
            s += "<Settimana><IdSettimana>" + std::to_string(w) +
                 "</IdSettimana><TipoCopertura>X</TipoCopertura></Settimana>";
        return s +
               "<GiorniRetribuiti>26</GiorniRetribuiti><GiorniContribuiti>26</GiorniContribuiti>"
               "</DatiRetributivi></DenunciaIndividuale>";
    };
    const auto aziendale = [](int denunce, int debito) {
        return "<DenunciaAziendale><NumLavoratori>" + std::to_string(denunce) +
               "</NumLavoratori><ForzaAziendale>" + std::to_string(denunce) +
               "</ForzaAziendale><DatiQuadraturaRetrContr><NumDenIndiv>" + std::to_string(denunce) +
               "</NumDenIndiv><TotaleADebito>" + std::to_string(debito) +
               "</TotaleADebito><TotaleACredito>0</TotaleACredito></DatiQuadraturaRetrContr>"
               "</DenunciaAziendale>";
    };
    files({{"1.xml",
            fileUniemens(STUDIO, azienda(DITTA, "2024-03",
                                         posizione("1234567890", lavoratore(ROSSI, 2500, "229,75") +
                                                                     aziendale(1, 230))))},
           {"2.xml",
            fileUniemens(STUDIO,
                         azienda(DITTA, "2024-03",
                                 posizione("1234567890", lavoratore(ROSSI, 1500, "137,85") +
                                                             lavoratore(BIANCHI, 1600, "147,04") +
                                                             aziendale(2, 285))))}});
    prova::fileSuperaIControlliInps(radice_.home() + "/1.xml");
    prova::fileSuperaIControlliInps(radice_.home() + "/2.xml");
    const std::string r = unisci();
    EXPECT_TRUE(contiene(r, "ESEGUITA CORRETTAMENTE")) << r;
    EXPECT_TRUE(contiene(r, "\t\t\tOK - Dipendente unito")) << r;
    EXPECT_FALSE(contiene(r, "ERRORE")) << r;

    const pugi::xml_document d = unito();
    const pugi::xml_node pos = d.first_element_by_path("DenunceMensili/Azienda/PosContributiva");
    EXPECT_EQ(std::distance(pos.children("DenunciaIndividuale").begin(),
                            pos.children("DenunciaIndividuale").end()),
              2);
    const pugi::xml_node retr = pos.child("DenunciaIndividuale").child("DatiRetributivi");
    EXPECT_STREQ(retr.child_value("Imponibile"), "4000");
    EXPECT_STREQ(retr.child_value("Contributo"), "367,6");
    const pugi::xml_node q = pos.child("DenunciaAziendale").child("DatiQuadraturaRetrContr");
    EXPECT_STREQ(q.child_value("NumDenIndiv"), "2");
    EXPECT_STREQ(q.child_value("TotaleADebito"), "515");
    prova::fileSuperaIControlliInps(destinazione());
}

// Files damaged in every way a file from outside can be: elements taken out, repeated or moved,
// totals that are not numbers or too large, huge texts, deep nesting, a document type, a cut
// text. The merge never fails on them, never changes an input, and what it saves is a document.
TEST_F(UnioneTele, FileGuastiNonRomponoLUnione) {
    SalvataggioScriptato dialogo(destinazione());
    const std::string base = fileUniemens(
        STUDIO,
        azienda(
            DITTA, "2024-03",
            posizione("1234567890", denunciaAziendale(3, 1200, "12.5") +
                                        dipendente(ROSSI, "F", 2500, "229.75", {10}, {5})),
            "<ListaCollaboratori>" + collaboratore(BIANCHI, "33.72") + "</ListaCollaboratori>"));
    std::mt19937 caso(424242);
    const char* testi[] = {"", "x", "99999999999999999999", "-", "1.5.5", "S"};
    constexpr int TENTATIVI = 300;
    for (int i = 0; i < TENTATIVI; ++i) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(base.c_str()));
        std::vector<pugi::xml_node> nodi;
        for (const pugi::xpath_node& n : doc.select_nodes("//*"))
            nodi.push_back(n.node());
        for (int passo = 0; passo < 3; ++passo) {
            pugi::xml_node n = nodi[caso() % nodi.size()];
            if (!n.parent() || n.parent().type() == pugi::node_document) continue;
            switch (caso() % 6) {
                case 0:
                    n.parent().remove_child(n);
                    nodi.erase(std::remove(nodi.begin(), nodi.end(), n), nodi.end());
                    break;
                case 1:
                    n.parent().append_copy(n);
                    break;
                case 2:
                    n.text().set(testi[caso() % std::size(testi)]);
                    break;
                case 3:
                    n.text().set(std::string(100000, 'A').c_str());
                    break;
                case 4: {
                    pugi::xml_node fondo = n;
                    for (int k = 0; k < 40; ++k)
                        fondo = fondo.append_child("Livello");
                    break;
                }
                default:
                    doc.document_element().append_copy(n);
                    break;
            }
        }
        std::ostringstream uscita;
        doc.save(uscita);
        std::string testo = uscita.str();
        if (caso() % 10 == 0) testo = "<!DOCTYPE d [<!ENTITY a \"b\">]>" + testo;
        if (caso() % 10 == 1) testo.resize(caso() % testo.size());
        const bool primo = caso() % 4 == 0;
        files({{"1.xml", primo ? testo : base}, {"2.xml", primo ? base : testo}});
        std::filesystem::remove(destinazione());
        // A file that does not load is told in a box; the conflict question is answered yes.
        struct RispostaSi : base::ServizioMessaggi {
            RispostaSi() : precedente(&base::servizioMessaggi()) {
                base::impostaServizioMessaggi(this);
            }
            ~RispostaSi() override { base::impostaServizioMessaggi(precedente); }
            int mostra(const base::Messaggio&) override { return 0; }
            base::ServizioMessaggi* precedente;
        } risposta;
        unisci();
        EXPECT_EQ(prova::contenutoFile(radice_.home() + "/1.xml"), primo ? testo : base) << i;
        EXPECT_EQ(prova::contenutoFile(radice_.home() + "/2.xml"), primo ? base : testo) << i;
        if (!salvato_.empty()) {
            pugi::xml_document salvato;
            EXPECT_TRUE(salvato.load_file(salvato_.c_str())) << i;
        }
    }
}

// The merge rules of the export template follow INPS's schema: inside the pay data of a worker,
// every repeated element that the schema keeps unique by some fields is told apart by those
// fields, and every key list the template gives is one of the schema's, so that a merge never
// adds an occurrence the schema refuses.
TEST(ModelloUnione, ChiaviComeLoSchema) {
    pugi::xml_document xsd;
    ASSERT_TRUE(
        xsd.load_file((prova::origineSorgenti() / "schemas/uniemens/UniEMENSind.xsd").c_str()));
    // (parent element, child element) -> the field lists the schema keeps unique.
    std::map<std::pair<std::string, std::string>, std::set<std::string>> uniche;
    for (const pugi::xpath_node& u : xsd.select_nodes("//*[local-name()='unique']")) {
        const std::string selettore =
            u.node()
                .find_child([](pugi::xml_node n) {
                    return std::string_view(n.name()).ends_with("selector");
                })
                .attribute("xpath")
                .value();
        if (selettore.rfind("./", 0) != 0 || selettore.find('/', 2) != std::string::npos) continue;
        std::string campi;
        for (pugi::xml_node f : u.node().children())
            if (std::string_view(f.name()).ends_with("field"))
                campi += (campi.empty() ? "" : ",") + std::string(f.attribute("xpath").value());
        uniche[{u.node().parent().attribute("name").value(), selettore.substr(2)}].insert(campi);
    }
    ASSERT_FALSE(uniche.empty());

    xml::SchemaXdr modello;
    std::string errore;
    ASSERT_TRUE(
        modello.Carica((prova::origineSorgenti() / "data/lav/base/uniemens.xml").string(), errore))
        << errore;
    const xml::ElementoXdr* ramo = nullptr;
    for (const xml::ElementoXdr* d : modello.Definizioni("DatiRetributivi"))
        if (d->Padre() != nullptr && d->Padre()->Nome() == "DenunciaIndividuale") ramo = d;
    ASSERT_NE(ramo, nullptr);
    int controllati = 0;
    auto visita = [&](auto&& self, const xml::ElementoXdr& d) -> void {
        const auto it =
            d.Padre() != nullptr ? uniche.find({d.Padre()->Nome(), d.Nome()}) : uniche.end();
        // A day is matched by its number, whatever its rule.
        if (d.Nome() != "Giorno") {
            if (it != uniche.end()) {
                ++controllati;
                EXPECT_EQ(d.RegolaUnione(), "RM") << d.Padre()->Nome() << "/" << d.Nome();
                EXPECT_TRUE(it->second.count(d.Chiavi()))
                    << d.Padre()->Nome() << "/" << d.Nome() << ": " << d.Chiavi();
            } else if (!d.Chiavi().empty() && d.Chiavi() != "NOKEY") {
                ADD_FAILURE() << d.Nome() << ": chiavi " << d.Chiavi()
                              << " senza un vincolo dello schema";
            }
        }
        for (const xml::ElementoXdr* f : d.Figli())
            self(self, *f);
    };
    visita(visita, *ramo);
    EXPECT_GT(controllati, 10);
}

}  // namespace
}  // namespace kal::desk
