// The month grid of the hiring exemption: the layouts of the 2020 arrears of 2018 and 2019 and
// of the July 2022 to June 2023 window, put back for the next record; months 11 and 12 following
// the worker's second month record both ways; scrolling to the filled months.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_desk/editor/sezioni/griglia_mesi_esonero.hpp"
#include "filing_desk/editor/sezioni/tests/supporto_sezioni.hpp"
#include "filing_desk/tests/supporto_qt.hpp"
#include "platform/core/decimale.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/kal_spread.hpp"

namespace kal::desk::editor {
namespace {

constexpr int LAYOUT_TELE_R = 5;
constexpr int LAYOUT_TELE_R2 = 34;

class GrigliaMesiEsonero : public ::testing::Test {
  protected:
    void SetUp() override {
        desk::prova::assicuraApplicazioneQt();
        griglia = std::make_unique<ui::KalSpread>();
        sbCreaGrigliaMesi(*griglia);
        teleR = a.vuoto(LAYOUT_TELE_R);
    }
    // The month record of the period given with the theoretical amounts of the months given
    // filled (100.00 each), arranged by the two steps.
    void disponi(int anno, int mese, int tipo, std::initializer_list<int> mesiPieni) {
        teleR = a.vuoto(LAYOUT_TELE_R);
        teleR->Campo("TRANNO")->ImpostaIntero(anno);
        teleR->Campo("TRMESE")->ImpostaIntero(mese);
        teleR->Campo("TRTIPOESONERO")->ImpostaIntero(tipo);
        for (int m : mesiPieni)
            teleR->Campo(fnCampoMeseEsonero(1, m))->ImpostaValore("100.00");
        sbImpostaGrigliaMesi(*griglia, *teleR, static_cast<int16_t>(tipo));
        sbImpostaGrigliaMesiLug22(*griglia, *teleR, static_cast<int16_t>(tipo));
    }
    std::vector<std::string> intestazioni() const {
        std::vector<std::string> v;
        for (int c = 1; c <= MESI_ESONERO; ++c)
            v.push_back(fnIntestazioneColonna(*griglia, c));
        return v;
    }
    // The month whose fields column c shows in row r, by the field's suffix.
    std::string campo(int colonna, int riga) const {
        return griglia->FieldFromCoords(colonna, riga)->KalMacro;
    }

    prova::Ambiente a;
    std::unique_ptr<ui::KalSpread> griglia;
    std::unique_ptr<toolbox::AISRecord> teleR;
};

const std::vector<std::string> STANDARD = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                           "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                           "Settembre", "Ottobre",  "Novembre", "Dicembre"};
const std::vector<std::string> ANNI_2018_2019 = {"2018",   "2019",   "Gennaio",  "Febbraio",
                                                 "Marzo",  "Aprile", "Maggio",   "Giugno",
                                                 "Luglio", "Agosto", "Novembre", "Dicembre"};
const std::vector<std::string> ANNO_2019 = {"2019",   "Gennaio",   "Febbraio", "Marzo",
                                            "Aprile", "Maggio",    "Giugno",   "Luglio",
                                            "Agosto", "Settembre", "Novembre", "Dicembre"};
const std::vector<std::string> LUG22 = {"Lug-22", "Ago-22", "Set-22", "Ott-22", "Nov-22", "Dic-22",
                                        "Gen-23", "Feb-23", "Mar-23", "Apr-23", "Mag-23", "Giu-23"};

TEST_F(GrigliaMesiEsonero, DisposizioneDelPeriodoEDelTipo) {
    struct Caso {
        int anno, mese, tipo;
        std::initializer_list<int> pieni;
        const std::vector<std::string>* attese;
        const char* primaColonna;  // the field of row 1 under column 1
    };
    const Caso casi[] = {
        // June 2020, type 19 with September filled: the 2018-2019 arrears.
        {2020, 6, 19, {9}, &ANNI_2018_2019, "TRESO190TEO_9"},
        // May 2020, type 20: the rule of types 20 and 21 covers June to August only.
        {2020, 5, 20, {9, 10}, &STANDARD, "TRESO190TEO_G"},
        {2020, 7, 21, {10}, &ANNI_2018_2019, "TRESO190TEO_9"},
        // June 2020, type 7: only October tells the 2019 arrears.
        {2020, 6, 7, {9}, &STANDARD, "TRESO190TEO_G"},
        {2020, 6, 7, {10}, &ANNO_2019, "TRESO190TEO_10"},
        // September 2023, types 29 to 32: the July 2022 to June 2023 months when any is filled.
        {2023, 9, 29, {}, &STANDARD, "TRESO190TEO_G"},
        {2023, 10, 32, {3}, &LUG22, "TRESO190TEO_7"},
        {2024, 9, 29, {3}, &STANDARD, "TRESO190TEO_G"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.anno) + "/" + std::to_string(c.mese) + " tipo " +
                     std::to_string(c.tipo));
        disponi(c.anno, c.mese, c.tipo, c.pieni);
        EXPECT_EQ(intestazioni(), *c.attese);
        EXPECT_EQ(campo(1, 1), c.primaColonna);
    }
}

TEST_F(GrigliaMesiEsonero, CambioDiRecordRimetteIMesi) {
    // From the 2019 layout to a record of rule 1: back to the standard, then 2018-2019.
    disponi(2020, 6, 13, {10});
    ASSERT_EQ(intestazioni(), ANNO_2019);
    disponi(2020, 6, 19, {9});
    EXPECT_EQ(intestazioni(), ANNI_2018_2019);
    // Columns 3 to 10 show January to August, all six rows of each.
    for (int r = 1; r <= RIGHE_MESI_ESONERO; ++r) {
        EXPECT_EQ(campo(2, r), fnCampoMeseEsonero(r, 10));
        EXPECT_EQ(campo(3, r), fnCampoMeseEsonero(r, 1));
        EXPECT_EQ(campo(10, r), fnCampoMeseEsonero(r, 8));
        EXPECT_EQ(campo(11, r), fnCampoMeseEsonero(r, 11));
    }
    // From the July 2022 layout to an ordinary record: every month in its own column again.
    disponi(2023, 9, 30, {8});
    ASSERT_EQ(intestazioni(), LUG22);
    EXPECT_EQ(campo(7, 6), "TRESO190ASPI_G");
    disponi(2024, 3, 35, {});
    EXPECT_EQ(intestazioni(), STANDARD);
    for (int m = 1; m <= MESI_ESONERO; ++m)
        for (int r = 1; r <= RIGHE_MESI_ESONERO; ++r)
            EXPECT_EQ(campo(m, r), fnCampoMeseEsonero(r, m));
}

TEST_F(GrigliaMesiEsonero, NomiDeiCampiDelMese) {
    // A record written empty reads every month's figure empty.
    for (int m = 1; m <= MESI_ESONERO; ++m)
        for (int r = 1; r <= RIGHE_MESI_ESONERO; ++r)
            if (const toolbox::RecordField* f = teleR->Campo(fnCampoMeseEsonero(r, m))) {
                EXPECT_TRUE(f->Vuoto()) << fnCampoMeseEsonero(r, m);
            }
    EXPECT_EQ(fnCampoMeseEsonero(1, 1), "TRESO190TEO_G");
    EXPECT_EQ(fnCampoMeseEsonero(3, 4), "TRESO190ESO_A");
    EXPECT_EQ(fnCampoMeseEsonero(3, 10), "TRESO190ESO_10");
    EXPECT_EQ(fnCampoMeseEsonero(6, 12), "TRESO190ASPI_12");
    // Months 1 to 10 lie in the month record itself; 11 and 12 only once appended.
    EXPECT_NE(teleR->Campo("TRESO190COMP_10"), nullptr);
    EXPECT_EQ(teleR->Campo("TRESO190TEO_11"), nullptr);
    sbAggiungiMesiDaTeleR2(*teleR);
    EXPECT_NE(teleR->Campo("TRESO190TEO_11"), nullptr);
    EXPECT_NE(teleR->Campo("TRESO190ASPI_12"), nullptr);
}

TEST_F(GrigliaMesiEsonero, NovembreEDicembreSeguonoIlSecondoRecord) {
    auto teleR2 = a.vuoto(LAYOUT_TELE_R2);
    sbAggiungiMesiDaTeleR2(*teleR);
    // A second record with month 11 empty empties the month record's month 11 as well.
    teleR->Campo("TRESO190ESO_11")->ImpostaValore("50.00");
    teleR2->Campo("TR2ESO190TEO12")->ImpostaValore("500.00");
    sbCopiaMesiDaTeleR2(*teleR, teleR2.get());
    EXPECT_TRUE(teleR->Campo("TRESO190ESO_11")->Vuoto());
    EXPECT_EQ(teleR->Campo("TRESO190TEO_12")->Decimale(), *core::Dec::daTesto("500.00"));
    // Back: every month 11 and 12 field is written into the second record.
    teleR->Campo("TRESO190ESO_11")->ImpostaValore("470.20");
    teleR->Campo("TRESO190ASPI_12")->ImpostaValore("12.00");
    sbCopiaMesiInTeleR2(*teleR, teleR2.get());
    EXPECT_EQ(teleR2->Campo("TR2ESO190ESO11")->Decimale(), *core::Dec::daTesto("470.20"));
    EXPECT_EQ(teleR2->Campo("TR2ESO190ASPI12")->Decimale(), *core::Dec::daTesto("12.00"));
    EXPECT_EQ(teleR2->Campo("TR2ESO190TEO12")->Decimale(), *core::Dec::daTesto("500.00"));
    // Nothing without the second record.
    sbCopiaMesiDaTeleR2(*teleR, nullptr);
    EXPECT_EQ(teleR->Campo("TRESO190ESO_11")->Decimale(), *core::Dec::daTesto("470.20"));
}

TEST_F(GrigliaMesiEsonero, ScorreAiMesiValorizzati) {
    griglia->Aggancia(teleR.get());
    EXPECT_EQ(sbMostraMesiValorizzati(*griglia, *teleR), 0);
    teleR->Campo("TRESO190ECC_10")->ImpostaValore("29.80");
    EXPECT_EQ(sbMostraMesiValorizzati(*griglia, *teleR), 10);
    teleR->Campo("TRESO190AZI_F")->ImpostaValore("470.20");
    EXPECT_EQ(sbMostraMesiValorizzati(*griglia, *teleR), 2);
}

}  // namespace
}  // namespace kal::desk::editor
