// The report engine: the format files it reads, the field values through their masks, and how
// areas are placed on pages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/stampa_quadratura.hpp"
#include "platform/descriptors/home/testata_quadratura.hpp"
#include "platform/ui/motore_stampa.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/sorgenti_prova.hpp"

namespace kal::ui {
namespace {

namespace t14 = pds::stampa_quadratura;
namespace t3 = pds::testata_quadratura;

// Keeps the finished document instead of drawing it.
class ConsegnaRegistrata : public ConsegnaStampa {
  public:
    // Registers itself as the place where finished documents go and withdraws when destroyed, so
    // it must outlive the engine's printing.
    ConsegnaRegistrata() { impostaConsegnaStampa(this); }
    ~ConsegnaRegistrata() override { impostaConsegnaStampa(nullptr); }
    bool consegna(const DocumentoStampa& d, const DestinazioneStampa& dest, std::string&) override {
        // Both are copied, so a test can examine them after the engine has moved on.
        documenti.push_back(d);
        destinazione = dest;
        return true;
    }
    // Every printer exists except the one named ASSENTE.
    bool stampanteDisponibile(std::string_view s) override { return s != "ASSENTE"; }
    std::vector<DocumentoStampa> documenti;
    DestinazioneStampa destinazione;
};

// Each test process writes its formats in a folder of its own: the cases run in parallel, and
// one truncating the file another is reading gave that one half a format.
std::string scriviFormato(const std::string& nome, const std::string& testo) {
    const auto cartella =
        std::filesystem::temp_directory_path() / ("kal_formati_" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    const auto p = cartella / nome;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(p) << testo;
    return p.string();
}

// A page of 2,000 usable twips: 10,000 high with 4,000 margins above and below.
const char* const FORMATO_PICCOLO = R"(PAGINA 11906 10000 500 4000 500 4000
SEZIONI PROVA.SDT
RECORD LAVTMPST.REC stampa_quadratura
AREA DEA 3 800
CAMPO 0 0 3000 240 8 LAVTMPST.REC:T14_NOME
AREA PPB 4 300 UNAVOLTA LAVTMPST.REC
CAMPO 0 0 3000 240 8 LAVTMPST.REC:T14_NOME
AREA ALTA 3 2600
TESTO 0 0 3000 240 8 "alta"
TESTO 0 2300 3000 240 8 "oltre la pagina"
)";

// Reads the formats that ship with the sources, so a change to the reader that breaks one of them
// shows here. The first is checked in detail, down to the order of its areas; for the others it is
// enough that they are read.
TEST(FormatoStampa, IFormatiDelProdottoSiLeggono) {
    std::string errore;
    const auto percorso = testing::origineSorgenti() / "data/formati/lav/srp/quaazist.eme";
    const auto f = fnLeggiFormatoStampa(percorso.string(), errore);
    ASSERT_TRUE(f) << errore;
    EXPECT_EQ(f->fileSezioni, "QUAAZIST.SDT");
    std::string aree;
    for (const auto& a : f->aree)
        aree += a.nome + " ";
    EXPECT_EQ(aree, "DEA PPB DEC PPC DEE PPD DED PPA PIE ");
    for (const char* formato :
         {"srp/quaazicaust.eme", "srp/quaindst.eme", "srp/dm10virt.eme", "srp/lav668st.eme",
          "srp/enpquast.eme", "srp/lavcf3st.eme", "srp/dmagvirt.eme", "formatifissi/lavL207.eme"}) {
        const auto altro = testing::origineSorgenti() / "data/formati/lav" / formato;
        EXPECT_TRUE(fnLeggiFormatoStampa(altro.string(), errore)) << formato << ": " << errore;
    }
}

// Occurrences are counted from 1, so [6] lies (6 - 1) * 7 = 35 bytes after [1]. Both entries name
// the same field: the occurrence shows only in their base.
TEST(FormatoStampa, LOccorrenzaDiUnCampoRipetuto) {
    std::string errore;
    const auto f = fnLeggiFormatoStampa(scriviFormato("ripetuto.eme",
                                                      "RECORD X.REC riga_r668\nAREA DEC 3 240\n"
                                                      "CAMPO 0 0 1000 240 8 X.REC:RR_IMPORTI[1]\n"
                                                      "CAMPO 0 0 1000 240 8 X.REC:RR_IMPORTI[6]\n"),
                                        errore);
    ASSERT_TRUE(f) << errore;
    const auto& voci = f->aree.at(0).voci;
    ASSERT_EQ(voci.size(), 2u);
    // Six 7-byte amounts from offset 206: the sixth lies 35 bytes after the first.
    EXPECT_EQ(voci[1].base - voci[0].base, 35);
    EXPECT_EQ(voci[0].campo, voci[1].campo);
}

// Each format has one mistake, and the error must give its line, counted from 1, and the reason.
// The expected text is only searched for inside the message, so the rest of the wording may
// change.
TEST(FormatoStampa, RigheNonValideDiconoDoveECosa) {
    const struct {
        const char* testo;
        const char* motivo;
    } casi[] = {
        {"RECORD X.REC tracciato_che_non_esiste\n", "riga 1: tracciato sconosciuto"},
        {"RECORD X.REC stampa_quadratura\nAREA DEA 3 200\nCAMPO 0 0 10 10 8 X.REC:NON_C_E\n",
         "riga 3: campo sconosciuto: X.REC:NON_C_E"},
        {"TESTO 0 0 10 10 8 \"a\"\n", "riga 1: voce fuori da un'area"},
        {"AREA DEA 9 200\n", "riga 1: tipo o altezza"},
        {"AREA PPB 4 200 UNAVOLTA X.REC\n", "riga 1: UNAVOLTA di un RECORD non dichiarato"},
        {"RECORD X.REC riga_r668\nAREA PPB 4 200 SEMPRE X.REC\n", "riga 2: AREA vuole"},
        {"AREA DEA 3 200\nTESTO 0 0 10 10 8X \"a\"\n", "riga 2: stile non valido"},
        // A repeated field has six amounts: the seventh and an occurrence 0 do not exist.
        {"RECORD X.REC riga_r668\nAREA DEA 3 200\nCAMPO 0 0 10 10 8 X.REC:RR_IMPORTI[7]\n",
         "riga 3: campo sconosciuto"},
        {"RECORD X.REC riga_r668\nAREA DEA 3 200\nCAMPO 0 0 10 10 8 X.REC:RR_IMPORTI[0]\n",
         "riga 3: campo sconosciuto"},
    };
    for (const auto& c : casi) {
        std::string errore;
        EXPECT_FALSE(fnLeggiFormatoStampa(scriviFormato("errato.eme", c.testo), errore));
        EXPECT_NE(errore.find(c.motivo), std::string::npos) << c.testo << " -> " << errore;
    }
}

TEST(FormatoStampa, ValoriDeiCampiConLeMaschere) {
    // One zeroed buffer serves fields of two layouts. The name, the year and the date are set once
    // here; T14_DARE is written again by each case that has a value.
    std::string r(1024, '\0');
    pds::setTesto(r.data(), t14::T14_NOME, "CITT\xC0 DI PROVA");
    pds::setIntero(r.data(), t14::T14_ANNO, 2024);
    pds::setData(r.data(), t3::T3_DATA_STAMPA, core::numeroGiorno(2024, 3, 15));
    // The mask decides how zero looks: with a 0 before the comma it reads 0,00, without one it is
    // blank. Without a comma no decimals are shown, and an empty mask gives an amount its
    // thousands points and two decimals. Texts come out in UTF-8, so the single byte \xC0 becomes
    // \xC3\x80.
    const struct {
        const pds::Campo& campo;
        const char* valore;  // decimal fields: the value stored
        const char* maschera;
        const char* atteso;
    } casi[] = {
        {t14::T14_DARE, "1234567.5", "#.##0,00", "1.234.567,50"},
        {t14::T14_DARE, "1234567.5", "", "1.234.567,50"},
        {t14::T14_DARE, "-12.345", "#.##0,00", "-12,35"},  // half away from zero
        {t14::T14_DARE, "0", "#.##0,00", "0,00"},
        {t14::T14_DARE, "0", "#.###.###,00", ""},  // blank for zero
        {t14::T14_DARE, "2500000", "#.###.###.###", "2.500.000"},
        {t14::T14_NOME, nullptr, "", "CITT\xC3\x80 DI PROVA"},
        {t14::T14_ANNO, nullptr, "", "2024"},
        {t3::T3_DATA_STAMPA, nullptr, "GG/MM/AAAA", "15/03/2024"},
        {t3::T3_DATA_STAMPA, nullptr, "MM/AAAA", "03/2024"},
    };
    for (const auto& c : casi) {
        if (c.valore != nullptr) pds::setDec(r.data(), c.campo, testing::dec(c.valore));
        EXPECT_EQ(fnValoreCampoStampa(r.data(), 1024, c.campo, 0, c.maschera), c.atteso)
            << c.campo.nome << " " << (c.valore ? c.valore : "") << " " << c.maschera;
    }
    // A buffer of zeros holds day number 0, which stands for no date.
    std::string vuoto(1024, '\0');
    EXPECT_EQ(fnValoreCampoStampa(vuoto.data(), 1024, t3::T3_DATA_STAMPA, 0, ""), "")
        << "no date is a blank";
}

// Starts a print of two copies on the small format. The delivery and the prompt are declared
// before the engine, so they are built first and destroyed after it, and the engine finds them at
// every moment of its life.
class MotoreStampaPagine : public ::testing::Test {
  protected:
    void SetUp() override {
        // The printer and the format must be in place before the print is started.
        ASSERT_TRUE(motore.ImpostaStampante(STAMPANTE_PDF, "", ""));
        ASSERT_TRUE(motore.ApriFormato(scriviFormato("piccolo.eme", FORMATO_PICCOLO)))
            << motore.UltimoErrore();
        ASSERT_TRUE(motore.IniziaStampa(USCITA_STAMPANTE, 2, 0));
    }
    ConsegnaRegistrata consegna;
    testing::PromptScriptato prompt;
    MotoreStampa motore;
};

TEST_F(MotoreStampaPagine, UnAreaCheNonStaSiRifiutaEPoiStaSullaPaginaNuova) {
    EXPECT_TRUE(motore.StampaArea("DEA", 0, 3));
    EXPECT_TRUE(motore.StampaArea("DEA", 0, 3));
    // The second argument is the space to leave free at the foot of the page. The two areas fill
    // 1,600 twips, and 1,600 + 800 = 2,400 is past the limit of 1,500. The refusal prints nothing
    // and does not turn the page: that is up to the caller, who advances and asks again.
    EXPECT_FALSE(motore.StampaArea("DEA", 500, 3)) << "1,600 used, 800 more past 2,000 - 500";
    motore.Avanza();
    motore.Avanza();  // an empty page is not begun twice
    // On the new page 0 + 800 is within the same 1,500.
    EXPECT_TRUE(motore.StampaArea("DEA", 500, 3));
    EXPECT_TRUE(motore.FineStampa());
    ASSERT_EQ(consegna.documenti.size(), 1u);
    EXPECT_EQ(consegna.documenti[0].pagine.size(), 2u);
    EXPECT_EQ(consegna.destinazione.copie, 2);
    // The transcript names the refused area as "senza spazio" and shows a single "pagina 2" for
    // the two advances.
    const std::vector<std::string> attesa = {"formato piccolo",
                                             "inizio uscita=1 copie=2",
                                             "pagina 1",
                                             "area DEA 3 top=0 h=800: ",
                                             "area DEA 3 top=800 h=800: ",
                                             "senza spazio DEA",
                                             "pagina 2",
                                             "area DEA 3 top=0 h=800: ",
                                             "fine pagine=2"};
    EXPECT_EQ(motore.Trascrizione(), attesa);
}

// ALTA is 2,600 high and would fit no page, so refusing it would have the caller turn pages for
// ever. On an empty page it is printed as far as it goes: the text at 2,300 lies past the 2,000
// usable and is dropped.
TEST_F(MotoreStampaPagine, UnAreaPiuAltaDellaPaginaSiStampaTagliataSuUnaPaginaVuota) {
    prompt.tolleraDiagnostiche();
    EXPECT_TRUE(motore.StampaArea("ALTA", 0, 3));
    EXPECT_TRUE(motore.FineStampa());
    ASSERT_EQ(consegna.documenti.size(), 1u);
    const auto& elementi = consegna.documenti[0].pagine[0].elementi;
    ASSERT_EQ(elementi.size(), 1u) << "the text below the page's 2,000 twips is cut";
    EXPECT_EQ(elementi[0].testo, "alta");
    // Positions are measured from the edge of the sheet: the upper margin of 4,000 plus the text's
    // 0.
    EXPECT_EQ(elementi[0].y, 4000);
}

// Ending a print in which no area was asked for succeeds, but no document is delivered, not even
// an empty one.
TEST_F(MotoreStampaPagine, UnaStampaSenzaPagineNonVaAllUscita) {
    EXPECT_TRUE(motore.FineStampa());
    EXPECT_TRUE(consegna.documenti.empty());
}

// A part shown once per record: asked twice for one record it shows once, and again for the
// next record (an emptied record is a record too).
TEST_F(MotoreStampaPagine, UnaParteUnaVoltaPerRecordSiStampaUnaVoltaPerOgniRecord) {
    FileRecordStampa* record = motore.FileRecord("LAVTMPST.REC");
    ASSERT_NE(record, nullptr);
    std::string riga(static_cast<std::size_t>(t14::tracciato.lunghezza), '\0');
    pds::setTesto(riga.data(), t14::T14_NOME, "ROSSI MARIO");
    // Giving the buffer is what makes a new record for the engine, so it is given again after each
    // change to riga.
    record->ImpostaBuffer(riga);
    EXPECT_TRUE(motore.StampaArea("PPB", 0, 4));
    // The repeated request answers true although nothing is printed: false is kept for lack of
    // space, and a caller would turn the page on it.
    EXPECT_TRUE(motore.StampaArea("PPB", 0, 4));
    pds::setTesto(riga.data(), t14::T14_NOME, "BIANCHI ANNA");
    record->ImpostaBuffer(riga);
    EXPECT_TRUE(motore.StampaArea("PPB", 0, 4));
    record->Svuota();
    EXPECT_TRUE(motore.StampaArea("PPB", 0, 4));
    EXPECT_TRUE(motore.StampaArea("PPB", 0, 4));
    // The skipped requests take up no height: the printed areas stand at 0, 300 and 600. The
    // emptied record prints its area with no text, and the request after it is skipped like any
    // other repetition.
    const std::vector<std::string> attesa = {"formato piccolo",
                                             "inizio uscita=1 copie=2",
                                             "pagina 1",
                                             "area PPB 4 top=0 h=300: ROSSI MARIO",
                                             "gia' stampata PPB",
                                             "area PPB 4 top=300 h=300: BIANCHI ANNA",
                                             "area PPB 4 top=600 h=300: ",
                                             "gia' stampata PPB"};
    EXPECT_EQ(motore.Trascrizione(), attesa);
}

}  // namespace
}  // namespace kal::ui
