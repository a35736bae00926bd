// The deduction days of the first half of 2020 of a collaborator's December 2020 adjustment
// payslip (period 1 to 31 December): the master's count, the corrections of the payslips of
// January to June not yet on the numeric sheet, the earlier employments' days before 1 July, the
// same person's other relationships with the company, and the cap of 181 in a year of 365 days.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/testata/giorni_primo_semestre_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace dp = pds::dipprec;
namespace sdi = pds::sub_ditte;
using core::numeroGiorno;

constexpr int COLLABORATORE = 7;
// The same person's earlier relationship with the company, under another code.
constexpr int ALTRO_CODICE = 9;
constexpr const char* CODICE_FISCALE = "VRDLRA80A41H501S";
constexpr const char* CODICE_DITTA = "01234567890";
constexpr const char* ALTRO_DATORE = "09876543210";

class GiorniPrimoSemestre : public ::testing::Test {
  public:
    void SetUp() override {
        prompt_.tolleraDiagnostiche();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/sub/0001"));
        testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        testing::creaArchivio("dipprec", "/usr/sub/0001/dipprec");
        testing::creaArchivio("dip", "/usr/sub/0001/dip");
        testing::creaArchivio("sub_ditte", "/usr/sub/base/ditte");
        pds::Record d(sdi::tracciato);
        d.setTesto(sdi::DS_TIPO, "A");
        d.setIntero(sdi::DS_DITTA, 1);
        d.setTesto(sdi::DS_CODICE_FISCALE, CODICE_DITTA);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/base/ditte", d.immagine()), 0);
        ditta_ = d.immagine();
        pds::setTesto(busta_.data(), sb::SB_TIPO, "B");
        pds::setIntero(busta_.data(), sb::SB_ANNO, 2020);
        pds::setIntero(busta_.data(), sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(busta_.data(), sb::SB_MESE, 12);
        pds::setTesto(busta_.data(), sb::SB_GENERE, "B");
        periodo(numeroGiorno(2020, 12, 1), numeroGiorno(2020, 12, 31));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    void periodo(int32_t da, int32_t a) {
        pds::setData(busta_.data(), sb::SB_DATA_INIZIO, da);
        pds::setData(busta_.data(), sb::SB_DATA_FINE, a);
    }
    // A master of 2020 of the person, with its numeric sheet; the collaborator's own is kept.
    void anagrafica(int codice, int32_t inizio, int primoSemestre = 0) {
        pds::Record a(sd::tracciato);
        a.setTesto(sd::SD_TIPO, "A");
        a.setIntero(sd::SD_CODICE, codice);
        a.setIntero(sd::SD_ANNO, 2020);
        a.setTesto(sd::SD_CODICE_FISCALE, CODICE_FISCALE);
        a.setData(sd::SD_DATA_INIZIO, inizio);
        a.setIntero(sd::SD_GIORNI_PRIMO_SEMESTRE_2020, primoSemestre);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", a.immagine()), 0);
        pds::Record n(ns::tracciato);
        n.setTesto(ns::NS_TIPO, "N");
        n.setIntero(ns::NS_CODICE, codice);
        n.setIntero(ns::NS_ANNO, 2020);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dip", n.immagine()), 0);
        if (codice != COLLABORATORE) return;
        anagrafica_ = a.immagine();
        numerica_ = n.immagine();
    }
    // A base payslip of 2020 of month `mese` (its whole month as period) with its deduction days.
    void bustaPrecedente(int codice, int mese, int giorni, bool aggiornata = false) {
        pds::Record p(sb::tracciato);
        p.setTesto(sb::SB_TIPO, "B");
        p.setIntero(sb::SB_ANNO, 2020);
        p.setIntero(sb::SB_COLLABORATORE, codice);
        p.setIntero(sb::SB_MESE, mese);
        p.setTesto(sb::SB_GENERE, "B");
        p.setData(sb::SB_DATA_INIZIO, numeroGiorno(2020, mese, 1));
        p.setData(sb::SB_DATA_FINE, numeroGiorno(2020, mese, core::giorniNelMese(2020, mese)));
        p.setIntero(sb::SB_GIORNI_DETRAZIONE, giorni);
        p.setTesto(sb::SB_AGGIORNATA, aggiornata ? "S" : "N");
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/buste", p.immagine()), 0);
    }
    // An earlier employment of 2020 of the collaborator `codice` with an employer.
    void rapporto(int codice, int progressivo, int32_t da, int32_t a, int giorni,
                  const char* datore = ALTRO_DATORE) {
        pds::Record r(dp::tracciato);
        r.setTesto(dp::DPR_TIPO, "N");
        r.setIntero(dp::DPR_ANNO, 2020);
        r.setIntero(dp::DPR_DIPENDENTE, codice);
        r.setIntero(dp::DPR_PROGRESSIVO, progressivo);
        r.setTesto(dp::DPR_CODICE_FISCALE_DATORE, datore);
        r.setData(dp::DPR_DATA_INIZIO, da);
        r.setData(dp::DPR_DATA_FINE, a);
        r.setIntero(dp::DPR_GIORNI_DETRAZIONE, giorni);
        ASSERT_EQ(testing::aggiungiRecord("/usr/sub/0001/dipprec", r.immagine()), 0);
    }
    int giorni(int giorniAnno, int conRapporti) {
        return fnGiorniDetrazionePrimoSemestreSub(numerica_.data(), anagrafica_.data(),
                                                  ditta_.data(), busta_.data(), giorniAnno,
                                                  conRapporti, 0);
    }

    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::string ditta_, anagrafica_, numerica_;
    std::string busta_ = std::string(LUNGHEZZA_RECORD, '\0');
};

// Each case on an installation of its own:
// - the master's 182 days (1 January to 30 June 2020): 181 in a year of 365 days, 182 in one of
//   300;
// - 100 on the master; March not yet on the sheet granted 20 of its 31 days: 100 - 11 = 89;
//   April, on the sheet, and July do not count;
// - an earlier employment with another employer from 1 March to 31 August, 184 days: 184 less
//   the 62 of July and August = 122; without the earlier employments asked for, none;
// - two earlier employments ended before July, of 90 and 61 days: the larger, 90;
// - the payslip's own period from 15 June to 14 July: the 16 days to 30 June;
// - an earlier employment with this same employer from 1 February to 31 August of 100 days,
//   fewer than the 151 from February to June: the deduction days of the payslips of February
//   (29) and March (31) of the person's other relationship with the company = 60 (its July
//   payslip left out);
// - no earlier employment of his own: those of his other relationship, started before his, from
//   1 January to 31 May of 120 days; one started after his (150 days) does not count.
TEST_F(GiorniPrimoSemestre, DaiSuoiElementi) {
    struct Caso {
        const char* descrizione;
        int giorniAnno, conRapporti;
        void (*prepara)(GiorniPrimoSemestre&);
        int atteso;
    } casi[] = {
        {"anagrafica 365", 365, 1,
         [](GiorniPrimoSemestre& t) { t.anagrafica(COLLABORATORE, numeroGiorno(2020, 1, 1), 182); },
         181},
        {"anagrafica 300", 300, 1,
         [](GiorniPrimoSemestre& t) { t.anagrafica(COLLABORATORE, numeroGiorno(2020, 1, 1), 182); },
         182},
        {"buste del semestre", 300, 1,
         [](GiorniPrimoSemestre& t) {
             t.anagrafica(COLLABORATORE, numeroGiorno(2020, 1, 1), 100);
             t.bustaPrecedente(COLLABORATORE, 3, 20);
             t.bustaPrecedente(COLLABORATORE, 4, 10, true);
             t.bustaPrecedente(COLLABORATORE, 7, 0);
         },
         89},
        {"rapporto oltre giugno", 365, 1,
         [](GiorniPrimoSemestre& t) {
             t.anagrafica(COLLABORATORE, numeroGiorno(2020, 9, 1));
             t.rapporto(COLLABORATORE, 1, numeroGiorno(2020, 3, 1), numeroGiorno(2020, 8, 31), 184);
         },
         122},
        {"senza rapporti", 365, 0,
         [](GiorniPrimoSemestre& t) {
             t.anagrafica(COLLABORATORE, numeroGiorno(2020, 9, 1));
             t.rapporto(COLLABORATORE, 1, numeroGiorno(2020, 3, 1), numeroGiorno(2020, 8, 31), 184);
         },
         0},
        {"il rapporto maggiore", 365, 1,
         [](GiorniPrimoSemestre& t) {
             t.anagrafica(COLLABORATORE, numeroGiorno(2020, 9, 1));
             t.rapporto(COLLABORATORE, 1, numeroGiorno(2020, 1, 1), numeroGiorno(2020, 3, 31), 90);
             t.rapporto(COLLABORATORE, 2, numeroGiorno(2020, 4, 1), numeroGiorno(2020, 5, 31), 61);
         },
         90},
        {"periodo a cavallo", 365, 1,
         [](GiorniPrimoSemestre& t) {
             t.anagrafica(COLLABORATORE, numeroGiorno(2020, 6, 15));
             t.periodo(numeroGiorno(2020, 6, 15), numeroGiorno(2020, 7, 14));
         },
         16},
        {"stesso datore", 365, 1,
         [](GiorniPrimoSemestre& t) {
             t.anagrafica(COLLABORATORE, numeroGiorno(2020, 9, 1));
             t.anagrafica(ALTRO_CODICE, numeroGiorno(2020, 2, 1));
             t.rapporto(COLLABORATORE, 1, numeroGiorno(2020, 2, 1), numeroGiorno(2020, 8, 31), 100,
                        CODICE_DITTA);
             t.bustaPrecedente(ALTRO_CODICE, 2, 29);
             t.bustaPrecedente(ALTRO_CODICE, 3, 31);
             t.bustaPrecedente(ALTRO_CODICE, 7, 31);
         },
         60},
        {"altro rapporto", 365, 1,
         [](GiorniPrimoSemestre& t) {
             t.anagrafica(COLLABORATORE, numeroGiorno(2020, 9, 1));
             t.anagrafica(ALTRO_CODICE, numeroGiorno(2020, 1, 1));
             t.anagrafica(ALTRO_CODICE + 1, numeroGiorno(2020, 10, 1));
             t.rapporto(ALTRO_CODICE, 1, numeroGiorno(2020, 1, 1), numeroGiorno(2020, 5, 31), 120);
             t.rapporto(ALTRO_CODICE + 1, 1, numeroGiorno(2020, 1, 1), numeroGiorno(2020, 6, 29),
                        150);
         },
         120},
    };
    for (const Caso& c : casi) {
        SetUp();
        c.prepara(*this);
        EXPECT_EQ(giorni(c.giorniAnno, c.conRapporti), c.atteso) << c.descrizione;
    }
}

}  // namespace
}  // namespace kal::collab
