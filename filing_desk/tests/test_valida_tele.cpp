// The schema check of a declaration file: the schema by kind of file, the report of a file that
// passes and of one that does not, the failures of file and schema, and a file from outside that
// tries to make the check read more than itself.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "filing_desk/file/c_valida_tele.hpp"
#include "filing_desk/tests/schema_uniemens.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavmente_unione.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace lu = pds::lavmente_unione;

std::vector<std::string> righe(const std::string& testo) {
    std::vector<std::string> r;
    std::istringstream in(testo);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        r.push_back(l);
    }
    return r;
}

class ValidaTele : public ::testing::Test {
  protected:
    ValidaTele() : opzioni_(lu::tracciato.lunghezza) {
        prova::assicuraApplicazioneQt();
        opzioni_.Svuota();
        generato_ = prova::contenutoFile(
            (prova::origineSorgenti() / "filing_desk/tests/attesi/uniemens_generato_100.xml")
                .string());
    }

    // Checks a file of that text; the report's lines, the times taken out.
    std::vector<std::string> valida(const std::string& testo, int16_t tipo = 0) {
        const std::string percorso = radice_.home() + "/marzo.xml";
        std::ofstream(percorso, std::ios::binary) << testo;
        pds::setTesto(opzioni_.Dati(), lu::AGGFILE, percorso);
        pds::setTesto(opzioni_.Dati(), lu::AGGNOMEFILE, "marzo.xml");
        cValidaTele v;
        v.RecOpzioni(&opzioni_);
        v.TipoModello(tipo);
        report_.mostrati.clear();
        EXPECT_EQ(v.ValidaTelematico(), 0);
        if (report_.mostrati.size() != 1) return {};
        std::vector<std::string> r = righe(report_.mostrati[0]);
        for (std::string& l : r)
            if (l.rfind("Inizio validazione - ore ", 0) == 0 ||
                l.rfind("Fine validazione - ore ", 0) == 0)
                l.resize(l.find(" - ore ") + 6);
        return r;
    }

    testing::RadiceTemporanea radice_;
    toolbox::AISRecord opzioni_;
    prova::ReportRegistrato report_;
    std::string generato_;
};

const std::string SEPARATORE(80, '.');

TEST_F(ValidaTele, SchemaPerTipoDiFile) {
    for (int16_t tipo : {int16_t{0}, int16_t{2}, int16_t{7}}) {
        cValidaTele v;
        v.TipoModello(tipo);
        EXPECT_TRUE(v.PercorsoSchema().ends_with("/lav/base/UniEMENSind.xsd")) << tipo;
    }
    cValidaTele emens;
    emens.TipoModello(1);
    EXPECT_TRUE(emens.PercorsoSchema().ends_with("/lav/base/EMens.xsd"));
    // The older declaration's schema is not installed: the check says so and shows the report.
    const auto r = valida(generato_, 1);
    ASSERT_GE(r.size(), 4u);
    EXPECT_EQ(r[3].rfind("File schema: ", 0), 0u) << r[3];
}

TEST_F(ValidaTele, FileValido) {
    EXPECT_EQ(valida(generato_), (std::vector<std::string>{
                                     "Validazione file XML: marzo.xml", "Inizio validazione - ore",
                                     SEPARATORE, "Validazione completata con esito positivo.",
                                     SEPARATORE, "Fine validazione - ore"}));
}

// Two values against the schema: the INPS office of four digits where six are due, and a taxable
// pay with cents where INPS wants whole euro.
TEST_F(ValidaTele, FileConDueErrori) {
    std::string testo = generato_;
    testo.replace(testo.find("<SedeINPS>7000</SedeINPS>"), 25, "<SedeINPS>70x0</SedeINPS>");
    const std::string imponibile = "<Imponibile>2150</Imponibile>";
    testo.replace(testo.find(imponibile), imponibile.size(), "<Imponibile>21.50</Imponibile>");
    const auto r = valida(testo);
    ASSERT_GE(r.size(), 13u);
    EXPECT_EQ(r.back(), "Trovati 2 errori.");
    EXPECT_EQ(r[r.size() - 3], SEPARATORE);
    EXPECT_EQ(r[3].rfind("Errore: linea  ", 0), 0u) << r[3];
    EXPECT_TRUE(r[3].ends_with(", colonna  0")) << r[3];
    EXPECT_EQ(r[4], "<SedeINPS>70x0</SedeINPS>");
    EXPECT_NE(r[5].find("SedeINPS"), std::string::npos) << r[5];
    EXPECT_EQ(r[6], "");
    EXPECT_EQ(r[8], "<Imponibile>21.50</Imponibile>");
    EXPECT_EQ(std::count(r.begin(), r.end(), "Validazione completata con esito positivo."), 0);
}

// A file that does not parse, and one that declares a document type to expand its own entities:
// both are told as a fault of the XML file and nothing more is read.
TEST_F(ValidaTele, FileNonLeggibileORifiutato) {
    struct Caso {
        const char* descrizione;
        std::string testo;
        const char* attesa;
    };
    const Caso casi[] = {
        {"non ben formato", "<DenunceMensili><Azienda></DenunceMensili>", "File XML: "},
        {"dichiarazione del tipo di documento",
         "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><DenunceMensili>&b;</DenunceMensili>",
         "File XML: il file contiene una dichiarazione DOCTYPE, non ammessa"},
        {"entita' esterna",
         "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
         "<DenunceMensili>&e;</DenunceMensili>",
         "File XML: il file contiene una dichiarazione DOCTYPE, non ammessa"},
    };
    for (const Caso& c : casi) {
        const auto r = valida(c.testo);
        ASSERT_EQ(r.size(), 6u) << c.descrizione;
        EXPECT_EQ(r[3].rfind(c.attesa, 0), 0u) << c.descrizione << ": " << r[3];
        EXPECT_EQ(r[4], SEPARATORE) << c.descrizione;
    }
}

TEST(ValidaTeleEventi, RigheDeiMessaggiEDegliErrori) {
    prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    prova::ReportRegistrato report;
    toolbox::AISRecord opzioni(lu::tracciato.lunghezza);
    opzioni.Svuota();
    const std::string percorso = radice.home() + "/vuoto.xml";
    std::ofstream(percorso) << "<DenunceMensili/>";
    pds::setTesto(opzioni.Dati(), lu::AGGFILE, percorso);
    // The events as the engine raises them, on a check that then runs on an empty file.
    struct Eventi : cValidaTele {
        void OnTagStart(const std::string& n) override {
            cValidaTele::OnTagStart(n);
            if (n != "DenunceMensili") return;
            xml::MessaggioValidazioneXml m;
            for (int tipo : {0, 3, 9}) {
                m.tipo = tipo;
                m.linea = 12;
                m.testo = "prima riga\r\nseconda riga";
                OnMsg(m);
            }
            m.errore = false;
            OnMsg(m);
            OnError(6, "qualunque");
            OnError(5, "solo il testo");
            OnError(0, "motore");
        }
    } v;
    v.RecOpzioni(&opzioni);
    ASSERT_EQ(v.ValidaTelematico(), 0);
    ASSERT_EQ(report.mostrati.size(), 1u);
    const auto r = righe(report.mostrati[0]);
    const std::vector<std::string> attese = {": linea  12, colonna  0",
                                             "prima riga seconda riga",
                                             "",
                                             "Anomalia: linea  12, colonna  0",
                                             "prima riga seconda riga",
                                             "",
                                             ": linea  12, colonna  0",
                                             "prima riga seconda riga",
                                             "",
                                             "Info: prima riga",
                                             "seconda riga",
                                             "",
                                             "",
                                             "solo il testo",
                                             "Errore generico: motore"};
    ASSERT_GE(r.size(), 3 + attese.size());
    EXPECT_EQ(std::vector<std::string>(r.begin() + 3, r.begin() + 3 + long(attese.size())), attese);
}

}  // namespace
}  // namespace kal::desk
