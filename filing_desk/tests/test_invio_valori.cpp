// The values the UniEmens file builder forms itself and the lines of its totals report.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "filing_desk/file/causali_info_aggiuntive.hpp"
#include "filing_desk/file/report_invio.hpp"
#include "filing_desk/file/valori_uniemens.hpp"

namespace kal::desk {
namespace {

core::Dec dec(const char* testo) {
    return *core::Dec::daTesto(testo);
}

TEST(ValoriUniemens, Periodo) {
    EXPECT_EQ(fnAnnoMeseUniemens(2024, 3), "2024-03");
    EXPECT_EQ(fnAnnoMeseUniemens(2013, 12), "2013-12");
    // A year of 0 leaves the element as mapped; a month of 0 only where the month is required.
    EXPECT_EQ(fnAnnoMeseUniemens(0, 3), std::nullopt);
    EXPECT_EQ(fnAnnoMeseUniemens(2024, 0), "2024-00");
    EXPECT_EQ(fnAnnoMeseUniemens(2024, 0, true), std::nullopt);
}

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
    EXPECT_EQ(fnSiNoUniemens(" "), " ");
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
        std::optional<std::string> tipo;
    };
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
    EXPECT_EQ(fnRigaSeparatoreReportInvio(' ', '-', ' '), " " + std::string(78, '-') + " ");
    for (const bool cig : {false, true}) {
        EXPECT_EQ(fnRigaIntestazioneReportInvio(cig).size(), 80u);
        EXPECT_EQ(fnRigaAziendaReportInvio("X", conta, cig).size(), 80u);
        EXPECT_EQ(fnRigaTotaliReportInvio(conta, cig).size(), 80u);
    }
}

TEST(ReportInvio, NomeAziendaTagliatoOCompletatoAQuaranta) {
    const ContatoriInvio zero;
    const std::string lungo(45, 'A');
    EXPECT_EQ(fnRigaAziendaReportInvio(lungo, zero, false).substr(2, 42),
              std::string(40, 'A') + "  ");
    EXPECT_EQ(fnRigaAziendaReportInvio("BIANCHI", zero, true),
              "| BIANCHI" + std::string(33 + 24 + 2, ' ') + "|   0000   |");
    EXPECT_EQ(fnRigaTotaliReportInvio(zero, true),
              "| TOTALI                                                            |   0000   |");
}

}  // namespace
}  // namespace kal::desk
