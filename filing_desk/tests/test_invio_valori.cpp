// The values the UniEmens file builder forms itself and the lines of its totals report.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "filing_desk/file/causali_info_aggiuntive.hpp"
#include "filing_desk/file/eventi_giorno_uniemens.hpp"
#include "filing_desk/file/report_invio.hpp"
#include "filing_desk/file/riga_con_importo.hpp"
#include "filing_desk/file/valori_uniemens.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::desk {
namespace {

using testing::dec;

// An other-debit item row of the pay variations: causal, amount, days and other amount.
constexpr pds::Campo campiAltreDebito[] = {{"TRVALTDCAU", 0, 4, pds::TipoCampo::Testo, 0},
                                           {"TRVALTDIMPDEB", 4, 7, pds::TipoCampo::Decimale, 2},
                                           {"TRVALTDNUMGG", 11, 2, pds::TipoCampo::Intero, 0},
                                           {"TRVALTDALTIMP", 13, 7, pds::TipoCampo::Decimale, 2}};
// The four fields lie end to end (0+4, 4+7, 11+2, 13+7), which gives the record length of 20.
// Widening one means shifting the offsets after it and this length too.
constexpr pds::Tracciato altreDebito{"altre_debito", 20, campiAltreDebito, {}, 0, ""};

// Each case fills at most one field, so a true answer can come only from that field or from the
// kind itself. VT with TDACONASSIMP filled stays false: an amount in a field that belongs to
// another kind does not count.
TEST(RigaConImporto, ImportoDelTipoDiRiga) {
    struct Caso {
        const char* tipo;
        const char* campo;  // the field filled, empty for none
        bool attesa;
    };
    const Caso casi[] = {
        {"QV", "", false},
        {"QV", "TDACONASSIMP", true},
        {"VT", "TDACONASSIMP", false},
        {"VT", "TDAVERFTIMP", true},
        {"RT", "TDARECFONIMP", true},
        {"BV", "TDABANVERIMP", true},
        {"BR", "TDABANRECIMP", true},
        {"RS", "TDARECSOLIMP", true},
        {"AD", "TDADEBSOM", true},
        {"AC", "", false},
        {"AC", "TDACRESOM", true},
        // Kinds without an amount field always qualify.
        {"IS", "", true},
        {"FI", "", true},
    };
    for (const auto& c : casi) {
        // A new record for each case keeps the amount of one case from qualifying the next.
        toolbox::AISRecord riga(pds::tele_da::tracciato);
        // An empty name means that the row is judged as it comes, so no field is looked up or
        // filled.
        if (*c.campo != '\0') {
            ASSERT_TRUE(riga.Campo(c.campo)->ImpostaValore("12.50"));
        }
        EXPECT_EQ(fnRigaConImporto(c.tipo, 12, riga), c.attesa) << c.tipo << " " << c.campo;
    }
    // A zero amount is no amount.
    toolbox::AISRecord zero(pds::tele_da::tracciato);
    // The same kind and field gave true with 12.50 above, so here the refusal depends on the value
    // alone.
    ASSERT_TRUE(zero.Campo("TDAVERFTIMP")->ImpostaValore("0"));
    EXPECT_FALSE(fnRigaConImporto("VT", 12, zero));
}

// Each row is judged twice: first without its own amount, where causal, days and other amount
// decide, then with it.
TEST(RigaConImporto, AltreADebitoConGiorniEAltroImporto) {
    struct Caso {
        const char* causale;
        const char* giorni;
        const char* altro;
        bool attesa;
    };
    // Without an amount of its own: P300 and P400 qualify only with both days and other amount.
    const Caso casi[] = {{"P300", "3", "10.00", true},
                         {"P400", "3", "10.00", true},
                         {"P300", "3", "", false},
                         {"P300", "", "10.00", false},
                         {"M100", "3", "10.00", false}};
    for (const auto& c : casi) {
        toolbox::AISRecord riga(altreDebito);
        riga.Campo("TRVALTDCAU")->ImpostaValore(c.causale);
        // The empty text of the third and fourth cases must be accepted by the integer and the
        // decimal field, otherwise the test stops here before the rule is tried.
        ASSERT_TRUE(riga.Campo("TRVALTDNUMGG")->ImpostaValore(c.giorni));
        ASSERT_TRUE(riga.Campo("TRVALTDALTIMP")->ImpostaValore(c.altro));
        EXPECT_EQ(fnRigaConImporto("N", 9, riga), c.attesa) << c.causale;
        // The row's own amount settles the matter whatever the rest holds: M100, refused one line
        // earlier, now qualifies. The refusal has to be checked before this line, because the
        // record keeps the amount.
        ASSERT_TRUE(riga.Campo("TRVALTDIMPDEB")->ImpostaValore("5.00"));
        EXPECT_TRUE(fnRigaConImporto("N", 9, riga)) << c.causale;
    }
}

TEST(ValoriUniemens, Periodo) {
    // The month is padded to two digits, so month 3 gives "03" while 12 stays as it is.
    EXPECT_EQ(fnAnnoMeseUniemens(2024, 3), "2024-03");
    EXPECT_EQ(fnAnnoMeseUniemens(2013, 12), "2013-12");
    // A year of 0 leaves the element as mapped; a month of 0 only where the month is required.
    EXPECT_EQ(fnAnnoMeseUniemens(0, 3), std::nullopt);
    EXPECT_EQ(fnAnnoMeseUniemens(2024, 0), "2024-00");
    EXPECT_EQ(fnAnnoMeseUniemens(2024, 0, true), std::nullopt);
}

// The results are whole numbers as text, with no separator or leading zeros. 0.29 is the telling
// value: in binary floating point 0.29 * 100 falls just under 29 and would be cut to 28. 0.005 is
// half a hundredth and rounds up to "1", while in thousandths it is exactly "5".
TEST(ValoriUniemens, CentesimiEMillesimiSenzaVirgolaMobile) {
    struct Caso {
        const char* valore;
        const char* centesimi;
        const char* millesimi;
    };
    const Caso casi[] = {
        {"38.5", "3850", "38500"}, {"62.5", "6250", "62500"},
        {"0.29", "29", "290"},     {"40", "4000", "40000"},
        {"14", "1400", "14000"},   {"0", "0", "0"},
        {"0.005", "1", "5"},       {"123456.78", "12345678", "123456780"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(fnCentesimiUniemens(dec(c.valore)), c.centesimi) << c.valore;
        EXPECT_EQ(fnMillesimiUniemens(dec(c.valore)), c.millesimi) << c.valore;
    }
}

TEST(ValoriUniemens, SiNo) {
    EXPECT_EQ(fnSiNoUniemens("S"), "SI");
    EXPECT_EQ(fnSiNoUniemens("N"), "NO");
    // A value that is neither S nor N comes back unchanged, not as "NO".
    EXPECT_EQ(fnSiNoUniemens(" "), " ");
}

// The fixed-term flag of the agricultural worker: only the exact "1", never a padded or
// zero-filled one.
TEST(ValoriUniemens, ValoreUnoSoloEsatto) {
    EXPECT_TRUE(fnIsValoreUno("1"));
    // Each value would slip through a looser comparison: "01" and " 1" through a numeric one, "1 "
    // through a trimmed one, "11" through one that looks at the first character.
    for (const char* altro : {"", "2", " 1", "1 ", "01", "11"})
        EXPECT_FALSE(fnIsValoreUno(altro)) << '"' << altro << '"';
}

// The kind of identifier of an additional-information row, by causal, identifier, reference
// month and flow.
TEST(ValoriUniemens, TipoIdentificativoDellaCausale) {
    struct Caso {
        const char* causale;
        const char* identificativo;
        long anno;
        long mese;
        bool cig;
        // An empty optional means that the row has no kind at all, which is different from a kind
        // with empty text.
        std::optional<std::string> tipo;
    };
    // For L327 the text decides: a date gives DATA, and anything else, even "12", gives
    // CF_PERS_FIS. ED23 and NC23 give DATA even for "x". L328 in January 2024 shows that year and
    // month are compared together, since month 1 alone would fall before April. The last row shows
    // the CIG flow outranking the date rule: the same L327 row gives DATA without it.
    const Caso casi[] = {
        {"L327", "2024-01-15", 2024, 1, false, "DATA"},
        {"L327", "RSSMRA80A01H501U", 2024, 1, false, "CF_PERS_FIS"},
        {"L327", "12", 2024, 1, false, "CF_PERS_FIS"},
        {"L300", "RSSMRA80A01H501U", 2020, 1, false, "CF_PERS_FIS"},
        {"L062", "", 0, 0, false, "CF_PERS_FIS"},
        // Admitted from April 2023 only.
        {"L328", "RSSMRA80A01H501U", 2023, 3, false, std::nullopt},
        {"L328", "RSSMRA80A01H501U", 2023, 4, false, "CF_PERS_FIS"},
        {"L328", "RSSMRA80A01H501U", 2024, 1, false, "CF_PERS_FIS"},
        {"ED23", "2023-06-01", 2023, 6, false, "DATA"},
        {"NC23", "x", 2023, 6, false, "DATA"},
        // A causal of neither table has no kind, except in the UniEmens-CIG flow.
        {"L999", "RSSMRA80A01H501U", 2024, 1, false, std::nullopt},
        {"L999", "RSSMRA80A01H501U", 2024, 1, true, "CF_PERS_FIS"},
        {"L327", "2024-01-15", 2024, 1, true, "CF_PERS_FIS"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(fnTipoIdentMotivoUtilizzo(c.causale, c.identificativo, c.anno, c.mese, c.cig),
                  c.tipo)
            << c.causale << " " << c.identificativo << " " << c.anno << "/" << c.mese;
}

TEST(ReportInvio, RigheLargheOttantaCaratteri) {
    ContatoriInvio conta;
    // The counters differ from zero in three of the five columns, so the two left at 0000 show
    // that an empty count is printed and not left blank.
    conta.dipendenti = 2;
    conta.collaboratori = 1;
    conta.exInpdap = 1;
    conta.spettacolo = 7;  // counted in the run, no column
    EXPECT_EQ(fnRigaIntestazioneReportInvio(false),
              "| Azienda                                   |Dipend|Collab|Percip|ExINPD|ExDMag|");
    EXPECT_EQ(fnRigaMeseReportInvio(2024, 3),
              "| Anno: 2024 - Mese: 03                                                        |");
    EXPECT_EQ(fnRigaAziendaReportInvio("ROSSI SPA", conta, false),
              "| ROSSI SPA                                 | 0002 | 0001 | 0000 | 0001 | 0000 |");
    EXPECT_EQ(fnRigaTotaliReportInvio(conta, false),
              "| TOTALI                                    | 0002 | 0001 | 0000 | 0001 | 0000 |");
    // The three characters are left edge, filler and right edge: 1 + 78 + 1 makes 80.
    EXPECT_EQ(fnRigaSeparatoreReportInvio(' ', '-', ' '), " " + std::string(78, '-') + " ");
    // The two layouts have different columns but must share the width of 80, or the rows would not
    // line up with the separators.
    for (const bool cig : {false, true}) {
        EXPECT_EQ(fnRigaIntestazioneReportInvio(cig).size(), 80u);
        EXPECT_EQ(fnRigaAziendaReportInvio("X", conta, cig).size(), 80u);
        EXPECT_EQ(fnRigaTotaliReportInvio(conta, cig).size(), 80u);
    }
}

TEST(ReportInvio, NomeAziendaTagliatoOCompletatoAQuaranta) {
    const ContatoriInvio zero;
    const std::string lungo(45, 'A');
    // From position 2, after the bar and its blank, come 40 characters of name and two blanks. The
    // last five of the 45 letters are dropped.
    EXPECT_EQ(fnRigaAziendaReportInvio(lungo, zero, false).substr(2, 42),
              std::string(40, 'A') + "  ");
    // BIANCHI takes 7 characters and 33 blanks complete the 40. The CIG layout has one counter
    // column instead of five, which frees 24 characters for the company column; the last 2 are the
    // usual gap before the bar.
    EXPECT_EQ(fnRigaAziendaReportInvio("BIANCHI", zero, true),
              "| BIANCHI" + std::string(33 + 24 + 2, ' ') + "|   0000   |");
    EXPECT_EQ(fnRigaTotaliReportInvio(zero, true),
              "| TOTALI                                                            |   0000   |");
}

// The starting month depends on the code: MA3 counts from June 2023 and MA1 from August 2023, each
// tried on the month before and on the first one admitted. CGO and XYZ are refused in a month when
// MB4 is accepted.
TEST(EventiGiornoUniemens, InformazioniAggiuntiveDalMeseDiRiferimento) {
    struct Caso {
        const char* codice;
        long anno, mese;
        bool attesa;
    };
    const Caso casi[] = {{"MA3", 2023, 5, false}, {"MA3", 2023, 6, true}, {"MB4", 2024, 1, true},
                         {"MA1", 2023, 7, false}, {"MA1", 2023, 8, true}, {"MV8", 2010, 1, true},
                         {"CGO", 2024, 1, false}, {"XYZ", 2024, 1, false}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnIsEventoConInfoAggiuntive(c.codice, c.anno, c.mese), c.attesa)
            << c.codice << " " << c.anno << "/" << c.mese;
    EXPECT_TRUE(fnIsEventoCig("AIS"));
    EXPECT_FALSE(fnIsEventoCig("ASO"));
    // The comparison is case-sensitive, so a code in lower case is not recognised.
    EXPECT_FALSE(fnIsEventoCig("cgo"));
}

// The third argument is the answer when no rule applies. Kind C depends on the event code (CM for
// MV6, CF for MA0), kind M is replaced for MV8 but keeps the mapped value for MA0, and an unlisted
// kind such as X keeps it too.
TEST(EventiGiornoUniemens, TipoDelleInformazioniAggiuntive) {
    struct Caso {
        const char* tipo;
        const char* codice;
        const char* atteso;
    };
    const Caso casi[] = {{"C", "MV6", "CM"},      {"C", "MA0", "CF"}, {"M", "MV8", "CM"},
                         {"M", "MA0", "mappato"}, {"D", "MV6", "DT"}, {"X", "MV6", "mappato"}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnTipoInfoAggEvento(c.tipo, c.codice, "mappato"), c.atteso)
            << c.tipo << " " << c.codice;
}

}  // namespace
}  // namespace kal::desk
