// The day tables of the attendance-derived quantities: initial entries, the marking of date
// ranges across the month before and the payslip period, and the event classes and pay items
// that the counting tells apart.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/presenze/valori_presenze.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace rcb = pds::riga_causale_busta;

// The five marks of days 1..n of a table as one text per mark ("S", "N", "C", "F" or ".").
std::string segni(const TabellaGiorniMese& t, char GiornoPresenze::*segno, int dal, int al) {
    std::string s;
    for (int g = dal; g <= al; ++g) {
        const char c = t[g - 1].*segno;
        s += c == ' ' ? '.' : c;
    }
    return s;
}

class ValoriPresenze : public ::testing::Test {
  protected:
    void SetUp() override {
        // A March 2024 payslip that starts on the 11th (hired that day) and runs to the 31st.
        pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 11));
        pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        sbInizializzaGiorniMese(corrente_.data(), GIORNI_TABELLA_MESE);
        sbInizializzaGiorniMese(precedente_.data(), GIORNI_TABELLA_MESE);
    }
    void marca(int mDal, int gDal, int mAl, int gAl, MarcaturaPeriodo modo) {
        sbMarcaGiorniPeriodo(ctx_.get(), corrente_.data(), precedente_.data(), ctx_.busta(),
                             core::numeroGiorno(2024, mDal, gDal),
                             core::numeroGiorno(2024, mAl, gAl), modo);
    }
    prova::Contesto ctx_;
    TabellaGiorniMese corrente_{}, precedente_{};
};

TEST_F(ValoriPresenze, GiornoIniziale) {
    const GiornoPresenze& g = corrente_[30];
    EXPECT_EQ(std::string(g.nomeGiorno, 3), "   ");
    EXPECT_TRUE(g.oreLavorate.zero() && g.oreEventiPagati.zero() && g.oreEventiP.zero() &&
                g.oreFestive.zero() && g.oreAssenza.zero() && g.oreNonPagate.zero());
    EXPECT_EQ(std::string({g.segno1, g.segno2, g.segno3, g.segno4, g.segno5}), "  SN ");
}

// A sickness statement from 26 February to 13 March: the February days go to the month before,
// the March days only from the payslip start (the 11th); a later range stops at the period end.
TEST_F(ValoriPresenze, PeriodoSuDueMesiEFinePeriodo) {
    marca(2, 26, 3, 13, MarcaturaPeriodo::Coperto);
    EXPECT_EQ(segni(precedente_, &GiornoPresenze::segno1, 24, 29), "..NNNN");
    EXPECT_EQ(segni(precedente_, &GiornoPresenze::segno5, 24, 29), "..NNNN");
    EXPECT_EQ(segni(corrente_, &GiornoPresenze::segno1, 1, 14), "..........NNN.");
    EXPECT_EQ(segni(corrente_, &GiornoPresenze::segno2, 1, 14), "..........NNN.");
    marca(3, 29, 4, 2, MarcaturaPeriodo::Contributivo);
    EXPECT_EQ(segni(corrente_, &GiornoPresenze::segno5, 27, 31), "..SSS");
    EXPECT_EQ(segni(precedente_, &GiornoPresenze::segno5, 1, 2), "..");
}

// The modes, applied one after the other on 11 to 13 March: a paid waiting day stays paid when a
// statement covers it; the other modes set their own mark only.
TEST_F(ValoriPresenze, ModiDiMarcatura) {
    struct Caso {
        MarcaturaPeriodo modo;
        const char* s1;
        const char* s2;
        const char* s5;
    };
    const Caso casi[] = {
        {MarcaturaPeriodo::AttesaPagata, "SSS", "...", "..."},
        {MarcaturaPeriodo::Coperto, "SSS", "NNN", "NNN"},
        {MarcaturaPeriodo::Contributivo, "SSS", "NNN", "SSS"},
        {MarcaturaPeriodo::PagatoIntero, "SSS", "SSS", "SSS"},
        {MarcaturaPeriodo::AttesaCausale, "CCC", "SSS", "SSS"},
        {MarcaturaPeriodo::Coperto, "NNN", "NNN", "NNN"},
    };
    for (const Caso& c : casi) {
        marca(3, 11, 3, 13, c.modo);
        SCOPED_TRACE(static_cast<int>(c.modo));
        EXPECT_EQ(segni(corrente_, &GiornoPresenze::segno1, 11, 13), c.s1);
        EXPECT_EQ(segni(corrente_, &GiornoPresenze::segno2, 11, 13), c.s2);
        EXPECT_EQ(segni(corrente_, &GiornoPresenze::segno5, 11, 13), c.s5);
        EXPECT_EQ(segni(corrente_, &GiornoPresenze::segno3, 11, 13), "SSS");
    }
}

// Two sickness waiting rows on the payslip: MCAREN paid at 50 % on 12 to 14 March, CARRIM paid
// whole on 20 to 21 March; a MCAREN row without dates and an ordinary row mark nothing.
TEST_F(ValoriPresenze, AttesaDelleVociDiCarenza) {
    struct Riga {
        int codice;
        const char* personalizzazione;
        int dal, al;
        int percentuale;
    };
    const Riga righe[] = {{1, "ORDINA", 1, 31, 100},
                          {2, "MCAREN", 12, 14, 50},
                          {3, "MCAREN", 0, 0, 100},
                          {4, "CARRIM", 20, 21, 100}};
    for (int n = 0; n < 4; ++n) {
        const Riga& r = righe[n];
        prova::riga(ctx_.get(), n, '+', r.codice, r.personalizzazione);
        char* c = ctx_->righeCausali[n];
        if (r.dal > 0) {
            pds::setData(c, rcb::RCB_DATA_INIZIO, core::numeroGiorno(2024, 3, r.dal));
            pds::setData(c, rcb::RCB_DATA_FINE, core::numeroGiorno(2024, 3, r.al));
        }
        pds::setDec(c, rcb::RCB_PERCENTUALE, core::Dec::daIntero(r.percentuale));
    }
    sbMarcaAttesaCausali(ctx_.get(), corrente_.data(), precedente_.data(), ctx_.busta());
    EXPECT_EQ(segni(corrente_, &GiornoPresenze::segno1, 11, 22), ".CCC.....CC.");
    EXPECT_EQ(segni(corrente_, &GiornoPresenze::segno5, 11, 22), ".SSS.....SS.");
    EXPECT_EQ(segni(corrente_, &GiornoPresenze::segno2, 11, 22), ".........SS.");
}

// The supplementary period 11 to 25 March against the March payslip; a period that starts or ends
// in another month does not limit the March days on that side.
TEST_F(ValoriPresenze, GiorniFuoriPeriodoSupplementare) {
    struct Caso {
        int mDal, gDal, mAl, gAl, giorno, fuori;
    };
    const Caso casi[] = {
        {3, 11, 3, 25, 10, 1}, {3, 11, 3, 25, 11, 0}, {3, 11, 3, 25, 25, 0},
        {3, 11, 3, 25, 26, 1}, {2, 1, 3, 25, 2, 0},   {3, 11, 5, 31, 31, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.giorno);
        EXPECT_EQ(
            fnGiornoFuoriPeriodoSupplementare(ctx_.get(), core::numeroGiorno(2024, c.mDal, c.gDal),
                                              core::numeroGiorno(2024, c.mAl, c.gAl), c.giorno),
            c.fuori);
    }
    EXPECT_EQ(fnGiornoFuoriPeriodoSupplementare(ctx_.get(), 0, core::numeroGiorno(2024, 3, 25), 31),
              0);
}

TEST(ClassiEPersonalizzazioniPresenze, Tabella) {
    struct Caso {
        const char* testo;
        int malattia;
        int nonContributiva;
    };
    const Caso casi[] = {
        {"MAL", 1, 0},    {"INF", 1, 0},    {"RIN", 1, 0},    {"FES", 0, 0},
        {"MA", 0, 0},     {"CIGOR ", 0, 1}, {"CIGORH", 0, 1}, {"CIGO  ", 0, 0},
        {"SOLID1", 0, 1}, {"SOLID4", 0, 0}, {"CON151", 0, 1}, {"CON15 ", 0, 0},
        {"DOSANX", 0, 1}, {"ASSING", 0, 1}, {"ASSIN ", 0, 0}, {"MCAREN", 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(fnIsClasseEventoMalattia(c.testo), c.malattia);
        EXPECT_EQ(fnIsPersonalizzazioneNonContributiva(c.testo), c.nonContributiva);
    }
}

}  // namespace
}  // namespace kal::payslip
