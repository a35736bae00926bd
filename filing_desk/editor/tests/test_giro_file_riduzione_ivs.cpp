// The sample installation's March 2024, its payslips computed by the payroll with the 2024
// reduction of the workers' IVS share, declared and sent: each worker's declaration carries his
// reduction under its code with the base and the month it was taken on, and the position's
// credit is the sum of the reductions, so that the company pays INPS only the share its workers
// bore. The file is valid against INPS's schema.

#include <gtest/gtest.h>

#include <string>

#include "filing_desk/editor/tests/giro_esempio.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "testing/radice_temporanea.hpp"

#if defined(KAL_DATI_ESEMPIO) && defined(KAL_DESK)

namespace kal::desk::editor {
namespace {

// The text of the first element `nome` inside `testo`, empty when there is none.
std::string elemento(const std::string& testo, const std::string& nome) {
    const std::string apre = "<" + nome + ">", chiude = "</" + nome + ">";
    const auto inizio = testo.find(apre);
    if (inizio == std::string::npos) return {};
    const auto fine = testo.find(chiude, inizio);
    if (fine == std::string::npos) return {};
    return testo.substr(inizio + apre.size(), fine - inizio - apre.size());
}

// The worker's declaration of the file, by his tax code.
std::string denunciaIndividuale(const std::string& xml, const std::string& codiceFiscale) {
    const auto codice = xml.find("<CFLavoratore>" + codiceFiscale + "</CFLavoratore>");
    if (codice == std::string::npos) return {};
    const auto inizio = xml.rfind("<DenunciaIndividuale>", codice);
    const auto fine = xml.find("</DenunciaIndividuale>", codice);
    return xml.substr(inizio, fine - inizio);
}

// The reductions a consultant works out for March 2024, on the payslips the payroll computed:
//   the clerk, 2,150.00 a month, between 1,923 and 2,692: 6 points, 6 % of 2,150.00 = 129.00,
//   code L094 (the month's own pay, ordinary band);
//   the part-timer, 1,025.00, not above 1,923: 7 points, 7 % of 1,025.00 = 71.75, code L098
//   (the higher band);
//   the leaver, 13 days of March and the holidays and leave he has not taken, 1,025.00 + 473.99
//   + 308.09, on a base of 2,320.00 in whole euro less the 513.00 of 13th-month accrual his last
//   payslip also pays (which takes no reduction in 2024), 1,807.00, not above 1,923: 7 points,
//   126.49, code L098 as well;
//   all with the base declared ("N" and the base of reference) for the month itself;
//   the manager, 8,200.00, above 2,692: no reduction.
//   Position's credit 129.00 + 71.75 + 126.49 = 327.24, declared in whole euro: 327. The debit
//   stays the workers' contributions, at 37.43 % the clerks' 804.75 + 383.66 + 868.38 (on the
//   leaver's 2,320.00) = 2,056.79, at 35.73 % the manager's 2,929.86 and his further 1 % on the
//   3,616.00 above the month's first pensionable band, 36.16, and the company's 10 % solidarity
//   on its contributions to his funds, 32.80 and 54.50: 5,110.11, declared 5,110.
TEST(GiroFileRiduzioneIVS, LaRiduzioneDeiLavoratoriArrivaNelFileComeCredito) {
    desk::prova::assicuraApplicazioneQt();
    testing::RadiceTemporanea radice;
    const std::string esempio = radice.cartella() + "/esempio";
    std::string lavoratore;
    ASSERT_NO_FATAL_FAILURE(prova::preparaMeseEsempio(esempio, lavoratore));
    std::string file;
    std::string xml;
    ASSERT_NO_FATAL_FAILURE(prova::scriviFileEsempio(esempio, file, xml));

    struct Atteso {
        const char* codiceFiscale;
        const char* codice;  // empty: no reduction declared
        const char* base;
        const char* importo;
    };
    for (const Atteso& a : {Atteso{"RSSMRA80A01H501U", "L094", "2150", "129,00"},
                            Atteso{"BNCNNA85B41H501V", "L098", "1025", "71,75"},
                            Atteso{"VRDLCU75C03H501U", "L098", "1807", "126,49"},
                            Atteso{"MRCPLA68S12H501Q", "", "", ""}}) {
        SCOPED_TRACE(a.codiceFiscale);
        const std::string denuncia = denunciaIndividuale(xml, a.codiceFiscale);
        ASSERT_FALSE(denuncia.empty());
        const std::string info = elemento(denuncia, "InfoAggCausaliContrib");
        if (*a.codice == '\0') {
            EXPECT_TRUE(info.empty()) << info;
            continue;
        }
        EXPECT_EQ(elemento(info, "CodiceCausale"), a.codice);
        EXPECT_EQ(elemento(info, "IdentMotivoUtilizzoCausale"), "N");
        EXPECT_EQ(elemento(info, "AnnoMeseRif"), "2024-03");
        EXPECT_EQ(elemento(info, "BaseRif"), a.base);
        EXPECT_EQ(elemento(info, "ImportoAnnoMeseRif"), a.importo);
    }
    const std::string quadratura = elemento(xml, "DatiQuadraturaRetrContr");
    EXPECT_EQ(elemento(quadratura, "TotaleADebito"), "5110");
    EXPECT_EQ(elemento(quadratura, "TotaleACredito"), "327");
    prova::verificaSchemaUniemens(esempio, file);
}

}  // namespace
}  // namespace kal::desk::editor

#endif
