// The sample's concert company (company 0004): its codes, its orchestra player insured with the
// entertainment workers' pension fund (FPLS), the fund's 2024 table, and his March 2024 payslip as
// the payslip engine's run of the month computes it, worked by hand figure by figure.
//
// DE SANTIS MARCO, a rank-and-file orchestra player hired on 1 March 2024, paid the contract's
// 2,150.00 a month; first insured after 1995, so on the fund's annual ceilings (the L. 335/95
// ceiling of 119,650.00). He owes INPS nothing: his pension contribution goes to the fund's row
// of the entertainment sector, 33 % of which 9.19 % is his. Presumed income of 2024 for the work
// deduction: ten months of pay, 21,500.00.
//
// March 2024 by hand:
//   The whole month from the 1st: gross 2,150.00; INPS base 2,150 in whole euro. The company's
//   INPS rates without the pension, 3.23 %, give 2,150 x 3.23 % = 69.45 (the company's); the
//   worker's INPS rate is none.
//   The fund's row: base 2,150.00, the year's progressive base 0, so the whole base lies within
//   the annual ceiling. The worker's IVS 2,150.00 x 9.19 % = 197.585 = 197.59; the company's
//   2,150.00 x (33 - 9.19) % = 2,150.00 x 23.81 % = 511.915 = 511.92.
//   The 2024 cut of his IVS share (a month's base above 1,923 and not above 2,692: 6 points,
//   within his whole rate of 9.19, INPS's 0 and the fund's 9.19): 2,150 x 6 % = 129.00, which
//   INPS credits to the company: the INPS withholding is -129.00, so the worker's contributions
//   are 197.59 - 129.00 = 68.59.
//   The further 1 % is due above a twelfth of 55,008.00, 4,584 in whole euro: none on 2,150. The
//   solidarity contribution is due above the ceiling only: none.
//   Taxable income 2,150.00 - 68.59 = 2,081.41: 23 % = 478.7243 = 478.72 gross tax. Work
//   deduction on 21,500.00: 1,910 + 1,190 x (28,000 - 21,500) / 13,000 = 1,910 + 1,190 x 0.5 =
//   2,505.00 a year, x 31 / 365 = 212.753 = 212.75 for March. Net tax 478.72 - 212.75 = 265.97.
//   Net pay 2,150.00 - 68.59 - 265.97 = 1,815.44.

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "apps/busta_mese/lotto_busta.hpp"
#include "platform/base/codici_fiscali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/enpals.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/azienda_spettacolo.hpp"
#include "tools/dati_esempio/installazione.hpp"
#include "tools/generatore/azienda.hpp"
#include "tools/tests/archivi_letti.hpp"

namespace {

using namespace kal;
using prova_strumenti::leggiTutti;
namespace bu = pds::buste;
namespace ab = pds::abuste;

constexpr int QUALIFICA_ORCHESTRALI = 40;

TEST(AziendaSpettacoloDati, CodiciFiscaliEAliquote) {
    const generatore::Azienda a = strumenti::aziendaSpettacolo();
    EXPECT_EQ(generatore::codiceFiscaleErrato(a), "");
    EXPECT_TRUE(base::partitaIvaValida(a.codiceFiscale));
    EXPECT_EQ(a.codice, 4);
    ASSERT_EQ(a.dipendenti.size(), 1u);
    // CUAF 0.68 + maternity 0.24 + NASpI 1.61 + FIS 0.50 + TFR guarantee fund 0.20: the pension
    // is the fund's.
    EXPECT_EQ(a.aliquotaTotale.testo(2), "3.23");
    EXPECT_TRUE(a.aliquotaLavoratore.zero());
}

class AziendaSpettacolo : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione", 0, 0,
                                                      strumenti::BusteEsempio::DaCalcolare),
                  0);
    }
    // Runs the payslip engine's batch of March 2024 over the company and gives its employee 1's
    // payslip, the only one registered; nullopt when it is missing.
    static std::optional<pds::Record> bustaDiMarzo(int ditta) {
        std::FILE* uscita = std::tmpfile();
        if (uscita == nullptr) return std::nullopt;
        const app::EsitoLotto esito = app::elaboraLottoMese({ditta, 2024, 3, 2}, uscita);
        std::fclose(uscita);
        EXPECT_EQ(esito.registrate.size(), 1u);
        EXPECT_TRUE(esito.senzaBusta.empty());
        char archivio[32];
        std::snprintf(archivio, sizeof archivio, "/usr/pag/%04d/buste", ditta);
        for (pds::Record& b : leggiTutti(archivio, bu::tracciato))
            if (b.intero(bu::BU_DIPENDENTE) == 1 && b.intero(bu::BU_MESE) == 3) return b;
        return std::nullopt;
    }
    struct Figura {
        const pds::Campo& campo;
        const char* atteso;
    };
    static void controllaFigure(const pds::Record& r, std::initializer_list<Figura> figure) {
        for (const Figura& f : figure)
            EXPECT_EQ(pds::dec(r.dati(), f.campo).testo(2), f.atteso) << f.campo.nome;
    }
    kal::testing::RadiceTemporanea radice_;
};

// The worker is insured with the fund through the entertainment sector's row, whose body is the
// fund's, and his qualification carries INPS's rates without the pension; the fund's 2024 record
// holds the annual ceilings.
TEST_F(AziendaSpettacolo, OrchestraleNelFondoSpettacolo) {
    namespace di = pds::dip;
    std::vector<pds::Record> dipendenti;
    for (pds::Record& d : leggiTutti("/usr/pag/0004/dip", di::tracciato))
        if (pds::lettera(d.dati(), di::DIP_TIPO) == 'A') dipendenti.push_back(d);
    ASSERT_EQ(dipendenti.size(), 1u);
    const char* d = dipendenti[0].dati();
    EXPECT_EQ(pds::lettera(d, di::DIP_SPETTACOLO), 'S');
    EXPECT_EQ(pds::lettera(d, di::DIP_GRUPPO_LAVORATORE), '1');
    EXPECT_EQ(pds::intero(d, di::DIP_SETTORE), strumenti::SETTORE_SPETTACOLO);
    EXPECT_EQ(dipendenti[0].testo(di::DIP_CATEGORIA), "SC");
    namespace tq = pds::tabqu;
    bool qualifica = false;
    for (const pds::Record& q : leggiTutti("/usr/pag/base/tabqu", tq::tracciato)) {
        if (q.intero(tq::TQ_CODICE) != QUALIFICA_ORCHESTRALI) continue;
        qualifica = true;
        EXPECT_EQ(pds::dec(q.dati(), tq::TQ_RIFERIMENTO_PRIMO).testo(2), "3.23");
        EXPECT_TRUE(pds::dec(q.dati(), tq::TQ_ALIQUOTA_LAVORATORE).zero());
    }
    EXPECT_TRUE(qualifica);
    namespace tb = pds::tabae;
    bool settore = false;
    for (const pds::Record& s : leggiTutti("/usr/pag/base/tabae", tb::tracciato)) {
        if (s.testo(tb::TB_TIPO) != "A" ||
            s.intero(tb::TB_SETTORE) != strumenti::SETTORE_SPETTACOLO)
            continue;
        settore = true;
        EXPECT_EQ(s.testo(tb::TB_CODICE_ENTE_MAPPATO), "0001");
        EXPECT_EQ(pds::dec(s.dati(), tb::TB_ALIQUOTA_ENTE).testo(2), "33.00");
        EXPECT_EQ(pds::dec(s.dati(), tb::TB_ALIQUOTA_LAVORATORE).testo(2), "9.19");
        EXPECT_EQ(pds::lettera(s.dati(), tb::TB_RIGA_TIPO_IMPONIBILE), '0');
    }
    EXPECT_TRUE(settore);
    namespace en = pds::enpals;
    const auto fondo = leggiTutti("/usr/pag/base/enpals", en::tracciato);
    ASSERT_EQ(fondo.size(), 1u);
    EXPECT_EQ(fondo[0].intero(en::EN_ANNO), 2024);
    const struct {
        const pds::Campo& campo;
        const char* atteso;
    } tabella[] = {
        {en::EN_MASSIMALE_ANNUO_IVS, "119650.00"},
        {en::EN_SOGLIA_ANNUA_AGGIUNTIVO, "55008.00"},
        {en::EN_LIMITE_ANNUO_AGGIUNTIVO, "119650.00"},
        {en::EN_ALIQUOTA_AGGIUNTIVO, "1.00"},
        {en::EN_ALIQUOTA_SOLIDARIETA_DIPENDENTE, "0.50"},
    };
    for (const auto& t : tabella)
        EXPECT_EQ(pds::dec(fondo[0].dati(), t.campo).testo(2), t.atteso) << t.campo.nome;
}

TEST_F(AziendaSpettacolo, BustaDiMarzoDellOrchestraleFinoAlNetto) {
    const std::optional<pds::Record> busta = bustaDiMarzo(4);
    ASSERT_TRUE(busta.has_value());
    controllaFigure(*busta, {
                                {bu::BU_TOTALE_LORDO, "2150.00"},
                                {bu::BU_IMPONIBILE_PREVIDENZIALE, "2150.00"},
                                {bu::BU_RITENUTE_INPS, "-129.00"},
                                {bu::BU_IMPONIBILE_IRPEF, "2081.41"},
                                {bu::BU_IMPOSTA_LORDA, "478.72"},
                                {bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, "212.75"},
                                {bu::BU_IMPOSTA_DOVUTA, "265.97"},
                                {bu::BU_NETTO_EURO, "1815.44"},
                            });
    // The fund's row of the payslip's other data (row 0 of the sector) and the fund's parts:
    // IVS base, the worker's and the company's share; no further or solidarity contribution.
    const pds::Record* altri = nullptr;
    const auto altriDati = leggiTutti("/usr/pag/0004/abuste", ab::tracciato);
    for (const pds::Record& a : altriDati)
        if (a.testo(ab::AB_TIPO) == "D" && pds::intero(a.dati(), bu::BU_DIPENDENTE) == 1 &&
            pds::intero(a.dati(), bu::BU_MESE) == 3)
            altri = &a;
    ASSERT_NE(altri, nullptr);
    const struct {
        const pds::Campo& campo;
        int parte;
        const char* atteso;
    } fondo[] = {
        {ab::AB_IMPONIBILI_ENTI, 0, "2150.00"},  {ab::AB_CONTRIBUTI_ENTI_1, 0, "197.59"},
        {ab::AB_CONTRIBUTI_ENTI_2, 0, "511.92"}, {ab::AB_IMPONIBILE_PARTE, 0, "2150.00"},
        {ab::AB_CONTRIBUTO_B, 0, "197.59"},      {ab::AB_CONTRIBUTO_C, 0, "511.92"},
        {ab::AB_IMPONIBILE_PARTE, 1, "0.00"},    {ab::AB_CONTRIBUTO_B, 1, "0.00"},
        {ab::AB_IMPONIBILE_PARTE, 2, "0.00"},    {ab::AB_CONTRIBUTO_B, 2, "0.00"},
    };
    for (const auto& f : fondo)
        EXPECT_EQ(pds::dec(altri->dati(), f.campo, f.parte).testo(2), f.atteso)
            << f.campo.nome << " " << f.parte;
}

}  // namespace

// The sample's lyric company (company 0006), which keeps attendance: its first-part orchestra
// player GALLI ROBERTO, born in 1962 and insured with the fund since before 1996 (category "SY",
// no L. 335/95 ceiling), hired on 1 March 2024 at the contract's 2,380.00 a month, works the
// company's timetable of 38 hours a week from Monday to Saturday.
//
// March 2024 by hand:
//   Gross 2,380.00; INPS base 2,380. The company's INPS rates without the pension, 3.23 %:
//   2,380 x 3.23 % = 76.874 = 76.87. The fund's IVS: the worker's 2,380.00 x 9.19 % = 218.722 =
//   218.72, the company's 2,380.00 x 23.81 % = 566.678 = 566.68.
//   The 2024 cut of his IVS share (a month's base above 1,923 and not above 2,692: 6 points):
//   2,380 x 6 % = 142.80, credited to the company; the worker's contributions are 218.72 - 142.80
//   = 75.92.
//   Taxable income 2,380.00 - 75.92 = 2,304.08; 23 % = 529.9384 = 529.94 gross tax. Work
//   deduction on the presumed income of 10 x 2,380.00 = 23,800.00: the ratio (28,000 - 23,800) /
//   13,000 = 0.3230 (four decimals), 1,910 + 1,190 x 0.3230 = 2,294.37 a year, x 31 / 365 =
//   194.86 for March. Net tax 529.94 - 194.86 = 335.08. Net pay 2,380.00 - 75.92 - 335.08 =
//   1,969.00.
//   His sheet: 21 weekdays of 7 hours and five Saturdays of 3, 162 hours, on the 26 days from
//   Monday to Saturday; the five Sundays are rest days.
TEST_F(AziendaSpettacolo, BustaDiMarzoDellaPrimaParteConLePresenze) {
    const generatore::Azienda a = strumenti::aziendaLirica();
    EXPECT_EQ(generatore::codiceFiscaleErrato(a), "");
    EXPECT_TRUE(base::partitaIvaValida(a.codiceFiscale));
    namespace di = pds::dip;
    const auto dipendenti = leggiTutti("/usr/pag/0006/dip", di::tracciato);
    const pds::Record* galli = nullptr;
    for (const pds::Record& d : dipendenti)
        if (pds::lettera(d.dati(), di::DIP_TIPO) == 'A') galli = &d;
    ASSERT_NE(galli, nullptr);
    EXPECT_EQ(galli->testo(di::DIP_CATEGORIA), "SY");
    EXPECT_EQ(galli->testo(di::DIP_TIPO_RETRIBUZIONE), "RN");
    EXPECT_NE(pds::lettera(galli->dati(), di::DIP_MASSIMALE_L335), 'S');
    EXPECT_EQ(pds::intero(galli->dati(), di::DIP_RIFERIMENTO_ENTE, 0), 1);
    namespace pr = pds::pres;
    int giorni = 0;
    core::Dec ore;
    for (const pds::Record& g : leggiTutti("/usr/pag/0006/pres", pr::tracciato)) {
        const core::Dec h = pds::dec(g.dati(), pr::PR_ORE);
        if (!h.zero()) ++giorni;
        ore += h;
    }
    EXPECT_EQ(giorni, 26);
    EXPECT_EQ(ore.testo(2), "162.00");

    const std::optional<pds::Record> busta = bustaDiMarzo(6);
    ASSERT_TRUE(busta.has_value());
    controllaFigure(*busta, {
                                {bu::BU_TOTALE_LORDO, "2380.00"},
                                {bu::BU_IMPONIBILE_PREVIDENZIALE, "2380.00"},
                                {bu::BU_RITENUTE_INPS, "-142.80"},
                                {bu::BU_IMPONIBILE_IRPEF, "2304.08"},
                                {bu::BU_IMPOSTA_LORDA, "529.94"},
                                {bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, "194.86"},
                                {bu::BU_IMPOSTA_DOVUTA, "335.08"},
                                {bu::BU_NETTO_EURO, "1969.00"},
                            });
    // The fund's row, and the days of the month the attendance valuation keeps for the
    // entertainment worker's declaration: the 26 paid days.
    const pds::Record* altri = nullptr;
    const pds::Record* conguaglio = nullptr;
    const auto altriDati = leggiTutti("/usr/pag/0006/abuste", ab::tracciato);
    for (const pds::Record& r : altriDati) {
        if (pds::intero(r.dati(), bu::BU_DIPENDENTE) != 1 || pds::intero(r.dati(), bu::BU_MESE) != 3)
            continue;
        if (r.testo(ab::AB_TIPO) == "D") altri = &r;
        if (r.testo(ab::AB_TIPO) == "E") conguaglio = &r;
    }
    ASSERT_NE(altri, nullptr);
    const struct {
        const pds::Campo& campo;
        const char* atteso;
    } fondo[] = {
        {ab::AB_IMPONIBILI_ENTI, "2380.00"},
        {ab::AB_CONTRIBUTI_ENTI_1, "218.72"},
        {ab::AB_CONTRIBUTI_ENTI_2, "566.68"},
    };
    for (const auto& f : fondo)
        EXPECT_EQ(pds::dec(altri->dati(), f.campo, 0).testo(2), f.atteso) << f.campo.nome;
    EXPECT_EQ(pds::intero(altri->dati(), ab::AB_PROGRESSIVI_POSIZIONE, 0), 1);
    ASSERT_NE(conguaglio, nullptr);
    EXPECT_EQ(pds::intero(conguaglio->dati(), ab::AB_GIORNI_MESE), 26);
}
