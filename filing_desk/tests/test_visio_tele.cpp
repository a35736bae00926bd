// The view of a UniEmens file: the page written with the installation's stylesheet into a folder
// of the run's own, its style sheet and pictures beside it, and the page opened in the browser;
// every failure a level-2 message, nothing opened and the run's folder removed.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QString>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "filing_desk/file/c_visio_tele.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/descriptors/lav/lavmente_unione.hpp"
#include "platform/os/apertura_pagine.hpp"
#include "platform/shell/cls_client_application.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

namespace fs = std::filesystem;

// One company of March 2024 with one employee: the file as the declaration run writes it.
constexpr const char* FILE_AZIENDA = R"(<?xml version="1.0" encoding="UTF-8"?>
<DenunceMensili>
  <DatiMittente Tipo="1">
    <CFPersonaMittente>RSSMRA80A01H501U</CFPersonaMittente>
    <RagSocMittente>STUDIO PROVA</RagSocMittente>
  </DatiMittente>
  <Azienda>
    <AnnoMeseDenuncia>2024-03</AnnoMeseDenuncia>
    <CFAzienda>00000000018</CFAzienda>
    <RagSocAzienda>ALFA SRL</RagSocAzienda>
    <PosContributiva Composizione="01">
      <Matricola>1234567890</Matricola>
      <DenunciaIndividuale>
        <CFLavoratore>RSSMRA80A01H501U</CFLavoratore>
        <Cognome>ROSSI</Cognome>
        <Nome>MARIO</Nome>
        <DatiRetributivi>
          <Imponibile>2000</Imponibile>
          <Contributo>183,80</Contributo>
        </DatiRetributivi>
      </DenunciaIndividuale>
    </PosContributiva>
  </Azienda>
</DenunceMensili>
)";

class ApritoreRegistrato : public os::ApritorePagine {
  public:
    ApritoreRegistrato() { os::impostaApritorePagine(this); }
    ~ApritoreRegistrato() override { os::impostaApritorePagine(nullptr); }
    ApritoreRegistrato(const ApritoreRegistrato&) = delete;
    ApritoreRegistrato& operator=(const ApritoreRegistrato&) = delete;
    bool apri(const std::string& url) override {
        aperti.push_back(url);
        return true;
    }
    std::vector<std::string> aperti;
};

class VisioTele : public ::testing::Test {
  protected:
    VisioTele() {
        prova::assicuraApplicazioneQt();
        namespace lu = pds::lavmente_unione;
        for (const pds::Campo* c : {&lu::AGGFILE, &lu::AGGNOMEFILE})
            opzioni_.AggiungiCampo(c->nome, 0, c->offset, c->lunghezza, c->lunghezza, 0);
    }

    // The file `nome` with `testo` in the work folder, set in the options.
    std::string scriviFile(const std::string& nome, const std::string& testo) {
        const std::string percorso = radice_.home() + "/" + nome;
        std::ofstream(percorso, std::ios::binary) << testo;
        opzioni_.Campo("AGGFILE")->ImpostaValore(percorso);
        opzioni_.Campo("AGGNOMEFILE")->ImpostaValore(nome);
        return percorso;
    }

    bool visualizza() {
        cVisioTele v;
        v.ClsChildApp(&contesto_);
        v.RecOpzioni(&opzioni_);
        const bool esito = v.VisualizzaTelematico();
        pagina_ = v.Pagina();
        return esito;
    }

    // The folders of the runs left in the system's temporary folder.
    static std::vector<fs::path> cartelleCorse() {
        std::vector<fs::path> c;
        for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
            if (e.path().filename().string().rfind("kal_visio_", 0) == 0) c.push_back(e.path());
        return c;
    }

    testing::RadiceTemporanea radice_;
    shell::ClsClientApplication contesto_;
    toolbox::AISRecord opzioni_;
    prova::LogRegistrato log_;
    ApritoreRegistrato apritore_;
    std::string pagina_;
};

TEST_F(VisioTele, PaginaDelFileAccantoAlloStileEAperta) {
    scriviFile("EMens202403.xml", FILE_AZIENDA);
    ASSERT_TRUE(visualizza());
    EXPECT_TRUE(log_.mostrati.empty());
    // The page takes the file's whole name, extension included.
    const fs::path pagina(pagina_);
    EXPECT_EQ(pagina.filename(), "EMens202403.xml.html");
    const fs::path cartella = pagina.parent_path();
    EXPECT_TRUE(fs::is_regular_file(cartella / "Uniemens.css"));
    // The pictures are pictures a browser reads.
    for (const char* f : {"open.gif", "close.gif", "logo_prod.bmp"})
        EXPECT_FALSE(QImage(QString::fromStdString((cartella / f).string())).isNull()) << f;
    struct stat s {};
    ASSERT_EQ(stat(cartella.c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0700u);
    ASSERT_EQ(apritore_.aperti.size(), 1u);
    EXPECT_EQ(apritore_.aperti.front(), os::urlFile(pagina_));
    EXPECT_EQ(apritore_.aperti.front().rfind("file:///", 0), 0u);
    const std::string html = prova::contenutoFile(pagina_);
    for (const char* atteso :
         {"Azienda 00000000018 -\n        ALFA SRL - periodo\n        2024-03",
          "Posizione 1234567890", "RSSMRA80A01H501U -\n        ROSSI MARIO", "<th>Imponibile</th>",
          "<td>183,80</td>", "href=\"Uniemens.css\"", "<th>Composizione</th>\n<td>01</td>"})
        EXPECT_NE(html.find(atteso), std::string::npos) << atteso << "\n" << html;
}

// A page written again over a file of the same name goes to a new folder: the page the browser
// may still be showing stays as it was.
TEST_F(VisioTele, OgniCorsaNellaSuaCartella) {
    scriviFile("EMens202403.xml", FILE_AZIENDA);
    ASSERT_TRUE(visualizza());
    const std::string prima = pagina_;
    ASSERT_TRUE(visualizza());
    EXPECT_NE(pagina_, prima);
    EXPECT_TRUE(fs::exists(prima));
    EXPECT_EQ(apritore_.aperti.size(), 2u);
}

// Each failure: false, its message on a level-2 window of its own, nothing opened, no folder of
// the run left behind. A file that declares a document type is refused before any of its
// entities is read, so the contents of another file never reach the page.
TEST_F(VisioTele, FallimentiSenzaPaginaAperta) {
    const std::string segreto = radice_.home() + "/segreto.txt";
    std::ofstream(segreto) << "PAROLA-RISERVATA";
    struct Caso {
        const char* nome;
        std::string testo;
        bool senzaStile;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"rotto.xml", "<DenunceMensili><Azienda>", false, "File "},
        {"entita.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE DenunceMensili [<!ENTITY s SYSTEM \"file://" + segreto +
             "\">]><DenunceMensili><Azienda><RagSocAzienda>&s;</RagSocAzienda></Azienda>"
             "</DenunceMensili>",
         false, "contiene una dichiarazione DOCTYPE, non ammessa"},
        {"EMens202403.xml", FILE_AZIENDA, true,
         "Errore durante la visualizzazione del file telematico: copia di "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        log_.mostrati.clear();
        scriviFile(c.nome, c.testo);
        const fs::path stile = radice_.dati() + "/lav/base/Uniemens.css";
        const fs::path messo = radice_.dati() + "/lav/base/Uniemens.css.via";
        if (c.senzaStile) fs::rename(stile, messo);
        EXPECT_FALSE(visualizza());
        if (c.senzaStile) fs::rename(messo, stile);
        ASSERT_EQ(log_.mostrati.size(), 1u);
        ASSERT_EQ(log_.mostrati.front().size(), 1u);
        EXPECT_EQ(log_.mostrati.front().front().livello, 2);
        EXPECT_NE(log_.mostrati.front().front().testo.find(c.messaggio), std::string::npos)
            << log_.mostrati.front().front().testo;
        EXPECT_EQ(log_.mostrati.front().front().testo.find("PAROLA-RISERVATA"), std::string::npos);
        EXPECT_TRUE(apritore_.aperti.empty());
        EXPECT_TRUE(cartelleCorse().empty());
    }
}

// The page's name comes from the options: a name that is not a plain file name is refused.
TEST_F(VisioTele, NomeDelFileNonSempliceRifiutato) {
    for (const char* nome : {"../fuori.xml", "", ".."}) {
        SCOPED_TRACE(nome);
        log_.mostrati.clear();
        scriviFile("EMens202403.xml", FILE_AZIENDA);
        opzioni_.Campo("AGGNOMEFILE")->ImpostaValore(nome);
        EXPECT_FALSE(visualizza());
        ASSERT_EQ(log_.mostrati.size(), 1u);
        EXPECT_EQ(log_.mostrati.front().front().testo.rfind(TESTO_ERRORE_VISUALIZZAZIONE, 0), 0u);
        EXPECT_TRUE(apritore_.aperti.empty());
    }
}

}  // namespace
}  // namespace kal::desk
