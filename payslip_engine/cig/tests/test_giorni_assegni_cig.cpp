// The family-allowance days of a wage-supplement item counted on the attendance sheet: October
// 2024 (Tuesday 1st to Thursday 31st) of a clerk on a five-day week of 8 hours, each case putting
// a supplement whose allowance INPS pays on some days; full weeks, part weeks, a week with a
// worked or sick day, the whole month, a vertical part-timer and a payslip that ends mid-week.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "payslip_engine/assegni/giorni_assegni_cig.hpp"
#include "payslip_engine/cig/giorni_assegni_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/mdcigdip.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/eventi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cs = pds::cigsol;
namespace di = pds::dip;
namespace pr = pds::pres;
using core::Dec;
using testing::aggiungiEvento;
using testing::dec;
using testing::giorno;

constexpr int CIG_ASSEGNI = 4, MALATTIA = 2, FESTIVITA = 1;
constexpr int DIPENDENTE = 12;

// What a day of the sheet holds.
enum class Giorno { Lavorato, Cig, Malattia, Vuoto };

class GiorniAssegniCig : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(471, "CIGFIH")});
        testing::creaArchivio("eventi", "/usr/pag/base/eventi");
        aggiungiEvento(FESTIVITA, "FES", ' ', 0);
        aggiungiEvento(MALATTIA, "MAL", 'A', 0);
        aggiungiEvento(CIG_ASSEGNI, "CIG", 'A', 471);
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        std::strcpy(ctx_->codiceDittaTesto, "   1");
        ctx_->meseRiferimento = 10;
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setIntero(a, di::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, di::DIP_ANNO, 2024);
        pds::setLettera(a, di::DIP_CLASSE_ORARIO, '3');
        // The family allowance of the year is paid by the payslip.
        pds::setLettera(ctx_->datiSupplementariDipendente, pds::dipa::DA_ASSEGNO_NUCLEO_FAMILIARE,
                        'S');
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 10);
        pds::setData(b, bu::BU_PERIODO_INIZIO, giorno(2024, 10, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, giorno(2024, 10, 31));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The month's sheet: weekends are rest days; `giorni` says what a working day holds (worked
    // by default); `riposi` are further rest days of the employee.
    void foglio(const std::map<int, Giorno>& giorni, const std::set<int>& riposi = {}) {
        testing::creaArchivio("pres", "/usr/pag/0001/pres");
        for (int g = 1; g <= 31; ++g) {
            const int w = core::giornoSettimana(giorno(2024, 10, g));
            const bool riposo = w >= 6 || riposi.contains(g);
            const auto it = giorni.find(g);
            const Giorno cosa = riposo               ? Giorno::Vuoto
                                : it == giorni.end() ? Giorno::Lavorato
                                                     : it->second;
            std::string r(static_cast<std::size_t>(pr::tracciato.lunghezza), '\0');
            pds::setLettera(r, pr::PR_TIPO, 'A');
            pds::setIntero(r, pr::PR_ANNO, 2024);
            pds::setIntero(r, pr::PR_MESE, 10);
            pds::setIntero(r, pr::PR_GIORNO, g);
            pds::setIntero(r, pr::PR_DIPENDENTE, DIPENDENTE);
            pds::setTesto(r, pr::PR_GIORNO_SETTIMANA, testing::nomeGiorno(2024, 10, g));
            pds::setLettera(r, pr::PR_FESTIVO, riposo ? 'S' : 'N');
            pds::setDec(r, pr::PR_ORE, dec(cosa == Giorno::Lavorato ? "8" : "0"));
            if (cosa == Giorno::Cig || cosa == Giorno::Malattia) {
                pds::setIntero(r, pr::PR_EVENTO, cosa == Giorno::Cig ? CIG_ASSEGNI : MALATTIA, 0);
                pds::setDec(r, pr::PR_ORE_EVENTO, dec("8"), 0);
            }
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/pres", r), 0);
        }
    }
    static std::map<int, Giorno> cig(int dal, int al) {
        std::map<int, Giorno> m;
        for (int g = dal; g <= al; ++g)
            m[g] = Giorno::Cig;
        return m;
    }
    int giorniCausale(const char* personalizzazione, int dal, int al) {
        pds::Record c(cs::tracciato);
        c.setTesto(cs::CS_PERSONALIZZAZIONE, personalizzazione);
        pds::setData(c.dati(), cs::CS_DAL, giorno(2024, 10, dal));
        pds::setData(c.dati(), cs::CS_AL, giorno(2024, 10, al));
        c.setIntero(cs::CS_GIORNI_EVENTO, 99);
        EXPECT_EQ(sbCalcolaGiorniAssegniCig(ctx_.get(), ctx_->recordDitta,
                                            ctx_->anagraficaDipendente, ctx_.busta(), c.dati()),
                  0);
        return pds::intero(c.dati(), cs::CS_GIORNI_EVENTO);
    }

    // The company archives of the stored payslip (the context's): its pay items `codici`, their
    // cigsol records with `giorni` days, their links of CIG kind `tipi` to events 1, 2, 3 of
    // October with the same authorisation, and the empty declaration archives. `cigsol` gets the
    // company's cigsol path.
    void archiviBusta(const int (&codici)[3], std::array<int, 3> giorni, std::array<int, 3> tipi,
                      char* cigsol) {
        const char* b = ctx_.busta();
        pds::setIntero(ctx_.busta(), bu::BU_POSIZIONE_INPS, 1);
        testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        testing::creaArchivio("unicig_r", "/usr/lav/0001/unicig_r");
        testing::creaArchivio("mdcigdip", "/usr/pag/0001/mdcigdip");
        char legami[LUNGHEZZA_PERCORSO] = {};
        ASSERT_GT(fnNuovaCig_SetPathArc(1, cigsol), 0);
        testing::creaArchivio("cigsol", cigsol);
        ASSERT_GT(fnPathArchivioEvCigBs(1, legami), 0);
        testing::creaArchivio("evcigbs", legami);
        pds::Record causali(pds::cbuste::tracciato);
        sbChiaveBusta(b, causali.dati(), 'C');
        for (int i = 0; i < 3; ++i) {
            const int evento = i + 1;
            causali.setIntero(pds::cbuste::CB_CODICE, codici[i], i);
            pds::Record c(cs::tracciato);
            sbChiaveBusta(b, c.dati());
            c.setIntero(cs::CS_CAUSALE, codici[i]);
            c.setTesto(cs::CS_PERSONALIZZAZIONE, "CIGFIH");
            pds::setData(c.dati(), cs::CS_DAL, giorno(2024, 10, 7));
            pds::setData(c.dati(), cs::CS_AL, giorno(2024, 10, 12));
            c.setIntero(cs::CS_GIORNI_EVENTO, giorni[static_cast<std::size_t>(i)]);
            ASSERT_EQ(testing::aggiungiRecord(cigsol, c.immagine()), 0);
            pds::Record l(pds::evcigbs::tracciato);
            sbChiaveEvCigBs(b, l.dati());
            l.setIntero(pds::evcigbs::EB_TIPO_CIG, tipi[static_cast<std::size_t>(i)]);
            l.setIntero(pds::evcigbs::EB_PROGRESSIVO, evento);
            l.setIntero(pds::evcigbs::EB_EVENTO, evento);
            l.setIntero(pds::evcigbs::EB_CAUSALE, codici[i]);
            ASSERT_EQ(testing::aggiungiRecord(legami, l.immagine()), 0);
            pds::Record e(pds::evcig::tracciato);
            e.setIntero(pds::evcig::EC_ANNO, 2024);
            e.setIntero(pds::evcig::EC_MESE, 10);
            e.setIntero(pds::evcig::EC_POSIZIONE, 1);
            e.setIntero(pds::evcig::EC_EVENTO, evento);
            pds::setData(e.dati(), pds::evcig::EC_PERIODO_INIZIO, giorno(2024, 10, 1));
            pds::setData(e.dati(), pds::evcig::EC_PERIODO_FINE, giorno(2024, 10, 31));
            pds::setData(e.dati(), pds::evcig::EC_INIZIO_EFFETTIVO, giorno(2024, 10, 1));
            pds::setData(e.dati(), pds::evcig::EC_FINE_EFFETTIVA, giorno(2024, 10, 31));
            // The third event is under the single ceiling of 2022.
            e.setTesto(pds::evcig::EC_MASSIMALE_2022, i == 2 ? "S" : "N");
            e.setTesto(pds::evcig::EC_AUTORIZZAZIONE, "2024000123456789");
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", e.immagine()), 0);
        }
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", causali.immagine()), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(GiorniAssegniCig, GiorniDelleSettimaneDiCig) {
    auto con = [](std::map<int, Giorno> m, int g, Giorno cosa) {
        m[g] = cosa;
        return m;
    };
    struct Caso {
        const char* nome;
        std::map<int, Giorno> giorni;
        const char* personalizzazione;
        int dal, al, attesi;
    };
    const Caso casi[] = {
        // Monday 7 to Saturday 12 with no hours worked: the week's six allowance days.
        {"settimana intera", cig(7, 11), "CIGFIH", 7, 12, 6},
        {"due settimane",
         [] {
             auto m = cig(7, 11);
             m.merge(cig(14, 18));
             return m;
         }(),
         "CIGFIH", 7, 19, 12},
        // Three days of the supplement, the rest of the week worked: the week is covered.
        {"tre giorni e lavoro", cig(8, 10), "CIGFIH", 8, 10, 0},
        // The same days with Monday and Friday neither worked nor under the supplement.
        {"tre giorni senza lavoro", con(con(cig(8, 10), 7, Giorno::Vuoto), 11, Giorno::Vuoto),
         "CIGFIH", 8, 10, 3},
        // A sick day in the week of the supplement covers it.
        {"malattia nella settimana", con(cig(7, 11), 9, Giorno::Malattia), "CIGFIH", 7, 12, 0},
        // Every working day of the month: the month's 26.
        {"mese intero", cig(1, 31), "CIGFIH", 1, 31, 26},
        // Items whose allowance the payslip pays itself.
        {"cig ordinaria", cig(7, 11), "CIGOR ", 7, 12, 0},
        {"solidarieta", cig(7, 11), "SOLID ", 7, 12, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        foglio(c.giorni);
        EXPECT_EQ(giorniCausale(c.personalizzazione, c.dal, c.al), c.attesi);
    }
}

TEST_F(GiorniAssegniCig, PartTimeEFineRapporto) {
    // A vertical part-timer working Monday to Wednesday, suspended for the whole week: the week's
    // six days.
    foglio(cig(7, 9), {3, 4, 10, 11, 17, 18, 24, 25, 31});
    pds::setDec(ctx_->anagraficaDipendente, di::DIP_ORE_MENSILI_PROPRIE, dec("78"));
    pds::setLettera(ctx_->anagraficaDipendente, di::DIP_TIPO_PART_TIME, 'V');
    EXPECT_EQ(giorniCausale("CGSFIH", 7, 12), 6);
    // Suspended Monday and Tuesday only, Wednesday neither worked nor suspended: two days.
    auto lunedi = cig(7, 8);
    lunedi[9] = Giorno::Vuoto;
    foglio(lunedi, {3, 4, 10, 11, 17, 18, 24, 25, 31});
    EXPECT_EQ(giorniCausale("CGSFIH", 7, 12), 2);
    // The employment ends on Wednesday 16 in a two-week supplement: the second week counts its
    // three days up to the end.
    pds::setDec(ctx_->anagraficaDipendente, di::DIP_ORE_MENSILI_PROPRIE, dec("0"));
    auto m = cig(7, 11);
    m.merge(cig(14, 18));
    foglio(m);
    pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, giorno(2024, 10, 16));
    pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, giorno(2024, 10, 16));
    EXPECT_EQ(giorniCausale("CIGFIH", 7, 18), 9);
}

// On a cyclic timetable (here a seven-day cycle that works Monday to Friday) a whole month whose
// every working day is under the supplement has its 26 days; a single week of supplement in a
// month otherwise worked keeps the days of that week only.
TEST_F(GiorniAssegniCig, MeseInteroConOrarioACiclo) {
    testing::creaArchivio("calenda", "/usr/pag/base/calenda");
    testing::creaArchivio("orari", "/usr/pag/base/orari");
    namespace orr = pds::orari;
    std::string o(static_cast<std::size_t>(orr::tracciato.lunghezza), '\0');
    pds::setLettera(o, orr::OR_TIPO, 'A');
    pds::setIntero(o, orr::OR_CODICE, 5);
    pds::setIntero(o, orr::OR_LUNGHEZZA_TURNO, 7);
    for (int g = 0; g < 7; ++g)
        pds::setDec(o.data(), orr::OR_ORE_GIORNO, g < 5 ? dec("8") : Dec{}, g);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", o), 0);
    pds::setIntero(ctx_->anagraficaDipendente, di::DIP_CODICE_ORARIO, 5);
    // Tuesday 1 October is the cycle's second day.
    pds::setIntero(ctx_->anagraficaDipendente, di::DIP_INIZIO_TURNO, 2, 9);
    foglio(cig(1, 31));
    EXPECT_EQ(giorniCausale("CIGFIH", 1, 31), 26);
    foglio(cig(7, 11));
    EXPECT_EQ(giorniCausale("CIGFIH", 7, 12), 6);
}

TEST_F(GiorniAssegniCig, SenzaFoglioPresenze) {
    // A company without attendance sheets leaves the counting to the payslip.
    foglio(cig(7, 11));
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'N');
    EXPECT_EQ(giorniCausale("CIGFIH", 7, 12), 0);
}

// A stored payslip of October 2024 with three items on the week of the 7th: the first event is
// not declared yet and gets its six days; the second is already in the UniEmens-CIG declaration
// and the third in the CIG model declaration of the employees, so both keep none.
TEST_F(GiorniAssegniCig, GiorniMancantiDiUnaBustaRegistrata) {
    foglio(cig(7, 11));
    const char* b = ctx_.busta();
    const char* codiceFiscale = "RSSMRA80A01F205X";
    pds::setTesto(ctx_->anagraficaDipendente, di::DIP_CODICE_LAVORATORE, codiceFiscale);
    const int codici[] = {471, 472, 473};
    char cigsol[LUNGHEZZA_PERCORSO] = {};
    archiviBusta(codici, {0, 0, 0}, {1, 1, 1}, cigsol);
    namespace ur = pds::unicig_r;
    pds::Record u(ur::tracciato);
    u.setTesto(ur::UR_TIPO, "UC");
    u.setIntero(ur::UR_MESE, 10);
    u.setIntero(ur::UR_ANNO, 2024);
    u.setTesto(ur::UR_LAVORATORE, codiceFiscale);
    u.setIntero(ur::UR_EVENTO_CIG, 2);
    pds::setData(u.dati(), ur::TUCDATAIN, giorno(2024, 10, 1));
    pds::setData(u.dati(), ur::TUCDATAFINE, giorno(2024, 10, 31));
    u.setTesto(ur::TUCIDENT, "2024000123456789");
    ASSERT_EQ(testing::aggiungiRecord("/usr/lav/0001/unicig_r", u.immagine()), 0);
    namespace md = pds::mdcigdip;
    pds::Record m(md::tracciato);
    m.setTesto(md::MD_TIPO, "D");
    m.setIntero(md::MD_ANNO, 2024);
    m.setIntero(md::MD_MESE, 10);
    m.setIntero(md::MD_POSIZIONE, 1);
    m.setIntero(md::MD_EVENTO, 3);
    m.setIntero(md::MD_DIPENDENTE, DIPENDENTE);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/mdcigdip", m.immagine()), 0);

    sbGiorniAssegniCigSolidarieta(ctx_.get(), b);
    const int attesi[] = {6, 0, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(codici[i]);
        std::vector<char> r(LUNGHEZZA_RECORD_CIGSOL, '\0');
        ASSERT_EQ(fnLeggiRecordCigsol(cigsol, codici[i], 0, b, r.data()), 1);
        EXPECT_EQ(pds::intero(r.data(), cs::CS_GIORNI_EVENTO), attesi[i]);
    }
    // The company's records now carry the days the payslip's other items see.
    int16_t giorni = 0;
    EXPECT_EQ(fnNuovaCig_GiorniAssegniCigFigAltriEventi(1, b, nullptr, &giorni, 0), 1);
    EXPECT_EQ(giorni, 6);
}

// The days of the other items with the event test: items of a figurative ordinary allowance of the
// solidarity fund (kind 10) count only under the single ceiling of 2022.
TEST_F(GiorniAssegniCig, GiorniAltreCausaliConProvaEventi) {
    const int codici[] = {471, 472, 473};
    char cigsol[LUNGHEZZA_PERCORSO] = {};
    archiviBusta(codici, {6, 4, 5}, {1, 10, 10}, cigsol);
    int16_t giorni = 0;
    EXPECT_EQ(fnNuovaCig_GiorniAssegniCigFigAltriEventi(1, ctx_.busta(), nullptr, &giorni, 0), 1);
    EXPECT_EQ(giorni, 15);
    EXPECT_EQ(fnNuovaCig_GiorniAssegniCigFigAltriEventi(1, ctx_.busta(), nullptr, &giorni, 1), 1);
    EXPECT_EQ(giorni, 11);
}

// The work copy's items give their days back to the payslip (at most 26) once one of them has
// none, and keep them while every item has its days.
TEST_F(GiorniAssegniCig, GiorniRestituitiAllaBusta) {
    char* b = ctx_.busta();
    char cigsol[LUNGHEZZA_PERCORSO] = {};
    ASSERT_GT(fnNuovaCig_SetPathArc(0, cigsol), 0);
    struct Caso {
        std::array<int, 2> giorni;
        int assegniPrima, assegniDopo;
        std::array<int, 2> giorniDopo;
    };
    // The 6 days of the items back onto 14 give 20; onto 22 the 28 are cut to 26.
    for (const Caso c : {Caso{{0, 6}, 14, 20, {0, 0}}, Caso{{4, 6}, 20, 20, {4, 6}},
                         Caso{{0, 6}, 22, 26, {0, 0}}}) {
        SCOPED_TRACE(c.assegniPrima);
        testing::creaArchivio("cigsol", cigsol);
        for (int i = 0; i < 2; ++i) {
            pds::Record r(cs::tracciato);
            sbChiaveBusta(b, r.dati());
            r.setIntero(cs::CS_CAUSALE, 471 + i);
            r.setTesto(cs::CS_PERSONALIZZAZIONE, "CIGFIH");
            r.setIntero(cs::CS_GIORNI_EVENTO, c.giorni[static_cast<std::size_t>(i)]);
            ASSERT_EQ(testing::aggiungiRecord(cigsol, r.immagine()), 0);
        }
        pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, c.assegniPrima);
        sbRipristinaGiorniAssegniCig(b);
        EXPECT_EQ(pds::intero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI), c.assegniDopo);
        for (int i = 0; i < 2; ++i) {
            std::vector<char> r(LUNGHEZZA_RECORD_CIGSOL, '\0');
            ASSERT_EQ(fnLeggiRecordCigsol(cigsol, 471 + i, 0, b, r.data()), 1);
            EXPECT_EQ(pds::intero(r.data(), cs::CS_GIORNI_EVENTO),
                      c.giorniDopo[static_cast<std::size_t>(i)]);
        }
    }
}

}  // namespace
}  // namespace kal::payslip
