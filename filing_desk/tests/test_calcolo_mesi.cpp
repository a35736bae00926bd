/*
 * Runs fnCalcolaMesi against a fake engine and checks both the calls it makes and the outcome it
 * returns. The fake is not passed as an argument: it has to exist before the call, and afterwards
 * its record of calls is read back. The parametrised test follows the parameter buffer and the
 * message counter from month to month. The plain tests cover report numbering, the text for failed
 * months and a run with no engine routines.
 */
#include "filing_desk/core/calcolo_mesi.hpp"

#include <gtest/gtest.h>

#include "filing_desk/tests/motore_finto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "testing/casi_prova.hpp"
#include "testing/registro_report.hpp"

namespace kal::desk {
namespace {

using prova::MotoreFinto;

// Fills the record with a repeating A to Z pattern (byte 26 is 'A' again), so a stray write shows
// up in the byte comparison. The year is set after the fill, which would otherwise overwrite it;
// the month is left as letters for the function to fill in.
std::string parametriDiProva() {
    std::string p(LUNGHEZZA_PARAMETRI_MENSILIZZAZIONE, ' ');
    for (int i = 0; i < LUNGHEZZA_PARAMETRI_MENSILIZZAZIONE; ++i)
        p[static_cast<size_t>(i)] = static_cast<char>('A' + i % 26);
    pds::setIntero(p.data(), pds::parametri::PAR_ANNO, 2024);
    return p;
}

// True when byte `b` of the record belongs to the field.
bool nelCampo(size_t b, const pds::Campo& campo) {
    return b >= campo.offset && b < static_cast<size_t>(campo.offset) + campo.lunghezza;
}

// avvisi and esiti are keyed by month: how many warnings the fake emits and which code it returns.
// A month missing from avvisi counts as zero warnings.
struct CasoMesi {
    const char* nome;
    int primo, ultimo;
    std::map<int, int> avvisi;
    std::map<int, int32_t> esiti;
    std::vector<int> mesiAttesi;
    int avvisiAttesi;
    std::vector<int> falliti;
};

using testing::PrintTo;

class CalcoloMesi : public ::testing::TestWithParam<CasoMesi> {};

TEST_P(CalcoloMesi, UnaChiamataPerMeseConUnSoloContatore) {
    const CasoMesi& c = GetParam();
    MotoreFinto motore;
    motore.avvisiPerMese = c.avvisi;
    motore.esitoPerMese = c.esiti;
    testing::RegistroReport report;
    std::string parametri = parametriDiProva();
    // Copied before the call, so the comparison does not depend on what the call leaves in
    // parametri.
    const std::string originali = parametri;
    const SelezioneCalcolo selezione{2, "/tmp/wiz/lavmenteA_Uni", 0, ""};

    const EsitoCalcoloMesi esito = fnCalcolaMesi(parametri, c.primo, c.ultimo, selezione, 77,
                                                 &testing::RegistroReport::callback);

    // Must be an ASSERT, because the loop indexes calcoli by expected month.
    ASSERT_EQ(motore.calcoli.size(), c.mesiAttesi.size());
    // Warnings expected before the current call. With {3: 2, 5: 1} the calls for months 3, 4 and 5
    // must receive 0, 2 and 2, and the final total is 3.
    int avvisiPrima = 0;
    for (size_t i = 0; i < c.mesiAttesi.size(); ++i) {
        const prova::ChiamataCalcolo& ch = motore.calcoli[i];
        EXPECT_EQ(pds::intero(ch.parametri.data(), pds::parametri::PAR_MESE), c.mesiAttesi[i]);
        EXPECT_EQ(ch.contatore, motore.calcoli[0].contatore) << "one counter for the whole run";
        EXPECT_EQ(ch.contatoreRicevuto, avvisiPrima) << "numbering goes on across the months";
        EXPECT_EQ(ch.numeroDitte, 2);
        EXPECT_EQ(ch.pathLista, "/tmp/wiz/lavmenteA_Uni");
        EXPECT_EQ(ch.finestraProgresso, 77u);
        EXPECT_EQ(ch.mascheraModuli, 63);
        // Apart from the month and from what the engine wrote, the bytes are the options'.
        for (size_t b = 0; b < originali.size(); ++b) {
            if (nelCampo(b, pds::parametri::PAR_MESE)) continue;
            // The company field may differ only from the second call on, when it holds the 1 left
            // by the previous call; the first call must still carry the pattern there.
            if (i > 0 && nelCampo(b, pds::parametri::PAR_AZIENDA)) continue;
            ASSERT_EQ(ch.parametri[b], originali[b]) << "byte " << b << " of call " << i;
        }
        if (i > 0) {
            EXPECT_EQ(pds::intero(ch.parametri.data(), pds::parametri::PAR_AZIENDA), 1)
                << "engine's buffer kept";
        }
        const auto a = c.avvisi.find(c.mesiAttesi[i]);
        avvisiPrima += a != c.avvisi.end() ? a->second : 0;
    }
    EXPECT_EQ(esito.contatoreMessaggi, c.avvisiAttesi);
    EXPECT_EQ(static_cast<int>(report.righe().size()), c.avvisiAttesi);
    std::vector<int> falliti;
    for (const MeseFallito& m : esito.mesiFalliti)
        falliti.push_back(m.mese);
    EXPECT_EQ(falliti, c.falliti);
}

// An interval with its ends reversed (5 to 3) gives no calls and no failures. In the last case
// month 4 returns 3, yet month 5 is still calculated and only 4 is listed as failed.
INSTANTIATE_TEST_SUITE_P(
    Casi, CalcoloMesi,
    ::testing::Values(CasoMesi{"TreMesi", 3, 5, {}, {}, {3, 4, 5}, 0, {}},
                      CasoMesi{"AvvisiSoloAMarzo", 3, 5, {{3, 2}}, {}, {3, 4, 5}, 2, {}},
                      CasoMesi{"AvvisiInDueMesi", 3, 5, {{3, 2}, {5, 1}}, {}, {3, 4, 5}, 3, {}},
                      CasoMesi{"IntervalloVuoto", 5, 3, {}, {}, {}, 0, {}},
                      CasoMesi{"UnSoloMese", 7, 7, {}, {}, {7}, 0, {}},
                      CasoMesi{"MeseFallitoNonFerma", 3, 5, {}, {{4, 3}}, {3, 4, 5}, 0, {4}}),
    testing::NomeDelCaso());

TEST(CalcoloMesi, NumerazioneContinuaNelReport) {
    MotoreFinto motore;
    motore.avvisiPerMese = {{3, 2}, {4, 1}};
    testing::RegistroReport report;
    std::string parametri = parametriDiProva();
    fnCalcolaMesi(parametri, 3, 4, {1, "l", 0, ""}, 0, &testing::RegistroReport::callback);
    ASSERT_EQ(report.righe().size(), 3u);
    EXPECT_EQ(report.righe()[0], "   1) avviso del mese 3");
    EXPECT_EQ(report.righe()[2], "   3) avviso del mese 4");
}

TEST(CalcoloMesi, TestoDeiMesiFalliti) {
    EXPECT_EQ(fnTestoMesiFalliti({}, 2024), "");
    EsitoCalcoloMesi e;
    // The month is padded to two digits and a negative code is printed with its sign.
    e.mesiFalliti = {{4, 3}, {5, -1}};
    EXPECT_EQ(fnTestoMesiFalliti(e, 2024),
              "Il calcolo della denuncia UNIEMENS non \xE8 stato completato per:"
              "\r\nmese 04/2024 (errore 3)\r\nmese 05/2024 (errore -1)");
}

TEST(CalcoloMesi, SenzaRoutineOgniMeseRisultaFallito) {
    RoutineMotore vuota;
    impostaRoutineMotore(&vuota);
    std::string parametri = parametriDiProva();
    const EsitoCalcoloMesi e = fnCalcolaMesi(parametri, 3, 4, {1, "l", 0, ""}, 0, nullptr);
    // The registered pointer refers to a local, so it is reset before the ASSERT below, which
    // could leave the test early.
    impostaRoutineMotore(nullptr);
    EXPECT_EQ(e.numeroChiamate, 0);
    ASSERT_EQ(e.mesiFalliti.size(), 2u);
}

}  // namespace
}  // namespace kal::desk
