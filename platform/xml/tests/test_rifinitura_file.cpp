#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/xml/motore_esportazione_xml.hpp"
#include "platform/xml/rifinitura_file.hpp"
#include "supporto_test_xml.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::xml {
namespace {

using test::leggiFile;
using test::scriviFile;

const std::string Dich = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// A file in the engine's layout with the pay data `dati` (already laid out at level 4) under
// one individual declaration, and an empty pay-data element outside that path.
std::string file(const std::string& radice, const std::string& dati) {
    return Dich + "<" + radice + ">\r\n  <Azienda>\r\n    <PosContributiva>\r\n" +
           "      <DenunciaIndividuale>\r\n        <CFLavoratore>X</CFLavoratore>" + dati +
           "\r\n      </DenunciaIndividuale>\r\n    </PosContributiva>\r\n"
           "    <ListaCollaboratori>\r\n      <DatiRetributivi/>\r\n    </ListaCollaboratori>\r\n"
           "  </Azienda>\r\n</" +
           radice + ">";
}

ino_t inode(const std::string& percorso) {
    struct stat st {};
    ::stat(percorso.c_str(), &st);
    return st.st_ino;
}

TEST(RifinituraFile, TogliIDatiRetributiviVuotiDelPercorsoEReindenta) {
    const std::string pieno =
        "\r\n        <DatiRetributivi>\r\n          <Imp>1</Imp>\r\n"
        "        </DatiRetributivi>";
    const std::string testo = "\r\n        <DatiRetributivi>T</DatiRetributivi>";
    const struct {
        const char* caso;
        const char* radice;
        std::string prima;
        std::string dopo;  // empty: the file must stay as it was
        int rimossi;
    } casi[] = {
        {"due vuoti e uno pieno", "DenunceMensili",
         "\r\n        <DatiRetributivi/>" + pieno + "<DatiRetributivi></DatiRetributivi>", pieno,
         2},
        {"flusso CIG", "UniemensCig", "\r\n        <DatiRetributivi/>" + pieno, pieno, 1},
        {"uno a capo soltanto", "DenunceMensili",
         "\r\n        <DatiRetributivi>\r\n        </DatiRetributivi>", "", 1},
        {"nessun vuoto", "DenunceMensili", pieno + testo, "", 0},
    };
    for (const auto& c : casi) {
        testing::RadiceTemporanea radice;
        const std::string percorso = radice.cartella() + "/f.xml";
        const std::string prima = file(c.radice, c.prima);
        scriviFile(percorso, prima);
        const ino_t primaInode = inode(percorso);
        const EsitoRifinitura e = RifinisciFileSalvato(percorso);
        EXPECT_TRUE(e.caricato) << c.caso;
        EXPECT_TRUE(e.salvato) << c.caso;
        EXPECT_EQ(e.rimossi, c.rimossi) << c.caso;
        if (c.rimossi == 0) {
            EXPECT_EQ(leggiFile(percorso), prima) << c.caso;
            EXPECT_EQ(inode(percorso), primaInode) << c.caso << ": rewritten";
        } else {
            EXPECT_EQ(leggiFile(percorso), file(c.radice, c.dopo)) << c.caso;
        }
    }
}

TEST(RifinituraFile, FileIlleggibileNonSiToccaEDiceDove) {
    testing::RadiceTemporanea radice;
    const std::string percorso = radice.cartella() + "/f.xml";
    const std::string rotto = "<DenunceMensili>\n  <Azienda>\n  </Aziend>\n";
    scriviFile(percorso, rotto);
    const EsitoRifinitura e = RifinisciFileSalvato(percorso);
    EXPECT_FALSE(e.caricato);
    EXPECT_FALSE(e.errore.empty());
    EXPECT_EQ(e.linea, 3);
    EXPECT_EQ(leggiFile(percorso), rotto);

    const EsitoRifinitura manca = RifinisciFileSalvato(radice.cartella() + "/manca.xml");
    EXPECT_FALSE(manca.caricato);
    EXPECT_FALSE(manca.errore.empty());
}

// A file nesting its elements deeper than any file of the suite (here one the finishing would lay
// out again, which walked the levels one within the other until the stack ran out) is refused at
// its first element too deep and left as it was; one at the limit is finished.
TEST(RifinituraFile, FileTroppoAnnidatoNonSiToccaEDiceDove) {
    testing::RadiceTemporanea radice;
    const std::string percorso = radice.cartella() + "/f.xml";
    const auto annidato = [](int livelli) {
        std::string t;
        for (int i = 0; i < livelli; ++i)
            t += "<Dettaglio>";
        for (int i = 0; i < livelli; ++i)
            t += "</Dettaglio>";
        return t;
    };
    // The root, Azienda, PosContributiva and DenunciaIndividuale hold four levels.
    const std::string profondo =
        file("DenunceMensili", "\r\n        <DatiRetributivi/>\n" + annidato(30000));
    scriviFile(percorso, profondo);
    const EsitoRifinitura e = RifinisciFileSalvato(percorso);
    EXPECT_FALSE(e.caricato);
    EXPECT_NE(e.errore.find("oltre 256 livelli"), std::string::npos) << e.errore;
    EXPECT_EQ(e.linea, 7);
    EXPECT_EQ(e.colonna, 1 + 252 * static_cast<int>(std::string("<Dettaglio>").size()));
    EXPECT_EQ(leggiFile(percorso), profondo);

    scriviFile(percorso,
               file("DenunceMensili", "\r\n        <DatiRetributivi/>\n" + annidato(252)));
    const EsitoRifinitura alLimite = RifinisciFileSalvato(percorso);
    EXPECT_TRUE(alLimite.caricato) << alLimite.errore;
    EXPECT_EQ(alLimite.rimossi, 1);
    EXPECT_TRUE(alLimite.salvato);
}

// The place of a parse failure is counted on the file's bytes as they stand: line breaks are
// line feeds only, and escapes or lone carriage returns before it count as the bytes they are.
TEST(RifinituraFile, IlGuastoSiContaSulFileComEra) {
    const struct {
        const char* testo;
        int linea;
        int colonna;
    } casi[] = {
        {"<a>\n  <b>x&amp;y&lt;z</b>\r\n  <c>w</d>\n</a>", 3, 9},
        {"<a>\r  <b>uno\r\rdue</b>\r  <c>tre</e></a>", 1, 33},
    };
    for (const auto& c : casi) {
        testing::RadiceTemporanea radice;
        const std::string percorso = radice.cartella() + "/f.xml";
        scriviFile(percorso, c.testo);
        const EsitoRifinitura e = RifinisciFileSalvato(percorso);
        EXPECT_FALSE(e.caricato) << c.testo;
        EXPECT_EQ(e.linea, c.linea) << c.testo;
        EXPECT_EQ(e.colonna, c.colonna) << c.testo;
        EXPECT_EQ(leggiFile(percorso), c.testo);
    }
}

// What the engine saves and what the finishing rewrites share one layout: removing the empty pay
// data gives the file the engine would have written without them.
TEST(RifinituraFile, StessaImpaginazioneDelMotore) {
    testing::RadiceTemporanea radice;
    const std::string mappa = radice.cartella() + "/m.xml";
    scriviFile(mappa, R"(<MappaEsportazione><Sezione nome="DenunceMensili"><Sezione nome="Azienda">
        <Sezione nome="PosContributiva"><Sezione nome="DenunciaIndividuale">
        <Sezione nome="CFLavoratore"/><Sezione nome="DatiRetributivi"><Sezione nome="Imp"/>
        </Sezione></Sezione></Sezione></Sezione></Sezione></MappaEsportazione>)");
    const auto scrivi = [&](const std::string& percorso, bool conVuoto) {
        struct : test::AscoltatoreRegistrato {
            std::string imp;
            void BeforeExportSezione(SezioneEsportazione& s, bool&) override {
                if (s.Nome() == "CFLavoratore") s.ImpostaValore("X");
                if (s.Nome() == "Imp") s.ImpostaValore(imp);
            }
        } asc;
        MotoreEsportazioneXml m;
        m.ImpostaAscoltatore(&asc);
        bool ok = false;
        m.CaricaMappa(mappa, ok);
        std::string p = percorso;
        ASSERT_TRUE(ok && m.ApriDocumento(p));
        for (const char* s : {"Azienda", "PosContributiva", "DenunciaIndividuale"})
            m.EsportaSezione(s, 1, ok);
        m.EsportaSezione("CFLavoratore", 0, ok);
        asc.imp = "1";
        m.EsportaSezione("DatiRetributivi", 5, ok);
        if (conVuoto) {
            asc.imp = "";
            m.EsportaSezione("DatiRetributivi", 5, ok);
        }
        ASSERT_TRUE(m.SalvaDocumento());
    };
    const std::string senza = radice.cartella() + "/senza.xml";
    const std::string con = radice.cartella() + "/con.xml";
    scrivi(senza, false);
    scrivi(con, true);
    ASSERT_NE(leggiFile(con), leggiFile(senza));
    EXPECT_EQ(RifinisciFileSalvato(con).rimossi, 1);
    EXPECT_EQ(leggiFile(con), leggiFile(senza));
    const std::string prima = leggiFile(senza);
    EXPECT_EQ(RifinisciFileSalvato(senza).rimossi, 0);
    EXPECT_EQ(leggiFile(senza), prima);
}

}  // namespace
}  // namespace kal::xml
