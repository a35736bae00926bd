// The small readers of shared tables: the company record, the employee's calendar code of a
// month through his timetable, and the conventional day count of the month's calendar.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace dt = pds::ditte;
namespace dip = pds::dip;

class LettureTabelle : public ::testing::Test {
  protected:
    void SetUp() override {
        // The company keeps no attendance summaries: the timetable is the master's.
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        pds::Record a(dip::tracciato);
        a.setTesto(dip::DIP_TIPO, "A");
        a.setIntero(dip::DIP_NUMERO, 12);
        a.setIntero(dip::DIP_ANNO, 2024);
        a.setIntero(dip::DIP_CODICE_ORARIO, 4);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", a.immagine()), 0);
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        pds::Record o(pds::orari::tracciato);
        o.setTesto(pds::orari::OR_TIPO, "A");
        o.setIntero(pds::orari::OR_CODICE, 4);
        o.setIntero(pds::orari::OR_CALENDARIO, 9);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/orari", o.immagine()), 0);
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        char c[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 2, 0, 0, c), 0);
        pds::setIntero(c, pds::calenda::CA_CODICE, 9);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(c, 768)), 0);
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        pds::Record d(dt::tracciato);
        d.setTesto(dt::DT_TIPO, "A");
        d.setIntero(dt::DT_DITTA, 1);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
    }
    void TearDown() override {
        env::impostaCartellaCorrente("");
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(LettureTabelle, IlRecordDellAziendaOIlSuoMessaggio) {
    char ditta[DIMENSIONE_RECORD] = {};
    EXPECT_EQ(fnLeggiArchivioBaseAzienda(1, ditta, "pag", "ditte", 1), 0);
    EXPECT_EQ(pds::intero(ditta, dt::DT_DITTA), 1);
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "Attenzione !! Azienda <8> non presente");
    EXPECT_EQ(fnLeggiArchivioBaseAzienda(8, ditta, "pag", "ditte", 1), 1);
    EXPECT_EQ(fnLeggiArchivioBaseAzienda(8, ditta, "pag", "ditte", 0), 1);  // silent
    EXPECT_EQ(fnLeggiArchivioBaseAzienda(1, ditta, "pag", "mancante", 0), 1);
    EXPECT_TRUE(prompt.esaurito());
}

// Within one payslip the company record is read from the archive once and handed out as read;
// rewritten by this process, it is read again; a company missing is told as without a payslip.
TEST_F(LettureTabelle, LAziendaSiLeggeUnaVoltaPerBusta) {
    const labor::AmbitoLettureBusta letture;
    char ditta[DIMENSIONE_RECORD] = {};
    ASSERT_EQ(fnLeggiArchivioBaseAzienda(1, ditta, "pag", "ditte", 1), 0);
    const long prima = isam::lettureArchivi();
    char ancora[DIMENSIONE_RECORD] = {};
    EXPECT_EQ(fnLeggiArchivioBaseAzienda(1, ancora, "pag", "ditte", 1), 0);
    EXPECT_EQ(isam::lettureArchivi(), prima) << "the company read again within the payslip";
    EXPECT_EQ(std::string(ditta, DIMENSIONE_RECORD), std::string(ancora, DIMENSIONE_RECORD));
    {
        isam::ArchivioAperto archivio("/usr/pag/base/ditte", 'u', 'm');
        ASSERT_TRUE(archivio);
        pds::setLettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'N');
        ASSERT_EQ(archivio.riscrivi(std::span<const char>(ditta, DIMENSIONE_RECORD)), 0);
    }
    EXPECT_EQ(fnLeggiArchivioBaseAzienda(1, ancora, "pag", "ditte", 1), 0);
    EXPECT_EQ(pds::lettera(ancora, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA), 'N');
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "Attenzione !! Azienda <8> non presente");
    char mancante[DIMENSIONE_RECORD] = {};
    EXPECT_EQ(fnLeggiArchivioBaseAzienda(8, mancante, "pag", "ditte", 1), 1);
    EXPECT_EQ(pds::lettera(mancante, dt::DT_TIPO), 'A');
    EXPECT_EQ(pds::intero(mancante, dt::DT_DITTA), 8);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(LettureTabelle, IlCalendarioDelMeseAttraversoLOrario) {
    char ditta[DIMENSIONE_RECORD] = {};
    ASSERT_EQ(fnLeggiArchivioBaseAzienda(1, ditta, "pag", "ditte", 1), 0);
    EXPECT_EQ(fnCodiceCalendarioDipendentePeriodo(ctx_.busta(), ditta, 2024, 3), 9);
    int valore = -1;
    EXPECT_EQ(fnLeggiValoreMeseCalendario(ditta, nullptr, ctx_.busta(), 2024, 3, &valore), 0);
    EXPECT_EQ(valore, 26);
    // A company that works without timetables keeps the master's code.
    pds::setLettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'N');
    EXPECT_EQ(fnCodiceCalendarioDipendentePeriodo(ctx_.busta(), ditta, 2024, 3), 4);
    EXPECT_EQ(fnLeggiValoreMeseCalendario(ditta, nullptr, ctx_.busta(), 2024, 3, &valore), 0);
    EXPECT_EQ(valore, 0);  // no calendar 4
    // The master of another year is missing: the payslip's year answers.
    pds::setLettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, ' ');
    EXPECT_EQ(fnCodiceCalendarioDipendentePeriodo(ctx_.busta(), ditta, 2023, 3), 9);
}

// Within one payslip the master is read from the archive once; when a step of the payslip
// rewrites it (a new timetable), the steps after it read the master as rewritten.
TEST_F(LettureTabelle, LaBustaCheRiscriveLAnagraficaLeggeLaSuaModifica) {
    char ditta[DIMENSIONE_RECORD] = {};
    ASSERT_EQ(fnLeggiArchivioBaseAzienda(1, ditta, "pag", "ditte", 1), 0);
    pds::setLettera(ditta, dt::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'N');
    const labor::AmbitoLettureBusta letture;
    EXPECT_EQ(fnCodiceCalendarioDipendentePeriodo(ctx_.busta(), ditta, 2024, 3), 4);
    const long prima = isam::lettureArchivi();
    EXPECT_EQ(fnCodiceCalendarioDipendentePeriodo(ctx_.busta(), ditta, 2024, 3), 4);
    EXPECT_EQ(isam::lettureArchivi(), prima) << "the master read again within the payslip";
    char anagrafica[DIMENSIONE_RECORD] = {};
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica, 2024, 12, 1, 1), 0);
    pds::setIntero(anagrafica, dip::DIP_CODICE_ORARIO, 7);
    ASSERT_EQ(fnAggiornaAnagraficaDipendente(ctx_.get(), anagrafica, 1), 0);
    EXPECT_EQ(fnCodiceCalendarioDipendentePeriodo(ctx_.busta(), ditta, 2024, 3), 7);
}

}  // namespace
}  // namespace kal::payslip
