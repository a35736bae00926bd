/*
 * Checks how single days are added up into the table of a week, which has one row for each event
 * type. A day goes into the row of every type it carries, or into all the rows when it is an
 * extension day without types. On the way in, amounts are cut or rounded, a Saturday may lose its
 * pay, and qualifiers 14 and 21 decide what may be merged. The totals are then drawn from the
 * rows, and a last test asks whether a CIG week belongs to a month before the declared one. The
 * rows add up across calls, so a test clears them before starting a new week.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/tabella_settimana.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using core::Dec;

using testing::dec;

// A week table and the Saturday 2024-03-09 and Wednesday 2024-03-06 of one week.
class TabellaSettimana : public ::testing::Test {
  protected:
    void SetUp() override { sbAzzeraRigheEventi(tabella, RIGHE_SETTIMANA); }

    // Hours, identifier and qualifiers keep the defaults of RigaEvento; a test that needs them
    // sets them on the returned row.
    static RigaEvento giorno(char stato, uint32_t tipi, const char* paga, const char* evento) {
        RigaEvento r;
        r.stato = stato;
        r.tipiBassi = tipi;
        r.pagaGiorno = dec(paga);
        r.pagaEvento = dec(evento);
        return r;
    }

    RigaEvento tabella[RIGHE_SETTIMANA];
    const int32_t mercoledi = core::numeroGiorno(2024, 3, 6);
    const int32_t sabato = core::numeroGiorno(2024, 3, 9);
};

TEST_F(TabellaSettimana, GiornoDiMalattiaEntraNellaSuaRigaConTroncamento) {
    RigaEvento g = giorno(GIORNO_EVENTO, 1u << TIPO_MALATTIA, "80.12399", "60.00099");
    g.oreGiorno = dec("8");
    g.oreEvento = dec("8");
    g.tipoIdentificativo = 'C';
    std::memcpy(g.identificativo, "CERT0001", 8);
    sbAggiungiGiornoSettimana(tabella, g, mercoledi, true);
    sbAggiungiGiornoSettimana(tabella, g, mercoledi + 1, true);

    const RigaEvento& mal = tabella[TIPO_MALATTIA];
    EXPECT_EQ(mal.tipiBassi, 1u << TIPO_MALATTIA);
    EXPECT_EQ(mal.pagaGiorno, dec("160.246"));
    EXPECT_EQ(mal.pagaEvento, dec("120"));
    EXPECT_EQ(mal.oreEvento, dec("16"));
    EXPECT_EQ(mal.tipoIdentificativo, 'C');
    EXPECT_STREQ(mal.identificativo, "CERT0001");
    // Other rows are untouched by an event day.
    EXPECT_EQ(tabella[0].tipiBassi, 0u);
    EXPECT_TRUE(tabella[0].pagaGiorno.zero());
}

// An extension day is rounded, not cut: 4.0006 becomes 4.001, and over the 50 rows makes 200.05,
// where cutting would give 200. 10.0004 becomes 10 and makes 500.
TEST_F(TabellaSettimana, GiornoDiEstensioneSenzaTipiVaInTutteLeRighe) {
    sbAggiungiGiornoSettimana(tabella, giorno(GIORNO_ESTENSIONE, 0, "10.0004", "4.0006"), mercoledi,
                              true);
    Dec totGiorno, totEvento;
    sbTotaliSettimana(tabella, &totGiorno, &totEvento);
    EXPECT_EQ(totGiorno, dec("500"));
    EXPECT_EQ(totEvento, dec("200.05"));
    EXPECT_EQ(tabella[49].tipiAlti, 0u);
}

// A Saturday loses its pay when the week has five days, the day is a plain event day and its two
// amounts are equal. A holiday event or a longer week keeps the 50. The 4 hours stay in all three
// cases.
TEST_F(TabellaSettimana, SabatoDellaSettimanaCortaSenzaPagaPropria) {
    struct Caso {
        char stato;
        bool cinqueGiorni;
        const char* atteso;
    } casi[] = {
        {GIORNO_EVENTO, true, "0"},
        {GIORNO_EVENTO_FESTIVO, true, "50"},
        {GIORNO_EVENTO, false, "50"},
    };
    for (const Caso& c : casi) {
        sbAzzeraRigheEventi(tabella, RIGHE_SETTIMANA);
        RigaEvento g = giorno(c.stato, 1u << TIPO_MALATTIA, "50", "50");
        g.oreGiorno = dec("4");
        sbAggiungiGiornoSettimana(tabella, g, sabato, c.cinqueGiorni);
        EXPECT_EQ(tabella[TIPO_MALATTIA].pagaGiorno, dec(c.atteso)) << c.stato << c.cinqueGiorni;
        EXPECT_EQ(tabella[TIPO_MALATTIA].oreGiorno, dec("4"));
    }
    // A Saturday of a five-day week whose amounts differ keeps its pay.
    sbAzzeraRigheEventi(tabella, RIGHE_SETTIMANA);
    // Here the two amounts differ, 50 against 30, so the event pay is kept.
    sbAggiungiGiornoSettimana(tabella, giorno(GIORNO_EVENTO, 1u << TIPO_MALATTIA, "50", "30"),
                              sabato, true);
    EXPECT_EQ(tabella[TIPO_MALATTIA].pagaEvento, dec("30"));
}

TEST_F(TabellaSettimana, Qualificatore21NonSiMescolaConLaMalattiaSenza) {
    const uint32_t q21 = 1u << 21;
    sbAggiungiGiornoSettimana(tabella, giorno(GIORNO_EVENTO, 1u << TIPO_MALATTIA, "80", "60"),
                              mercoledi, false);
    RigaEvento marcato = giorno(GIORNO_EVENTO, 1u << TIPO_MALATTIA, "80", "40");
    marcato.qualificatoriBassi = q21;
    sbAggiungiGiornoSettimana(tabella, marcato, mercoledi + 1, false);
    // The row was opened by an unmarked day, so the marked one is left out whole: the event pay
    // stays 60 instead of becoming 100.
    EXPECT_EQ(tabella[TIPO_MALATTIA].pagaEvento, dec("60"));
    EXPECT_EQ(tabella[TIPO_MALATTIA].qualificatoriBassi, 0u);

    // A marked row meeting an unmarked day gives up the mark, its hours and identifier.
    sbAzzeraRigheEventi(tabella, RIGHE_SETTIMANA);
    marcato.oreGiorno = dec("8");
    marcato.tipoIdentificativo = 'C';
    sbAggiungiGiornoSettimana(tabella, marcato, mercoledi, false);
    sbAggiungiGiornoSettimana(tabella, giorno(GIORNO_EVENTO, 1u << TIPO_MALATTIA, "80", "60"),
                              mercoledi + 1, false);
    const RigaEvento& mal = tabella[TIPO_MALATTIA];
    EXPECT_EQ(fnQualificatore21(mal.qualificatoriBassi), 0u);
    EXPECT_EQ(mal.pagaGiorno, dec("160"));
    // The order is now reversed and both days count. In giving up the mark, the first day's event
    // pay of 40 is raised to its full pay of 80, hence 80 + 60 = 140 and not 100.
    EXPECT_EQ(mal.pagaEvento, dec("140"));
    EXPECT_TRUE(mal.oreGiorno.zero());
    EXPECT_EQ(mal.tipoIdentificativo, ' ');
}

TEST_F(TabellaSettimana, Qualificatore14RestaSoloSeTuttiIGiorniLoHanno) {
    const uint32_t q14 = 1u << 14;
    RigaEvento con = giorno(GIORNO_EVENTO, 1u << TIPO_INFORTUNIO, "80", "80");
    con.qualificatoriBassi = q14;
    sbAggiungiGiornoSettimana(tabella, con, mercoledi, false);
    EXPECT_NE(fnQualificatore14(tabella[TIPO_INFORTUNIO].qualificatoriBassi), 0u);
    sbAggiungiGiornoSettimana(tabella, giorno(GIORNO_EVENTO, 1u << TIPO_INFORTUNIO, "80", "80"),
                              mercoledi + 1, false);
    EXPECT_EQ(fnQualificatore14(tabella[TIPO_INFORTUNIO].qualificatoriBassi), 0u);
    // Once a day without the qualifier has gone in, a later day that has it does not bring it
    // back.
    sbAggiungiGiornoSettimana(tabella, con, mercoledi + 2, false);
    EXPECT_EQ(fnQualificatore14(tabella[TIPO_INFORTUNIO].qualificatoriBassi), 0u);
}

// A day with two types adds to both rows, and each row records only its own type's bit. The day
// counter moves in the MC1 row alone: 2 there, 0 in row 3.
TEST_F(TabellaSettimana, GiorniMC1ContatiEDueTipiInUnGiorno) {
    const uint32_t tipi = (1u << TIPO_MC1) | (1u << 3);
    sbAggiungiGiornoSettimana(tabella, giorno(GIORNO_EVENTO, tipi, "10", "10"), mercoledi, false);
    sbAggiungiGiornoSettimana(tabella, giorno(GIORNO_EVENTO, tipi, "10", "10"), mercoledi + 1,
                              false);
    EXPECT_EQ(tabella[TIPO_MC1].contatore, 2);
    EXPECT_EQ(tabella[3].contatore, 0);
    EXPECT_EQ(tabella[3].tipiBassi, 1u << 3);
    EXPECT_EQ(fnSettimanaConEventi(tabella, 1u << 3, 0), 1);
    // The two masks cover the low and the high types. Asking for all the high ones finds nothing,
    // as these days carry low types only.
    EXPECT_EQ(fnSettimanaConEventi(tabella, 1u << TIPO_MALATTIA, 0xFFFFFFFFu), 0);
}

TEST_F(TabellaSettimana, TotaliPareggianoLoScartoSottoMezzoCentesimo) {
    tabella[0].pagaGiorno = dec("10.004");
    tabella[0].pagaEvento = dec("10");
    tabella[1].pagaGiorno = dec("10.005");
    tabella[1].pagaEvento = dec("10");
    Dec totGiorno, totEvento;
    sbTotaliSettimana(tabella, &totGiorno, &totEvento);
    EXPECT_EQ(tabella[0].pagaGiorno, dec("10"));
    EXPECT_EQ(totGiorno, dec("20.005"));
    EXPECT_EQ(totEvento, dec("20"));
    // A null table is accepted and overwrites both totals with zero.
    sbTotaliSettimana(nullptr, &totGiorno, &totEvento);
    EXPECT_TRUE(totGiorno.zero() && totEvento.zero());
}

TEST(CodiciTipoEventoSettimana, CodiciAgliEstremiDellaTabella) {
    EXPECT_STREQ(fnCodiceTipoEventoSettimana(0), "MA0");
    EXPECT_STREQ(fnCodiceTipoEventoSettimana(TIPO_MALATTIA), "MAL");
    EXPECT_STREQ(fnCodiceTipoEventoSettimana(32), "AOR");
    EXPECT_STREQ(fnCodiceTipoEventoSettimana(49), "MZ6");
    // Index 50 is one past the last row and gives an empty string, not a null pointer.
    EXPECT_STREQ(fnCodiceTipoEventoSettimana(50), "");
}

// Declarations of March 2024 and February 2017, a worker hired on 2016-01-15.
TEST(SettimanaCigMesePrecedente, DateTipiEQualificatori) {
    std::vector<char> parametri(LUNGHEZZA_PARAMETRI, 0);
    std::vector<char> dipendente(2048, 0);
    pds::setData(dipendente.data(), pds::dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2016, 1, 15));
    // The date must fall before the declared month and not before the hiring: 25 February 2024
    // passes for March, 1 March does not, nor does 10 January 2016 for a worker hired on the 15th.
    // Sickness is refused, and so is CIG by derogation with qualifier bit 1. TIPO_SOLIDARIETA_SLR
    // needs bit 8, and even with it the February 2017 declaration gives 0.
    struct Caso {
        int anno, mese;
        int32_t data;
        int bit;
        uint32_t qualificatori;
        int atteso;
    } casi[] = {
        {2024, 3, core::numeroGiorno(2024, 2, 25), TIPO_CIG_ORDINARIA, 0, 1},
        {2024, 3, core::numeroGiorno(2024, 3, 1), TIPO_CIG_ORDINARIA, 0, 0},
        {2024, 3, core::numeroGiorno(2016, 1, 10), TIPO_CIG_ORDINARIA, 0, 0},
        {2024, 3, core::numeroGiorno(2024, 2, 25), TIPO_CIG_DEROGA, 1u << 1, 0},
        {2024, 3, core::numeroGiorno(2024, 2, 25), TIPO_SOLIDARIETA, 0, 1},
        {2024, 3, core::numeroGiorno(2024, 2, 25), TIPO_MALATTIA, 0, 0},
        {2024, 3, core::numeroGiorno(2024, 2, 25), TIPO_SOLIDARIETA_SLR, 1u << 8, 1},
        {2024, 3, core::numeroGiorno(2024, 2, 25), TIPO_SOLIDARIETA_SLR, 0, 0},
        {2017, 2, core::numeroGiorno(2017, 1, 22), TIPO_SOLIDARIETA_SLR, 1u << 8, 0},
    };
    for (const Caso& c : casi) {
        pds::setIntero(parametri.data(), pds::parametri::PAR_ANNO, c.anno);
        pds::setIntero(parametri.data(), pds::parametri::PAR_MESE, c.mese);
        // Declared inside the loop so that each case starts with default rows and a single type
        // set.
        RigaEvento tabella[RIGHE_SETTIMANA];
        tabella[c.bit].tipiBassi = 1u << c.bit;
        tabella[c.bit].qualificatoriBassi = c.qualificatori;
        EXPECT_EQ(fnIsSettimanaCigMesePrecedente(tabella, parametri.data(), nullptr,
                                                 dipendente.data(), nullptr, c.data),
                  c.atteso)
            << c.anno << "/" << c.mese << " bit " << c.bit;
    }
}

}  // namespace
}  // namespace kal::filing
