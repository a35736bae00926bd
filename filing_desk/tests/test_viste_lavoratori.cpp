// Record filters and line filler of the look-up lists, on byte fixtures.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "filing_desk/core/viste_lavoratori.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmaenti.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::desk {
namespace {

// A blank record image of `lunghezza` bytes with texts at 1-based positions.
struct Immagine {
    std::string b;
    // The default of 600 bytes reaches past the highest position the filter cases write; the line
    // filler tests pass their own length.
    explicit Immagine(std::size_t lunghezza = 600) : b(lunghezza, ' ') {}
    // Position 1 is byte 0, so testo(116, "P") writes b[115]. The replaced span is as long as the
    // text, which keeps the image's length as long as the text fits before the end; an empty text
    // changes nothing.
    Immagine& testo(std::size_t pos, const std::string& t) {
        b.replace(pos - 1, t.size(), t);
        return *this;
    }
    // Stores the number in the binary form of isam::stint, not as digits, straight into the
    // string's bytes; the position must leave room for it.
    Immagine& intero(std::size_t pos, int v) {
        isam::stint(v, b.data() + pos - 1);
        return *this;
    }
    // The same over a catalogue field of the record.
    Immagine& testo(const pds::Campo& campo, const std::string& t) {
        pds::setTesto(b, campo, t);
        return *this;
    }
    Immagine& intero(const pds::Campo& campo, int v) {
        pds::setIntero(b, campo, v);
        return *this;
    }
};

// Runs one filter on a record exactly as long as the image and hands back its verdict: 1 lists the
// record, 0 skips it. The record is local, so text a filter writes into it is lost here; the tests
// of such changes call OnRecordRead themselves.
int filtra(IRecordRead& filtro, const std::string& immagine) {
    toolbox::AISRecord r(static_cast<int>(immagine.size()));
    r.ImpostaBuffer(immagine);
    return filtro.OnRecordRead(r);
}

struct CasoFiltro {
    const char* nome;
    // The filters are of different classes with different settings, so a case carries a function
    // that builds its own filter and runs it. No setting can leak from one case to another.
    std::function<int()> esegui;
    int atteso;
};

// The two tele_r images differ in the second byte of TR_TIPO, "DC" against "DP", and that byte
// decides whether an otherwise unset view filter lists them. The progressives 2 and 3 are unequal
// so that swapping them would show.
TEST(FiltriVista, ListanoSoloIRecordAttesi) {
    const std::string mensile = kal::testing::CostruttoreRecord("tele_r")
                                    .testo("TR_TIPO", "DC")
                                    .intero("TR_MESE", 4)
                                    .intero("TR_ANNO", 2024)
                                    .testo("TR_POSIZIONE", "123")
                                    .testo("TR_LAVORATORE", "RSSMRA80A01H501U")
                                    .intero("TR_PROGRESSIVO", 2)
                                    .intero("TR_PROGRESSIVO_2", 3)
                                    .dati();
    const std::string periodo =
        kal::testing::CostruttoreRecord("tele_r").testo("TR_TIPO", "DP").dati();
    const CasoFiltro casi[] = {
        {"matricole D vuole P a 116",
         [] {
             cFiltraMatricole f;
             f.Tipo = "D";
             return filtra(f, Immagine().testo(116, "P").b);
         },
         1},
        {"matricole D rifiuta E a 116",
         [] {
             cFiltraMatricole f;
             f.Tipo = "D";
             return filtra(f, Immagine().testo(116, "E").b);
         },
         0},
        {"matricole M vuole M",
         [] {
             cFiltraMatricole f;
             f.Tipo = "M";
             return filtra(f, Immagine().testo(116, "M").b);
         },
         1},
        {"matricole senza tipo salta tutto",
         [] {
             // With no type set, even a record that type D would list is skipped; an unset Tipo
             // doesn't mean "all".
             cFiltraMatricole f;
             return filtra(f, Immagine().testo(116, "P").b);
         },
         0},
        {"vista vuota lista C a 2",
         [&] {
             cFiltraVista f;
             return filtra(f, mensile);
         },
         1},
        {"vista vuota salta P a 2",
         [&] {
             cFiltraVista f;
             return filtra(f, periodo);
         },
         0},
        {"vista matricola corta confrontata con spazi",
         [&] {
             // The record holds "123" followed by blanks, so the short value has to be compared as
             // if padded to the field's width.
             cFiltraVista f;
             f.Matricola("123");
             return filtra(f, mensile);
         },
         1},
        {"vista matricola diversa",
         [&] {
             cFiltraVista f;
             f.Matricola("1234");
             return filtra(f, mensile);
         },
         0},
        {"vista matricola prefisso del record non basta",
         [] {
             // The counterpart of the padded comparison: "123" only begins "1234567890", and a
             // comparison limited to the length of the value asked for would list this record
             // wrongly.
             cFiltraVista f;
             f.Matricola("123");
             return filtra(f, Immagine().testo(1, "DC").testo(7, "1234567890").b);
         },
         0},
        {"vista tipo diverso",
         [&] {
             cFiltraVista f;
             f.Tipo = "E";
             return filtra(f, mensile);
         },
         0},
        {"vista codice fiscale uguale",
         [&] {
             cFiltraVista f;
             f.CodiceFiscale("RSSMRA80A01H501U");
             return filtra(f, mensile);
         },
         1},
        {"vista codice fiscale vuoto mantiene il precedente",
         [&] {
             // Setting an empty tax code is no reset. The filter still looks for the first code,
             // which the record doesn't have; had the second call cleared it, the result would be
             // 1.
             cFiltraVista f;
             f.CodiceFiscale("XXXXXX00X00X000X");
             f.CodiceFiscale("");
             return filtra(f, mensile);
         },
         0},
        {"vista elemento e dati retributivi",
         [&] {
             // The element number is matched with TR_PROGRESSIVO, 2 here, and the pay data number
             // with TR_PROGRESSIVO_2, 3 here.
             cFiltraVista f;
             f.NumeroElemento = 2;
             f.NumeroDatiRetributivi = 3;
             return filtra(f, mensile);
         },
         1},
        {"vista dati retributivi diversi",
         [&] {
             cFiltraVista f;
             f.NumeroDatiRetributivi = 4;
             return filtra(f, mensile);
         },
         0},
        {"mese anno e mese",
         [&] {
             cFiltraVistaMese f;
             f.Anno = 2024;
             f.Mese = 4;
             return filtra(f, mensile);
         },
         1},
        {"mese mese diverso",
         [&] {
             // Anno is left unset, so the month alone must be enough to refuse the record.
             cFiltraVistaMese f;
             f.Mese = 5;
             return filtra(f, mensile);
         },
         0},
        {"mese matricola corta confrontata con spazi",
         [&] {
             cFiltraVistaMese f;
             f.Matricola = "123";
             return filtra(f, mensile);
         },
         1},
        {"mese salta P a 2",
         [&] {
             cFiltraVistaMese f;
             return filtra(f, periodo);
         },
         0},
        {"dm10 codice uguale",
         [] {
             cFiltraVistaDM10 f;
             f.CodFiltro = 7;
             return filtra(f, Immagine().intero(192, 7).b);
         },
         1},
        {"dm10 codice diverso",
         [] {
             cFiltraVistaDM10 f;
             f.CodFiltro = 8;
             return filtra(f, Immagine().intero(192, 7).b);
         },
         0},
        {"dm10 elenco di zeri salta tutto",
         [] {
             // The record's own code is 0, yet it is skipped: zeros in the list are empty slots
             // and not codes to match, and a list holding nothing else lists nothing.
             cFiltraVistaDM10 f;
             f.ArrayCodFiltro = {0, 0};
             return filtra(f, Immagine().intero(192, 0).b);
         },
         0},
        {"dm10 codice nell'elenco",
         [] {
             // The leading zero neither ends the search nor matches; 7 is found in the third slot.
             cFiltraVistaDM10 f;
             f.ArrayCodFiltro = {0, 5, 7};
             return filtra(f, Immagine().intero(192, 7).b);
         },
         1},
        {"dm10 senza filtro lista tutto",
         [] {
             // With neither the single code nor the list set, code 9 passes. This differs from a
             // list of zeros, which refuses records.
             cFiltraVistaDM10 f;
             return filtra(f, Immagine().intero(192, 9).b);
         },
         1},
        {"cassa tipo uguale",
         [] {
             cFiltraVistaCassa f;
             f.IdVista = 1;
             f.TipoCassa = "B";
             return filtra(f, Immagine().testo(4, "B").b);
         },
         1},
        {"cassa tipo diverso",
         [] {
             cFiltraVistaCassa f;
             f.IdVista = 1;
             f.TipoCassa = "B";
             return filtra(f, Immagine().testo(4, "A").b);
         },
         0},
        {"cassa contratti senza qualifica",
         [] {
             // In view 2 the contract takes positions 2 to 5 and the qualification starts at 6.
             // RiportaContratto asks for records whose qualification is blank.
             cFiltraVistaCassa f;
             f.IdVista = 2;
             f.RiportaContratto = true;
             return filtra(f, Immagine().testo(2, "C001").b);
         },
         1},
        {"cassa qualifiche con qualifica",
         [] {
             // RiportaContratto keeps its default here, and the record that has a qualification is
             // listed.
             cFiltraVistaCassa f;
             f.IdVista = 2;
             return filtra(f, Immagine().testo(2, "C001Q00001").b);
         },
         1},
        {"cassa contratti escludono le qualifiche",
         [] {
             cFiltraVistaCassa f;
             f.IdVista = 2;
             f.RiportaContratto = true;
             return filtra(f, Immagine().testo(2, "C001Q00001").b);
         },
         0},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(caso.esegui(), caso.atteso) << caso.nome;
}

// View 7 changes the record while it filters: a label of 10 characters chosen by the byte at 140
// goes to position 513. Any value other than those known, such as '3', gives blanks, and the
// record is still listed.
TEST(FiltriVista, VistaSetteScriveIlTipoDiContratto) {
    struct {
        char carattere140;
        const char* atteso;
    } casi[] = {{'1', "1 - OTD   "}, {'2', "2 - OTI   "}, {'3', "          "}};
    for (const auto& caso : casi) {
        cFiltraVista f;
        f.IdVista = 7;
        toolbox::AISRecord r(600);
        // Twelve X are laid under a column of ten, so the blanks of '3' prove a write and the last
        // two X prove that the write stops in time.
        r.ImpostaBuffer(Immagine()
                            .testo(1, "DC")
                            .testo(140, std::string(1, caso.carattere140))
                            .testo(513, "XXXXXXXXXXXX")
                            .b);
        EXPECT_EQ(f.OnRecordRead(r), 1);
        EXPECT_EQ(r.Buffer().substr(512, 12), std::string(caso.atteso) + "XX") << caso.carattere140;
    }
}

// The two halves of 60 bytes at 4 and 64 become one text over the same 120 bytes. The second loses
// its leading blanks and follows a single blank, "ABC" and "  DEF" giving "ABC DEF"; a first half
// that fills its 60 bytes gets no blank, and an empty one leaves the blank in front.
TEST(FiltriVista, TipoContribUnisceLeDueMeta) {
    const std::string lunga(60, 'A');
    struct {
        std::string prima, seconda, atteso;
    } casi[] = {
        {"ABC", "  DEF", "ABC DEF"},
        {lunga, "DEF", lunga + "DEF"},
        {"", "DEF", " DEF"},
    };
    for (const auto& caso : casi) {
        cFiltraTipoContrib f;
        toolbox::AISRecord r(130);
        r.ImpostaBuffer(Immagine(130)
                            .testo(1, "XYZ")
                            .testo(4, caso.prima)
                            .testo(64, caso.seconda)
                            .testo(124, "Q")
                            .b);
        EXPECT_EQ(f.OnRecordRead(r), 1);
        std::string atteso = caso.atteso;
        // The rest of the 120 bytes must be blank, otherwise remains of the second half would
        // still stand at position 64.
        atteso.resize(120, ' ');
        EXPECT_EQ(r.Buffer().substr(3, 120), atteso) << caso.atteso;
        // The bytes on either side of the joined field, 1 to 3 and 124, must survive the rewrite.
        EXPECT_EQ(r.Buffer().substr(0, 3), "XYZ");
        EXPECT_EQ(r.Buffer()[123], 'Q');
    }
}

// The text at 547 is the source for view 1 with type "M", which shows its first eight characters,
// "CIDA1234"; type "X" gives a blank column. View 9 fills 51 positions from 513 and so runs over
// that source.
TEST(RiempiRiga, ScriveSoloLeColonneDellaVista) {
    const std::string base = Immagine(2100).testo(1, "DC").testo(546 + 1, "CIDA123456").b;
    struct {
        int idVista;
        const char* tipo;
        std::size_t posizione;
        std::string atteso;
    } casi[] = {
        {1, "M", 513, std::string("CIDA1234") + std::string(22, ' ')},
        {1, "X", 513, std::string(30, ' ')},
        {5, "", 2049, "Dipendente" + std::string(20, ' ')},
        {4, "", 1025, "Prees. privi di sogg. giuridica "},
        {9, "", 513, "E" + std::string(50, ' ')},
    };
    for (const auto& caso : casi) {
        std::string riga = base;
        // The marks make a column that should become blank differ from one left alone. They end at
        // 542, short of the source text at 547.
        riga.replace(512, 30, std::string(30, '#'));
        riga.replace(1024, 32, std::string(32, '#'));
        riga.replace(2048, 30, std::string(30, '#'));
        // Done before the copy below is taken, so that this change doesn't count as one made by
        // the filler.
        riga[1] = caso.idVista == 4 ? 'D' : 'C';
        const std::string prima = riga;
        cFillLineVista filler;
        filler.IdVista = caso.idVista;
        filler.Tipo = caso.tipo;
        filler.OnFillLine(riga);
        EXPECT_EQ(riga.substr(caso.posizione - 1, caso.atteso.size()), caso.atteso) << caso.idVista;
        // Nothing but the column changes.
        std::string resto = riga;
        // Puts the old text back over the expected column; whatever still differs from the copy
        // was written outside it.
        resto.replace(caso.posizione - 1, caso.atteso.size(),
                      prima.substr(caso.posizione - 1, caso.atteso.size()));
        EXPECT_EQ(resto, prima) << caso.idVista;
    }
    std::string riga = base;
    cFillLineVista fuori;
    // View 3 has no column to fill, so the line must come back identical, length included.
    fuori.IdVista = 3;
    fuori.OnFillLine(riga);
    EXPECT_EQ(riga, base);
}

// The column of view 5 starts at 2049 and is 30 wide, so a line of two characters has to grow to
// 2048 + 30 = 2078 before the text is placed.
TEST(RiempiRiga, RigaCortaAllargataSenzaUscireDalTesto) {
    std::string riga = "DC";
    cFillLineVista filler;
    filler.IdVista = 5;
    filler.OnFillLine(riga);
    EXPECT_EQ(riga.size(), 2078u);
    EXPECT_EQ(riga.substr(2048, 10), "Dipendente");
}

// The DMA entity and contract descriptions come from their tables; an absent code leaves blanks.
TEST(RiempiRiga, DescrizioniDelleTabelleDma) {
    // Must come first and outlive the archives: the real paths are resolved after it is set up,
    // and both tables are built and read while it exists.
    testing::RadiceTemporanea radice;
    std::filesystem::create_directories(env::percorsoReale("/usr/lav/base"));
    struct Tabella {
        const char* percorso;
        int lunghezza;
        // The parts lie back to back: in dmaenti they start at 0, 0 + 1 and 1 + 2, in tabcqdma at
        // 0, 0 + 1 and 1 + 4. They have to agree with where the record images below put their
        // codes.
        std::vector<toolbox::ParteChiaveArchivio> chiave;
        std::string record;
    } tabelle[] = {
        {"/usr/lav/base/dmaenti",
         64,
         {{0, 0, 1}, {1, 1, 2}, {3, 1, 2}},
         Immagine(64)
             .testo(pds::dmaenti::DMA_EATR, "A")
             .intero(pds::dmaenti::DMA_EACODAZI, 12)
             .intero(pds::dmaenti::DMA_EACODI, 3)
             .testo(pds::dmaenti::DMA_EADESCR, "COMUNE DI ESEMPIO")
             .b},
        {"/usr/lav/base/tabcqdma",
         128,
         {{0, 0, 1}, {1, 0, 4}, {5, 0, 6}},
         Immagine(128)
             .testo(1, "AC001")
             .testo(12, "CONTRATTO REGIONI E AUTONOMIE LOCALI - COMPARTO")
             .b},
    };
    // The key is defined before the archive is built, and the archive is opened before its number
    // is given to the record, because Save writes through that number.
    for (const Tabella& t : tabelle) {
        toolbox::AISArchivio archivio;
        archivio.DefinisciChiave(false, t.chiave);
        ASSERT_TRUE(archivio.Costruisci(t.percorso, t.lunghezza, true));
        ASSERT_TRUE(archivio.OpenTable(t.percorso, 3, 2, 0));
        toolbox::AISRecord r(t.lunghezza);
        r.ImpostaNumeroArchivio(archivio.NumeroArchivio());
        r.ImpostaBuffer(t.record);
        ASSERT_EQ(r.Save(1), 0);
    }
    // For both views one line has a code present in the table and one an absent code. The '#' in
    // the latter must vanish, which shows that a failed look-up clears the column. The contract
    // description is longer than its column and is cut at 30 characters.
    struct {
        int idVista;
        std::string riga;
        std::size_t posizione;
        std::string atteso;
    } casi[] = {
        {7,
         Immagine(2100)
             .testo(pds::dmaenti::DMA_EATR, "A")
             .intero(pds::dmaenti::DMA_EACODAZI, 12)
             .intero(pds::dmaenti::DMA_EACODI, 3)
             .b,
         2049, "COMUNE DI ESEMPIO" + std::string(13, ' ')},
        {7,
         Immagine(2100)
             .testo(pds::dmaenti::DMA_EATR, "A")
             .intero(pds::dmaenti::DMA_EACODAZI, 12)
             .intero(pds::dmaenti::DMA_EACODI, 4)
             .testo(2049, "#")
             .b,
         2049, std::string(30, ' ')},
        {8, Immagine(300).testo(1, "AC001").b, 257, "CONTRATTO REGIONI E AUTONOMIE "},
        {8, Immagine(300).testo(1, "AC002").testo(257, "#").b, 257, std::string(30, ' ')},
    };
    // Taken by reference and not const, since OnFillLine rewrites the line of the case in place.
    for (auto& c : casi) {
        cFillLineVista filler;
        filler.IdVista = c.idVista;
        filler.OnFillLine(c.riga);
        EXPECT_EQ(c.riga.substr(c.posizione - 1, 30), c.atteso) << c.idVista;
    }
}

}  // namespace
}  // namespace kal::desk
