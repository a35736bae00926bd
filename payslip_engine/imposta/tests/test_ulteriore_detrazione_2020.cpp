// The further deduction of D.L. 3/2020 at the 2020 year-end adjustment, spread over the 184 days
// of July to December: the deduction days less those of the first half-year (numeric sheet,
// earlier employments and, at the adjustment, the solidarity-fund days of January to June),
// never more than 181 first-half days for a full year.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/credito_dl32020.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;
namespace dz = pds::detraz;
using testing::dec;

constexpr int CIGFI = 620;
constexpr int FONDO = 10018;

// A clerk's December 2020 adjustment with an income of 32,000.00: 600.00 plus 360.00 x
// (35,000 - 32,000) / 7,000, the ratio cut to 0.4285: 600.00 + 154.26 = 754.26 for the half-year.
class Ulteriore2020 : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"dipa", "buste", "dipprec"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        std::vector<char> supplementare(4096, '\0');
        pds::setLettera(supplementare.data(), di::DIP_TIPO, 'A');
        pds::setIntero(supplementare.data(), di::DIP_NUMERO, 12);
        pds::setIntero(supplementare.data(), pds::dipa::DA_ANNO, 2020);
        pds::setLettera(supplementare.data(), pds::dipa::DA_ULTERIORE_DL32020, 'S');
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                      supplementare.data(), 2020, 12, labor::files::MODO_SCRIVI, 1),
                  0);
        for (char* r : {anagrafica_.data(), numerica_.data()}) {
            pds::setLettera(r, di::DIP_TIPO, r == numerica_.data() ? 'N' : 'A');
            pds::setIntero(r, di::DIP_NUMERO, 12);
            pds::setIntero(r, di::DIP_ANNO, 2020);
        }
        pds::setIntero(ditta_.data(), pds::ditte::DT_DITTA, 1);
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2020);
        pds::setIntero(b, bu::BU_DIPENDENTE, 12);
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setDec(ctx_->datiNuovoConguaglio, pds::abuste::AB_NC_REDDITO_ABITAZIONE_NOTAX,
                    dec("32000"));
        sbInizializzaStrutturaDetrazioni(&s_);
        sbAzzeraImportiDetrazioni(&importi_);
        s_.busta = b;
        s_.secondaBusta = ctx_->datiNuovoConguaglio;
        s_.anagrafica = anagrafica_.data();
        s_.numerica = numerica_.data();
        s_.ditta = ditta_.data();
        s_.tipo = DETRAZIONI_CONGUAGLIO;
        s_.importi = &importi_;
        pds::setDec(s_.detraz, dz::DZ_ULTERIORE_BASE, dec("600"));
        pds::setDec(s_.detraz, dz::DZ_ULTERIORE_AGGIUNTIVA, dec("360"));
        pds::setDec(s_.detraz, dz::DZ_ULTERIORE_PRIMO_LIMITE, dec("28000"));
        pds::setDec(s_.detraz, dz::DZ_ULTERIORE_SECONDO_LIMITE, dec("35000"));
        pds::setDec(s_.detraz, dz::DZ_ULTERIORE_TERZO_LIMITE, dec("40000"));
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // `giorni` days of a bilateral solidarity fund in April: the stored April payslip (its days
    // already on the numeric sheet) leaves them without deductions, and its CIGFI item is linked
    // to a fund event.
    void fondoInAprile(int giorni) {
        pds::setIntero(ditta_.data(), pds::ditte::DT_FONDO_SOLIDARIETA, FONDO);
        prova::scriviDefinizioni({prova::definizione(CIGFI, "CIGFI")});
        testing::creaArchivio("fonsol", "/usr/pag/base/fonsol");
        pds::Record f(pds::fonsol::tracciato);
        f.setTesto(pds::fonsol::FS_TIPO, "F");
        f.setIntero(pds::fonsol::FS_CODICE, FONDO);
        f.setTesto(pds::fonsol::FS_DESCRIZIONE, "FSBA - Fondo bilaterale artigianato");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/fonsol", f.immagine()), 0);
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2020);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, 4);
        b.setTesto(bu::BU_GENERE, "B");
        b.setTesto(bu::BU_AGGIORNA_SCHEDA, "S");
        pds::setData(b.dati(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2020, 4, 1));
        pds::setData(b.dati(), bu::BU_PERIODO_FINE, core::numeroGiorno(2020, 4, 30));
        pds::setIntero(b.dati(), bu::BU_GIORNI_DETRAZIONE, 30 - giorni);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        std::string causali = b.immagine();
        causali.resize(static_cast<std::size_t>(pds::cbuste::tracciato.lunghezza), '\0');
        pds::setLettera(causali.data(), pds::cbuste::CB_TIPO, 'C');
        pds::setIntero(causali.data(), pds::cbuste::CB_CODICE, CIGFI, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", causali), 0);
        char evcigbs[LUNGHEZZA_PERCORSO] = {};
        ASSERT_GT(fnPathArchivioEvCigBs(1, evcigbs), 0);
        testing::creaArchivio("evcigbs", evcigbs);
        std::vector<char> legame(DIMENSIONE_RECORD, '\0');
        sbChiaveEvCigBs(b.dati(), legame.data());
        pds::setIntero(legame.data(), pds::evcigbs::EB_TIPO_CIG, 10);
        pds::setIntero(legame.data(), pds::evcigbs::EB_PROGRESSIVO, 1);
        pds::setIntero(legame.data(), pds::evcigbs::EB_EVENTO, 1);
        pds::setIntero(legame.data(), pds::evcigbs::EB_CAUSALE, CIGFI);
        ASSERT_EQ(fnScriviRecordEvCigBs(evcigbs, legame.data()), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> anagrafica_ = std::vector<char>(4096, '\0');
    std::vector<char> numerica_ = std::vector<char>(4096, '\0');
    std::vector<char> ditta_ = std::vector<char>(2048, '\0');
    StrutturaCalcoloDetrazioni s_;
    ImportiDetrazioni importi_;
};

// A full year with 182 first-half days on the sheet counts 181 of them: 365 - 181 = 184 days
// due, the whole 754.26. Hired on 1 April (275 days, 91 before July) the due days are 184 too;
// ten days of the solidarity fund in the spring leave 174: 754.26 / 184 x 174 = 713.27. 300
// days with 182 before July (not a full year: no cap) leave 118: 483.71. The fund's days come from
// the year's stored payslips, so that case goes last.
TEST_F(Ulteriore2020, GiorniDelSecondoSemestre) {
    struct Caso {
        int giorniDetrazione, primoSemestre, fondo;
        const char* attesa;
    } casi[] = {{365, 182, 0, "754.26"},
                {275, 91, 0, "754.26"},
                {300, 182, 0, "483.71"},
                {275, 91, 10, "713.27"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message()
                     << c.giorniDetrazione << "/" << c.primoSemestre << "/" << c.fondo);
        s_.giorniDetrazione = c.giorniDetrazione;
        pds::setIntero(numerica_.data(), di::DIP_N_GIORNI_PRIMO_SEMESTRE, c.primoSemestre);
        if (c.fondo != 0) fondoInAprile(c.fondo);
        sbCalcolaUlterioreDetrazioneDL32020(ctx_.get(), &s_, anagrafica_.data(), ctx_.busta());
        EXPECT_EQ(core::Dec::carica(importi_.ulterioreDL32020, 7).testo(2), c.attesa);
        EXPECT_EQ(importi_.ulterioreCalcolata, 1);
    }
}

}  // namespace
}  // namespace kal::payslip
